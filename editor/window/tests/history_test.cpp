// Undo and redo in the editor window, driven as a user drives them: Ctrl+Z, Ctrl+Y and
// Ctrl+Shift+Z wherever the focus is, and the first two items of the popup menus. After each kind
// of change, every procedure file is compared byte for byte and the lists are compared with what
// they showed before or after the change.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <map>

#include "dialog_fill.h"
#include "expected_message.h"
#include "finder_session.h"
#include "fix_dialog.h"
#include "map_window.h"
#include "procedure_dialog.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The editor with navigation data for the finder, nothing selected.
struct HistoryEditor : Finder {
    HistoryEditor() : Finder(false) {}

    // The keys pressed where the focus is.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // No widget has focus when the application is not active; the keys then go to the editor
        // window, so they still reach it.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, key, modifiers);
    }
    void undoKey() { press(Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { press(Qt::Key_Y, Qt::ControlModifier); }
    // Ctrl+Shift+Z is a second redo shortcut besides Ctrl+Y.
    void redoShiftKey() { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // The texts and states of the undo and redo items in the menu of that list, opened with a
    // right click and closed again.
    QStringList historyItems(const char* menuName) {
        auto* list = Child<QAbstractItemView>(window, MenuList(menuName));
        auto* menu = Child<QMenu>(window, menuName);
        // The right click lands 5 pixels in from the lower left of the list's viewport, which
        // opens the menu found by that name.
        RightClick(list, QPoint(5, list->viewport()->height() - 5));
        QStringList items;
        for (const char* name : {"mnuUndo", "mnuRedo"}) {
            const QAction* action = menu->findChild<QAction*>(name);
            // A disabled item gets " (disabled)" appended, so one list compares both text and
            // state, e.g. "Redo (disabled)".
            items << action->text() + (action->isEnabled() ? "" : " (disabled)");
        }
        // The menu is closed, so it cannot take the keys or clicks of the next step.
        menu->close();
        return items;
    }

    // Every procedure file with its bytes, CR and LF shown.
    QString procedureFiles() const {
        QStringList files;
        for (const char* folder : {"sid", "star"}) {
            const auto path = session.folder.path() / folder;
            // A folder can be absent, for example once the last airport in it is deleted;
            // directory_iterator would throw on it, so it is skipped.
            if (!std::filesystem::is_directory(path)) {
                continue;
            }
            // std::map orders the files by name, so the result does not depend on the unspecified
            // order of directory iteration.
            std::map<std::string, std::string> sorted;
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                sorted[entry.path().filename().string()] = ReadBytes(entry.path());
            }
            for (const auto& [name, bytes] : sorted) {
                files
                    << QString(folder) + "/" + QString::fromStdString(name) + ": " +
                           QString::fromStdString(bytes).replace("\r", "\\r").replace("\n", "\\n");
            }
        }
        // One line per file, so a QCOMPARE failure names the file that differs.
        return files.join("\n");
    }

    // What the lists show: entries, selected rows, the legs label, the legs and the note.
    QString view() const {
        QStringList parts;
        for (const QListWidget* list : {airports, sids, stars}) {
            // Each list becomes its texts joined by commas plus the selected row, e.g.
            // "EGLL,LHBP,LFPG @1".
            parts << Texts(list).join(",") + " @" + QString::number(SelectedRow(list));
        }
        parts << Child<QLabel>(window, "Label7")->text();
        QStringList rows;
        for (const QStringList& leg : Legs(legs)) {
            rows << leg.join(" ");
        }
        // A current item counts only when it is also selected; otherwise the row is -1, so a leg
        // that is current but not selected does not count as selected.
        QTreeWidgetItem* current = legs->currentItem();
        parts << rows.join(",") + " @" +
                     QString::number(current && current->isSelected()
                                         ? legs->indexOfTopLevelItem(current)
                                         : -1);
        parts << Child<QLabel>(window, "Label12")->text();
        return parts.join(" | ");
    }

    // The name of the leg selected; empty when none is.
    QString selectedLegName() const {
        const QTreeWidgetItem* current = legs->currentItem();
        return current && current->isSelected() ? current->text(0) : QString();
    }

    // LHBP's second SID is BADOV1D @ 13R, with TORNO then GITAS as its legs; the first leg, TORNO,
    // is selected.
    void showLhbpSecondSid() {
        selectAirport("LHBP");
        ClickRow(sids, 1);
        selectLeg(0);
    }
};

// prepare runs before the "before" snapshots, change is the one step that is undone and redone,
// and description is the text that follows "Undo: " and "Redo: " in the menus.
struct ChangeCase {
    const char* what;
    std::function<void(HistoryEditor&)> prepare;
    std::function<void(HistoryEditor&)> change;
    QString description;
    // The change added this procedure of the SID list; a redo selects it.
    QString added = {};
};

const QString kBadov = "SID BADOV1D @ 13R of LHBP";

// One entry per kind of change; each runs in a fresh editor in the loop below.
const ChangeCase kChanges[] = {
    {"move a leg down", &HistoryEditor::showLhbpSecondSid,
     [](HistoryEditor& e) { ClickButton(e.window, "Command4"); }, "move TORNO down in " + kBadov},
    {"move a leg up",
     [](HistoryEditor& e) {
         e.showLhbpSecondSid();
         // The second leg, GITAS, is selected, so Command3 moves it up.
         e.selectLeg(1);
     },
     [](HistoryEditor& e) { ClickButton(e.window, "Command3"); }, "move GITAS up in " + kBadov},
    {"delete a leg", &HistoryEditor::showLhbpSecondSid,
     [](HistoryEditor& e) {
         // The Ok is queued before the command, so the confirmation it shows is answered; the same
         // pattern recurs below.
         e.session.prompts.answerMessage(PromptAnswer::Ok);
         e.command("mnuLEG", "mnuDelLEG");
     },
     "delete TORNO from " + kBadov},
    {"edit a leg", &HistoryEditor::showLhbpSecondSid,
     [](HistoryEditor& e) {
         e.command("mnuLEG", "mnuEditLeg");
         // The fix dialog is filled with a new name and two coordinates; TORNX replaces TORNO.
         Fill(OpenWindow<FixDialog>("frmFIX"), {"TORNX", "47000000", "18000000"});
     },
     "edit TORNO in " + kBadov},
    {"add a fix", &HistoryEditor::showLhbpSecondSid,
     [](HistoryEditor& e) {
         e.command("mnuLEG", "mnuNewFIX");
         Fill(OpenWindow<FixDialog>("frmFIX"), {"NEWFX", "1", "2"});
     },
     "add NEWFX to " + kBadov},
    {"add a found waypoint",
     [](HistoryEditor& e) {
         e.showLhbpSecondSid();
         // The search leaves KOVEK as row 0 of the finder's results, which the change
         // double-clicks.
         e.search("KOVEK");
     },
     [](HistoryEditor& e) { e.doubleClick(0); }, "add KOVEK to " + kBadov},
    {"add a waypoint from the finder's history",
     [](HistoryEditor& e) {
         e.showLhbpSecondSid();
         // BKS is added once here, so it sits in the box's history; the change then adds it again
         // from row 0 of the popup.
         e.search("BKS");
         e.doubleClick(0);
     },
     [](HistoryEditor& e) {
         e.box->showPopup();
         QAbstractItemView* list = e.box->view();
         // QTRY_VERIFY waits until the popup's list is visible before clicking into it.
         QTRY_VERIFY(list->isVisible());
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                           list->visualRect(list->model()->index(0, 0)).center());
     },
     "add BKS to " + kBadov},
    {"add a SID",
     [](HistoryEditor& e) {
         e.selectAirport("LHBP");
         ClickRow(e.sids, 0);
     },
     [](HistoryEditor& e) {
         e.command("mnuSID", "mnuNewSID");
         // The added text is what the SID list shows for the new procedure, checked after the
         // redo.
         Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"NEW1A", "09"});
     },
     "add SID NEW1A @ 09 to LHBP", "NEW1A @ 09"},
    {"edit a SID", &HistoryEditor::showLhbpSecondSid,
     [](HistoryEditor& e) {
         e.command("mnuSID", "mnuEditSID");
         Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"BADOV2D", "13R"});
     },
     "change " + kBadov + " to BADOV2D @ 13R"},
    {"delete a SID", &HistoryEditor::showLhbpSecondSid,
     [](HistoryEditor& e) {
         e.session.prompts.answerMessage(PromptAnswer::Ok);
         e.command("mnuSID", "mnuDelSID");
     },
     "delete " + kBadov},
    {"delete a STAR",
     [](HistoryEditor& e) {
         e.selectAirport("LHBP");
         ClickRow(e.stars, 0);
     },
     [](HistoryEditor& e) {
         e.session.prompts.answerMessage(PromptAnswer::Ok);
         e.command("mnuSTAR", "mnuDelSTAR");
     },
     "delete STAR ABETI1N @ 31L of LHBP"},
    {"add an airport's first procedure",
     [](HistoryEditor& e) {
         // The input prompt is answered in lower case; the description shows the airport as LKPR.
         e.session.prompts.answerInput("lkpr");
         e.command("mnuAirport", "mnuNewAirport");
     },
     [](HistoryEditor& e) {
         e.command("mnuSID", "mnuNewSID");
         Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"VLM2A", "24"});
     },
     "add SID VLM2A @ 24 to LKPR", "VLM2A @ 24"},
    {"delete an airport", &HistoryEditor::showLhbpSecondSid,
     [](HistoryEditor& e) {
         e.session.prompts.answerMessage(PromptAnswer::Ok);
         e.command("mnuAirport", "mnuDelSelectedAirport");
     },
     "delete airport LHBP"},
    {"fix the line ends of an airport's files",
     [](HistoryEditor& e) {
         // An EGLL file with LF line ends and a blank line, so the fix has line ends to change;
         // the fix's question is answered Yes.
         e.session.folder.write("sid/EGLL.txt", "P|A1|27| |0|0|\nS|X|1|2\n\nP|B1|09| |0|0|\n");
         e.selectAirport("EGLL");
     },
     [](HistoryEditor& e) {
         e.session.prompts.answerMessage(PromptAnswer::Yes);
         e.command("mnuAirport", "mnuApFix");
     },
     "fix the line ends of EGLL"},
};

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT
  private slots:
    void everyKindOfChangeIsUndoneAndRedoneByteForByte();
    void stepsGoBackAndForthInOrderAndANewChangeDropsTheRedo();
    void theKeysWorkInTheTextBoxesAndTheirMenusOfferTheHistory();
    void aFileChangedOutsideIsNamedAndNothingIsWritten();
    void aFailedWriteIsReportedAndTheStepStays();
    void anAmpersandInTheChangeIsShownAsItself();
    void theMapFollowsAnUndo();
    void theHistoryOutlivesTheEditorWindow();
};

