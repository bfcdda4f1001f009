/*
 * Checks a procedure file's text in three passes over its physical lines and gathers the findings
 * into one list. CheckLineEnds counts the line ends other than CR LF. RecordChecker walks the
 * records and keeps the last header's line, whether an empty line followed it, and every name and
 * runway seen, so its calls must come in file order. CheckOffers compares what vasFMC reads with
 * the optional airport listing. The findings are then sorted by line and kind.
 */
#include "procedure_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "physical_lines.h"
#include "records.h"
#include "vasfmc_reading.h"

namespace vantrel {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

// One finding per kind of foreign line end, at its first line.
void CheckLineEnds(const std::vector<PhysicalLine>& lines, std::vector<Finding>& findings) {
    // Only Lf and Cr are reported: CrLf is the wanted end, and None marks a last line without any
    // end. Line numbers start at 1, so 0 in first means none found yet.
    for (const auto& [end, name] : {std::pair{LineEnd::Lf, "LF"}, std::pair{LineEnd::Cr, "CR"}}) {
        std::size_t first = 0;
        std::size_t count = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].end == end) {
                first = first == 0 ? i + 1 : first;
                ++count;
            }
        }
        if (count == 0) {
            continue;
        }
        std::string message = "line ends with " + std::string(name) + " alone, not CR LF";
        if (count > 1) {
            message += " (" + std::to_string(count) + " lines of this file)";
        }
        if (end == LineEnd::Lf) {
            message += "; the editor reads such lines as one";
        }
        findings.push_back({first, FindingKind::LineEnds, std::move(message)});
    }
}

// Empty text is not digits, so a lone "-" fails the coordinate check.
bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A field holding a blank counts, so the header's " " field is one of its six.
std::size_t NonEmptyFields(const std::vector<std::string_view>& fields) {
    return static_cast<std::size_t>(
        std::count_if(fields.begin(), fields.end(), [](std::string_view f) { return !f.empty(); }));
}

// Reads the records in file order, remembering what the next header needs to know.
class RecordChecker {
  public:
    explicit RecordChecker(std::vector<Finding>& findings) : findings_(findings) {}

    // Called once per line, with its number from 1. Lines that are not records only note whether
    // an empty line has come since the last header.
    void line(std::size_t number, std::string_view text) {
        if (text.find(kEndMarker) != std::string_view::npos) {
            // A block ends before the end marker: no procedure runs on past it.
            previousHeader_ = 0;
        } else if (!IsRecord(text)) {
            emptySinceHeader_ = emptySinceHeader_ || text.empty();
            return;
        }
        const std::vector<std::string_view> fields = SplitFields(text);
        if (fields[0] == "P") {
            header(number, fields);
        } else if (fields[0] == "S") {
            leg(number, fields);
        }
    }

  private:
    void add(std::size_t line, FindingKind kind, std::string message) {
        findings_.push_back({line, kind, std::move(message)});
    }

    void header(std::size_t number, const std::vector<std::string_view>& fields) {
        const std::size_t count = NonEmptyFields(fields);
        // Written as P|name|runway| |0|0|: a longer line ending so holds a "|" in its name or
        // runway.
        const bool usualEnd = fields.size() > 7 && fields[fields.size() - 4] == " " &&
                              fields[fields.size() - 3] == "0" &&
                              fields[fields.size() - 2] == "0" && fields.back().empty();
        if (count != 6 && usualEnd) {
            add(number, FindingKind::SeparatorInName,
                "header holds a \"|\" inside its procedure name or runway; it has " +
                    std::to_string(count) + " fields, not six");
        } else if (count != 6) {
            add(number, FindingKind::HeaderFields,
                "header has " + std::to_string(count) +
                    " fields (empty ones not counted), not six: P, name, runway, \" \", 0, 0");
        }
        // previousHeader_ is 0 at the start and after an end marker, so the first header of a run
        // is never reported.
        if (previousHeader_ != 0 && !emptySinceHeader_) {
            add(number, FindingKind::NoEmptyLine,
                "no empty line between the procedure at line " + std::to_string(previousHeader_) +
                    " and this header: the editor reads this procedure's legs as part of that "
                    "one");
        }
        const std::string_view name = fields.size() > 1 ? fields[1] : std::string_view();
        const std::string_view runway = fields.size() > 2 ? fields[2] : std::string_view();
        for (const auto& [what, text] : {std::pair{"procedure name", name}, {"runway", runway}}) {
            if (text.find('@') != std::string_view::npos) {
                add(number, FindingKind::SeparatorInName,
                    std::string(what) + " " + Quoted(text) +
                        " holds \"@\", which separates the name from the runway in the editor's "
                        "lists: the editor cannot find this procedure");
            }
        }
        // Name and runway are compared with blanks trimmed. The map keeps the first line of each
        // entry, so every later twin points to that line.
        const auto key = std::pair{std::string(TrimBlanks(name)), std::string(TrimBlanks(runway))};
        if (const auto seen = entries_.find(key); seen != entries_.end()) {
            add(number, FindingKind::SameEntry,
                "procedure " + key.first + " @ " + key.second + " is already at line " +
                    std::to_string(seen->second) + ": two procedures with the same entry");
        } else {
            entries_.emplace(key, number);
        }
        previousHeader_ = number;
        emptySinceHeader_ = false;
    }

