/*
 * Formats a conversion report as text: one summary line, then one line per skipped file that gives
 * the reason or the files that were not written, with paths shown relative to the program folder.
 */
#include "conversion_report_text.h"

#include "path_text.h"

namespace vantrel {
namespace {

// The word takes its singular form only for 1: "0 files", "1 file", "2 files".
std::string Files(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " file" : " files");
}

}  // namespace

// Three converted and none skipped gives "3 files converted.". With one skipped it gives "3 files
// converted, 1 file skipped:", and the colon leads into the skipped lines.
std::string ConversionSummary(const ConversionReport& report) {
    std::string summary = Files(report.converted) + " converted";
    if (report.skipped.empty()) {
        return summary + ".";
    }
    return summary + ", " + Files(report.skipped.size()) + " skipped:";
}

std::string SkippedFileLine(const SkippedFile& skipped,
                            const std::filesystem::path& programFolder) {
    // A STAR without a runway point is named in the line, whatever else the entry holds.
    if (skipped.reason == FileOutcome::NoRunwayPoint) {
        return skipped.fileName + ": STAR " + skipped.starWithoutRunway + " has no runway point";
    }
    // With no file paths listed, the outcome's own text is the reason.
    if (skipped.notWritten.empty()) {
        return skipped.fileName + ": " + std::string(OutcomeText(skipped.reason));
    }
    std::string files;
    for (const std::filesystem::path& file : skipped.notWritten) {
        files += (files.empty() ? "" : ", ") + PathText(file, programFolder);
    }
    // Read-only files get "is" for a single file and "are" for several; any other outcome with
    // files listed reads "cannot be written".
    if (skipped.reason == FileOutcome::ReadOnly) {
        return skipped.fileName + ": " + files +
               (skipped.notWritten.size() == 1 ? " is read-only" : " are read-only");
    }
    return skipped.fileName + ": " + files + " cannot be written";
}

}  // namespace vantrel
