// Coordinate text, as the procedure files hold it, made from millionths of a degree: the form in
// which every import writes the places of its fixes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantrel {

// Millionths of a degree as coordinate text: degrees and six decimals without the point, that is
// the digits, at least seven of them, after a minus sign below zero: 40639928 is "40639928",
// -621681 "-0621681", 0 "0000000". Made in place, as an import writes hundreds of thousands.
class CoordinateText {
  public:
    explicit CoordinateText(std::int32_t millionths);
    std::string_view view() const { return {text_ + start_, sizeof text_ - start_}; }

  private:
    char text_[12];
    std::size_t start_;
};

}  // namespace vantrel
