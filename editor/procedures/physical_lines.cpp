/*
 * Splits text into views of it, one per line, each with the end that closed it. A last line
 * without an end gets None, and a trailing end adds no empty line.
 */
#include "physical_lines.h"

namespace vantrel {

std::vector<PhysicalLine> SplitPhysicalLines(std::string_view text) {
    std::vector<PhysicalLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back({text.substr(start), LineEnd::None});
            break;
        }
        LineEnd end = text[stop] == '\n' ? LineEnd::Lf : LineEnd::Cr;
        std::size_t next = stop + 1;
        // CR followed by LF makes one CrLf end, not a Cr line and an empty Lf line.
        if (end == LineEnd::Cr && next < text.size() && text[next] == '\n') {
            end = LineEnd::CrLf;
            ++next;
        }
        lines.push_back({text.substr(start, stop - start), end});
        start = next;
    }
    return lines;
}

}  // namespace vantrel
