// The editor's notes on what vasFMC drops or never offers of an airport's procedures.
#include "airport_notes.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using Notes = std::vector<std::string>;

// One leg record with a new leg's fields, ended by CR LF.
const std::string kLeg = "S|X|1|2| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n";

// Builds a header followed by `legs` copies of kLeg and two blank lines; legs = 0 gives a
// procedure without legs.
std::string Procedure(const std::string& name, const std::string& runway, int legs) {
    std::string text = "P|" + name + "|" + runway + "| |0|0|\r\n";
    for (int i = 0; i < legs; ++i) {
        text += kLeg;
    }
    return text + "\r\n\r\n";
}

// An airports read in which EDDM is listed with the given runways.
AirportsRead Listed(std::vector<RunwayRecord> runways) {
    AirportsRead read{AirportsFileState::Read, {}};
    read.airports["EDDM"] = {"EDDM", "48353783", "11786086", std::move(runways)};
    return read;
}

TEST(OfferNotes, SayWhatVasfmcDropsOrNeverOffers) {
    const std::vector<KindText> files = {
        {ProcedureKind::Sid, Procedure("ANKER2N", "26R", 2) + Procedure("BIBAG1S", "27", 0) +
                                 Procedure("KIRDI2E", "ALL", 1)},
        {ProcedureKind::Star, Procedure("ROKIL1A", "27L,27R", 1) + Procedure("NAPSA1A", "26L", 0)},
    };
    // With 08L and 26R listed, ANKER2N @ 26R and KIRDI2E @ ALL are offered. BIBAG1S @ 27, ROKIL1A
    // @ 27L,27R (a comma list is no runway) and NAPSA1A @ 26L are not, and leg-less procedures are
    // named in both notes.
    const AirportsRead eddm = Listed({{"08L", "", ""}, {"26R", "", ""}});
    // airports.txt was read, but EDDM is not in it.
    const AirportsRead none{AirportsFileState::Read, {}};
    const struct {
        const char* what;
        const AirportsRead& airports;
        Notes notes;
    } cases[] = {
        {"listed",
         eddm,
         {"vasFMC drops procedures without legs: SID BIBAG1S @ 27, STAR NAPSA1A @ 26L.",
          "vasFMC offers SID BIBAG1S @ 27, STAR ROKIL1A @ 27L,27R, STAR NAPSA1A @ 26L for no "
          "runway: EDDM has 08L, 26R."}},
        {"not listed",
         none,
         {"EDDM is not in airports.txt: vasFMC offers none of its procedures.",
          "vasFMC drops procedures without legs: SID BIBAG1S @ 27, STAR NAPSA1A @ 26L."}},
        {"no airports.txt",
         AirportsRead{},
         {"vasFMC drops procedures without legs: SID BIBAG1S @ 27, STAR NAPSA1A @ 26L."}},
        {"airports.txt unreadable",
         AirportsRead{AirportsFileState::Unreadable, {}},
         {"airports.txt cannot be read: the runways are not checked.",
          "vasFMC drops procedures without legs: SID BIBAG1S @ 27, STAR NAPSA1A @ 26L."}},
    };
    // The expected order is the airport-level note first, then the notes on dropped legs and
    // runways, each listing SIDs before STARs in file order.
    for (const auto& c : cases) {
        EXPECT_EQ(OfferNotes("EDDM", files, c.airports), c.notes) << c.what;
    }
}

TEST(OfferNotes, SayNothingOfProceduresVasfmcOffers) {
    const AirportsRead eddm = Listed({{"26R", "", ""}});
    // "26r" matches the listed 26R regardless of case, and the procedure has a leg, so there is
    // nothing to note.
    EXPECT_EQ(OfferNotes("EDDM", {{ProcedureKind::Sid, Procedure("A", "26r", 1)}}, eddm), Notes{});
    // An airport without procedures is not missing anything that vasFMC would offer.
    EXPECT_EQ(OfferNotes("EDDX", {{ProcedureKind::Sid, "\r\n"}}, eddm), Notes{});
    // The lower-case code still finds EDDM and ALL is offered there, so the only note is the
    // leg-less one, worded in the singular for a single procedure.
    EXPECT_EQ(OfferNotes("eddm", {{ProcedureKind::Star, Procedure("A", "ALL", 0)}}, eddm),
              Notes{"vasFMC drops a procedure without legs: STAR A @ ALL."});
}

}  // namespace
}  // namespace vantrel
