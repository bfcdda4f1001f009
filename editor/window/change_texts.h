// How the undo and redo items name each change of the editor: "move ANKER down in SID
// ANKER2N @ 26R of EDDM", "delete airport EDDM". Texts are bytes in the system's code page, as
// the files' names and entries are.
#pragma once

#include <string>
#include <string_view>

#include "procedure_kind.h"

namespace vantrel {

enum class LegChange { MoveUp, MoveDown, Delete, Edit, Add };
enum class ProcedureChange { Add, Modify, Delete };
enum class AirportChange { Delete, FixLineEnds };

// "SID ANKER2N @ 26R of EDDM".
std::string ProcedureText(ProcedureKind kind, std::string_view entry, std::string_view airport);

// "move ANKER down in SID ANKER2N @ 26R of EDDM", "delete ANKER from ...", "edit ANKER in ...",
// "add TORNO to ...".
std::string LegChangeText(LegChange change, std::string_view leg, ProcedureKind kind,
                          std::string_view entry, std::string_view airport);

// "add SID ANKER3N @ 26R to EDDM", "change SID ANKER2N @ 26R of EDDM to ANKER3N @ 26R",
// "delete SID ANKER2N @ 26R of EDDM". `entry` is the procedure's entry before the change,
// `newEntry` after it.
std::string ProcedureChangeText(ProcedureChange change, ProcedureKind kind, std::string_view entry,
                                std::string_view airport, std::string_view newEntry);

// "delete airport EDDM", "fix the line ends of EDDM".
std::string AirportChangeText(AirportChange change, std::string_view airport);

}  // namespace vantrel
