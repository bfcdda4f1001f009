/*
 * Turns signed decimal-degree text into whole millionths of a degree using only integer
 * arithmetic. The sign is taken off first, and the whole part is checked against the limit digit
 * by digit. The first six fraction digits are added with falling place values, and the seventh
 * rounds the magnitude up. The limit is checked again after rounding, and only then is the sign
 * put back.
 */
#include "decimal_degrees.h"

namespace vantrel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int32_t> DecimalMillionths(std::string_view text, std::int32_t maxDegrees) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    std::int64_t degrees = 0;
    for (const char c : whole) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        degrees = degrees * 10 + (c - '0');
        // Checking at each digit keeps a long run of digits from overflowing the 64-bit total, so
        // "0000090" still passes with a limit of 90.
        if (degrees > maxDegrees) {
            return std::nullopt;
        }
    }
    // Six decimals make the millionths; the seventh decides the rounding, as a half or more of
    // the last unit rounds the magnitude up.
    std::int64_t millionths = degrees * 1000000;
    std::int64_t unit = 100000;
    bool roundUp = false;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        if (i < 6) {
            millionths += (c - '0') * unit;
            unit /= 10;
        } else if (i == 6) {
            roundUp = c >= '5';
        }
    }
    // Digits after the seventh are never looked at. For "-0.6216815" the six digits give 621681,
    // the seventh digit '5' makes it 621682, and the sign gives -621682.
    if (roundUp) {
        ++millionths;
    }
    // The limit is checked again after rounding, so with a limit of 90, "90.0000004" gives
    // 90000000 but "90.0000005" rounds to 90000001 and is refused.
    if (millionths > static_cast<std::int64_t>(maxDegrees) * 1000000) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -millionths : millionths);
}

}  // namespace vantrel
