/*
 * Edits the leg rows of a procedure in place, addressed by the selected row index. An index out of
 * range, including -1 for no selection, changes nothing and returns false or no value.
 */
#include "leg_list.h"

#include <utility>

namespace vantrel {
namespace {

bool IsRow(const std::vector<LegRow>& legs, int row) {
    return row >= 0 && static_cast<std::size_t>(row) < legs.size();
}

// Returns the other index as the new selection, so the moved leg stays selected. MoveLegUp on row
// 0 asks for row -1 and changes nothing.
std::optional<int> Exchange(std::vector<LegRow>& legs, int selected, int other) {
    if (!IsRow(legs, selected) || !IsRow(legs, other)) {
        return std::nullopt;
    }
    std::swap(legs[selected], legs[other]);
    return other;
}

}  // namespace

void AddLeg(std::vector<LegRow>& legs, LegRow leg) {
    legs.push_back(std::move(leg));
}

bool ModifyLeg(std::vector<LegRow>& legs, int selected, const LegRow& leg) {
    if (!IsRow(legs, selected)) {
        return false;
    }
    // Only name, latitude and longitude are copied from `leg`; any other field keeps its value.
    LegRow& row = legs[selected];
    row.name = leg.name;
    row.latitude = leg.latitude;
    row.longitude = leg.longitude;
    return true;
}

bool DeleteLeg(std::vector<LegRow>& legs, int selected) {
    if (!IsRow(legs, selected)) {
        return false;
    }
    // The rows after the deleted one move up by one index.
    legs.erase(legs.begin() + selected);
    return true;
}

std::optional<int> MoveLegUp(std::vector<LegRow>& legs, int selected) {
    return Exchange(legs, selected, selected - 1);
}

std::optional<int> MoveLegDown(std::vector<LegRow>& legs, int selected) {
    return Exchange(legs, selected, selected + 1);
}

}  // namespace vantrel
