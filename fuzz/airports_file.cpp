// Fuzz target: the reader of airports.txt on a fuzzed file, compared with a model of its rule:
// lines end at CR, LF or CR LF and are trimmed of blanks; an "A" record (either case) starts an
// airport, whose "R" records follow it; the first airport of each code asked for is the one read.
// The same bytes are then checked as a procedure file against what was read. Input: the codes
// asked for (separated by blanks), NUL, the file's bytes.
#include <map>
#include <set>

#include "airports_file.h"
#include "ascii_case.h"
#include "fuzz_support.h"
#include "procedure_check.h"
#include "procedure_model.h"

using namespace vantrel;
using namespace vantrel::fuzz;

namespace {

// Splits at CR, LF or CR LF, keeping empty lines between ends. For example, "a\r\nb\n\nc" gives
// "a", "b", "" and "c"; a trailing end adds no empty line.
std::vector<std::string> ModelLinesAnyEnd(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(line);
            line.clear();
            // A CR followed by LF is one line end, so it must not yield an extra empty line.
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += bytes[i];
        }
    }
    // A last line with no end is kept only when it is not empty.
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// Fills a map keyed by upper-case code. `current` points at the entry being filled, or is null
// when the last "A" record was unwanted or repeated, so the "R" records after it are dropped; map
// entries stay in place as others are added.
std::map<std::string, AirportRecord> ModelAirports(std::string_view bytes,
                                                   const std::set<std::string>& wanted) {
    std::map<std::string, AirportRecord> airports;
    AirportRecord* current = nullptr;
    const auto field = [](const std::vector<std::string_view>& fields, std::size_t i) {
        return i < fields.size() ? std::string(fields[i]) : std::string();
    };
    for (const std::string& raw : ModelLinesAnyEnd(bytes)) {
        const std::string line(ModelTrim(raw));
        // The record letter must be a single character followed by "|"; shorter lines and any
        // other line are passed over.
        if (line.size() < 2 || line[1] != '|') {
            continue;
        }
        const auto fields = ModelFields(line);
        const char record = LowerAscii(line[0]);
        if (record == 'a') {
            current = nullptr;
            // Upper-cased so that file case does not matter; the wanted codes are upper-cased the
            // same way when the input is split.
            const std::string code = UpperAscii(field(fields, 1));
            // A second airport with a code already read leaves `current` null, so its runways are
            // not added to the first.
            if (wanted.contains(code) && !airports.contains(code)) {
                current = &airports[code];
                *current = {code, field(fields, 3), field(fields, 4), {}};
            }
        } else if (record == 'r' && current) {
            // Fields the line lacks come out empty through `field`, not as an error.
            current->runways.push_back(
                {UpperAscii(field(fields, 1)), field(fields, 7), field(fields, 8)});
        }
    }
    return airports;
}

// Runways are compared in order, so the same runways in another order count as different.
bool SameAirport(const AirportRecord& a, const AirportRecord& b) {
    if (a.code != b.code || a.latitude != b.latitude || a.longitude != b.longitude ||
        a.runways.size() != b.runways.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.runways.size(); ++i) {
        if (a.runways[i].identifier != b.runways[i].identifier ||
            a.runways[i].latitude != b.runways[i].latitude ||
            a.runways[i].longitude != b.runways[i].longitude) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // With no NUL in the input, everything is codes and the file is empty.
    const auto parts = SplitInput(data, size, 2);
    const std::string_view content = parts.size() > 1 ? parts[1] : std::string_view();
    std::set<std::string> codes;
    for (std::string_view rest = parts[0]; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        // A blank at the front, such as between two adjacent blanks, gives an empty code that is
        // skipped. For example, "kjfk  egll" gives KJFK and EGLL.
        if (blank != 0) {
            codes.insert(UpperAscii(std::string(rest.substr(0, blank))));
        }
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    const std::filesystem::path folder = FreshFolder("program");
    WriteBytes(folder / "airports.txt", content);
    const AirportsRead read = ReadAirports(folder, codes);
    // The file was just written, so even empty or garbage bytes must read without failing.
    Check(read.state == AirportsFileState::Read, "an airports.txt that is there is read");
    const std::map<std::string, AirportRecord> model = ModelAirports(content, codes);
    // Equal sizes together with each model airport found equal make the two maps the same.
    Check(read.airports.size() == model.size(), "the airports asked for that the file holds");
    for (const auto& [code, airport] : model) {
        const auto found = read.airports.find(code);
        Check(found != read.airports.end() && SameAirport(found->second, airport),
              "each airport with its runways as the file gives them");
    }

    for (const auto& [code, airport] : read.airports) {
        const AirportListing listing{code, &airport};
        // Each airport read serves as the listing for checking the same bytes as a procedure file;
        // only the findings' line numbers, counted from one, are checked.
        for (const Finding& finding : CheckProcedureText(content, &listing)) {
            Check(finding.line >= 1, "findings are at lines of the file");
        }
    }
    // A listing with no record is also tried; its findings are not checked, only that the check
    // returns.
    const AirportListing missing{"ZZZZ", nullptr};
    CheckProcedureText(content, &missing);
    return 0;
}
