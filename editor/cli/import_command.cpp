// vantrel-cli import [--replace] [--no-transitions] SOURCE [AIRPORT...]: the imports of the
// converter window, with their report: an X-Plane folder (a folder is taken for one) or an
// ARINC 424 file.
#include <iostream>
#include <string>
#include <vector>

#include "airport_edits.h"
#include "arinc_import.h"
#include "commands.h"
#include "exit_status.h"
#include "import_report_text.h"
#include "path_text.h"
#include "progress_line.h"
#include "usage.h"
#include "xplane_import.h"

namespace vantrel::cli {

int RunImport(const CommandLine& line, const std::filesystem::path& programFolder) {
    if (line.arguments.empty()) {
        return WrongUsage("import", "no X-Plane folder or ARINC 424 file given");
    }
    // A folder is imported as X-Plane data; anything else, including a path that does not exist,
    // goes to the ARINC reader, since is_directory gives false on error.
    const std::filesystem::path source = TextPath(line.arguments.front());
    std::error_code error;
    const bool xplane = std::filesystem::is_directory(source, error);
    ImportOptions options;
    // Every argument after the source limits the import to that airport.
    options.airports.assign(line.arguments.begin() + 1, line.arguments.end());
    for (const std::string& airport : options.airports) {
        // A named code becomes a path: it must not lead out of the sid and star folders.
        if (const auto unsafe = UnsafeFileNamePart(airport); unsafe || airport.empty()) {
            return WrongUsage("import", "\"" + airport + "\" is not an airport code" +
                                            (unsafe ? ": it holds " + *unsafe : std::string()));
        }
    }
    options.replace = line.replace;
    options.enrouteTransitions = !line.noTransitions;

    ProgressLine progress;
    ImportObserver observer;
    observer.reading = [&](std::uintmax_t read, std::uintmax_t size) {
        // A size of 0 shows 100% and so avoids dividing by zero; 250 of 1000 bytes read shows 25%.
        progress.show("reading " +
                      (xplane ? std::string("fixes and navaids") : PathText(source.filename())) +
                      ": " + std::to_string(size == 0 ? 100 : read * 100 / size) + "%");
    };
    // The importer's last call comes with an empty name after all airports are written; it shows
    // nothing, as the line is cleared after the import.
    observer.writing = [&](std::string_view airport, std::size_t done, std::size_t airports) {
        if (!airport.empty()) {
            progress.show(done + 1, airports, airport);
        }
    };
    const ImportReport report = xplane ? ImportXPlane(programFolder, source, options, observer)
                                       : ImportArinc(programFolder, source, options, observer);
    progress.clear();

    const std::vector<std::string> lines =
        ImportReportLines(report, programFolder, PathText(source));
    // A refused import prints only its first report line, as an error.
    if (report.refused()) {
        PrintError("import", lines.front());
        return kError;
    }
    for (const std::string& text : lines) {
        std::cout << text << '\n';
    }
    std::cout.flush();
    // Anything skipped gives the findings status even when the rest was written.
    return report.skippedAnything() ? kFindings : kSuccess;
}

}  // namespace vantrel::cli
