/*
 * Imports X-Plane CIFP procedures into the program folder. LocateXPlaneFiles finds the files, and
 * WantedFiles narrows them to the airports asked for. ReadEarthFiles then loads the fix and navaid
 * files into one EarthNavData. Each wanted CIFP file is read, its fixes are placed against that
 * data, and one AirportWriter writes it. Every step adds to a single ImportReport, which carries a
 * refusal when the import stops early; the observer gets reading progress in bytes, writing
 * progress per airport, and betweenSteps between units of work.
 */
#include "xplane_import.h"

#include <set>
#include <string>
#include <vector>

#include "airport_writer.h"
#include "ascii_case.h"
#include "cifp_file.h"
#include "earth_navdata.h"
#include "xplane_fix_placer.h"
#include "xplane_folder.h"

namespace vantrel {
namespace {

// An empty std::function is skipped, since calling it would throw std::bad_function_call.
void Notify(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

// The CIFP files of the airports asked for: all, or the named ones that have a file; the others
// go into the report.
std::vector<const CifpFile*> WantedFiles(const XPlaneFiles& files, const ImportOptions& options,
                                         ImportReport& report) {
    std::vector<const CifpFile*> wanted;
    if (options.airports.empty()) {
        for (const CifpFile& file : files.cifpFiles) {
            wanted.push_back(&file);
        }
        return wanted;
    }
    // The set upper-cases and merges the codes, so "lhbp" and "LHBP" become one, and yields them
    // sorted; the wanted list and airportsWithoutFile come out in code order.
    std::set<std::string> codes;
    for (const std::string& code : options.airports) {
        codes.insert(UpperAscii(code));
    }
    for (const std::string& code : codes) {
        // lower_bound needs cifpFiles sorted by airport. It returns the first file not below the
        // code, which is the airport's file only when the codes are equal.
        const auto file = std::lower_bound(files.cifpFiles.begin(), files.cifpFiles.end(), code,
                                           [](const CifpFile& file, const std::string& airport) {
                                               return file.airport < airport;
                                           });
        if (file != files.cifpFiles.end() && file->airport == code) {
            wanted.push_back(&*file);
        } else {
            report.airportsWithoutFile.push_back(code);
        }
    }
    return wanted;
}

// Reads both files into `earth`; the refusal when one cannot be read.
std::string ReadEarthFiles(const XPlaneFiles& files, EarthNavData& earth,
                           const ImportObserver& observer) {
    std::error_code error;
    const std::uintmax_t fixBytes = std::filesystem::file_size(files.fixFile, error);
    const std::uintmax_t navBytes = error ? 0 : std::filesystem::file_size(files.navFile, error);
    // Total is 0 when a size cannot be read; progress is then still reported, through the std::max
    // below.
    const std::uintmax_t total = error ? 0 : fixBytes + navBytes;
    std::uintmax_t before = 0;
    // Progress spans both files. While navaids are read, `before` holds the fix file's size: with
    // a 3 MB fix file and a 2 MB nav file, 1 MB into the nav file reports 4 of 5 MB. std::max
    // keeps the total no smaller than the bytes done.
    const auto partRead = [&](std::uintmax_t bytes) {
        if (observer.reading) {
            observer.reading(before + bytes, std::max(total, before + bytes));
        }
        Notify(observer.betweenSteps);
    };
    // The refusal starts with ": " because it follows the folder's name, as XPlaneFiles::refusal
    // is worded.
    if (!earth.readFixes(files.fixFile, files.fixName, partRead)) {
        return ": " + files.fixName + " cannot be read.";
    }
    // Set only after the fix file is done, so navaid progress counts on top of it.
    before = fixBytes;
    if (!earth.readNavaids(files.navFile, files.navName, partRead)) {
        return ": " + files.navName + " cannot be read.";
    }
    return {};
}

}  // namespace

ImportReport ImportXPlane(const std::filesystem::path& programFolder,
                          const std::filesystem::path& source, const ImportOptions& options,
                          const ImportObserver& observer) {
    ImportReport report;
    const XPlaneFiles files = LocateXPlaneFiles(source);
    if (!files.refusal.empty()) {
        report.refusal = files.refusal;
        return report;
    }
    const std::vector<const CifpFile*> wanted = WantedFiles(files, options, report);
    // Nothing to import: the report has no refusal, and any named codes without a file are already
    // in it.
    if (wanted.empty()) {
        return report;
    }
    // The earth files are read only once there is at least one CIFP file to import.
    EarthNavData earth;
    report.refusal = ReadEarthFiles(files, earth, observer);
    if (report.refused()) {
        return report;
    }

    AirportWriter writer(programFolder, options, observer, report);
    CifpFileReader reader;
    XPlaneFixPlacer placer(earth);
    // One AirportProcedures is reused for every file; its code is set before each read.
    AirportProcedures airport;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const CifpFile& file = *wanted[i];
        if (observer.writing) {
            observer.writing(file.airport, i, wanted.size());
        }
        airport.code = file.airport;
        // An unreadable file is recorded and skipped, and nothing is written for that airport.
        if (!reader.read(file.path, file.name, airport, observer.betweenSteps)) {
            report.filesNotRead.push_back(file.name);
            continue;
        }
        for (const std::string& reason : reader.unattributed()) {
            report.skip(1, reason);
        }
        // An empty file is reported only for airports named by the user, not in a run over all
        // files.
        if (airport.procedures.empty() && !options.airports.empty()) {
            report.airportsNotInFile.push_back(file.airport);
        }
        // Fixes are placed from the earth data and the file's first threshold before the airport
        // is written.
        placer.place(airport, reader.firstThreshold(), file.name);
        writer.write(airport);
        Notify(observer.betweenSteps);
    }
    // A last call with an empty code and index equal to the count tells the observer that writing
    // has ended.
    if (observer.writing) {
        observer.writing({}, wanted.size(), wanted.size());
    }
    return report;
}

}  // namespace vantrel
