// The launcher and the editor window's navigation, driven through the real widgets.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "editor_session.h"

using namespace vantrel;
using namespace vantrel::testing;

class NavigationTest : public QObject {
    Q_OBJECT
  private slots:
    void launcherOpensTheEditorWithTheCatalogue();
    void selectingProceduresShowsTheirLegs();
    void equalEntriesReachTheirOwnBlocks();
    void quickSearchSelectsTheFirstMatchingAirport();
    void popupMenusHoldTheirItemsInOrder();
    void rightClickWithoutSelectionOpensTheMenu();
    void closingShowsTheLauncherAndReopeningRebuildsTheList();
    void converterHidesTheLauncherWhileOpen();
};

// Each test builds its own Session, so the prompt log and the folder start fresh for every slot.
void NavigationTest::launcherOpensTheEditorWithTheCatalogue() {
    Session session;
    LauncherWindow& launcher = *session.launcher;
    QCOMPARE(launcher.windowTitle(), QString("VANTREL"));
    // Equal minimum and maximum sizes make the launcher a fixed-size window that cannot be
    // resized.
    QCOMPARE(launcher.minimumSize(), launcher.maximumSize());
    QCOMPARE(Child<QPushButton>(&launcher, "Command1")->text(),
             QString("Create Terminal Procedures for vasFMC"));
    QCOMPARE(Child<QPushButton>(&launcher, "Command2")->text(),
             QString("Convert FSNavigator SIDs/STARs to vasFMC"));

    // session.open() goes through the launcher, so the launcher is hidden while the editor is
    // shown.
    EditorWindow* editor = session.open();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(!launcher.isVisible());
    QCOMPARE(editor->windowTitle(), QString("VANTREL"));
    QCOMPARE(editor->size(), QSize(665, 453));
    // The airports come in this order, and none is selected until the user picks one (SelectedRow
    // gives -1 for no selection).
    QCOMPARE(Texts(Child<QListWidget>(editor, "List1")), (QStringList{"EGLL", "LHBP", "LFPG"}));
    QCOMPARE(SelectedRow(Child<QListWidget>(editor, "List1")), -1);
    QCOMPARE(Child<QListWidget>(editor, "List2")->count(), 0);
    QCOMPARE(Child<QListWidget>(editor, "List3")->count(), 0);
    QCOMPARE(Child<QTreeWidget>(editor, "ListView1")->topLevelItemCount(), 0);
    QCOMPARE(Child<QLabel>(editor, "Label7")->text(), QString());
    QCOMPARE(Child<QGroupBox>(editor, "Frame2")->title(), QString("WAYPOINT FINDER"));
    QVERIFY(!editor->findChild<QWidget*>("frmLoad"));

    // Opening the editor shows exactly one prompt, the warning. Its text, title, buttons and icon
    // are compared exactly as the window sets them.
    QCOMPARE(session.prompts.shown().size(), size_t(1));
    const ShownPrompt& warning = session.prompts.shown()[0];
    QCOMPARE(warning.text,
             QString("All changes IMMIDIATELY take effect and they are ONLY undo by manual edit!"));
    QCOMPARE(warning.title, QString("ATTENTION!"));
    QCOMPARE(warning.buttons, PromptButtons::Ok);
    QCOMPARE(warning.icon, PromptIcon::Exclamation);
}

