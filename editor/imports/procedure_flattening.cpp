/*
 * Builds one airport's SID and STAR procedures from its import records, in the order of the
 * records. Each route is first turned into leg lines, and a procedure's common routes are joined
 * into one part. The runways to emit are then worked out from the runway transitions, with a "B"
 * transition spread over the parallel runways the airport holds. Each runway gives one procedure,
 * and so does each pairing of an enroute transition with a runway; a procedure's parts are written
 * in flying order, with the fix at each joint written once. A procedure with a problem, or one
 * repeating an earlier name and runway, goes to the skipped list instead.
 */
#include "procedure_flattening.h"

#include <algorithm>
#include <unordered_set>

#include "coordinate_text.h"
#include "leg_lines.h"

namespace vantrel {
namespace {

// A route's legs as leg lines, or why the route cannot be used.
struct RouteLines {
    // The route the lines were made from; its transition is read when runways and enroute names
    // are built.
    const ImportRoute* route = nullptr;
    LegLines legs;
    // The route's own problem, copied; when it is set, `legs` stays empty.
    std::string problem;
};

// Fills `lines`, whose memory serves route after route.
void MakeRouteLines(const ImportRoute& route, RouteLines& lines) {
    lines.route = &route;
    // Cleared first, as the lines of the route this object served before are otherwise kept.
    lines.legs.clear();
    lines.problem = route.problem;
    // A route with a problem gives no legs; its problem travels with the lines to each procedure
    // that uses them.
    if (!lines.problem.empty()) {
        return;
    }
    for (const ImportLeg& leg : route.legs) {
        // The coordinates are written as coordinate text, and a fix repeated in a row becomes one
        // leg, as leg lines join them.
        lines.legs.add(leg.fix, CoordinateText(leg.latitude).view(),
                       CoordinateText(leg.longitude).view(), leg.flyOver);
    }
}

// The runway of a runway transition, or the runways of a "B" transition that serves every
// parallel runway ("RW04B": 04L, 04C and 04R, as the airport's runway records hold them).
struct Runway {
    // The runway written in the procedure header: "04L", or "ALL".
    std::string designator;
    // The runway transition's lines, or null when the runway comes from a common route's
    // transition or is "ALL"; no runway legs are then added.
    const RouteLines* route = nullptr;
    // Set when the runway cannot be used; every procedure for it is then skipped with this reason.
    std::string problem;
};

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "RW04L" gives "04L"; a transition without the prefix is taken whole.
std::string_view RunwayOfTransition(std::string_view transition) {
    return transition.starts_with("RW") ? transition.substr(2) : transition;
}

// `runwayRoutes`: the procedure's runway transitions; a runway with one of its own takes that.
void AddRunways(std::vector<Runway>& runways, const RouteLines* route,
                const std::string& transition, const std::vector<std::string>& airportRunways,
                const std::vector<const RouteLines*>& runwayRoutes) {
    const std::string designator(RunwayOfTransition(transition));
    if (designator.empty()) {
        // A header with an empty runway is one that vasFMC drops.
        runways.push_back(
            {designator, route, "its runway transition \"" + transition + "\" names no runway"});
        return;
    }
    // For "04B" the base is "04". A designator that is not digits followed by B, such as "16L" or
    // "B", is taken as it stands.
    const std::string base = designator.substr(0, designator.size() - 1);
    if (!designator.ends_with('B') || !AllDigits(base)) {
        runways.push_back({designator, route, {}});
        return;
    }
    bool held = false;
    // Only the sides that the airport's runway records hold are added: with records for 04L and
    // 04R, "RW04B" gives those two and not 04C.
    for (const char side : {'L', 'C', 'R'}) {
        const std::string parallel = base + side;
        if (std::find(airportRunways.begin(), airportRunways.end(), parallel) !=
            airportRunways.end()) {
            held = true;
            // A parallel runway with a runway transition of its own gets its procedures from that
            // transition, so the B transition does not give a second one for it.
            const bool ownTransition =
                std::any_of(runwayRoutes.begin(), runwayRoutes.end(), [&](const auto* other) {
                    return RunwayOfTransition(other->route->transition) == parallel;
                });
            if (!ownTransition) {
                runways.push_back({parallel, route, {}});
            }
        }
    }
    // No problem is recorded when every parallel held has its own transition; the B transition
    // then adds nothing.
    if (!held) {
        runways.push_back({designator, route,
                           "no runway record of the airport holds " + base + "L, " + base +
                               "C or " + base + "R"});
    }
}

}  // namespace

class ProcedureFlattener::Work {
  public:
    explicit Work(bool enrouteTransitions) : enrouteTransitions_(enrouteTransitions) {}