// A fresh editor per case keeps the history and files of one case from reaching the next.
void HistoryTest::everyKindOfChangeIsUndoneAndRedoneByteForByte() {
    for (const ChangeCase& c : kChanges) {
        HistoryEditor e;
        c.prepare(e);
        const QString filesBefore = e.procedureFiles();
        const QString viewBefore = e.view();
        c.change(e);
        const QString filesAfter = e.procedureFiles();
        const QString viewAfter = e.view();
        // Without a difference here, the undo and redo comparisons would pass without anything
        // having changed.
        QVERIFY2(filesAfter != filesBefore, c.what);
        // The prompts shown so far are cleared, so the last check sees only those from undo and
        // redo.
        e.session.prompts.clearShown();
        QCOMPARE(e.historyItems("mnuAirport"),
                 (QStringList{"Undo: " + c.description, "Redo (disabled)"}));

        e.undoKey();
        QCOMPARE(e.procedureFiles(), filesBefore);
        QCOMPARE(e.view(), viewBefore);
        // The STAR list's menu is read here, while the undo item was read from the airport list's,
        // so both menus show the same history.
        QCOMPARE(e.historyItems("mnuSTAR").value(1), "Redo: " + c.description);

        e.redoKey();
        QCOMPARE(e.procedureFiles(), filesAfter);
        // Without an added procedure, the redo restores the view seen right after the change; with
        // one, the redo selects the new procedure, so only the selection and its empty legs are
        // checked.
        if (c.added.isEmpty()) {
            QCOMPARE(e.view(), viewAfter);
        } else {
            // The procedure added is selected, with its legs: none yet.
            const QString selected = e.sids->currentItem() ? e.sids->currentItem()->text() : "";
            QCOMPARE(selected, c.added);
            // The added procedure is the last row of the SID list.
            QCOMPARE(SelectedRow(e.sids), e.sids->count() - 1);
            QVERIFY(Legs(e.legs).isEmpty());
        }

        // The same through the menus: any list's menu undoes and redoes.
        e.command("mnuSID", "mnuUndo");
        QCOMPARE(e.procedureFiles(), filesBefore);
        QCOMPARE(e.view(), viewBefore);
        e.command("mnuFinder", "mnuRedo");
        QCOMPARE(e.procedureFiles(), filesAfter);
        e.command("mnuLEG", "mnuUndo");
        QCOMPARE(e.procedureFiles(), filesBefore);
        e.redoShiftKey();
        QCOMPARE(e.procedureFiles(), filesAfter);
        // Not a message on the way.
        QVERIFY2(e.session.prompts.shown().empty(), c.what);
    }
}

