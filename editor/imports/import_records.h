// The procedure records that every import's reader yields and the one flattening turns into
// procedure files: an airport's SIDs and STARs, each made of routes (runway transitions, the
// common route, enroute transitions) whose legs name a fix, and the airport's runways. Route
// types and path terminators are those of ARINC 424, which X-Plane's CIFP data carry too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "procedure_kind.h"

namespace vantrel {

// A leg that ends at or starts from a fix; legs that give no fix to a procedure file are not
// kept. A reader fills in the fix's place (see PlaceLegs) before the airport is flattened.
struct ImportLeg {
    std::string fix;                       // the fix's identifier; empty when the leg names none
    std::array<char, 2> region{};          // the fix's ICAO region ("K6", "LH")
    std::array<char, 2> section{};         // its section and subsection: "EA", "PC", "D ", "DB"...
    std::array<char, 2> pathTerminator{};  // "TF", "DF", ...
    bool flyOver = false;                  // the waypoint description code marks a fly-over fix
    std::uint32_t line = 0;                // where its record stands in the source
    std::int32_t sequence = 0;
    std::int32_t latitude = 0;   // millionths of a degree, once placed
    std::int32_t longitude = 0;  // millionths of a degree, once placed

    std::string_view regionCode() const { return {region.data(), 2}; }
    std::string_view sectionCode() const { return {section.data(), 2}; }
    std::string_view pathAndTerminator() const { return {pathTerminator.data(), 2}; }
};

enum class RouteRole { Runway, Common, Enroute };

// One route of a procedure: a runway transition, the common route, or an enroute transition.
struct ImportRoute {
    RouteRole role = RouteRole::Common;
    char routeType = ' ';
    std::string transition;       // "RW04L", "RW04B", "ALL", "CANDR", or empty
    std::vector<ImportLeg> legs;  // by sequence number, in the order of the source where equal
    std::string problem;          // why the route cannot be used, with its place; empty when it can

    // Moves the leg added last behind the legs whose sequence numbers are lower or equal.
    // Records nearly always come in sequence order, so this nearly never moves anything.
    void orderLastLeg();
};

struct ImportProcedure {
    ProcedureKind kind = ProcedureKind::Sid;
    std::string identifier;
    std::vector<ImportRoute> routes;  // in the order of the source
};

struct AirportProcedures {
    std::string code;
    std::vector<ImportProcedure> procedures;  // in the order of the source
    std::vector<std::string> runways;         // designators without "RW" ("04L"), in order

    // The route of the procedure, made (with the procedure) when new. The records of a procedure
    // and of a route stand together, so the search runs from the last ones.
    ImportRoute& route(ProcedureKind kind, std::string_view identifier, char routeType,
                       std::string_view transition, RouteRole role);
    // Empties the records, keeping the memory of the lists for the next airport.
    void clear();
};

// The role of a route type in a SID or STAR. Engine-out SIDs are not imported; a route type that
// ARINC 424 does not define for the kind is Unknown.
enum class RouteTypeUse { Import, EngineOut, Unknown };
RouteTypeUse UseOfRouteType(ProcedureKind kind, char routeType, RouteRole& role);

// The path and terminator of a leg that ends at or starts from its fix, which the leg then gives.
bool LegGivesFix(std::string_view pathTerminator);
// Any path and terminator that ARINC 424 defines.
bool IsKnownPathTerminator(std::string_view pathTerminator);

// Whether the text can stand in a procedure file as a name: no "|" or "@", no control character.
bool FitsProcedureFile(std::string_view text);

}  // namespace vantrel
