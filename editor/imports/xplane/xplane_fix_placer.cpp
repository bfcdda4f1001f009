/*
 * Gives each leg of an airport's procedures a latitude and longitude from the EarthNavData rows of
 * its identifier and region, or a reason it cannot be placed. place builds one EarthKey per leg in
 * keys_, in procedure, route and leg order, and prefetches them before PlaceLegs walks the legs.
 * placeLeg maps the leg's section code to the kinds of rows to try. It sorts the rows into exact_,
 * those with the wanted airport column, and others_, and prefers exact_. Both vectors are reused
 * from lookup to lookup.
 */
#include "xplane_fix_placer.h"

#include <array>
#include <cmath>

#include "place_legs.h"
#include "records.h"

namespace vantrel {
namespace {

// One bit per kind, so one unsigned can name several kinds for a round of tries.
constexpr unsigned Bit(EarthKind kind) {
    return 1u << static_cast<unsigned>(kind);
}

struct KindOfFix {
    EarthKind kind;                 // the kind of row looked for first
    std::array<unsigned, 2> tries;  // the kinds of rows looked for in turn, as bits; 0: none
    bool ofTheAirport;  // the exact key's airport column is the airport's code, else ENRT
};

// How the leg's section and subsection are looked up; none for a kind the files do not hold.
std::optional<KindOfFix> KindOf(std::string_view section) {
    if (section == "EA" || section == "PC") {
        return KindOfFix{EarthKind::Fix, {Bit(EarthKind::Fix), 0}, section == "PC"};
    }
    // A VHF navaid is looked for as a VOR first, and only when no VOR row exists, as a DME in a
    // second round.
    if (section == "D ") {
        return KindOfFix{EarthKind::Vor, {Bit(EarthKind::Vor), Bit(EarthKind::Dme)}, false};
    }
    if (section == "DB" || section == "PN") {
        return KindOfFix{EarthKind::Ndb, {Bit(EarthKind::Ndb), 0}, section == "PN"};
    }
    // Any other section gives no kind, and placeLeg returns a reason at once.
    return std::nullopt;
}

// "DOFF (region LH, section P C)"
std::string FixName(const ImportLeg& leg) {
    // The section is shown as "P C", or as one letter when the subsection is blank, as with "D".
    std::string section(1, leg.section[0]);
    if (leg.section[1] != ' ') {
        section += ' ';
        section += leg.section[1];
    }
    return leg.fix + " (region " + std::string(TrimBlanks(leg.regionCode())) + ", section " +
           section + ")";
}

// Whether the rows give one place; rows whose place cannot be read give none.
bool OnePlace(const std::vector<const EarthRow*>& rows) {
    // Unreadable rows, or rows at differing places, count as one place only when there is a single
    // row. That single unreadable row is then reported by placeLeg.
    for (const EarthRow* row : rows) {
        if (row->problem != 0 || row->latitude != rows.front()->latitude ||
            row->longitude != rows.front()->longitude) {
            return rows.size() == 1;
        }
    }
    return true;
}

// "lines 12, 40 and 77", the first few.
std::string LineList(const std::vector<const EarthRow*>& rows) {
    constexpr std::size_t kShown = 5;
    std::string list = rows.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < rows.size() && i < kShown; ++i) {
        list += (i == 0                 ? ""
                 : i + 1 == rows.size() ? " and "
                                        : ", ") +
                std::to_string(rows[i]->line);
    }
    if (rows.size() > kShown) {
        list += " and " + std::to_string(rows.size() - kShown) + " more";
    }
    return list;
}

}  // namespace

