#include "records.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace vantrel {

bool IsRecord(std::string_view line) {
    return line.find('|') != std::string_view::npos;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        if (bar == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string HeaderRecord(std::string_view name, std::string_view runway) {
    std::string line;
    AppendHeaderRecord(line, name, runway);
    return line;
}

std::string LegRecord(const LegRow& leg) {
    std::string line;
    AppendLegRecord(line, leg);
    return line;
}

namespace {

// The records are written in place, with room made once: an import writes hundreds of
// thousands of them.
char* Put(char* at, std::string_view text) {
    // An empty view may have no data at all, which memcpy must not be given.
    if (!text.empty()) {
        std::memcpy(at, text.data(), text.size());
    }
    return at + text.size();
}

// Made with the size known where it is compiled, so that the copy needs no call.
template <std::size_t N>
char* Put(char* at, const char (&literal)[N]) {
    std::memcpy(at, literal, N - 1);
    return at + N - 1;
}

char* MakeRoom(std::string& text, std::size_t size) {
    const std::size_t start = text.size();
    text.resize(start + size);
    return text.data() + start;
}

constexpr char kHeaderTail[] = "| |0|0|";

// A new record's fields from the first one that the editor does not show: header fields 3 to 6,
// leg fields 4 to 18.
constexpr std::size_t kFirstOtherHeaderField = 3;
constexpr std::array<std::string_view, 4> kNewHeaderFields = {" ", "0", "0", ""};
constexpr std::size_t kFirstOtherLegField = 4;
constexpr std::array<std::string_view, 15> kNewLegFieldList = {
    " ", "TF", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
constexpr std::size_t kFlyOverField = 15;

// The line's fields from field `first` on as they stand, then the new record's values of the
// fields it lacks (`defaults` begins with field `first`), joined by "|".
std::string FieldsFrom(std::string_view line, const std::vector<std::string_view>& fields,
                       std::size_t first, std::span<const std::string_view> defaults) {
    std::string text;
    if (fields.size() > first) {
        // The fields are views into the line: the rest of the line is taken as it is.
        text = line.substr(static_cast<std::size_t>(fields[first].data() - line.data()));
    }
    for (std::size_t i = std::max(fields.size(), first); i < first + defaults.size(); ++i) {
        if (i > first) {
            text += '|';
        }
        text += defaults[i - first];
    }
    return text;
}

}  // namespace

void AppendHeaderRecord(std::string& text, std::string_view name, std::string_view runway) {
    char* at = MakeRoom(text, 2 + name.size() + 1 + runway.size() + sizeof kHeaderTail - 1);
    at = Put(Put(Put(Put(at, "P|"), name), "|"), runway);
    Put(at, kHeaderTail);
}

void AppendLegRecord(std::string& text, const LegRow& leg) {
    AppendLegRecord(text, leg.name, leg.latitude, leg.longitude, leg.otherFields);
}

void AppendLegRecord(std::string& text, std::string_view name, std::string_view latitude,
                     std::string_view longitude, std::string_view otherFields) {
    char* at = MakeRoom(text, 2 + name.size() + 1 + latitude.size() + 1 + longitude.size() + 1 +
                                  otherFields.size());
    at = Put(Put(Put(Put(Put(Put(at, "S|"), name), "|"), latitude), "|"), longitude);
    Put(Put(at, "|"), otherFields);
}

std::string RenamedHeader(std::string_view header, std::string_view name, std::string_view runway) {
    std::string line = "P|";
    line += name;
    line += '|';
    line += runway;
    line += '|';
    line += FieldsFrom(header, SplitFields(header), kFirstOtherHeaderField, kNewHeaderFields);
    return line;
}

std::string LegOtherFields(std::string_view line, const std::vector<std::string_view>& fields) {
    return FieldsFrom(line, fields, kFirstOtherLegField, kNewLegFieldList);
}

std::string_view LegField(const LegRow& leg, std::size_t index) {
    const std::vector<std::string_view> fields = SplitFields(leg.otherFields);
    const std::size_t at = index - kFirstOtherLegField;
    return index >= kFirstOtherLegField && at < fields.size() ? fields[at] : std::string_view();
}

bool IsFlyOver(const LegRow& leg) {
    const std::string_view flag = TrimBlanks(LegField(leg, kFlyOverField));
    return !flag.empty() && flag != "0";
}

}  // namespace vantrel