void HistoryTest::stepsGoBackAndForthInOrderAndANewChangeDropsTheRedo() {
    HistoryEditor e;
    e.showLhbpSecondSid();
    const QString start = e.procedureFiles();
    ClickButton(e.window, "Command4");
    const QString moved = e.procedureFiles();
    e.session.prompts.answerMessage(PromptAnswer::Ok);
    e.command("mnuLEG", "mnuDelLEG");
    const QString deleted = e.procedureFiles();
    // After TORNO is moved below GITAS and then deleted, GITAS is the only leg left.
    QCOMPARE(Legs(e.legs), (QList<QStringList>{{"GITAS", "47200000", "19700000"}}));

    e.undoKey();
    QCOMPARE(e.procedureFiles(), moved);
    // Each undo selects the leg the step touched, so TORNO is selected after both undos.
    QCOMPARE(e.selectedLegName(), QString("TORNO"));
    e.undoKey();
    QCOMPARE(e.procedureFiles(), start);
    QCOMPARE(e.selectedLegName(), QString("TORNO"));
    QCOMPARE(SelectedRow(e.sids), 1);
    // Nothing more to undo: the key changes nothing.
    e.undoKey();
    QCOMPARE(e.procedureFiles(), start);
    e.redoKey();
    // Two redos replay the move and the deletion in order.
    e.redoKey();
    QCOMPARE(e.procedureFiles(), deleted);
    e.undoKey();
    QCOMPARE(e.procedureFiles(), moved);

    // A new change: what could be redone is gone.
    e.selectLeg(0);
    ClickButton(e.window, "Command4");
    const QString movedBack = e.procedureFiles();
    QCOMPARE(e.historyItems("mnuLEG"),
             (QStringList{"Undo: move GITAS down in " + kBadov, "Redo (disabled)"}));
    // Nothing is left to redo, so the key leaves the files as they are.
    e.redoKey();
    QCOMPARE(e.procedureFiles(), movedBack);
    e.undoKey();
    // Two undos take back this move and the first move; the dropped deletion plays no part.
    e.undoKey();
    QCOMPARE(e.procedureFiles(), start);
}