void XPlaneFixPlacer::place(AirportProcedures& airport,
                            const std::optional<RunwayThreshold>& threshold,
                            const std::string& cifpName) {
    keys_.clear();
    // The index PlaceLegs passes to the callback must count legs in this same order for
    // keys_[index] to be the leg's key.
    for (const ImportProcedure& procedure : airport.procedures) {
        for (const ImportRoute& route : procedure.routes) {
            for (const ImportLeg& leg : route.legs) {
                keys_.push_back(EarthKey(leg.fix, TrimBlanks(leg.regionCode())));
            }
        }
    }
    // The rows of a world's files are asked for in two rounds over all the keys, so that the
    // lookups below wait for memory together rather than one after another.
    for (const auto& key : keys_) {
        // A leg whose identifier gets no key is skipped here and finds no row in placeLeg.
        if (key) {
            earth_.prefetchSlot(*key);
        }
    }
    for (const auto& key : keys_) {
        if (key) {
            earth_.prefetchFirst(*key);
        }
    }
    PlaceLegs(
        airport,
        [&](ImportLeg& leg, std::size_t index) {
            return placeLeg(leg, keys_[index], airport.code, threshold);
        },
        [&](const ImportLeg& leg) {
            return cifpName + " line " + std::to_string(leg.line) + ": ";
        });
}

std::string XPlaneFixPlacer::placeLeg(ImportLeg& leg, const std::optional<std::uint64_t>& key,
                                      const std::string& airport,
                                      const std::optional<RunwayThreshold>& threshold) {
    // The returned kind decides the file, the kinds tried and the airport column wanted.
    const std::optional<KindOfFix> kind = KindOf(leg.sectionCode());
    if (!kind) {
        return "fix " + FixName(leg) +
               " is of a kind that X-Plane's fix and navaid files do not hold";
    }
    // An airport column longer than any the files hold matches none of them.
    const std::optional<std::uint64_t> wanted =
        PackText(kind->ofTheAirport ? std::string_view(airport) : "ENRT");
    // Messages name the file of the first kind tried, even when the DME round finds the row.
    const std::string& file = earth_.fileOf(kind->kind);
    // A zero entry in tries matches no row, so that round finds nothing and falls through.
    for (const unsigned rowKinds : kind->tries) {
        exact_.clear();
        others_.clear();
        for (const EarthRow* row = key ? earth_.first(*key) : nullptr; row;
             row = earth_.next(*row)) {
            if ((rowKinds & Bit(row->kind)) != 0) {
                (row->airport == wanted ? exact_ : others_).push_back(row);
            }
        }
        // Rows under any other airport column are used only when no row has the wanted one.
        const std::vector<const EarthRow*>& rows = exact_.empty() ? others_ : exact_;
        if (rows.empty()) {
            continue;
        }
        if (!OnePlace(rows)) {
            return exact_.empty() ? file + " holds fix " + FixName(leg) +
                                        " only under other airports, at several places (" +
                                        LineList(rows) + ")"
                                  : file + " gives fix " + FixName(leg) + " several places (" +
                                        LineList(rows) + ")";
        }
        const EarthRow& row = *rows.front();
        if (row.problem != 0) {
            return file + " line " + std::to_string(row.line) + ", the row of fix " + FixName(leg) +
                   ", cannot be read: its " + earth_.problem(row);
        }
        // A terminal fix found only under another airport must lie near this airport's threshold.
        // An enroute fix found under another column is taken without that check.
        if (exact_.empty() && kind->ofTheAirport) {
            const std::string filed = file + " holds fix " + FixName(leg) + " only under " +
                                      UnpackText(row.airport) + " (line " +
                                      std::to_string(row.line) + ")";
            if (!threshold || !threshold->place) {
                return filed +
                       ", and without the place of a runway threshold in the CIFP file "
                       "it cannot be told to lie near the airport";
            }
            // Millionths go back to degrees for the distance, so 45050000 becomes 45.05.
            const double distance =
                GreatCircleNm(*threshold->place, {row.latitude / 1e6, row.longitude / 1e6});
            if (distance > kTerminalFixRangeNm) {
                return filed + ", " + std::to_string(std::lround(distance)) +
                       " NM from the threshold of runway " + threshold->runway + ", more than " +
                       std::to_string(std::lround(kTerminalFixRangeNm)) + " NM";
            }
        }
        leg.latitude = row.latitude;
        leg.longitude = row.longitude;
        // An empty reason tells PlaceLegs that the leg is placed.
        return {};
    }
    // Reached when every round of tries found no row, including when the key is missing.
    return "no row of " + file + " places fix " + FixName(leg);
}

}  // namespace vantrel
