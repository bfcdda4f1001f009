// Decimal degrees as X-Plane's navigation data write them ("47.439444444", "-0.6216815") as
// millionths of a degree, the unit of the procedure files' coordinate text: rounded half away
// from zero from the decimal text itself, not through a binary floating-point value, so that
// every decimal gives the one result its digits call for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {

// An optional sign, digits, and a point with further digits (at least one digit in all):
// "35.532330556" gives 35532331, "-0.6216815" -621682, "19" 19000000. No value for any other
// text or beyond `maxDegrees` (90 for a latitude, 180 for a longitude) once rounded.
std::optional<std::int32_t> DecimalMillionths(std::string_view text, std::int32_t maxDegrees);

}  // namespace vantrel
