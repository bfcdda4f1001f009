/*
 * Turns an ImportReport into the lines shown to the user. A refused source gives one line alone.
 * Otherwise there is a summary line, then one block for each kind of skip, each present only when
 * its list or count is not empty. Counts choose singular or plural words, and long lists of codes
 * are cut short.
 */
#include "import_report_text.h"

#include "path_text.h"

namespace vantrel {
namespace {

// Only a count of exactly one takes the singular: 0 gives "0 airports".
std::string Count(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The codes separated by commas, the first ten of them.
std::string CodeList(const std::vector<std::string>& codes) {
    constexpr std::size_t kShown = 10;
    std::string list;
    // With 12 codes the loop stops at ten, and the line ends with " and 2 more".
    for (std::size_t i = 0; i < codes.size() && i < kShown; ++i) {
        list += (i == 0 ? "" : ", ") + codes[i];
    }
    if (codes.size() > kShown) {
        list += " and " + std::to_string(codes.size() - kShown) + " more";
    }
    return list;
}

}  // namespace

std::vector<std::string> ImportReportLines(const ImportReport& report,
                                           const std::filesystem::path& programFolder,
                                           const std::string& sourceName) {
    // The refusal carries its own leading space, so it is joined to the name directly.
    if (report.refused()) {
        return {sourceName + report.refusal};
    }
    std::vector<std::string> lines;
    lines.push_back(Count(report.airportsWritten, "airport", "airports") + " written with " +
                    Count(report.proceduresWritten, "procedure", "procedures") + ".");
    if (!report.airportsWithFiles.empty()) {
        const std::size_t count = report.airportsWithFiles.size();
        lines.push_back(Count(count, "airport", "airports") + " skipped, as " +
                        (count == 1 ? "it has" : "they have") +
                        " procedure files: " + CodeList(report.airportsWithFiles));
    }
    if (report.proceduresSkipped > 0) {
        lines.push_back(Count(report.proceduresSkipped, "procedure", "procedures") + " skipped:");
        lines.insert(lines.end(), report.skipReasons.begin(), report.skipReasons.end());
        // At most kReasonsKept reasons are kept, one for each skip() call, whatever the count it
        // added. So 14 skipped procedures with 10 reasons end with "... and 4 more".
        if (report.proceduresSkipped > report.skipReasons.size()) {
            lines.push_back("... and " +
                            std::to_string(report.proceduresSkipped - report.skipReasons.size()) +
                            " more");
        }
    }
    if (!report.airportsNotInFile.empty()) {
        lines.push_back("Not in the file with SIDs or STARs: " +
                        CodeList(report.airportsNotInFile));
    }
    if (!report.airportsWithoutFile.empty()) {
        lines.push_back("No CIFP file: " + CodeList(report.airportsWithoutFile));
    }
    for (const std::string& file : report.filesNotRead) {
        lines.push_back(file + " cannot be read");
    }
    for (const std::filesystem::path& file : report.notWritten) {
        // Paths are shown relative to the program folder through PathText.
        lines.push_back(PathText(file, programFolder) + " cannot be written");
    }
    return lines;
}

}  // namespace vantrel
