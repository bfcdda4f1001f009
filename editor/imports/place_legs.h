// Giving the legs of an airport's records the places of their fixes, through the reader's own
// lookup: what each reader knows of fixes differs, what becomes of a fix that cannot be placed
// does not.
#pragma once

#include <cstddef>
#include <string>

#include "import_records.h"

namespace vantrel {

// For every leg of every route that has no problem yet: `place(leg, index)` sets the leg's
// latitude and longitude and returns an empty text, or returns why the fix cannot be placed;
// `index` counts every leg of the airport in the order of its procedures and routes, the legs not
// looked up included. A route whose leg names no fix or cannot be placed takes that as its
// problem, after `where(leg)`, the leg's place in the source ("line 12: "), and the rest of its
// legs are not looked up.
template <typename Place, typename Where>
void PlaceLegs(AirportProcedures& airport, Place&& place, Where&& where) {
    std::size_t index = 0;
    for (ImportProcedure& procedure : airport.procedures) {
        for (ImportRoute& route : procedure.routes) {
            const std::size_t first = index;
            index += route.legs.size();
            if (!route.problem.empty()) {
                continue;
            }
            for (std::size_t i = 0; i < route.legs.size(); ++i) {
                ImportLeg& leg = route.legs[i];
                std::string problem;
                if (leg.fix.empty()) {
                    problem = "its " + std::string(leg.pathAndTerminator()) + " leg names no fix";
                } else {
                    problem = place(leg, first + i);
                }
                if (!problem.empty()) {
                    route.problem = where(leg) + problem;
                    break;
                }
            }
        }
    }
}

}  // namespace vantrel
