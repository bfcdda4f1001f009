/*
 * Builds the one-line texts that name each editor change by joining fixed English words with the
 * caller's byte strings. ProcedureText names a procedure, and LegChangeText and
 * ProcedureChangeText build their texts around it. Every text is assembled by Joined.
 */
#include "change_texts.h"

#include <initializer_list>

namespace vantrel {
namespace {

// Concatenates the parts in order with no separator, so each fixed part carries its own spaces.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

std::string_view KindWord(ProcedureKind kind) {
    // Any kind other than Sid gets "STAR ".
    return kind == ProcedureKind::Sid ? "SID " : "STAR ";
}

}  // namespace

std::string ProcedureText(ProcedureKind kind, std::string_view entry, std::string_view airport) {
    return Joined({KindWord(kind), entry, " of ", airport});
}

std::string LegChangeText(LegChange change, std::string_view leg, ProcedureKind kind,
                          std::string_view entry, std::string_view airport) {
    struct Words {
        std::string_view verb, after;
    };
    // The verb goes before the leg and the other words after it. Any value not matched above gets
    // the "add ... to" pair: MoveDown with leg "ANKER" gives "move ANKER down in " followed by the
    // procedure text.
    const Words words = change == LegChange::MoveUp     ? Words{"move ", " up in "}
                        : change == LegChange::MoveDown ? Words{"move ", " down in "}
                        : change == LegChange::Delete   ? Words{"delete ", " from "}
                        : change == LegChange::Edit     ? Words{"edit ", " in "}
                                                        : Words{"add ", " to "};
    return Joined({words.verb, leg, words.after, ProcedureText(kind, entry, airport)});
}

std::string ProcedureChangeText(ProcedureChange change, ProcedureKind kind, std::string_view entry,
                                std::string_view airport, std::string_view newEntry) {
    switch (change) {
        case ProcedureChange::Add:
            // Only the new entry exists here, so the airport follows "to" instead of the "of" used
            // in ProcedureText.
            return Joined({"add ", KindWord(kind), newEntry, " to ", airport});
        case ProcedureChange::Modify:
            return Joined({"change ", ProcedureText(kind, entry, airport), " to ", newEntry});
        case ProcedureChange::Delete:
            // Delete leaves the switch and shares the final return with any value the cases do not
            // match.
            break;
    }
    return Joined({"delete ", ProcedureText(kind, entry, airport)});
}

std::string AirportChangeText(AirportChange change, std::string_view airport) {
    return Joined(
        {change == AirportChange::Delete ? "delete airport " : "fix the line ends of ", airport});
}

}  // namespace vantrel