void NavigationTest::selectingProceduresShowsTheirLegs() {
    Editor editor;
    auto* label = Child<QLabel>(editor.window, "Label7");
    // The header text is compared as the window sets it, spelling included.
    QCOMPARE(editor.legs->headerItem()->text(2), QString("Longtitude"));

    ClickRow(editor.airports, 1);
    // LHBP lists two SIDs with equal text. The second one is used in
    // equalEntriesReachTheirOwnBlocks.
    QCOMPARE(Texts(editor.sids), (QStringList{"BADOV1D @ 13R", "BADOV1D @ 13R"}));
    QCOMPARE(Texts(editor.stars), (QStringList{"ABETI1N @ 31L"}));

    ClickRow(editor.sids, 0);
    QCOMPARE(label->text(), QString("SID: LHBP"));
    QCOMPARE(Legs(editor.legs), (QList<QStringList>{{"BADOV", "47100000", "19500000"}}));

    ClickRow(editor.stars, 0);
    // The SID and STAR lists exclude each other: a click in one clears the selection in the other,
    // and the label follows the list clicked.
    QCOMPARE(SelectedRow(editor.sids), -1);
    QCOMPARE(SelectedRow(editor.stars), 0);
    QCOMPARE(label->text(), QString("STAR: LHBP"));
    QCOMPARE(Legs(editor.legs), (QList<QStringList>{{"ABETI", "47900000", "18900000"}}));

    // Back to the SID it was: the STAR list loses its selection in turn.
    ClickRow(editor.sids, 0);
    QCOMPARE(SelectedRow(editor.stars), -1);
    QCOMPARE(label->text(), QString("SID: LHBP"));

    // Another airport: new procedure lists, nothing selected, the editor.legs shown stay.
    ClickRow(editor.airports, 0);
    // Changing airport refills both procedure lists with nothing selected, but the label and the
    // legs still show the LHBP SID chosen before.
    QCOMPARE(Texts(editor.sids), (QStringList{"CPT3F @ 27L"}));
    QCOMPARE(editor.stars->count(), 0);
    QCOMPARE(SelectedRow(editor.sids), -1);
    QCOMPARE(label->text(), QString("SID: LHBP"));
    QCOMPARE(Legs(editor.legs), (QList<QStringList>{{"BADOV", "47100000", "19500000"}}));
}

// Both LHBP SID rows read "BADOV1D @ 13R", yet row 1 shows TORNO and GITAS rather than row 0's
// BADOV. So the legs are found by the row's position, not by matching its text.
void NavigationTest::equalEntriesReachTheirOwnBlocks() {
    Editor editor;
    ClickRow(editor.airports, 1);
    ClickRow(editor.sids, 1);
    QCOMPARE(Legs(editor.legs), (QList<QStringList>{{"TORNO", "47539776", "18292444"},
                                                    {"GITAS", "47200000", "19700000"}}));
}

void NavigationTest::quickSearchSelectsTheFirstMatchingAirport() {
    Session session;
    // Files whose names differ only in case are one airport's, listed once in upper case.
    session.folder.write("sid/egll.txt", "\r\n");
    std::filesystem::remove(session.folder.path() / "star/LFPG.txt");
    // LFPG's STAR file now exists only under a lower-case name, yet the airport is listed in upper
    // case and its STAR is read (checked after the search below).
    session.folder.write("star/lfpg.txt", "P|LORNI2W|27R| |0|0|\r\n");
    const QStringList codes{"EGLL", "LHBP", "LFPG"};
    EditorWindow* editor = session.open();
    auto* airports = Child<QListWidget>(editor, "List1");
    auto* search = Child<QLineEdit>(editor, "Text2");
    QCOMPARE(Texts(airports), codes);

    // "pg" is found inside LFPG, so the search matches any part of the code, not only its start.
    QTest::keyClicks(search, "pg");
    QCOMPARE(SelectedRow(airports), codes.indexOf("LFPG"));
    QCOMPARE(Texts(Child<QListWidget>(editor, "List3")), (QStringList{"LORNI2W @ 27R"}));

    // Typing over the whole text, as after Ctrl+A.
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(search, "hb");
    QCOMPARE(SelectedRow(airports), codes.indexOf("LHBP"));
    QCOMPARE(Child<QListWidget>(editor, "List2")->count(), 2);

    // Nothing contains XYZ: the selection stays.
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(search, "xyz");
    QCOMPARE(SelectedRow(airports), codes.indexOf("LHBP"));

    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    // An emptied search box selects the first row, index 0.
    QTest::keyClick(search, Qt::Key_Backspace);
    QCOMPARE(SelectedRow(airports), 0);

    // The typed text is searched in upper case, as the codes are listed.
    QTest::keyClicks(search, "lfpg");
    QCOMPARE(SelectedRow(airports), codes.indexOf("LFPG"));
}