void HistoryTest::theKeysWorkInTheTextBoxesAndTheirMenusOfferTheHistory() {
    HistoryEditor e;
    e.showLhbpSecondSid();
    const QString start = e.procedureFiles();
    ClickButton(e.window, "Command4");
    const QString moved = e.procedureFiles();

    // Typed into the quick search box, which selects EGLL; Ctrl+Z there undoes the move, not the
    // typing, and shows LHBP and the procedure again.
    auto* search = Child<QLineEdit>(e.window, "Text2");
    QTest::mouseClick(search, Qt::LeftButton);
    QTest::keyClicks(search, "EG");
    // Typing "EG" moves the selection to EGLL at row 0; the undo selects LHBP at row 1 again and
    // leaves the typed text alone.
    QCOMPARE(SelectedRow(e.airports), 0);
    QCOMPARE(QApplication::focusWidget(), search);
    e.undoKey();
    QCOMPARE(e.procedureFiles(), start);
    QCOMPARE(search->text(), QString("EG"));
    QCOMPARE(SelectedRow(e.airports), 1);
    QCOMPARE(Legs(e.legs)[0][0], QString("TORNO"));

    // The finder's search box: Ctrl+Shift+Z and Ctrl+Y redo.
    QTest::mouseClick(e.box->lineEdit(), Qt::LeftButton);
    // The focus widget reported is the combo box, not its line edit, and the key still reaches the
    // history.
    QCOMPARE(QApplication::focusWidget(), e.box);
    e.redoShiftKey();
    QCOMPARE(e.procedureFiles(), moved);
    e.undoKey();
    e.redoKey();
    QCOMPARE(e.procedureFiles(), moved);

    // Their menus: undo and redo of the files first, their own undo and redo of the text gone.
    for (QLineEdit* box : {search, e.box->lineEdit()}) {
        const QPoint at = box->rect().center();
        // A context menu event is sent directly, and the visible QMenu child of the box is taken
        // as the menu it opened.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        QMenu* menu = nullptr;
        for (QMenu* open : box->findChildren<QMenu*>()) {
            if (open->isVisible()) {
                menu = open;
            }
        }
        QVERIFY(menu);
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
        // The first two items are the file history's; Redo has no description because nothing is
        // left to redo after the move.
        QCOMPARE(texts.mid(0, 2), (QStringList{"Undo: move TORNO down in " + kBadov, "Redo"}));
        // Exactly two Undo or Redo items, so the line edit's own text undo and redo are not in the
        // menu, while Select All still is.
        QCOMPARE(texts.filter(QRegularExpression("Undo|Redo")).size(), 2);
        QVERIFY(texts.filter("Select All").size() == 1);
        ClickMenuItem(menu, "mnuUndo");
        QCOMPARE(e.procedureFiles(), start);
        // The move is redone, so the next box starts from the same state.
        e.redoKey();
    }
}

