/*
 * Runs an ARINC import in two passes. First the whole file is read line by line into a
 * RecordCollector limited to the wanted airports. Then each collected airport is placed, written
 * and released in turn. Progress goes to the observer: reading with bytes read and the total,
 * writing with the airport's index, and betweenSteps after each chunk read and each airport. A
 * file that cannot be read, or holds none of the records sought, ends the run with only a refusal.
 */
#include "arinc_import.h"

#include <set>
#include <string>

#include "airport_writer.h"
#include "arinc_fix_placer.h"
#include "ascii_case.h"
#include "record_collector.h"
#include "text_lines.h"

namespace vantrel {
namespace {

void Notify(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

// Reads the whole file into the collector; false when it cannot be opened or read to its end.
bool ReadRecords(const std::filesystem::path& file, RecordCollector& collector,
                 const ImportObserver& observer) {
    LineReader reader(file, LineReader::Ends::AlsoLineFeed);
    if (!reader.isOpen()) {
        return false;
    }
    std::error_code error;
    // When the size cannot be read, the total passed is the bytes read so far, so reading reports
    // equal numbers instead of a zero or unknown total.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::uintmax_t reported = 0;
    std::string_view line;
    while (reader.next(line)) {
        collector.addLine(line, reader.lineNumber());
        // Once for each part of the file the reader takes in.
        if (reader.bytesRead() != reported) {
            reported = reader.bytesRead();
            if (observer.reading) {
                observer.reading(reported, error ? reported : size);
            }
            Notify(observer.betweenSteps);
        }
    }
    // A read that stops on an error refuses the whole import, even though lines were already
    // collected.
    return !reader.failed();
}

}  // namespace

ImportReport ImportArinc(const std::filesystem::path& programFolder,
                         const std::filesystem::path& file, const ImportOptions& options,
                         const ImportObserver& observer) {
    ImportReport report;
    std::set<std::string> wanted;
    // Codes are upper-cased, so "eddm" and "EDDM" become one wanted airport.
    for (const std::string& code : options.airports) {
        wanted.insert(UpperAscii(code));
    }
    RecordCollector collector(wanted);
    if (!ReadRecords(file, collector, observer)) {
        // Nothing is written and no airport is reported.
        report.refusal = " cannot be read.";
        return report;
    }
    if (!collector.recordsMet()) {
        report.refusal = " holds no ARINC 424 procedure or fix records.";
        return report;
    }
    // Each record that could not be tied to an airport counts as one skipped procedure.
    for (const std::string& reason : collector.unattributed()) {
        report.skip(1, reason);
    }
    // A wanted airport with no records in the file is listed, not treated as an error.
    for (const std::string& code : wanted) {
        if (!collector.hasAirport(code)) {
            report.airportsNotInFile.push_back(code);
        }
    }

    AirportWriter writer(programFolder, options, observer, report);
    ArincFixPlacer placer(collector.fixes());
    std::vector<AirportProcedures>& airports = collector.airports();
    // Each airport is placed just before its write and released right after, so each is handled
    // whole before the next begins.
    for (std::size_t i = 0; i < airports.size(); ++i) {
        if (observer.writing) {
            observer.writing(airports[i].code, i, airports.size());
        }
        placer.place(airports[i]);
        writer.write(airports[i]);
        collector.releaseAirport(i);
        Notify(observer.betweenSteps);
    }
    // A last call with an empty code and an index equal to the count marks the end; after 40
    // airports that is writing({}, 40, 40).
    if (observer.writing) {
        observer.writing({}, airports.size(), airports.size());
    }
    return report;
}

}  // namespace vantrel
