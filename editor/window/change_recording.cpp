/*
 * Keeps one window change for the history. The constructor captures the files and the window's
 * place before the change. written() takes the files' changes once, and the destructor calls it
 * and records the step with the place after, unless no file changed.
 */
#include "change_recording.h"

#include "editor_window.h"

namespace vantrel {

ChangeRecording::ChangeRecording(EditorWindow& window, std::string description, std::string airport,
                                 const std::vector<std::filesystem::path>& files,
                                 std::optional<ProcedureKind> lastEntry)
    : window_(window), captured_(files), lastEntry_(lastEntry) {
    step_.description = std::move(description);
    step_.airport = std::move(airport);
    // The place is read here, before the change is made.
    step_.before = window_.placeOf(step_.airport);
}

void ChangeRecording::written() {
    // Only the first call captures; later calls keep those changes.
    if (!written_) {
        step_.files = captured_.changes();
        written_ = true;
    }
}

ChangeRecording::~ChangeRecording() {
    written();
    if (step_.files.empty()) {
        return;
    }
    step_.after = window_.placeOf(step_.airport);
    if (lastEntry_) {
        // The last entry of that kind is shown after the change, with leg set to -1.
        step_.after.procedure = window_.lastEntryOf(*lastEntry_);
        step_.after.leg = -1;
    }
    window_.context_.history.record(std::move(step_));
}

}  // namespace vantrel