    void leg(std::size_t number, const std::vector<std::string_view>& fields) {
        constexpr std::size_t kLegFields = 19;
        // In a nineteen-field leg, indices 2 and 3 equal size-17 and size-16. A fix name holding
        // one "|" gives 20 fields, with latitude at 3 and longitude at 4: field 2 fails while the
        // fields counted from the right pass.
        if (fields.size() > kLegFields && !CoordinateProblem(fields[2], true).empty() &&
            CoordinateProblem(fields[fields.size() - 17], true).empty() &&
            CoordinateProblem(fields[fields.size() - 16], false).empty()) {
            // The coordinates stand further right than their place: the fix name holds "|".
            add(number, FindingKind::SeparatorInName,
                "leg holds a \"|\" inside its fix name; it has " + std::to_string(fields.size()) +
                    " fields, not nineteen");
            return;
        }
        // A leg that is too short or too long still has the coordinates it holds checked.
        if (fields.size() != kLegFields) {
            add(number, FindingKind::LegFields,
                "leg has " + std::to_string(fields.size()) + " fields, not nineteen");
        }
        for (const auto& [index, latitude] : {std::pair{2u, true}, std::pair{3u, false}}) {
            if (fields.size() > index) {
                std::string problem = CoordinateProblem(fields[index], latitude);
                if (!problem.empty()) {
                    add(number, FindingKind::Coordinate, std::move(problem));
                }
            }
        }
    }

    std::vector<Finding>& findings_;
    std::size_t previousHeader_ = 0;  // line of the last header of the current run, 0 for none
    // Whether an empty non-record line came after the last header; each header resets it.
    bool emptySinceHeader_ = false;
    // Trimmed name and runway, mapped to the line of their first header.
    std::map<std::pair<std::string, std::string>, std::size_t> entries_;
};

// What vasFMC drops or never offers, at the headers.
void CheckOffers(const std::vector<PhysicalLine>& lines, const AirportListing* listing,
                 std::vector<Finding>& findings) {
    const std::vector<VasfmcProcedure> procedures = ReadAsVasfmc(lines);
    // Reported once, at the first procedure vasFMC reads, and only when a listing is given and
    // there is a procedure at all.
    if (listing && !listing->airport && !procedures.empty()) {
        findings.push_back({procedures.front().line, FindingKind::AirportNotListed,
                            listing->code + " is not in " + std::string(kAirportsFileName) +
                                ": vasFMC offers none of its procedures"});
    }
    for (const VasfmcProcedure& procedure : procedures) {
        if (procedure.legs == 0) {
            findings.push_back(
                {procedure.line, FindingKind::NoLegs,
                 EntryOf(procedure) + " has no legs: vasFMC drops a procedure without legs"});
        }
        // Runways are checked only when the listing found the airport; without one,
        // AirportNotListed covers them all.
        if (listing && listing->airport && !OffersRunway(*listing->airport, procedure.runway)) {
            findings.push_back({procedure.line, FindingKind::RunwayNotOffered,
                                "vasFMC offers " + EntryOf(procedure) +
                                    " for no runway: " + RunwaysText(*listing->airport)});
        }
    }
}

}  // namespace

std::string CoordinateProblem(std::string_view text, bool latitude) {
    const char* what = latitude ? "latitude " : "longitude ";
    // Only one leading minus is removed, so "--5" fails the digit test.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (!IsDigits(digits)) {
        return what + Quoted(text) +
               " is not coordinate text: degrees times 1,000,000 as digits with an optional "
               "minus sign, like 47539776 or -0621681";
    }
    // Leading zeros are dropped so the length test counts only significant digits. All zeros leave
    // the view empty, and the "0" prefix makes stoull read 0.
    const std::string_view significant =
        digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    const std::uint64_t limit = latitude ? 90'000'000 : 180'000'000;
    // Nine digits reach 999,999,999, which is above either limit, so a longer number is out of
    // range without parsing and stoull cannot overflow. Example: -0621681 becomes 621681, which is
    // within 90,000,000.
    if (significant.size() > 9 ||
        std::stoull(std::string("0") + std::string(significant)) > limit) {
        return what + std::string(text) + " is out of range: -" + std::to_string(limit) + " to " +
               std::to_string(limit);
    }
    return {};
}

std::vector<Finding> CheckProcedureText(std::string_view text, const AirportListing* listing) {
    const std::vector<PhysicalLine> lines = SplitPhysicalLines(text);
    std::vector<Finding> findings;
    CheckLineEnds(lines, findings);
    // The checker holds findings by reference, so it must not outlive the vector.
    RecordChecker records(findings);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        records.line(i + 1, lines[i].text);
    }
    CheckOffers(lines, listing, findings);
    // The sort is stable, so findings of one line and kind keep the order in which the passes
    // added them.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::pair{a.line, a.kind} < std::pair{b.line, b.kind};
    });
    return findings;
}

}  // namespace vantrel
