// One change of the editor as the history keeps it: what it did, the bytes of every file it
// touched before and after it, and where the editor window showed it in either state, so that the
// window can show it again after an undo or a redo.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "file_content.h"
#include "procedure_kind.h"

namespace vantrel {

// One file that a change touched: before and after it.
struct FileChange {
    std::filesystem::path file;
    FileContent before;
    FileContent after;
};

// A procedure as its list names it: the entry and which of the equal entries it is (from 1).
struct ProcedurePlace {
    ProcedureKind kind;
    std::string entry;
    int occurrence;

    bool operator==(const ProcedurePlace&) const = default;
};

// What the editor window showed of a change with the files in one state: the row of the change's
// airport in the airport list (-1 when it is not listed there, as after its deletion), the
// procedure selected in its list, and the row of the leg selected in the legs list (-1: none).
struct ChangePlace {
    int airportRow = -1;
    std::optional<ProcedurePlace> procedure;
    int leg = -1;
};

struct HistoryStep {
    // What the change did, as the menus name it: "move ANKER down in SID ANKER2N @ 26R of EDDM".
    std::string description;
    // The airport whose files the change touched.
    std::string airport;
    std::vector<FileChange> files;
    ChangePlace before;
    ChangePlace after;
};

}  // namespace vantrel
