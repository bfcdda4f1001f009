/*
 * Counts, for each header, the lines vasFMC would fly as its legs. The lines are walked once with
 * an open flag: a header line opens a procedure only while none is open, and an empty or
 * end-marker line closes it. While a procedure is open, each other line adds a leg only when its
 * fields pass IsLeg.
 */
#include "vasfmc_reading.h"

#include "ascii_case.h"
#include "procedure_entry.h"
#include "records.h"

namespace vantrel {
namespace {

constexpr std::size_t kLegFields = 19;

// Trimmed as vasFMC trims a line: blanks and tabs.
std::string_view Trimmed(std::string_view line) {
    // Only spaces and tabs are trimmed; other characters at the ends stay.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // For example " \tS|A \t" becomes "S|A".
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

bool IsLeg(const std::vector<std::string_view>& fields) {
    // The first field is compared upper-cased, so "s" counts too, and the fix field must hold more
    // than spaces.
    return fields.size() == kLegFields && UpperAscii(std::string(fields[0])) == "S" &&
           !TrimBlanks(fields[1]).empty();
}

}  // namespace

std::vector<VasfmcProcedure> ReadAsVasfmc(const std::vector<PhysicalLine>& lines) {
    std::vector<VasfmcProcedure> procedures;
    // Whether the last procedure still takes legs: no empty line since its header.
    bool open = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trimmed(lines[i].text);
        // The end marker may stand anywhere in the line, not only alone.
        if (line.empty() || line.find(kEndMarker) != std::string_view::npos) {
            open = false;
            continue;
        }
        const std::vector<std::string_view> fields = SplitFields(line);
        if (open) {
            // While a procedure is open, a header line counts as no leg and opens nothing, since
            // its first field is not "S".
            procedures.back().legs += IsLeg(fields) ? 1 : 0;
        } else if (fields.size() >= 3 && fields[0] == "P") {
            // Line numbers count from 1; name and runway keep their blanks here.
            procedures.push_back({i + 1, std::string(fields[1]), std::string(fields[2]), 0});
            open = true;
        }
    }
    return procedures;
}

std::vector<VasfmcProcedure> ReadAsVasfmc(std::string_view text) {
    return ReadAsVasfmc(SplitPhysicalLines(text));
}

std::string EntryOf(const VasfmcProcedure& procedure) {
    // The blanks are removed only here, so the stored name and runway stay as the file has them.
    return EntryText(TrimBlanks(procedure.name), TrimBlanks(procedure.runway));
}

}  // namespace vantrel
