// ARINC 424 latitudes and longitudes, as ARINC 424 files and the runway lines of X-Plane's CIFP
// files write them, in millionths of a degree. A latitude is N or S, two digits of degrees, two
// of minutes and four of seconds with hundredths (N40382374); a longitude E or W with three
// digits of degrees (W073464329).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel {

// Signed decimal degrees in millionths, rounded: N40382374 gives 40639928, W073464329 -73778692,
// W000371805 -621681. No value when the text is not such a coordinate or lies beyond 90
// (latitude) or 180 (longitude) degrees.
std::optional<std::int32_t> ArincLatitude(std::string_view text);
std::optional<std::int32_t> ArincLongitude(std::string_view text);

}  // namespace vantrel
