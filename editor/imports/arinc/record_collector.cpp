/*
 * Sorts each line of an ARINC 424 file into a procedure record, a fix record or neither, and
 * builds from them the routes of each airport and the FixTable that later gives the legs their
 * places. addLine sends procedure records through records(), which keeps airports in the order
 * first met, with index_ mapping a code to its position and lastAirport_ holding the one last
 * used. Fix records go to fixes_, and runway records also go to its runway lists. A reading
 * problem is kept on its route, where later records of that route are then ignored, or in
 * unattributed_ when no procedure can be told.
 */
#include "record_collector.h"

#include <algorithm>

#include "arinc_coordinates.h"
#include "arinc_record.h"

namespace vantrel {
namespace {

std::string LinePrefix(std::size_t lineNumber) {
    return "line " + std::to_string(lineNumber) + ": ";
}

}  // namespace

RecordCollector::RecordCollector(std::set<std::string> wantedAirports)
    : wanted_(std::move(wantedAirports)) {}

bool RecordCollector::wanted(std::string_view airport) const {
    // An empty set admits every airport; otherwise the code must match an entry exactly as given.
    return wanted_.empty() || wanted_.contains(std::string(airport));
}

void RecordCollector::addLine(std::string_view line, std::size_t lineNumber) {
    if (const auto kind = ProcedureRecordKind(line)) {
        // Set before the wanted filter, so records of airports that are not imported still count
        // as ARINC records.
        recordsMet_ = true;
        addProcedureRecord(*kind, line, lineNumber);
    } else if (const auto section = FixRecordSection(line)) {
        recordsMet_ = true;
        addFixRecord(*section, line, lineNumber);
    }
}

AirportProcedures& RecordCollector::records(std::string_view airport) {
    // The records of an airport stand together too, so the last one is most often the one.
    if (airports_.empty() || airports_[lastAirport_].code != airport) {
        // Only a new code gets the next position; a code already met keeps its first one.
        const auto [found, added] = index_.try_emplace(std::string(airport), airports_.size());
        if (added) {
            airports_.push_back({std::string(airport), {}, {}});
        }
        lastAirport_ = found->second;
    }
    return airports_[lastAirport_];
}

void RecordCollector::addProcedureRecord(ProcedureKind kind, std::string_view line,
                                         std::size_t lineNumber) {
    const std::string_view airport = RecordAirport(line);
    if (!wanted(airport)) {
        return;
    }
    const ReadProcedure read = ReadProcedureRecord(line);
    const ProcedureRecord& record = read.record;
    // The continuation number stands in column 39, so a shorter line has none and is not taken for
    // a continuation.
    if (line.size() >= 39 && IsContinuationNumber(record.continuation)) {
        return;
    }
    const char* kindName = kind == ProcedureKind::Sid ? "SID" : "STAR";
    // Without an identifier no route can carry the reason, so it goes to unattributed_ instead.
    if (line.size() < 25 || record.identifier.empty()) {
        unattributed_.push_back(LinePrefix(lineNumber) + "a " + kindName + " record of airport " +
                                std::string(airport) + " that names no procedure: " + read.problem);
        return;
    }
    RouteRole role = RouteRole::Common;
    const RouteTypeUse use = UseOfRouteType(kind, record.routeType, role);
    // Engine-out routes are dropped before any route is made, so the fixes they name are never
    // looked up.
    if (use == RouteTypeUse::EngineOut) {
        return;
    }
    ImportRoute& route =
        records(airport).route(kind, record.identifier, record.routeType, record.transition, role);
    // The first problem of a route stays its reason.
    if (!route.problem.empty()) {
        return;
    }
    if (use == RouteTypeUse::Unknown) {
        route.problem = LinePrefix(lineNumber) + "the route type \"" +
                        std::string(1, record.routeType) + "\" is not a " + std::string(kindName) +
                        " route type";
    } else if (!read.problem.empty()) {
        route.problem = LinePrefix(lineNumber) + read.problem;
    } else {
        // Legs that give no fix and legs to runway records add no leg.
        if (!LegGivesFix(record.pathTerminator) || record.fixSection == "PG") {
            return;
        }
        ImportLeg& leg = route.legs.emplace_back();
        leg.fix = record.fix;
        std::copy_n(record.fixRegion.begin(), leg.region.size(), leg.region.begin());
        std::copy_n(record.fixSection.begin(), leg.section.size(), leg.section.begin());
        std::copy_n(record.pathTerminator.begin(), leg.pathTerminator.size(),
                    leg.pathTerminator.begin());
        leg.flyOver = record.flyOver;
        leg.line = static_cast<std::uint32_t>(lineNumber);
        leg.sequence = record.sequence;
        route.orderLastLeg();
    }
}

void RecordCollector::addFixRecord(std::string_view section, std::string_view line,
                                   std::size_t lineNumber) {
    const std::string_view airport = RecordAirport(line);
    // Only the airport's own fixes are filtered; enroute and navaid fixes may be named by any
    // wanted airport.
    if (section.starts_with('P') && !wanted(airport)) {
        return;
    }
    FixRecord record = ReadFixRecord(line, section);
    // For fix records the continuation number stands in column 22.
    if (line.size() >= 22 && IsContinuationNumber(record.continuation)) {
        return;
    }
    FixPlace place;
    place.line = lineNumber;
    if (line.size() < kArincRecordLength) {
        place.problem = "the record is shorter than 132 columns";
    } else if (const auto latitude = ArincLatitude(record.latitude),
               longitude = ArincLongitude(record.longitude);
               latitude && longitude) {
        place.latitude = *latitude;
        place.longitude = *longitude;
    } else {
        place.problem = "its coordinates " + std::string(record.latitude) + " " +
                        std::string(record.longitude) + " are not a latitude and a longitude";
    }
    // A runway record is also listed under its airport, in the order of the file.
    if (section == "PG") {
        fixes_.addRunway(airport, record.runway);
    }
    // A record without a usable place still goes in with its problem, so a lookup can tell why it
    // has no place.
    fixes_.add(std::move(record.key), std::move(place));
}

}  // namespace vantrel
