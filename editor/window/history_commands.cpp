// The editor window's undo and redo: the keys and the first two items of every popup menu, the
// recording of the changes that the commands write, and the window shown anew after an undo or a
// redo, with the change's airport, procedure and leg selected.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

#include "change_recording.h"
#include "editor_window.h"
#include "history_messages.h"
#include "procedure_entry.h"
#include "procedure_file.h"
#include "text_codec.h"

namespace vantrel {
namespace {

const QKeySequence kUndoKey(Qt::CTRL | Qt::Key_Z);
const QList<QKeySequence> kRedoKeys = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

bool IsHistoryKey(const QKeyEvent* key) {
    const QKeySequence pressed(key->keyCombination());
    return pressed == kUndoKey || kRedoKeys.contains(pressed);
}

// Lets the undo and redo keys reach the window from a text box, which would otherwise take them
// for an undo of its own text.
class HistoryKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            IsHistoryKey(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

bool SameProcedure(const std::optional<ProcedurePlace>& place, const ShownProcedure& shown) {
    return place && place->kind == shown.kind && place->entry == shown.entry &&
           place->occurrence == shown.occurrence;
}

}  // namespace

void EditorWindow::createHistoryItems() {
    auto* undo = new QAction("Undo", this);
    undo->setShortcut(kUndoKey);
    auto* redo = new QAction("Redo", this);
    redo->setShortcuts(kRedoKeys);
    addActions({undo, redo});
    connect(undo, &QAction::triggered, this, &EditorWindow::mnuUndo_Click);
    connect(redo, &QAction::triggered, this, &EditorWindow::mnuRedo_Click);
    for (QMenu* menu : {mnuAirport, mnuSID, mnuSTAR, mnuLEG, mnuFinder}) {
        addHistoryItems(menu);
    }
    // The text boxes: the keys undo and redo the files' changes there too, and their menus offer
    // the same two items in the place of the undo and redo of their own text.
    auto* keys = new HistoryKeys(this);
    // The finder's box hands its keys to its text box itself, past any filter there.
    Combo1->installEventFilter(keys);
    for (QLineEdit* box : {Text2, Combo1->lineEdit()}) {
        box->installEventFilter(keys);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](QPoint at) {
            QMenu* menu = box->createStandardContextMenu();
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(QLineEdit::tr("&Undo")) ||
                    action->text().startsWith(QLineEdit::tr("&Redo"))) {
                    menu->removeAction(action);
                }
            }
            addHistoryItems(menu);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(box->mapToGlobal(at));
        });
    }
}

void EditorWindow::addHistoryItems(QMenu* menu) {
    auto* undo = new QAction(menu);
    undo->setObjectName("mnuUndo");
    undo->setShortcut(kUndoKey);
    auto* redo = new QAction(menu);
    redo->setObjectName("mnuRedo");
    redo->setShortcuts(kRedoKeys);
    // The keys are the window's; the items only show them.
    for (QAction* item : {undo, redo}) {
        item->setShortcutContext(Qt::WidgetShortcut);
        item->setShortcutVisibleInContextMenu(true);
    }
    menu->insertActions(menu->actions().value(0), {undo, redo});
    connect(undo, &QAction::triggered, this, &EditorWindow::mnuUndo_Click);
    connect(redo, &QAction::triggered, this, &EditorWindow::mnuRedo_Click);
    const auto name = [this, undo, redo] {
        const HistoryStep* toUndo = context_.history.toUndo();
        const HistoryStep* toRedo = context_.history.toRedo();
        undo->setText(HistoryItemText(true, toUndo));
        undo->setEnabled(toUndo != nullptr);
        redo->setText(HistoryItemText(false, toRedo));
        redo->setEnabled(toRedo != nullptr);
    };
    name();
    connect(menu, &QMenu::aboutToShow, this, name);
}

void EditorWindow::mnuUndo_Click() {
    turnHistory(true);
}

void EditorWindow::mnuRedo_Click() {
    turnHistory(false);
}

void EditorWindow::turnHistory(bool undo) {
    EditHistory& history = context_.history;
    const HistoryStep* step = undo ? history.toUndo() : history.toRedo();
    if (!step) {
        return;
    }
    // What the window shows of it; the step itself moves within the history.
    const HistoryStep shown{step->description, step->airport, {}, step->before, step->after};
    if (const std::optional<HistoryRefusal> refusal = undo ? history.undo() : history.redo()) {
        context_.prompts.message(
            this, HistoryRefusalText(undo, *step, *refusal, context_.programFolder),
            undo ? kNotUndoneTitle : kNotRedoneTitle, PromptButtons::Ok, PromptIcon::Exclamation);
        return;
    }
    showChange(shown, undo ? shown.before : shown.after);
}

