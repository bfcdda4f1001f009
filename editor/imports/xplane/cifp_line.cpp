#include "cifp_line.h"

#include "records.h"

namespace vantrel {

std::string_view CifpLine::trimmed(std::size_t index) const {
    return index < fields.size() ? TrimBlanks(fields[index]) : std::string_view();
}

std::string_view CifpRowCode(std::string_view line) {
    const std::size_t colon = line.find(':');
    return colon == std::string_view::npos ? std::string_view() : line.substr(0, colon);
}

void ReadCifpLine(std::string_view line, std::size_t maxFields, CifpLine& read) {
    read.fields.clear();
    read.firstGroupFields = 0;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        read.rowCode = {};
        return;
    }
    read.rowCode = line.substr(0, colon);
    // A loop of its own rather than find_first_of, which looks up each character of the line in
    // the set of separators with a call of its own.
    const char* at = line.data() + colon + 1;
    const char* const end = line.data() + line.size();
    bool firstGroup = true;
    while (at != end && read.fields.size() < maxFields) {
        const char* stop = at;
        while (stop != end && *stop != ',' && *stop != ';') {
            ++stop;
        }
        read.fields.emplace_back(at, static_cast<std::size_t>(stop - at));
        if (stop == end) {
            break;
        }
        if (*stop == ';' && firstGroup) {
            read.firstGroupFields = read.fields.size();
            firstGroup = false;
        }
        at = stop + 1;
    }
    if (firstGroup) {
        read.firstGroupFields = read.fields.size();
    }
}

}  // namespace vantrel
