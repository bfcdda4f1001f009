// vasFMC's airports.txt in the program folder: each airport's reference point and its runways with
// their thresholds, and which runway texts of a procedure header vasFMC offers there.
//   A|CODE|NAME|LAT|LON|ELEVATION
//   R|ID|HEADING|LENGTH|ILS|FREQUENCY|ILS HEADING|LAT|LON|ELEVATION|GLIDE SLOPE|CROSSING HEIGHT
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

inline constexpr std::string_view kAirportsFileName = "airports.txt";

struct RunwayRecord {
    std::string identifier;  // in upper case, as vasFMC reads it
    std::string latitude;    // the threshold, as coordinate text
    std::string longitude;
};

struct AirportRecord {
    std::string code;      // in upper case
    std::string latitude;  // the reference point, as coordinate text
    std::string longitude;
    std::vector<RunwayRecord> runways;
};

enum class AirportsFileState {
    Missing,     // no airports.txt: nothing is known of runways, which is no error
    Unreadable,  // it exists but cannot be read to its end
    Read,
};

struct AirportsRead {
    AirportsFileState state = AirportsFileState::Missing;
    // The airports asked for that the file holds, by code in upper case.
    std::map<std::string, AirportRecord> airports;
};

// Reads the airports whose codes are asked for (letter case aside; vasFMC reads the file in upper
// case), in one pass that ends once every one of them is read with its runways. A file edited by
// hand may hold an airport out of the file's order, so an airport not found costs a whole pass
// (a world file of a few MB, read in a few milliseconds).
AirportsRead ReadAirports(const std::filesystem::path& programFolder,
                          const std::set<std::string>& codes);

// Whether vasFMC offers a procedure with this runway text at the airport: the text, in upper
// case, is ALL or exactly one of its runway identifiers. A list such as "27L,27R" is neither.
bool OffersRunway(const AirportRecord& airport, std::string_view runway);

// The runways a procedure with this runway text leaves from or arrives at: every one for ALL.
std::vector<RunwayRecord> RunwaysOf(const AirportRecord& airport, std::string_view runway);

// The airport's runways for the user: "EDDM has 08L, 08R, 26L, 26R", or
// "EDDM has no runway in airports.txt".
std::string RunwaysText(const AirportRecord& airport);

}  // namespace vantrel
