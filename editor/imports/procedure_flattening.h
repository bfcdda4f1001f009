// An airport's SID and STAR records, their fixes placed, as vasFMC procedures, which have a name,
// one runway and a list of fixes. A SID gives one procedure per runway transition: its fixes, then
// the common route's; a STAR the common route's fixes, then the runway transition's. Enroute
// transitions give further procedures named identifier + "." + transition, their fixes after a
// SID's and before a STAR's. Without runway transitions the runway is "ALL". Every import's
// records go through this one flattening.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converted_procedures.h"
#include "import_records.h"

namespace vantrel {

struct FlattenedAirport {
    ConvertedProcedures sids;
    ConvertedProcedures stars;
    // One line for each procedure that could not be built: "KJFK SID DEEZZ6 @ 04L: reason".
    std::vector<std::string> skipped;
};

// Turns each airport's records into its procedures, in the order of the records; procedures left
// without a fix are left out. Its working memory serves airport after airport.
class ProcedureFlattener {
  public:
    explicit ProcedureFlattener(bool enrouteTransitions);
    ~ProcedureFlattener();
    ProcedureFlattener(const ProcedureFlattener&) = delete;
    ProcedureFlattener& operator=(const ProcedureFlattener&) = delete;

    // `flattened` is emptied first, keeping its memory.
    void flatten(const AirportProcedures& airport, FlattenedAirport& flattened);

  private:
    class Work;
    std::unique_ptr<Work> work_;
};

}  // namespace vantrel
