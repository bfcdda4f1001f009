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
    std::string_view rest = line.substr(colon + 1);
    bool firstGroup = true;
    while (!rest.empty() && read.fields.size() < maxFields) {
        const std::size_t end = rest.find_first_of(",;");
        read.fields.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        if (rest[end] == ';' && firstGroup) {
            read.firstGroupFields = read.fields.size();
            firstGroup = false;
        }
        rest.remove_prefix(end + 1);
    }
    if (firstGroup) {
        read.firstGroupFields = read.fields.size();
    }
}

}  // namespace vantrel
