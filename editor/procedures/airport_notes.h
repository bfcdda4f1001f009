// What the editor window says, beside its lists, of the procedures of the selected airport that
// vasFMC drops or never offers, as vantrel-cli check finds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "airports_file.h"
#include "procedure_kind.h"

namespace vantrel {

// One procedure file of the airport, its bytes as they are.
struct KindText {
    ProcedureKind kind;
    std::string text;
};

// Sentences for the user, each ending with a full stop:
//   EDDM is not in airports.txt: vasFMC offers none of its procedures.
//   vasFMC drops a procedure without legs: SID ABC1A @ 27L.
//   vasFMC offers SID ANKER2N @ 27, STAR ROKIL1A @ 27L,27R for no runway: EDDM has 08L, 26R.
// `airportsFile` holds what airports.txt says of the airport (ReadAirports); without the file
// nothing is said of runways, and an unreadable one is said to be so.
std::vector<std::string> OfferNotes(std::string_view airport, const std::vector<KindText>& files,
                                    const AirportsRead& airportsFile);

}  // namespace vantrel
