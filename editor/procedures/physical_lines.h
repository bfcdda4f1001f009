// A text's lines as a text editor shows them, for the checks: a line ends at CR LF, at CR or at a
// line feed alone, and each line knows which end it had.
#pragma once

#include <string_view>
#include <vector>

namespace vantrel {

enum class LineEnd { CrLf, Cr, Lf, None };

struct PhysicalLine {
    std::string_view text;
    LineEnd end;
};

std::vector<PhysicalLine> SplitPhysicalLines(std::string_view text);

}  // namespace vantrel
