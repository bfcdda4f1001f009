// The editor window's procedure commands: editing, adding and deleting SIDs and STARs of the
// selected airport, and the OK of the procedure dialog that edit and add open.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "change_recording.h"
#include "edit_messages.h"
#include "editor_window.h"
#include "procedure_dialog.h"
#include "procedure_edits.h"
#include "procedure_entry.h"
#include "records.h"
#include "text_codec.h"

namespace vantrel {
namespace {

// Ties a dialog caption to the kind of procedure and to whether OK renames the selected procedure
// or adds a new one. The caption becomes the dialog's window title, and OK later works out the
// mode from that title alone.
struct DialogMode {
    const char* caption;
    ProcedureKind kind;
    bool modify;
};

// In the order in which OK tests the caption for them.
constexpr DialogMode kDialogModes[] = {
    {"Modify SID", ProcedureKind::Sid, true},
    {"Add NEW SID", ProcedureKind::Sid, false},
    {"Modify STAR", ProcedureKind::Star, true},
    {"Add NEW STAR", ProcedureKind::Star, false},
};

// Returns the table entry that matches both the kind and the mode. If no entry matches, the first
// entry ("Modify SID") is returned.
const DialogMode& ModeOf(ProcedureKind kind, bool modify) {
    for (const DialogMode& mode : kDialogModes) {
        if (mode.kind == kind && mode.modify == modify) {
            return mode;
        }
    }
    return kDialogModes[0];
}

// Any kind other than Sid reads as "STAR". The name is used in the dialog prompts, such as "Change
// the name of the SID:".
const char* KindName(ProcedureKind kind) {
    return kind == ProcedureKind::Sid ? "SID" : "STAR";
}

}  // namespace

// Creates the dialog with this window as its parent and keeps it in dialog_. It connects OK so
// that procedureDialogOk receives this very dialog. The caption becomes the window title, which
// procedureDialogOk later matches against kDialogModes. The caller fills the fields and shows the
// dialog.
ProcedureDialog* EditorWindow::openProcedureDialog(const QString& mode, const QString& prompt) {
    auto* dialog = new ProcedureDialog(this);
    dialog_ = dialog;
    dialog->setWindowTitle(mode);
    dialog->Label1->setText(prompt);
    connect(dialog, &DialogWindow::okClicked, this, [this, dialog] { procedureDialogOk(dialog); });
    return dialog;
}

void EditorWindow::editProcedure(ProcedureKind kind) {
    const QListWidget* list = procedureList(kind);
    const int row = SelectedRow(list);
    // Editing needs a selected row. Without one, no dialog opens and no message is shown.
    if (row < 0) {
        return;
    }
    const QString prompt = QString("Change the name of the ") + KindName(kind) + ":";
    ProcedureDialog* dialog = openProcedureDialog(ModeOf(kind, true).caption, prompt);
    // The row text holds the name and the runway joined as "BADOV1D @ 13R". This splits into
    // BADOV1D for the first field and 13R for the second.
    const std::string entry = FromQt(list->item(row)->text());
    const EntryParts parts = SplitEntry(entry);
    dialog->Text1->setText(ToQt(parts.name));
    dialog->Text2->setText(ToQt(parts.runway));
    dialog->show();
}

void EditorWindow::newProcedure(ProcedureKind kind) {
    const QString prompt = QString("Enter the name of the new ") + KindName(kind) + ":";
    openProcedureDialog(ModeOf(kind, false).caption, prompt)->show();
}

// The checks run in this order: a blank field, then a character the record cannot hold, then a
// runway the airport does not offer. Each refusal returns with the dialog still open and its text
// untouched, so the user can correct it. Only input that passes all three checks reaches the
// write.
void EditorWindow::procedureDialogOk(ProcedureDialog* dialog) {
    // Both fields are trimmed before use, so " VLM2A " and "24 " are written as VLM2A and 24.
    const std::string name(TrimBlanks(FromQt(dialog->Text1->text())));
    const std::string runway(TrimBlanks(FromQt(dialog->Text2->text())));
    if (name.empty() || runway.empty()) {
        context_.prompts.message(dialog,
                                 name.empty() ? "The name is missing: type the procedure's name, "
                                                "like BADOV1D."
                                              : "The runway is missing: type the runway, like 13R.",
                                 dialog->windowTitle(), PromptButtons::Ok, PromptIcon::Exclamation);
        return;
    }
    // The character check takes the untrimmed field texts. For example, "AB|C" as the name gives a
    // message that starts with The character "|".
    if (auto problem = RecordFieldProblem({dialog->Text1->text(), dialog->Text2->text()}, true)) {
        context_.prompts.message(dialog, *problem, dialog->windowTitle(), PromptButtons::Ok,
                                 PromptIcon::Exclamation);
        return;
    }
    // vasFMC never offers a procedure whose runway the airport does not have in airports.txt;
    // the user may still mean it (the file may be older or newer than the procedure).
    if (const AirportRecord* airport = selectedAirportRecord();
        airport && !OffersRunway(*airport, runway) &&
        context_.prompts.message(dialog,
                                 "vasFMC offers " + ToQt(EntryText(name, runway)) +
                                     " for no runway: " + ToQt(RunwaysText(*airport)) +
                                     ". Keep it?",
                                 dialog->windowTitle(), PromptButtons::YesNo,
                                 PromptIcon::Exclamation) != PromptAnswer::Yes) {
        return;
    }
    const QString caption = dialog->windowTitle();
    // The first table caption that the title contains picks the mode, and the loop then breaks. If
    // no caption matches, nothing is written and the dialog still closes below.
    for (const DialogMode& mode : kDialogModes) {
        if (!caption.contains(mode.caption)) {
            continue;
        }
        QListWidget* list = procedureList(mode.kind);
        const std::string airport = selectedAirport();
        // The change recording is held until the list and the airport note have been updated, at
        // the end of this pass of the loop.
        const ChangeRecording change = recordProcedureChange(
            mode.kind, mode.modify ? ProcedureChange::Modify : ProcedureChange::Add,
            EntryText(name, runway));
        RewriteStatus status;
        if (mode.modify) {
            // This is the procedure selected in the list. If nothing is selected, the loop ends
            // and the dialog closes without writing anything.
            const std::optional<ShownProcedure> modified = selectedProcedure(mode.kind);
            if (!modified) {
                break;
            }
            const int row = SelectedRow(list);
            // The procedure is rewritten by its address, not by its text. Of two SIDs that are
            // both "BADOV1D @ 13R", only the selected one is renamed.
            status = ModifyProcedure(context_.programFolder, modified->address(), name, runway);
            if (status == RewriteStatus::Done) {
                list->item(row)->setText(ToQt(EntryText(name, runway)));
                // The legs shown now belong to the procedure by its new name.
                if (modified == shown_) {
                    showProcedure(mode.kind);
                }
            }
        } else {
            // A new procedure goes into the selected airport's file, so with no airport selected
            // the message is shown and the dialog then closes unwritten.
            if (airport.empty()) {
                context_.prompts.message(dialog,
                                         "Select an airport first: the new procedure is added to "
                                         "the selected airport's file.",
                                         caption, PromptButtons::Ok, PromptIcon::Exclamation);
                break;
            }
            status = AddProcedure(context_.programFolder, mode.kind, airport, name, runway);
            if (status == RewriteStatus::Done) {
                // The new row is appended to the end of the list. The current selection is left as
                // it was.
                list->addItem(ToQt(EntryText(name, runway)));
            }
        }
        // Any status other than Done is reported with the folder, the kind and the airport. In
        // that case the list rows were not changed.
        if (status != RewriteStatus::Done) {
            context_.prompts.message(
                dialog, NotWrittenText(status, context_.programFolder, mode.kind, airport),
                kNotWrittenTitle, PromptButtons::Ok, PromptIcon::Exclamation);
        }
        // The airport note is refreshed after every attempt, whether or not it was written.
        refreshAirportNote();
        break;
    }
    // Once a mode has been handled, the dialog closes whether or not the change was written. Only
    // the checks above keep it open.
    dialog->close();
}

// Deleting needs a selected procedure and a confirmation. Cancel or the close box leaves both the
// file and the list unchanged.
void EditorWindow::deleteProcedure(ProcedureKind kind) {
    QListWidget* list = procedureList(kind);
    const std::optional<ShownProcedure> deleted = selectedProcedure(kind);
    if (!deleted) {
        return;
    }
    const int row = SelectedRow(list);
    const QString entry = list->item(row)->text();
    // The question quotes the row as it is shown, for example "Are you sure you want to delete
    // VLM2A @ 24?".
    if (context_.prompts.message(this, "Are you sure you want to delete " + entry + "?", "Confirm",
                                 PromptButtons::OkCancel, PromptIcon::None) != PromptAnswer::Ok) {
        return;
    }
    const ChangeRecording change = recordProcedureChange(kind, ProcedureChange::Delete);
    // The procedure is deleted by its address. Of two equal STARs, deleting the second keeps the
    // block of the first.
    const RewriteStatus status = DeleteProcedure(context_.programFolder, deleted->address());
    // When the file could not be rewritten, the row stays in the list and the shown legs stay on
    // screen.
    if (status != RewriteStatus::Done) {
        context_.prompts.message(
            this, NotWrittenText(status, context_.programFolder, kind, deleted->airport),
            kNotWrittenTitle, PromptButtons::Ok, PromptIcon::Exclamation);
        return;
    }
    {
        // Removing the row must not make the list show another procedure.
        const QSignalBlocker guard(list);
        // takeItem only unlinks the row, so it is deleted here. The list is then left with no
        // current row and nothing selected.
        delete list->takeItem(row);
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    // Legs left on screen would be written over another procedure by the next leg command.
    if (deleted == shown_) {
        clearShownProcedure();
    }
    refreshAirportNote();
}

}  // namespace vantrel