void EditorWindow::showChange(const HistoryStep& step, const ChangePlace& place) {
    const QString airport = ToQt(step.airport);
    const QList<QListWidgetItem*> listed = List1->findItems(airport, Qt::MatchExactly);
    int row = listed.isEmpty() ? -1 : List1->row(listed.first());
    if (place.airportRow < 0) {
        // The airport's files are gone again, as after its deletion.
        if (row >= 0) {
            removeAirportRow(row);
        }
        return;
    }
    {
        // The airport is selected where its row stood, and its lists read anew below.
        const QSignalBlocker guard(List1);
        if (row < 0) {
            row = std::min(place.airportRow, List1->count());
            List1->insertItem(row, airport);
        }
        List1->setCurrentRow(row);
    }
    List1_Click();
    if (const std::optional<ProcedurePlace>& procedure = place.procedure) {
        if (selectEntry({procedure->kind, step.airport, procedure->entry, procedure->occurrence})) {
            showProcedure(procedure->kind);
            if (shown_ && place.leg >= 0 && place.leg < ListView1->topLevelItemCount()) {
                selectLeg(place.leg);
            }
            return;
        }
    }
    // Legs shown from a file the change touched are read again, unless their procedure is the one
    // the change took away.
    if (shown_ && shown_->airport == step.airport) {
        const ShownProcedure shown = *shown_;
        if (!SameProcedure(step.before.procedure, shown) &&
            !SameProcedure(step.after.procedure, shown) && selectEntry(shown)) {
            showProcedure(shown.kind);
        } else {
            clearShownProcedure();
        }
    }
}

ChangePlace EditorWindow::placeOf(const std::string& airport) const {
    ChangePlace place;
    const int selected = SelectedRow(List1);
    if (selected < 0 || FromQt(List1->item(selected)->text()) != airport) {
        const QList<QListWidgetItem*> listed = List1->findItems(ToQt(airport), Qt::MatchExactly);
        place.airportRow = listed.isEmpty() ? -1 : List1->row(listed.first());
        return place;
    }
    place.airportRow = selected;
    for (ProcedureKind kind : {ProcedureKind::Sid, ProcedureKind::Star}) {
        if (const std::optional<ShownProcedure> procedure = selectedProcedure(kind)) {
            place.procedure = ProcedurePlace{kind, procedure->entry, procedure->occurrence};
            if (procedure == shown_) {
                place.leg = selectedLeg();
            }
        }
    }
    return place;
}

std::optional<ProcedurePlace> EditorWindow::lastEntryOf(ProcedureKind kind) const {
    const std::vector<std::string> entries = ListTexts(procedureList(kind));
    if (entries.empty()) {
        return std::nullopt;
    }
    return ProcedurePlace{kind, entries.back(), OccurrenceNumber(entries, entries.size() - 1)};
}

ChangeRecording EditorWindow::recordLegChange(LegChange change, const std::string& added) {
    if (!shown_) {
        return ChangeRecording(*this, {}, {}, {});  // nothing is written without a procedure
    }
    const int selected = selectedLeg();
    const std::string leg = change == LegChange::Add ? added
                            : selected >= 0 ? FromQt(ListView1->topLevelItem(selected)->text(0))
                                            : std::string();
    return ChangeRecording(
        *this, LegChangeText(change, leg, shown_->kind, shown_->entry, shown_->airport),
        shown_->airport,
        {FindProcedureFile(context_.programFolder, shown_->kind, shown_->airport)});
}

ChangeRecording EditorWindow::recordProcedureChange(ProcedureKind kind, ProcedureChange change,
                                                    const std::string& newEntry) {
    const std::string airport = selectedAirport();
    const std::optional<ShownProcedure> selected = selectedProcedure(kind);
    return ChangeRecording(
        *this,
        ProcedureChangeText(change, kind, selected ? selected->entry : std::string(), airport,
                            newEntry),
        airport, {FindProcedureFile(context_.programFolder, kind, airport)},
        change == ProcedureChange::Add ? std::optional(kind) : std::nullopt);
}

ChangeRecording EditorWindow::recordAirportChange(AirportChange change) {
    const std::string airport = selectedAirport();
    // Every file of the airport, under each letter case the folders hold it.
    const ProcedureFileNames names(context_.programFolder);
    std::vector<std::filesystem::path> files;
    for (const ProcedureKind kind : {ProcedureKind::Sid, ProcedureKind::Star}) {
        for (const std::filesystem::path& name : names.existing(kind, airport)) {
            files.push_back(context_.programFolder / name);
        }
    }
    return ChangeRecording(*this, AirportChangeText(change, airport), airport, files);
}

}  // namespace vantrel