void HistoryTest::aFileChangedOutsideIsNamedAndNothingIsWritten() {
    HistoryEditor e;
    e.showLhbpSecondSid();
    ClickButton(e.window, "Command4");
    const QString viewMoved = e.view();

    // Another program appends a procedure: undo and, after it, redo refuse.
    const std::string outside = e.file("sid/LHBP.txt") + "P|OUT1A|31L| |0|0|\r\n";
    e.session.folder.write("sid/LHBP.txt", outside);
    e.undoKey();
    QCOMPARE(e.lastPrompt().title, QString("Not undone"));
    QCOMPARE(e.lastPrompt().icon, PromptIcon::Exclamation);
    QCOMPARE(e.lastPrompt().text,
             ExpectedMessage("Nothing was undone.\r\nsid/LHBP.txt was changed outside the editor "
                             "since Vantrel wrote it, and undoing \"move TORNO down in " +
                             kBadov + "\" would lose that change. No file was changed."));
    // The refused undo leaves the file with the outside change, the view as it was, and the step
    // still first in the history.
    QCOMPARE(e.file("sid/LHBP.txt"), outside);
    QCOMPARE(e.view(), viewMoved);
    QCOMPARE(e.historyItems("mnuLEG"),
             (QStringList{"Undo: move TORNO down in " + kBadov, "Redo (disabled)"}));

    // Deleted by another program: the same.
    std::filesystem::remove(e.session.folder.path() / "sid/LHBP.txt");
    e.session.prompts.clearShown();
    e.command("mnuSID", "mnuUndo");
    // Only one prompt appears for the deleted file.
    QCOMPARE(e.session.prompts.shown().size(), std::size_t(1));
    QVERIFY(e.lastPrompt().text.startsWith(
        ExpectedMessage("Nothing was undone.\r\nsid/LHBP.txt was changed outside the editor")));
    QVERIFY(!e.exists("sid/LHBP.txt"));

    // A folder in its place.
    std::filesystem::create_directories(e.session.folder.path() / "sid/LHBP.txt/inside");
    e.undoKey();
    QCOMPARE(e.lastPrompt().text,
             ExpectedMessage("Nothing was undone.\r\nsid/LHBP.txt is a folder, not a "
                             "procedure file. No file was changed."));
    QVERIFY(std::filesystem::is_directory(e.session.folder.path() / "sid/LHBP.txt/inside"));
}

void HistoryTest::aFailedWriteIsReportedAndTheStepStays() {
    HistoryEditor e;
    e.showLhbpSecondSid();
    const std::string former = e.file("sid/LHBP.txt");
    ClickButton(e.window, "Command4");
    const std::string moved = e.file("sid/LHBP.txt");

    // A folder where the temporary file goes makes the write fail before sid/LHBP.txt is touched.
    std::filesystem::create_directories(e.session.folder.path() / "sid/LHBP.tmp/inside");
    e.undoKey();
    QCOMPARE(e.lastPrompt().title, QString("Not undone"));
    QCOMPARE(
        e.lastPrompt().text,
        ExpectedMessage("Nothing was undone.\r\nThe new content is written to sid/LHBP.tmp first, "
                        "and a folder of that name is in the way. sid/LHBP.txt keeps its former "
                        "content. The files are as they were."));
    QCOMPARE(e.file("sid/LHBP.txt"), moved);
    std::filesystem::remove_all(e.session.folder.path() / "sid/LHBP.tmp");
    // The failed undo stayed in the history, so once the folder is gone the same undo succeeds and
    // selects TORNO at row 0 again.
    e.undoKey();
    QCOMPARE(e.file("sid/LHBP.txt"), former);
    QCOMPARE(e.selectedLegName(), QString("TORNO"));
    QCOMPARE(e.legs->indexOfTopLevelItem(e.legs->currentItem()), 0);

    // Read-only: the redo is refused and names the file.
    SetReadOnly(e.session.folder.path() / "sid/LHBP.txt", true);
    e.redoKey();
    QCOMPARE(e.lastPrompt().title, QString("Not redone"));
    QCOMPARE(
        e.lastPrompt().text,
        ExpectedMessage("Nothing was redone.\r\nThe file sid/LHBP.txt is read-only, so it is not "
                        "changed. No file was changed."));
    QCOMPARE(e.file("sid/LHBP.txt"), former);
    SetReadOnly(e.session.folder.path() / "sid/LHBP.txt", false);
    e.redoKey();
    QCOMPARE(e.file("sid/LHBP.txt"), moved);
}

