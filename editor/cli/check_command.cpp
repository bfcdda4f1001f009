// vantrel-cli check [--fix-line-ends] [AIRPORT...]: the findings of the procedure checks, one
// line each as FILE:LINE: message, after the separator repair of "Fix Selected" when asked for.
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "airport_check.h"
#include "airport_edits.h"
#include "airports_file.h"
#include "ascii_case.h"
#include "commands.h"
#include "exit_status.h"
#include "path_text.h"
#include "procedure_file.h"
#include "progress_line.h"
#include "separator_repair.h"
#include "usage.h"

namespace vantrel::cli {
namespace {

class AirportChecker {
  public:
    AirportChecker(const std::filesystem::path& programFolder, const AirportsRead& airports,
                   ProgressLine& progress)
        : programFolder_(programFolder),
          names_(programFolder),
          airports_(airports),
          progress_(progress) {}

    // Prints what the repair changed; false when a file could not be repaired.
    bool repairLineEnds(const std::string& airport) {
        bool repaired = true;
        for (const ProcedureKind kind : {ProcedureKind::Sid, ProcedureKind::Star}) {
            const RepairOutcome outcome = RepairSeparators(programFolder_, kind, airport);
            const std::filesystem::path file =
                FindProcedureFile(programFolder_, kind, airport).lexically_relative(programFolder_);
            const std::string line = RepairReportLine(outcome, kind, file);
            if (outcome == RepairOutcome::FileModified) {
                progress_.clear();
                std::cout << PathText(file) << ": " << line << '\n';
            } else if (outcome == RepairOutcome::Failed || outcome == RepairOutcome::ReadOnly) {
                progress_.clear();
                PrintError("check", PathText(file) + ": " + line);
                repaired = false;
            }
        }
        return repaired;
    }

    // Prints the findings; the number of files read, and whether all could be read.
    struct Checked {
        std::size_t files = 0;
        std::size_t findings = 0;
        bool allRead = true;
    };
    Checked check(const std::string& airport) {
        Checked checked;
        // Without a readable airports.txt nothing is known of the airport's runways.
        std::optional<AirportListing> listing;
        if (airports_.state == AirportsFileState::Read) {
            const auto found = airports_.airports.find(UpperAscii(airport));
            listing = AirportListing{UpperAscii(airport),
                                     found == airports_.airports.end() ? nullptr : &found->second};
        }
        for (const FileCheck& file : CheckAirport(names_, airport, listing ? &*listing : nullptr)) {
            ++checked.files;
            const std::string name = PathText(file.file);
            progress_.clear();
            if (!file.readable) {
                PrintError("check", name + ": the file cannot be read");
                checked.allRead = false;
            }
            for (const Finding& finding : file.findings) {
                std::cout << name << ':' << finding.line << ": " << finding.message << '\n';
            }
            checked.findings += file.findings.size();
        }
        return checked;
    }

  private:
    const std::filesystem::path& programFolder_;
    // The folders listed once for the run; the line-end repair renames no file.
    const ProcedureFileNames names_;
    const AirportsRead& airports_;
    ProgressLine& progress_;
};

}  // namespace

int RunCheck(const CommandLine& line, const std::filesystem::path& programFolder) {
    for (const std::string& airport : line.arguments) {
        // A named code becomes a path: it must not lead out of the sid and star folders.
        if (const auto unsafe = UnsafeFileNamePart(airport); unsafe || airport.empty()) {
            return WrongUsage("check", "\"" + airport + "\" is not an airport code" +
                                           (unsafe ? ": it holds " + *unsafe : std::string()));
        }
    }
    const bool named = !line.arguments.empty();
    const std::vector<std::string> airports =
        named ? line.arguments : AirportsToCheck(programFolder);

    const AirportsRead airportsFile =
        ReadAirports(programFolder, std::set<std::string>(airports.begin(), airports.end()));
    bool failed = airportsFile.state == AirportsFileState::Unreadable;
    if (failed) {
        PrintError("check",
                   std::string(kAirportsFileName) + " cannot be read; the runways are not checked");
    }
    ProgressLine progress;
    AirportChecker checker(programFolder, airportsFile, progress);
    bool found = false;
    for (std::size_t i = 0; i < airports.size(); ++i) {
        const std::string& airport = airports[i];
        progress.show(i + 1, airports.size(), airport);
        if (line.fixLineEnds && !checker.repairLineEnds(airport)) {
            failed = true;
        }
        const auto checked = checker.check(airport);
        if (named && checked.files == 0) {
            progress.clear();
            PrintError("check", "airport " + airport + " has no SID or STAR file");
            failed = true;
        }
        failed = failed || !checked.allRead;
        found = found || checked.findings > 0;
    }
    progress.clear();
    std::cout.flush();
    return failed ? kError : found ? kFindings : kSuccess;
}

}  // namespace vantrel::cli
