/*
 * Turns one airport's procedure files into sentences for the user. Each file is parsed as vasFMC
 * reads it, and its procedures are gathered by name into two groups: those without legs, and those
 * whose runway text vasFMC does not offer. A note on the state of airports.txt comes first, then
 * one sentence for each group that is not empty.
 */
#include "airport_notes.h"

#include "ascii_case.h"
#include "vasfmc_reading.h"

namespace vantrel {
namespace {

std::string KindName(ProcedureKind kind) {
    return kind == ProcedureKind::Sid ? "SID" : "STAR";
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i > 0 ? ", " : "") + items[i];
    }
    return text;
}

}  // namespace

std::vector<std::string> OfferNotes(std::string_view airport, const std::vector<KindText>& files,
                                    const AirportsRead& airportsFile) {
    // The map is keyed by upper-case code, so the airport is looked up in upper case.
    const auto found = airportsFile.airports.find(UpperAscii(std::string(airport)));
    // No record when airports.txt is missing or unreadable, or lacks the airport; runways are then
    // not checked.
    const AirportRecord* record = found == airportsFile.airports.end() ? nullptr : &found->second;
    std::vector<std::string> withoutLegs;
    std::vector<std::string> notOffered;
    bool anyProcedure = false;
    for (const KindText& file : files) {
        for (const VasfmcProcedure& procedure : ReadAsVasfmc(file.text)) {
            anyProcedure = true;
            // Names like "SID ABC1A @ 27L" are built from the kind and vasFMC's entry text.
            const std::string named = KindName(file.kind) + " " + EntryOf(procedure);
            if (procedure.legs == 0) {
                withoutLegs.push_back(named);
            }
            if (record && !OffersRunway(*record, procedure.runway)) {
                notOffered.push_back(named);
            }
        }
    }
    std::vector<std::string> notes;
    const std::string airportsTxt(kAirportsFileName);
    if (airportsFile.state == AirportsFileState::Unreadable) {
        notes.push_back(airportsTxt + " cannot be read: the runways are not checked.");
    } else if (airportsFile.state == AirportsFileState::Read && !record && anyProcedure) {
        notes.push_back(std::string(airport) + " is not in " + airportsTxt +
                        ": vasFMC offers none of its procedures.");
    }
    if (!withoutLegs.empty()) {
        // One procedure takes the singular sentence, two or more the plural.
        notes.push_back(std::string(withoutLegs.size() == 1
                                        ? "vasFMC drops a procedure without legs: "
                                        : "vasFMC drops procedures without legs: ") +
                        Joined(withoutLegs) + ".");
    }
    if (!notOffered.empty()) {
        // `record` is set here, because notOffered is filled only when a record was found.
        notes.push_back("vasFMC offers " + Joined(notOffered) +
                        " for no runway: " + RunwaysText(*record) + ".");
    }
    return notes;
}

}  // namespace vantrel