void HistoryTest::anAmpersandInTheChangeIsShownAsItself() {
    // A menu item would take "&D" for a shortcut mark and show "RD1": it is doubled in the item.
    HistoryEditor e;
    e.selectAirport("LFPG");
    e.command("mnuSTAR", "mnuNewSTAR");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"R&D1", "09"});
    // The ampersand is doubled in the menu item, while the file keeps the single "R&D1".
    QCOMPARE(e.historyItems("mnuSTAR").value(0), QString("Undo: add STAR R&&D1 @ 09 to LFPG"));
    // The new STAR is appended after a blank line, both lines ending in CRLF.
    QCOMPARE(e.file("star/LFPG.txt"),
             std::string("P|LORNI2W|27R| |0|0|\r\n\r\nP|R&D1|09| |0|0|\r\n"));
    e.undoKey();
    QCOMPARE(e.file("star/LFPG.txt"), std::string("P|LORNI2W|27R| |0|0|\r\n"));
}

void HistoryTest::theMapFollowsAnUndo() {
    HistoryEditor e;
    e.showLhbpSecondSid();
    // Ctrl+M opens the map, so map() is set afterwards.
    QTest::keyClick(e.window, Qt::Key_M, Qt::ControlModifier);
    MapWindow* map = e.window->map();
    QVERIFY(map);
    // The editor is activated again, so the focus used by the keys pressed later lies in the
    // editor.
    e.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e.window));
    ClickButton(e.window, "Command4");
    QCOMPARE(map->content().legs.front().name, std::string("GITAS"));
    // TORNO was selected and moved down, so the map shows GITAS first and row 1 selected.
    QCOMPARE(map->content().selectedRow, 1);

    e.undoKey();
    QCOMPARE(map->content().legs.front().name, std::string("TORNO"));
    QCOMPARE(map->content().selectedRow, 0);

    // The procedure shown deleted, and the deletion undone: the map is empty, then shows it again.
    e.session.prompts.answerMessage(PromptAnswer::Ok);
    e.command("mnuSID", "mnuDelSID");
    // An empty title means the map shows no procedure.
    QVERIFY(map->content().title.isEmpty());
    e.undoKey();
    QCOMPARE(map->content().title, QString("SID: LHBP"));
    QCOMPARE(map->content().procedure, QString("BADOV1D @ 13R"));
    // The undone deletion brings back BADOV1D with its two legs.
    QCOMPARE(map->content().legs.size(), std::size_t(2));
    e.redoKey();
    QVERIFY(map->content().title.isEmpty());
}

void HistoryTest::theHistoryOutlivesTheEditorWindow() {
    HistoryEditor e;
    e.session.prompts.answerMessage(PromptAnswer::Ok);
    e.selectAirport("LHBP");
    e.command("mnuAirport", "mnuDelSelectedAirport");
    const QString deleted = e.procedureFiles();
    // The editor window is closed and destroyed, but the session keeps the history, so the
    // reopened window can still undo.
    e.window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EditorWindow* reopened = e.session.open();
    reopened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(reopened));
    auto* airports = Child<QListWidget>(reopened, "List1");
    // After the deletion, the reopened editor lists only EGLL and LFPG.
    QCOMPARE(Texts(airports), (QStringList{"EGLL", "LFPG"}));
    QTest::keyClick(reopened, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(e.procedureFiles() != deleted);
    QVERIFY(e.exists("sid/LHBP.txt") && e.exists("star/LHBP.txt"));
    // The undo brings LHBP back at row 1, between EGLL and LFPG, and selects it.
    QCOMPARE(SelectedRow(airports), 1);
    QCOMPARE(Texts(airports), (QStringList{"EGLL", "LHBP", "LFPG"}));
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