    // The results and the sets of names seen are cleared per airport, so duplicates are only
    // looked for within one airport.
    void flatten(const AirportProcedures& airport, FlattenedAirport& result) {
        airport_ = &airport;
        result_ = &result;
        result.sids.clear();
        result.stars.clear();
        result.skipped.clear();
        sidEntries_.clear();
        starEntries_.clear();
        for (const ImportProcedure& procedure : airport.procedures) {
            flatten(procedure);
        }
    }

  private:
    void flatten(const ImportProcedure& procedure) {
        // Grown and never shrunk. This happens before any pointer into the vector is taken, as
        // growing moves its elements.
        if (routeLines_.size() < procedure.routes.size()) {
            routeLines_.resize(procedure.routes.size());
        }
        RouteLines& common = common_;
        common.legs.clear();
        common.problem.clear();
        std::vector<const RouteLines*>& runwayRoutes = runwayRoutes_;
        std::vector<const RouteLines*>& enrouteRoutes = enrouteRoutes_;
        std::vector<const RouteLines*>& commonRoutes = commonRoutes_;
        runwayRoutes.clear();
        enrouteRoutes.clear();
        commonRoutes.clear();
        for (std::size_t i = 0; i < procedure.routes.size(); ++i) {
            const ImportRoute& route = procedure.routes[i];
            RouteLines& one = routeLines_[i];
            MakeRouteLines(route, one);
            switch (route.role) {
                case RouteRole::Runway:
                    runwayRoutes.push_back(&one);
                    break;
                case RouteRole::Enroute:
                    enrouteRoutes.push_back(&one);
                    break;
                case RouteRole::Common:
                    commonRoutes.push_back(&one);
                    // The common part takes the first problem among its routes, and its legs are
                    // all the common routes joined in record order.
                    if (common.problem.empty()) {
                        common.problem = one.problem;
                    }
                    common.legs.append(one.legs);
                    break;
            }
        }

        const std::vector<std::string>& airportRunways = airport_->runways;
        std::vector<Runway>& runways = runways_;
        runways.clear();
        for (const RouteLines* route : runwayRoutes) {
            AddRunways(runways, route, route->route->transition, airportRunways, runwayRoutes);
        }
        // Without runway transitions, the runways come from common routes whose transition names
        // one, and those runways have no legs of their own. Failing that, the procedure gets one
        // "ALL" runway.
        if (runwayRoutes.empty()) {
            // A common route may name the runway it starts from.
            for (const RouteLines* route : commonRoutes) {
                if (route->route->transition.starts_with("RW")) {
                    // `runwayRoutes` is empty here, so every parallel runway of a B transition
                    // that the airport holds is added.
                    AddRunways(runways, nullptr, route->route->transition, airportRunways,
                               runwayRoutes);
                }
            }
            if (runways.empty()) {
                runways.push_back({"ALL", nullptr, {}});
            }
        }

        const bool sid = procedure.kind == ProcedureKind::Sid;
        for (const Runway& runway : runways) {
            // A SID flies from the runway onward and a STAR ends at it, which sets the order of
            // the parts.
            emit(procedure, procedure.identifier, runway,
                 sid ? Parts{runway.route, &common} : Parts{&common, runway.route});
        }
        if (!enrouteTransitions_) {
            return;
        }
        for (const RouteLines* enroute : enrouteRoutes) {
            // Identifier "DEEZZ6" with enroute transition "CAMRN" gives "DEEZZ6.CAMRN".
            const std::string name = procedure.identifier + "." + enroute->route->transition;
            for (const Runway& runway : runways) {
                // Each enroute transition is emitted for every runway, after all the procedure's
                // plain runway procedures.
                emit(procedure, name, runway,
                     sid ? Parts{runway.route, &common, enroute}
                         : Parts{enroute, &common, runway.route});
            }
        }
    }