void NavigationTest::popupMenusHoldTheirItemsInOrder() {
    Session session;
    EditorWindow* editor = session.open();
    // Each entry gives a menu's object name, its title and its own actions in order, without the
    // Undo and Redo that every menu starts with.
    const struct {
        const char* menu;
        const char* title;
        QList<QPair<QString, QString>> items;
    } menus[] = {
        {"mnuAirport",
         "MenuAirport",
         {{"mnuNewAirport", "Add NEW Airport"},
          {"mnuDelSelectedAirport", "Delete Selected"},
          {"mnuApFix", "Fix Selected"}}},
        {"mnuSID",
         "MenuSID",
         {{"mnuEditSID", "Edit Selected"},
          {"mnuNewSID", "Add New SID"},
          {"mnuDelSID", "Delete Selected"}}},
        {"mnuSTAR",
         "MenuSTAR",
         {{"mnuEditSTAR", "Edit Selected"},
          {"mnuNewSTAR", "Add New STAR"},
          {"mnuDelSTAR", "Delete Selected"}}},
        {"mnuLEG",
         "MenuLEG",
         {{"mnuEditLeg", "Edit Selected"},
          {"mnuNewFIX", "Add New FIX"},
          {"mnuDelLEG", "Delete Selected"},
          {"mnuPBDWP", "Place/Bearing/Distance WP from here"},
          {"mnuShowMap", "Show Map"}}},
        {"mnuFinder", "MenuFinder", {{"mnuPBD", "Place/Bearing/Distance WP from here"}}},
    };
    for (const auto& expected : menus) {
        auto* menu = Child<QMenu>(editor, expected.menu);
        QCOMPARE(menu->title(), QString(expected.title));
        // Undo and redo come first, disabled while there is nothing to undo or redo.
        QList<QPair<QString, QString>> items;
        // The actions are collected in menu order, so the comparison also checks their sequence
        // and not only that they are present.
        for (QAction* action : menu->actions()) {
            items.append({action->objectName(), action->text()});
        }
        QCOMPARE(items, (QList<QPair<QString, QString>>{{"mnuUndo", "Undo"}, {"mnuRedo", "Redo"}} +
                         expected.items));
        // Actions 0 and 1 are Undo and Redo. A freshly opened session has nothing to undo or redo,
        // so both must be disabled.
        QVERIFY(!menu->actions()[0]->isEnabled() && !menu->actions()[1]->isEnabled());
    }
}

void NavigationTest::rightClickWithoutSelectionOpensTheMenu() {
    Session session;
    EditorWindow* editor = session.open();
    const struct {
        const char* list;
        const char* menu;
    } pairs[] = {{"List1", "mnuAirport"},
                 {"List2", "mnuSID"},
                 {"List3", "mnuSTAR"},
                 {"ListView1", "mnuLEG"},
                 {"List4", "mnuFinder"}};
    // Each view is paired with the popup menu it opens. List4 belongs to the waypoint finder and
    // opens mnuFinder.
    for (const auto& pair : pairs) {
        auto* view = Child<QAbstractItemView>(editor, pair.list);
        auto* menu = Child<QMenu>(editor, pair.menu);
        // On List1 the point is on its first row, which stays unselected.
        RightClick(view, QPoint(10, 10));
        // QVERIFY2 reports the menu's object name if that menu failed to show.
        QVERIFY2(menu->isVisible(), pair.menu);
        QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
        // The menu is closed so that the next pair starts with no popup open.
        menu->close();
    }
}

void NavigationTest::closingShowsTheLauncherAndReopeningRebuildsTheList() {
    Session session;
    EditorWindow* editor = session.open();
    editor->close();
    // Deferred deletions are run first, so a window freed with deleteLater on close is gone before
    // launcher->editor() is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!session.launcher->editor());
    QVERIFY(session.launcher->isVisible());

    // A new file written after the close appears on reopening, so the airport list is built again
    // from the folder on each open.
    session.folder.write("star/KJFK.txt", "\r\n");
    editor = session.open();
    QCOMPARE(Texts(Child<QListWidget>(editor, "List1")),
             (QStringList{"EGLL", "LHBP", "KJFK", "LFPG"}));
    // The prompt log now holds two entries: the warning is shown again on every open.
    QCOMPARE(session.prompts.shown().size(), size_t(2));
}

void NavigationTest::converterHidesTheLauncherWhileOpen() {
    Session session;
    // Command2 opens the converter in place of the editor. Closing the converter brings the
    // launcher back, just as closing the editor does.
    ClickButton(session.launcher.get(), "Command2");
    QVERIFY(!session.launcher->isVisible());
    QWidget* window = session.launcher->converter();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QString("VANTREL"));
    window->close();
    QVERIFY(session.launcher->isVisible());
}

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
