/*
 * Writes the digits from the end of a fixed buffer backwards, and start_ marks where the text
 * begins, so view() reads it without copying or allocating. The longest result, a minus sign and
 * ten digits, fits in the twelve characters.
 */
#include "coordinate_text.h"

namespace vantrel {

CoordinateText::CoordinateText(std::int32_t millionths) : start_(sizeof text_) {
    static constexpr char kPairs[] =
        "000102030405060708091011121314151617181920212223242526272829303132333435363738394041424344"
        "4546"
        "474849505152535455565758596061626364656667686970717273747576777879808182838485868788899091"
        "9293"
        "949596979899";
    // Counted in 64 bits, so that the lowest 32-bit number has a magnitude too; two digits a step.
    std::uint64_t magnitude =
        millionths < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(millionths))
                       : static_cast<std::uint64_t>(millionths);
    // Takes the lowest two digits in each pass: for 40639928, 28 gives the pair at index 56,
    // written as '2' then '8', leaving 406399.
    while (magnitude >= 100) {
        const std::size_t pair = 2 * (magnitude % 100);
        magnitude /= 100;
        text_[--start_] = kPairs[pair + 1];
        text_[--start_] = kPairs[pair];
    }
    do {
        text_[--start_] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    // Pads with zeros up to seven digits, so that every value has its six decimals and at least
    // one whole-degree digit: -621681 gains one '0' and then the sign, giving "-0621681".
    while (sizeof text_ - start_ < 7) {
        text_[--start_] = '0';
    }
    if (millionths < 0) {
        text_[--start_] = '-';
    }
}

}  // namespace vantrel
