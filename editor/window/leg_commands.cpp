// The editor window's leg commands: moving, editing, adding and deleting legs of the shown
// procedure, and writing the legs list back into its file after every change.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include "change_recording.h"
#include "edit_messages.h"
#include "editor_window.h"
#include "fix_dialog.h"
#include "leg_list.h"
#include "procedure_check.h"
#include "procedure_edits.h"
#include "procedure_entry.h"
#include "records.h"
#include "text_codec.h"

namespace vantrel {
namespace {

// A row keeps the leg's fields that the list does not show, as the file holds them, in its data.
constexpr int kOtherFieldsRole = Qt::UserRole;

}  // namespace

// Reads the list back into legs, row by row: name, latitude and longitude from the three columns,
// and the unshown fields from the row's data. The result is what the list currently shows, not
// what the file holds.
std::vector<LegRow> EditorWindow::shownLegs() const {
    std::vector<LegRow> legs;
    legs.reserve(ListView1->topLevelItemCount());
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        legs.push_back({FromQt(item->text(0)), FromQt(item->text(1)), FromQt(item->text(2)),
                        item->data(0, kOtherFieldsRole).toByteArray().toStdString()});
    }
    return legs;
}

// Rows stay in place: only their texts and kept fields change, and rows are added or removed at
// the end.
void EditorWindow::showLegs(const std::vector<LegRow>& legs) {
    // Example: with 5 rows shown and 3 legs, rows 5 and 4 are deleted. With 3 rows and 5 legs, 2
    // blank rows are appended in one call. Then every row's texts are overwritten.
    const int count = static_cast<int>(legs.size());
    while (ListView1->topLevelItemCount() > count) {
        delete ListView1->takeTopLevelItem(ListView1->topLevelItemCount() - 1);
    }
    QList<QTreeWidgetItem*> added;
    for (int i = ListView1->topLevelItemCount(); i < count; ++i) {
        added.append(new QTreeWidgetItem());
    }
    ListView1->addTopLevelItems(added);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        item->setText(0, ToQt(legs[i].name));
        item->setText(1, ToQt(legs[i].latitude));
        item->setText(2, ToQt(legs[i].longitude));
        item->setData(0, kOtherFieldsRole, QByteArray::fromStdString(legs[i].otherFields));
    }
}

int EditorWindow::selectedLeg() const {
    QTreeWidgetItem* item = ListView1->currentItem();
    // A current item that is no longer selected counts as no selection, giving -1.
    return item && item->isSelected() ? ListView1->indexOfTopLevelItem(item) : -1;
}

void EditorWindow::selectLeg(int row) {
    ListView1->setCurrentItem(ListView1->topLevelItem(row));
}

std::optional<RewriteStatus> EditorWindow::RewriteLegs() {
    if (!shown_) {
        return std::nullopt;  // no procedure shown yet
    }
    // Writes the legs as the list shows them, not as the file held them, to the shown procedure's
    // place.
    return vantrel::RewriteLegs(context_.programFolder, shown_->address(), shownLegs());
}

// On any result but Done, the list is put back to the former rows and selection so it matches the
// file again. A message follows only when there was a status, that is, when a procedure was shown.
bool EditorWindow::rewriteLegsOrRestore(const std::vector<LegRow>& former, int formerSelected) {
    const std::optional<RewriteStatus> status = RewriteLegs();
    if (status == RewriteStatus::Done) {
        // A procedure that had no legs has some now, or the other way round.
        refreshAirportNote();
        return true;
    }
    showLegs(former);
    selectLeg(formerSelected);
    if (status) {
        context_.prompts.message(
            this, NotWrittenText(*status, context_.programFolder, shown_->kind, shown_->airport),
            kNotWrittenTitle, PromptButtons::Ok, PromptIcon::Exclamation);
    }
    return false;
}

bool EditorWindow::rewriteLegsDisabled(const std::vector<LegRow>& former, int formerSelected) {
    // The window takes no input while the file is written and the list is put right.
    setEnabled(false);
    const bool written = rewriteLegsOrRestore(former, formerSelected);
    setEnabled(true);
    return written;
}

void EditorWindow::moveLeg(int direction) {
    const std::vector<LegRow> former = shownLegs();
    std::vector<LegRow> legs = former;
    const int selected = selectedLeg();
    // The move works on a copy, keeping former for a restore; a negative direction moves up.
    const std::optional<int> moved =
        direction < 0 ? MoveLegUp(legs, selected) : MoveLegDown(legs, selected);
    // Because of short-circuiting, whether the procedure may be changed is asked only once a move
    // happened.
    if (!moved || !shownProcedureToChange(kNotWrittenTitle)) {
        return;
    }
    // The recording object lives until the method returns, so it spans the write.
    const ChangeRecording change =
        recordLegChange(direction < 0 ? LegChange::MoveUp : LegChange::MoveDown);
    setEnabled(false);
    showLegs(legs);
    selectLeg(*moved);
    rewriteLegsOrRestore(former, selected);
    setEnabled(true);
}

