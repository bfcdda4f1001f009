// One line of an X-Plane CIFP file (CIFP/ICAO.dat): a row code ("SID", "STAR", "APPCH", "PRDAT",
// "RWY"), ":", then fields separated by ",", where ";" separates groups of fields and ends the
// line. Fields keep the widths of their ARINC 424 columns, padded with blanks; they are kept so,
// as a code such as the waypoint description code tells by the place of each character.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantrel {

struct CifpLine {
    std::string_view rowCode;              // the text before ":"; empty when the line has no ":"
    std::vector<std::string_view> fields;  // every group's fields, one group after the other
    // Field `index` (from 0) without its padding; empty when the line does not reach it.
    std::string_view trimmed(std::size_t index) const;
    std::size_t firstGroupFields = 0;  // how many of them the first group holds
};

// The row code of the line, without reading its fields.
std::string_view CifpRowCode(std::string_view line);

// Splits the line into `read`, whose memory serves line after line. At most `maxFields` fields
// are kept; the rest of the line is not looked at.
void ReadCifpLine(std::string_view line, std::size_t maxFields, CifpLine& read);

}  // namespace vantrel
