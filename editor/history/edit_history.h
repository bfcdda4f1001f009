// The changes that the editor made while Vantrel runs, to be undone and redone. Undo writes every
// file the last change touched back to its bytes before the change (a file it created is deleted,
// one it deleted is written again); redo writes the bytes after it. Neither writes over a file that
// no longer holds what the editor left there: another program changed it since, and its change
// would be lost. Files are written whole through the ".tmp" file beside them and a rename, as every
// change is, and a step that cannot be written stays where it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "history_step.h"

namespace vantrel {

// Why an undo or redo wrote nothing, naming the file.
struct HistoryRefusal {
    enum class Why {
        ChangedOutside,  // the file no longer holds what the editor left there
        Unreadable,      // the file cannot be read to be compared
        ReadOnly,        // the file is read-only (IsReadOnly); it is never changed
        NotWritten,      // writing or deleting the file failed
    };
    Why why;
    std::filesystem::path file;
    // NotWritten: the system's words, when it gave a reason.
    std::string reason;
    // NotWritten: false when a file written before the failure could not be put back either.
    bool filesAsTheyWere = true;

    bool operator==(const HistoryRefusal&) const = default;
};

class EditHistory {
  public:
    // A change made: it is the next to undo, and the changes that could be redone are dropped.
    void record(HistoryStep step);

    // The change that undo takes back, or redo makes again; none when there is none.
    const HistoryStep* toUndo() const;
    const HistoryStep* toRedo() const;

    // Takes back the last change; it becomes the next to redo. When refused, no file is changed
    // (every file written before a failed one is put back) and the change stays the next to undo.
    // Without a change to undo nothing happens.
    std::optional<HistoryRefusal> undo();
    // Makes the last undone change again; it becomes the next to undo. Refused as undo is.
    std::optional<HistoryRefusal> redo();

  private:
    std::vector<HistoryStep> undo_;
    std::vector<HistoryStep> redo_;
};

}  // namespace vantrel