void EditorWindow::mnuDelLEG_Click() {
    const int selected = selectedLeg();
    if (selected < 0) {
        return;
    }
    if (!shownProcedureToChange(kNotWrittenTitle)) {
        return;
    }
    const QString name = ListView1->topLevelItem(selected)->text(0);
    // Only a confirmed delete is recorded and written.
    if (context_.prompts.message(this, "Are you sure you want to delete " + name + "?", "Confirm",
                                 PromptButtons::OkCancel, PromptIcon::None) != PromptAnswer::Ok) {
        return;
    }
    const ChangeRecording change = recordLegChange(LegChange::Delete);
    // The rows are taken before the row is removed, so a failed write restores them and reselects
    // the deleted leg's row.
    const std::vector<LegRow> former = shownLegs();
    delete ListView1->takeTopLevelItem(selected);
    rewriteLegsDisabled(former, selected);
}

FixDialog* EditorWindow::openFixDialog(const QString& mode, const QString& prompt) {
    auto* dialog = new FixDialog(this);
    // The window title is the mode: fixDialogOk tells adding from modifying by finding NEW FIX or
    // Modify FIX in it.
    dialog_ = dialog;
    dialog->setWindowTitle(mode);
    dialog->Label1->setText(prompt);
    connect(dialog, &DialogWindow::okClicked, this, [this, dialog] { fixDialogOk(dialog); });
    return dialog;
}

void EditorWindow::mnuEditLeg_Click() {
    const int selected = selectedLeg();
    if (selected < 0) {
        return;
    }
    if (!shownProcedureToChange("Modify FIX")) {
        return;
    }
    const QTreeWidgetItem* item = ListView1->topLevelItem(selected);
    FixDialog* dialog = openFixDialog("Modify FIX", "Change the name of the FIX:");
    // The dialog opens with the selected row's three texts.
    dialog->Text1->setText(item->text(0));
    dialog->Text2->setText(item->text(1));
    dialog->Text3->setText(item->text(2));
    dialog->show();
}

void EditorWindow::mnuNewFIX_Click() {
    // A new leg needs a procedure to be written into.
    if (!shownProcedureToChange("Add NEW FIX")) {
        return;
    }
    openFixDialog("Add NEW FIX", "Enter the name of the NEW FIX:")->show();
}

void EditorWindow::fixDialogOk(FixDialog* dialog) {
    const QString name = dialog->Text1->text();
    const QString latitude = dialog->Text2->text();
    const QString longitude = dialog->Text3->text();
    // The typed texts are first checked as record fields, then trimmed and checked for a name and
    // for each coordinate, latitude before longitude. Only the first problem found is shown, and
    // the dialog stays open.
    if (auto problem = RecordFieldProblem({name, latitude, longitude}, false)) {
        context_.prompts.message(dialog, *problem, dialog->windowTitle(), PromptButtons::Ok,
                                 PromptIcon::Exclamation);
        return;
    }
    LegRow leg{std::string(TrimBlanks(FromQt(name))), std::string(TrimBlanks(FromQt(latitude))),
               std::string(TrimBlanks(FromQt(longitude)))};
    // vasFMC reads a coordinate that is not a number as 0 degrees; the dialog stays open to mend
    // it.
    std::string problem = leg.name.empty() ? "The FIX has no name: type its name, like TORNO."
                                           : CoordinateProblem(leg.latitude, true);
    if (problem.empty()) {
        problem = CoordinateProblem(leg.longitude, false);
    }
    if (!problem.empty()) {
        // The missing-name text is already a sentence; a coordinate problem is made into one by
        // adding "The " before it and a full stop after it.
        if (!leg.name.empty()) {
            problem = "The " + problem + ".";
        }
        context_.prompts.message(dialog, ToQt(problem), dialog->windowTitle(), PromptButtons::Ok,
                                 PromptIcon::Exclamation);
        return;
    }
    const ChangeRecording change = recordLegChange(
        dialog->windowTitle().contains("NEW FIX") ? LegChange::Add : LegChange::Edit, leg.name);
    const std::vector<LegRow> former = shownLegs();
    std::vector<LegRow> legs = former;
    const QString mode = dialog->windowTitle();
    if (mode.contains("NEW FIX")) {
        AddLeg(legs, std::move(leg));
    } else if (mode.contains("Modify FIX")) {
        // The leg replaced is the row selected when OK is pressed.
        ModifyLeg(legs, selectedLeg(), std::move(leg));
    }
    showLegs(legs);
    dialog->setEnabled(false);
    rewriteLegsOrRestore(former, selectedLeg());
    dialog->setEnabled(true);
    // The dialog closes whether or not the write succeeded; on failure the list has already been
    // restored and the message shown.
    dialog->close();
}

}  // namespace vantrel
