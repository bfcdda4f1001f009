#include "edit_history.h"

#include <system_error>

#include "airport_edits.h"
#include "procedure_file.h"
#include "whole_file.h"

namespace vantrel {
namespace {

using Side = FileContent FileChange::*;

// Gives the file the content: its bytes, or no file. `reason` gets the system's words on failure
// when it gives any.
bool PutContent(const std::filesystem::path& file, const FileContent& content,
                std::string& reason) {
    if (content.exists()) {
        return WriteWholeFile(file, content.bytes());
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        reason = ReasonText(error);
    }
    return !error;
}

std::optional<HistoryRefusal> Refusal(HistoryRefusal::Why why, const std::filesystem::path& file) {
    return HistoryRefusal{why, file, {}, true};
}

// Turns every file from the `from` side of its change to the `to` side, all or none.
std::optional<HistoryRefusal> Turn(const std::vector<FileChange>& files, Side from, Side to) {
    for (const FileChange& change : files) {
        const std::optional<FileContent> now = ReadContent(change.file);
        if (!now) {
            std::error_code error;
            // A folder where the editor left a file, or no file, was put there from outside.
            return Refusal(std::filesystem::is_directory(change.file, error)
                               ? HistoryRefusal::Why::ChangedOutside
                               : HistoryRefusal::Why::Unreadable,
                           change.file);
        }
        if (!(*now == change.*from)) {
            return Refusal(HistoryRefusal::Why::ChangedOutside, change.file);
        }
        if (IsReadOnly(change.file)) {
            return Refusal(HistoryRefusal::Why::ReadOnly, change.file);
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason;
        if (PutContent(files[i].file, files[i].*to, reason)) {
            continue;
        }
        HistoryRefusal refusal{HistoryRefusal::Why::NotWritten, files[i].file, reason, true};
        for (std::size_t back = i; back-- > 0;) {
            std::string ignored;
            refusal.filesAsTheyWere =
                PutContent(files[back].file, files[back].*from, ignored) && refusal.filesAsTheyWere;
        }
        return refusal;
    }
    return std::nullopt;
}

// The content a file had after the previous change, when this change found it unchanged: the two
// then share their bytes.
void ShareWithPrevious(HistoryStep& step, const HistoryStep& previous) {
    for (FileChange& change : step.files) {
        for (const FileChange& earlier : previous.files) {
            if (earlier.file == change.file && earlier.after == change.before) {
                change.before = earlier.after;
            }
        }
    }
}

// Turns the files of the last step of `from` from one side to the other and moves the step to
// `to`; a refused step stays where it was.
std::optional<HistoryRefusal> Move(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to,
                                   Side was, Side becomes) {
    if (from.empty()) {
        return std::nullopt;
    }
    if (auto refusal = Turn(from.back().files, was, becomes)) {
        return refusal;
    }
    to.push_back(std::move(from.back()));
    from.pop_back();
    return std::nullopt;
}

}  // namespace

void EditHistory::record(HistoryStep step) {
    if (!undo_.empty()) {
        ShareWithPrevious(step, undo_.back());
    }
    undo_.push_back(std::move(step));
    redo_.clear();
}

const HistoryStep* EditHistory::toUndo() const {
    return undo_.empty() ? nullptr : &undo_.back();
}

const HistoryStep* EditHistory::toRedo() const {
    return redo_.empty() ? nullptr : &redo_.back();
}

std::optional<HistoryRefusal> EditHistory::undo() {
    return Move(undo_, redo_, &FileChange::after, &FileChange::before);
}

std::optional<HistoryRefusal> EditHistory::redo() {
    return Move(redo_, undo_, &FileChange::before, &FileChange::after);
}

}  // namespace vantrel
