/*
 * Converts the listed names of a program folder in turn, counting the files converted and
 * recording each skipped one with its outcome, the files that could not be written and the STAR
 * without a runway point. A copy of the caller's observer gathers those two reports for each file
 * and still passes them on to the caller. One ProcedureFileNames serves every file of the run.
 * Names without ".ss" are passed over, but the caller still hears of each one.
 */
#include "convert_folder.h"

#include "convert_file.h"
#include "procedure_file.h"
#include "procedure_kind.h"

namespace vantrel {

ConversionReport ConvertFolder(const std::filesystem::path& programFolder,
                               const std::vector<std::string>& fileNames,
                               const ConversionObserver& observer) {
    for (const ProcedureKind kind : {ProcedureKind::Sid, ProcedureKind::Star}) {
        // A folder that exists already, or cannot be made, is no reason to stop: every file
        // then reports whether its procedures could be written.
        std::error_code ignored;
        std::filesystem::create_directory(programFolder / FolderName(kind), ignored);
    }
    ConversionReport report;
    // Listed once here and handed to every ConvertFile call, which keeps it up to date as files
    // are written.
    ProcedureFileNames names(programFolder);
    std::vector<std::filesystem::path> notWritten;
    std::string starWithoutRunway;
    ConversionObserver perFile = observer;
    // Both lambdas hold references to locals of this call. They pass each report on to the
    // caller's observer only when it has that callback.
    perFile.notWritten = [&notWritten, &observer](const std::filesystem::path& file) {
        notWritten.push_back(file);
        if (observer.notWritten) {
            observer.notWritten(file);
        }
    };
    perFile.runwayPointMissing = [&starWithoutRunway, &observer](std::string_view star) {
        starWithoutRunway = star;
        if (observer.runwayPointMissing) {
            observer.runwayPointMissing(star);
        }
    };
    for (const std::string& name : fileNames) {
        // A case-sensitive substring test: "B.ss.bak" and "C.sss" match, while "UPPER.SSA" and
        // "ss.txt" do not.
        if (name.find(".ss") != std::string::npos) {
            // Cleared before each file, because the callbacks fill the same vector and string for
            // every file of the run.
            notWritten.clear();
            starWithoutRunway.clear();
            const FileOutcome outcome = ConvertFile(programFolder, names, name, perFile);
            if (outcome == FileOutcome::Converted) {
                ++report.converted;
            } else {
                report.skipped.push_back({name, outcome, notWritten, starWithoutRunway});
            }
        }
        // Called for every listed name, converted or not, so a caller can count one step per name.
        if (observer.nameDone) {
            observer.nameDone();
        }
    }
    return report;
}

}  // namespace vantrel
