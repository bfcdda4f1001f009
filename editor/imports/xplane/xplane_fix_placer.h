// Gives the legs of an airport's CIFP records the places of their fixes from X-Plane's
// earth_fix.dat and earth_nav.dat. The region is always part of the key, as identifiers repeat
// around the world:
//   E A enroute waypoint   earth_fix.dat, airport column ENRT
//   P C terminal waypoint  earth_fix.dat, airport column the CIFP file's airport
//   D   VHF navaid         earth_nav.dat, a VOR (code 3), else a DME (12 or 13), column ENRT
//   D B NDB                earth_nav.dat, code 2, column ENRT
//   P N terminal NDB       earth_nav.dat, code 2, column the CIFP file's airport
// When that exact key finds nothing, the one row with the identifier and region whatever its
// airport column is the fix; but a terminal fix (P C, P N) only within 100 NM of the airport's
// first runway threshold, as terminal names (D028L) repeat from airport to airport. Rows that
// give one place count as one. No row, rows at several places, or one too far: the fix cannot be
// placed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cifp_file.h"
#include "earth_navdata.h"
#include "import_records.h"

namespace vantrel {

// How far from the airport a terminal fix filed under another airport may lie.
inline constexpr double kTerminalFixRangeNm = 100;

class XPlaneFixPlacer {
  public:
    explicit XPlaneFixPlacer(const EarthNavData& earth) : earth_(earth) {}

    // Places the legs of `airport`, read from the CIFP file named `cifpName`, whose first runway
    // threshold is `threshold`. A leg that cannot be placed leaves its route with the reason.
    void place(AirportProcedures& airport, const std::optional<RunwayThreshold>& threshold,
               const std::string& cifpName);

  private:
    // Sets the leg's place, or returns why it cannot be given; `key` is its EarthKey.
    std::string placeLeg(ImportLeg& leg, const std::optional<std::uint64_t>& key,
                         const std::string& airport,
                         const std::optional<RunwayThreshold>& threshold);

    const EarthNavData& earth_;
    std::vector<std::optional<std::uint64_t>> keys_;  // each leg's key, in leg order
    std::vector<const EarthRow*> exact_, others_;     // the rows of one lookup
};

}  // namespace vantrel
