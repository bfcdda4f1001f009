/*
 * Builds the undo and redo menu captions and the messages shown when a step is refused.
 * HistoryRefusalText picks its wording from refusal.why. For a file that was not written, it asks
 * LeavesFile whether the step, turned the asked way, should have left that file. That tells a
 * failed delete from a failed write.
 */
#include "history_messages.h"

#include <system_error>

#include "edit_messages.h"
#include "text_codec.h"

namespace vantrel {
namespace {

// Whether the step, turned the way asked, leaves a file at that place or none.
bool LeavesFile(bool undo, const HistoryStep& step, const std::filesystem::path& file) {
    for (const FileChange& change : step.files) {
        if (change.file == file) {
            return (undo ? change.before : change.after).exists();
        }
    }
    // A file the step does not list counts as left in place, so its refusal is worded as a failed
    // write.
    return true;
}

}  // namespace

QString HistoryItemText(bool undo, const HistoryStep* step) {
    const QString verb = undo ? "Undo" : "Redo";
    if (!step) {
        return verb;
    }
    // Qt menus read a single & as the mark of a shortcut letter, so each one is doubled.
    return verb + ": " + ToQt(step->description).replace('&', "&&");
}

QString HistoryRefusalText(bool undo, const HistoryStep& step, const HistoryRefusal& refusal,
                           const std::filesystem::path& programFolder) {
    const QString file = FileText(programFolder, refusal.file);
    const QString change = "\"" + ToQt(step.description) + "\"";
    const QString nothing = undo ? "Nothing was undone.\r\n" : "Nothing was redone.\r\n";
    const QString noFileChanged = " No file was changed.";
    switch (refusal.why) {
        case HistoryRefusal::Why::ChangedOutside:
            // A folder standing where the file should be gets the obstacle text. When
            // WriteObstacleText gives none, only the file's name is shown.
            if (std::error_code error; std::filesystem::is_directory(refusal.file, error)) {
                return nothing + WriteObstacleText(programFolder, refusal.file).value_or(file) +
                       noFileChanged;
            }
            return nothing + file + " was changed outside the editor since Vantrel wrote it, and " +
                   (undo ? "undoing " : "redoing ") + change + " would lose that change." +
                   noFileChanged;
        case HistoryRefusal::Why::Unreadable:
            return nothing + "The file " + file +
                   " cannot be read, so it cannot be compared with what Vantrel wrote there." +
                   noFileChanged;
        case HistoryRefusal::Why::ReadOnly:
            return nothing + ReadOnlyText(file) + noFileChanged;
        case HistoryRefusal::Why::NotWritten:
            break;
    }
    QString reason;
    // Example: when undoing a step whose change to this file has a before that does not exist, the
    // undo had to delete the file, so the delete message is used.
    if (!LeavesFile(undo, step, refusal.file)) {
        reason = "The file " + file + " could not be deleted" +
                 (refusal.reason.empty() ? QString() : ": " + ToQt(refusal.reason)) + ".";
    } else {
        reason = WriteObstacleText(programFolder, refusal.file)
                     .value_or("The file " + file + " could not be written.");
    }
    const QString files = refusal.filesAsTheyWere
                              ? QString(" The files are as they were.")
                              : QString(
                                    " Another file of the change could not be put back as "
                                    "it was either: see the airport's files.");
    return nothing + reason + files;
}

}  // namespace vantrel
