// A procedure file as vasFMC reads it: each line trimmed and upper-cased; a header, then its legs
// up to the first empty line, of which only lines of exactly nineteen fields that start with "S"
// and name a fix are legs. A procedure without such a leg is dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "physical_lines.h"

namespace vantrel {

struct VasfmcProcedure {
    std::size_t line = 0;  // the header's, from 1
    std::string name;      // header fields 1 and 2 as they stand
    std::string runway;
    std::size_t legs = 0;  // the legs vasFMC flies

    bool operator==(const VasfmcProcedure&) const = default;
};

// The procedures in file order. A header that stands among another procedure's legs, with no
// empty line before it, is that procedure's bad leg for vasFMC and no procedure of its own. An
// end-marker line ends a procedure's legs as an empty line does.
std::vector<VasfmcProcedure> ReadAsVasfmc(const std::vector<PhysicalLine>& lines);
std::vector<VasfmcProcedure> ReadAsVasfmc(std::string_view text);

// The procedure as the editor's lists show it: "ABC1A @ 27L", without the blanks around name and
// runway.
std::string EntryOf(const VasfmcProcedure& procedure);

}  // namespace vantrel
