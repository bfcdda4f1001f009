// The texts of undo and redo: the menu items that name the change they take back or make again,
// and the messages when an undo or redo writes nothing. Files are named relative to the program
// folder ("sid/EDDM.txt").
#pragma once

#include <QString>
#include <filesystem>

#include "edit_history.h"

namespace vantrel {

// "Undo: move ANKER down in SID ANKER2N @ 26R of EDDM", or "Undo" when there is nothing to undo;
// likewise "Redo...". An "&" of the change shows as itself, not as a shortcut mark.
QString HistoryItemText(bool undo, const HistoryStep* step);

// Why the step was not undone (redone), naming the file; nothing was written.
QString HistoryRefusalText(bool undo, const HistoryStep& step, const HistoryRefusal& refusal,
                           const std::filesystem::path& programFolder);

inline constexpr const char* kNotUndoneTitle = "Not undone";
inline constexpr const char* kNotRedoneTitle = "Not redone";

}  // namespace vantrel