    // The routes whose fixes make up one procedure, in flying order; null for a route it lacks.
    using Parts = std::initializer_list<const RouteLines*>;

    void emit(const ImportProcedure& procedure, const std::string& name, const Runway& runway,
              const Parts& parts) {
        const bool sid = procedure.kind == ProcedureKind::Sid;
        std::string entry;
        entry.reserve(name.size() + 3 + runway.designator.size());
        // "DEEZZ6 @ 04L": the key used to find duplicates, and the text of a skipped line.
        entry.append(name).append(" @ ").append(runway.designator);
        std::string problem = runway.problem;
        // The runway's problem comes first; otherwise the first problem among the parts, in flying
        // order.
        for (const RouteLines* part : parts) {
            if (problem.empty() && part) {
                problem = part->problem;
            }
        }
        const bool anyLeg = std::any_of(parts.begin(), parts.end(), [](const RouteLines* part) {
            return part && !part->legs.empty();
        });
        if (problem.empty() && !anyLeg) {
            return;  // vasFMC drops procedures without legs
        }
        std::unordered_set<std::string>& entries = sid ? sidEntries_ : starEntries_;
        // Only procedures that will be written claim their name and runway, so a skipped one does
        // not block a later one with the same name and runway.
        if (problem.empty() && !entries.insert(entry).second) {
            problem = "a procedure with the same name and runway comes before it";
        }
        if (!problem.empty()) {
            result_->skipped.push_back(airport_->code + (sid ? " SID " : " STAR ") + entry + ": " +
                                       problem);
            return;
        }
        ConvertedProcedures& target = sid ? result_->sids : result_->stars;
        target.addHeader(name, runway.designator);
        // The last leg so far waits until the next route is seen, as that route may start at the
        // same fix, which is then written once.
        std::string_view pending;
        for (const RouteLines* part : parts) {
            if (!part || part->legs.empty()) {
                continue;
            }
            std::string_view lines = part->legs.text();
            const std::string_view first = part->legs.firstLine();
            // STAR example: common legs A B, runway legs B (fly-over) C. The pending B meets the
            // fly-over B, which replaces it; only C remains of the runway lines, so the result is
            // A, fly-over B, C.
            if (!pending.empty() && SameFix(pending, first)) {
                if (FliesOver(first)) {
                    pending = first;
                }
                lines.remove_prefix(first.size());
                if (lines.empty()) {
                    continue;
                }
            }
            target.addLegLines(pending);
            const std::string_view last = part->legs.lastLine();
            // Every line but the last is written now; the last is held back as pending for the
            // next joint.
            target.addLegLines(lines.substr(0, lines.size() - last.size()));
            pending = last;
        }
        // The last leg of the final part is written only here.
        target.addLegLines(pending);
        target.endProcedure();
    }

    // Whether enroute transitions give procedures of their own.
    const bool enrouteTransitions_;
    const AirportProcedures* airport_ = nullptr;
    FlattenedAirport* result_ = nullptr;
    // The entries of procedures written so far for this airport, with SIDs and STARs kept apart.
    std::unordered_set<std::string> sidEntries_, starEntries_;
    // Kept from procedure to procedure, so that their memory is made once.
    std::vector<RouteLines> routeLines_;
    RouteLines common_;
    std::vector<const RouteLines*> runwayRoutes_, enrouteRoutes_, commonRoutes_;
    std::vector<Runway> runways_;
};

ProcedureFlattener::ProcedureFlattener(bool enrouteTransitions)
    : work_(std::make_unique<Work>(enrouteTransitions)) {}

// Defined here, where Work is a complete type, as unique_ptr needs that to delete it.
ProcedureFlattener::~ProcedureFlattener() = default;

void ProcedureFlattener::flatten(const AirportProcedures& airport, FlattenedAirport& flattened) {
    work_->flatten(airport, flattened);
}

}  // namespace vantrel
