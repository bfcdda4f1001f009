/*
 * Builds the records of one airport as its reader finds them and sorts legs and routes into the
 * classes ARINC 424 gives them. route() finds or makes a procedure and its route, searching
 * backwards, while orderLastLeg keeps each route's legs in sequence order as they are appended.
 * Path terminators are checked against two fixed lists, and route types against per-kind character
 * sets.
 */
#include "import_records.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace vantrel {
namespace {

constexpr std::array<std::string_view, 14> kFixLegs = {"IF", "TF", "CF", "DF", "RF", "AF", "HF",
                                                       "HA", "HM", "FA", "FC", "FD", "FM", "PI"};
constexpr std::array<std::string_view, 9> kLegsWithoutFix = {"CA", "CD", "CI", "CR", "VA",
                                                             "VD", "VI", "VM", "VR"};

// A text of two characters as one number, so that a list of them is searched by comparing
// numbers.
constexpr unsigned TwoCharacters(std::string_view text) {
    // The first character goes to the high byte, so two different texts of two characters never
    // give the same number.
    return static_cast<unsigned char>(text[0]) << 8 | static_cast<unsigned char>(text[1]);
}

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& texts, std::string_view text) {
    // Any other length, empty included, never matches, which also keeps TwoCharacters from reading
    // past a short text.
    if (text.size() != 2) {
        return false;
    }
    const unsigned wanted = TwoCharacters(text);
    for (const std::string_view candidate : texts) {
        if (TwoCharacters(candidate) == wanted) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ImportRoute::orderLastLeg() {
    // Needs at least one leg, the one just added.
    auto at = std::prev(legs.end());
    const std::int32_t sequence = at->sequence;
    // Stops at the first leg whose sequence is not greater, so an equal number stays behind its
    // earlier twin: with 10, 30, 20 the walk stops before 30, and the rotation gives 10, 20, 30.
    while (at != legs.begin() && std::prev(at)->sequence > sequence) {
        --at;
    }
    std::rotate(at, std::prev(legs.end()), legs.end());
}

ImportRoute& AirportProcedures::route(ProcedureKind kind, std::string_view identifier,
                                      char routeType, std::string_view transition, RouteRole role) {
    auto procedure = procedures.rbegin();
    while (procedure != procedures.rend() &&
           (procedure->kind != kind || procedure->identifier != identifier)) {
        ++procedure;
    }
    // A new procedure is appended and so becomes the one at rbegin.
    if (procedure == procedures.rend()) {
        procedures.push_back({kind, std::string(identifier), {}});
        procedure = procedures.rbegin();
        // Room for the routes of a usual procedure at once.
        procedure->routes.reserve(8);
    }
    std::vector<ImportRoute>& routes = procedure->routes;
    auto route = routes.rbegin();
    while (route != routes.rend() &&
           (route->routeType != routeType || route->transition != transition)) {
        ++route;
    }
    // The role is used only when the route is made; a route found again keeps the role it was
    // given first.
    if (route == routes.rend()) {
        routes.push_back({role, routeType, std::string(transition), {}, {}});
        route = routes.rbegin();
        // Room for the few legs of a usual route at once.
        route->legs.reserve(4);
    }
    return *route;
}

void AirportProcedures::clear() {
    code.clear();
    procedures.clear();
    runways.clear();
}

// Writes role only when the result is Import. For a STAR, route type '5' misses "369S" and lands
// in "258M", so it is Common. For a SID, the same '5' lands in "25M", which is also Common.
RouteTypeUse UseOfRouteType(ProcedureKind kind, char routeType, RouteRole& role) {
    const std::string_view runway = kind == ProcedureKind::Sid ? "14FT" : "369S";
    const std::string_view common = kind == ProcedureKind::Sid ? "25M" : "258M";
    const std::string_view enroute = kind == ProcedureKind::Sid ? "36SV" : "147F";
    // Checked before the lists, so an engine-out SID leaves role untouched.
    if (kind == ProcedureKind::Sid && routeType == '0') {
        return RouteTypeUse::EngineOut;
    }
    if (runway.find(routeType) != std::string_view::npos) {
        role = RouteRole::Runway;
    } else if (common.find(routeType) != std::string_view::npos) {
        role = RouteRole::Common;
    } else if (enroute.find(routeType) != std::string_view::npos) {
        role = RouteRole::Enroute;
    } else {
        return RouteTypeUse::Unknown;
    }
    return RouteTypeUse::Import;
}

bool LegGivesFix(std::string_view pathTerminator) {
    return OneOf(kFixLegs, pathTerminator);
}

bool IsKnownPathTerminator(std::string_view pathTerminator) {
    return LegGivesFix(pathTerminator) || OneOf(kLegsWithoutFix, pathTerminator);
}

bool FitsProcedureFile(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Rejects control bytes and DEL as well as the two separators. Bytes above 0x7F pass.
        if (byte < 0x20 || byte == 0x7F || c == '|' || c == '@') {
            return false;
        }
    }
    return true;
}

}  // namespace vantrel
