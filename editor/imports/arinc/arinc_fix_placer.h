// Gives the legs of an airport's ARINC 424 records the places of their fixes, from the fix
// records of the same file, and the airport its runways from its runway records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fix_table.h"
#include "import_records.h"

namespace vantrel {

class ArincFixPlacer {
  public:
    explicit ArincFixPlacer(const FixTable& fixes) : fixes_(fixes) {}

    // A leg whose fix no record places, or only a record that cannot be read, leaves its route
    // with that problem. The placer's working memory serves airport after airport.
    void place(AirportProcedures& airport);

  private:
    const FixTable& fixes_;
    std::vector<std::string> keys_;      // each leg's key in the fix table, in leg order
    std::vector<std::uint64_t> hashes_;  // and its hash
};

}  // namespace vantrel
