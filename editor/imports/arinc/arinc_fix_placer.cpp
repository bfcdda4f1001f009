/*
 * Gives one airport's legs the places of their fixes. First it builds, into member vectors, each
 * leg's fix-table key and hash, walking procedures, routes and legs in order. It then prefetches
 * those entries. Finally PlaceLegs hands each leg and an index to a callback that reads keys_ and
 * hashes_ at that index, so the index must follow the same walk. The runways are taken from the
 * same table first.
 */
#include "arinc_fix_placer.h"

#include "arinc_record.h"
#include "place_legs.h"

namespace vantrel {
namespace {

std::string FixRecordName(const ImportLeg& leg) {
    return "section " + std::string(leg.sectionCode()) + ", ICAO code " +
           std::string(leg.regionCode());
}

}  // namespace

void ArincFixPlacer::place(AirportProcedures& airport) {
    airport.runways = fixes_.runways(airport.code);
    keys_.clear();
    hashes_.clear();
    for (const ImportProcedure& procedure : airport.procedures) {
        for (const ImportRoute& route : procedure.routes) {
            for (const ImportLeg& leg : route.legs) {
                keys_.push_back(FixKey(leg.sectionCode(), leg.regionCode(), leg.fix, airport.code));
                hashes_.push_back(FixTable::Hash(keys_.back()));
            }
        }
    }
    // The fixes of a large table are asked for in two rounds over all the keys, so that the
    // lookups below wait for memory together rather than one after another.
    for (const std::uint64_t hash : hashes_) {
        fixes_.prefetchSlot(hash);
    }
    for (const std::uint64_t hash : hashes_) {
        fixes_.prefetchFix(hash);
    }
    PlaceLegs(
        airport,
        [&](ImportLeg& leg, std::size_t index) -> std::string {
            // An empty return means the leg was placed. Any other text is its problem, which goes
            // out with the "line N: " prefix made by the last lambda.
            const FixPlace* place = fixes_.find(keys_[index], hashes_[index]);
            if (!place) {
                return "no record gives the place of fix " + leg.fix + " (" + FixRecordName(leg) +
                       ")";
            }
            // The fix was found, but its record could not be read. The leg gets no coordinates,
            // and the record's own line is named.
            if (!place->problem.empty()) {
                return "the record of fix " + leg.fix + " on line " + std::to_string(place->line) +
                       " cannot be read: " + place->problem;
            }
            leg.latitude = place->latitude;
            leg.longitude = place->longitude;
            return {};
        },
        [](const ImportLeg& leg) { return "line " + std::to_string(leg.line) + ": "; });
}

}  // namespace vantrel
