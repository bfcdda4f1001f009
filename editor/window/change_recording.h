// One change of the editor window recorded in the history, so that it can be undone and redone:
// the files it may touch are read when the recording starts, just before the change is written,
// and when the recording ends, the files it changed go into the history with what the window
// showed before and after it. A change that wrote nothing records nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "captured_files.h"
#include "history_step.h"
#include "procedure_kind.h"

namespace vantrel {

class EditorWindow;

class ChangeRecording {
  public:
    // `lastEntry`: after a redo, the last procedure of that kind's list, the one the change
    // added, is selected.
    ChangeRecording(EditorWindow& window, std::string description, std::string airport,
                    const std::vector<std::filesystem::path>& files,
                    std::optional<ProcedureKind> lastEntry = {});
    // Records the change.
    ~ChangeRecording();
    ChangeRecording(const ChangeRecording&) = delete;
    ChangeRecording& operator=(const ChangeRecording&) = delete;

    // Takes the files' bytes after the change now, for a command that asks the user something
    // after writing: what another program writes meanwhile is no part of the change.
    void written();

  private:
    EditorWindow& window_;
    HistoryStep step_;
    CapturedFiles captured_;
    bool written_ = false;
    std::optional<ProcedureKind> lastEntry_;
};

}  // namespace vantrel
