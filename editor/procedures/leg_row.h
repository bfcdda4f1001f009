// One row of the legs list: the fix name, latitude and longitude of one leg, all as text, with the
// leg record's other fields as they stood in the file.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Fields 4 to 18 of a new leg: no waypoint name, a TF leg, every value and flag 0.
inline constexpr std::string_view kNewLegFields = " |TF|0|0|0|0|0|0|0|0|0|0|0|0|0";
// The same for a new leg whose fix is flown over (field 15, vasFMC's fly-over flag, is "1"), as
// the imports take it from their source.
inline constexpr std::string_view kFlyOverLegFields = " |TF|0|0|0|0|0|0|0|0|0|1|0|0|0";

struct LegRow {
    std::string name;
    std::string latitude;
    std::string longitude;
    // Fields 4 to 18 of the leg record joined by "|" (and any after them), exactly as the file
    // holds them: waypoint name, leg type, restrictions, the fly-over flag that vasFMC flies by.
    // A rewrite writes them back unchanged; a new leg gets kNewLegFields.
    std::string otherFields = std::string(kNewLegFields);

    bool operator==(const LegRow&) const = default;
};

}  // namespace vantrel
