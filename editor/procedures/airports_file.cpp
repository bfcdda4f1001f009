/*
 * Reads airports.txt line by line for the asked codes only. It keeps each wanted A record and the
 * R records that follow it, and stops once every asked airport is complete. The other functions
 * answer questions about one AirportRecord: whether a runway text is offered, which runways it
 * names, and a sentence listing them.
 */
#include "airports_file.h"

#include <algorithm>

#include "ascii_case.h"
#include "records.h"
#include "text_lines.h"

namespace vantrel {
namespace {

// The runway text that stands for every runway of the airport.
constexpr std::string_view kAll = "ALL";

// A missing field gives an empty text, so a short line still yields a record.
std::string Field(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() ? std::string(fields[index]) : std::string();
}

}  // namespace

AirportsRead ReadAirports(const std::filesystem::path& programFolder,
                          const std::set<std::string>& codes) {
    AirportsRead read;
    const std::filesystem::path file = programFolder / kAirportsFileName;
    LineReader reader(file, LineReader::Ends::AlsoLineFeed);
    if (!reader.isOpen()) {
        read.state = reader.missing() ? AirportsFileState::Missing : AirportsFileState::Unreadable;
        return read;
    }
    // `wanted` shrinks as airports are completed. An empty code set reads no line at all, and the
    // state is Read.
    std::set<std::string> wanted;
    for (const std::string& code : codes) {
        wanted.insert(UpperAscii(code));
    }
    AirportRecord* current = nullptr;
    std::string_view line;
    while (!wanted.empty() && reader.next(line)) {
        line = TrimBlanks(line);
        // Lines shorter than two characters, or without "|" second, are passed over, such as blank
        // lines.
        if (line.size() < 2 || line[1] != '|') {
            continue;
        }
        // The record letter is matched in either case: "a|" and "A|" both start an airport.
        const char record = LowerAscii(line[0]);
        // R lines count only while a wanted airport is open; those of other airports fall through.
        if (record == 'r' && current) {
            const auto fields = SplitFields(line);
            current->runways.push_back(
                {UpperAscii(Field(fields, 1)), Field(fields, 7), Field(fields, 8)});
        } else if (record == 'a') {
            const auto fields = SplitFields(line);
            const std::string code = UpperAscii(Field(fields, 1));
            // The airport before this one has all its runways now.
            if (current) {
                wanted.erase(current->code);
                current = nullptr;
            }
            // A second A line for a code already completed is no longer wanted and is ignored.
            if (wanted.contains(code)) {
                current = &read.airports[code];
                *current = {code, Field(fields, 3), Field(fields, 4), {}};
            }
        }
    }
    // Stopping early once all airports are found still counts as Read; only a failed read is
    // Unreadable.
    read.state = reader.failed() ? AirportsFileState::Unreadable : AirportsFileState::Read;
    return read;
}

bool OffersRunway(const AirportRecord& airport, std::string_view runway) {
    const std::string upper = UpperAscii(std::string(runway));
    // Upper case on both sides: "27l" matches "27L", while "27L,27R" matches no single identifier.
    return upper == kAll ||
           std::any_of(airport.runways.begin(), airport.runways.end(),
                       [&upper](const RunwayRecord& r) { return r.identifier == upper; });
}

std::vector<RunwayRecord> RunwaysOf(const AirportRecord& airport, std::string_view runway) {
    const std::string upper = UpperAscii(std::string(runway));
    std::vector<RunwayRecord> runways;
    for (const RunwayRecord& candidate : airport.runways) {
        if (upper == kAll || candidate.identifier == upper) {
            runways.push_back(candidate);
        }
    }
    return runways;
}

std::string RunwaysText(const AirportRecord& airport) {
    // No runways gives its own sentence rather than "EDDM has " with nothing after it.
    if (airport.runways.empty()) {
        return airport.code + " has no runway in " + std::string(kAirportsFileName);
    }
    std::string text = airport.code + " has ";
    for (std::size_t i = 0; i < airport.runways.size(); ++i) {
        text += (i > 0 ? ", " : "") + airport.runways[i].identifier;
    }
    return text;
}

}  // namespace vantrel
