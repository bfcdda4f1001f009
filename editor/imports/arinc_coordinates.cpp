#include "arinc_coordinates.h"

#include <cstdint>

namespace vantrel {
namespace {

// The digits as a number; no value when any of them is not a digit.
std::optional<std::int64_t> Digits(std::string_view text) {
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::int32_t> Coordinate(std::string_view text, std::size_t degreeDigits,
                                       char positive, char negative, std::int64_t maxDegrees) {
    if (text.size() != 1 + degreeDigits + 6 || (text[0] != positive && text[0] != negative)) {
        return std::nullopt;
    }
    const auto degrees = Digits(text.substr(1, degreeDigits));
    const auto minutes = Digits(text.substr(1 + degreeDigits, 2));
    const auto hundredths = Digits(text.substr(3 + degreeDigits, 4));  // seconds * 100
    if (!degrees || !minutes || !hundredths || *minutes > 59 || *hundredths > 5999) {
        return std::nullopt;
    }
    const std::int64_t total = ((*degrees * 60 + *minutes) * 60) * 100 + *hundredths;
    if (total > maxDegrees * 360000) {
        return std::nullopt;
    }
    // Millionths of a degree: total * 1,000,000 / 360,000 = total * 25 / 9, rounded. A ninth is
    // never a half, so rounding to the nearest leaves no tie.
    const auto millionths = static_cast<std::int32_t>((total * 50 + 9) / 18);
    return text[0] == negative ? -millionths : millionths;
}

}  // namespace

std::optional<std::int32_t> ArincLatitude(std::string_view text) {
    return Coordinate(text, 2, 'N', 'S', 90);
}

std::optional<std::int32_t> ArincLongitude(std::string_view text) {
    return Coordinate(text, 3, 'E', 'W', 180);
}

}  // namespace vantrel
