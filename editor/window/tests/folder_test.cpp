// The folder Vantrel works on: chosen at the start (--folder, the one remembered, the program
// folder) and in the launcher with its button, which refuses a folder that cannot be worked on.
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest>

#include "editor_session.h"
#include "folder_choice.h"
#include "text_codec.h"

using namespace vantrel;
using namespace vantrel::testing;

// Qt Test runs each private slot below as one test function, in the order declared; QTEST_MAIN at
// the end of the file builds the application and runs them.
class FolderTest : public QObject {
    Q_OBJECT
  private slots:
    void theStartFolderIsGivenRememberedOrTheProgramFolder();
    void theLauncherShowsTheFolderAndChoosesAnother();
};

// The table fixes the order of preference: a given folder wins over a remembered one, and the
// program folder is used only when neither is given nor usable. A given folder that is missing or
// is a file is kept as the folder but refused. A remembered one that is missing falls back to the
// program folder with a message and is not refused.
void FolderTest::theStartFolderIsGivenRememberedOrTheProgramFolder() {
    const TempFolder program, navdata;
    const auto file = navdata.write("airports.txt", "X|\r\n");
    const QString navdataText = FromPath(navdata.path());
    const QString missing = FromPath(navdata.path() / "missing");
    const QString native = QDir::toNativeSeparators(missing);
    // given is optional, so std::nullopt stands for no --folder at all, while an empty remembered
    // string stands for nothing remembered.
    const struct {
        const char* what;
        std::optional<QString> given;
        QString remembered;
        std::filesystem::path folder;
        QString message;
        bool refused;
    } cases[] = {
        {"neither", std::nullopt, "", program.path(), "", false},
        {"given", navdataText, FromPath(program.path()), navdata.path(), "", false},
        {"remembered", std::nullopt, navdataText, navdata.path(), "", false},
        {"given, missing", missing, navdataText, navdata.path() / "missing",
         "Vantrel cannot work on the folder " + native + ": it does not exist.", true},
        {"given, a file", FromPath(file), "", file,
         "Vantrel cannot work on the folder " + QDir::toNativeSeparators(FromPath(file)) +
             ": it is not a folder.",
         true},
        {"remembered, missing", std::nullopt, missing, program.path(),
         "Vantrel cannot work on the folder " + native +
             ": it does not exist.\r\nIt was chosen in the launcher before; Vantrel works on its "
             "program folder " +
             QDir::toNativeSeparators(FromPath(program.path())) + " instead.",
         false},
    };
    for (const auto& c : cases) {
        // Each case runs alone against the same two temporary folders, so the cases do not depend
        // on one another.
        const StartFolder start = ChooseStartFolder(c.given, c.remembered, program.path());
        // QVERIFY2 names the failing case by its what text, since paths compare without a readable
        // message.
        QVERIFY2(start.folder == c.folder, c.what);
        QCOMPARE(start.message, c.message);
        QCOMPARE(start.refused, c.refused);
    }
    // A folder given relative to the working folder is worked on as an absolute one.
    const QString current = QDir::currentPath();
    // The working folder is process-wide; it is restored before any check, so a failing check,
    // which returns from the test, cannot leave it pointing into a temporary folder.
    QDir::setCurrent(FromPath(navdata.path()));
    const StartFolder relative = ChooseStartFolder(QString("."), "", program.path());
    QDir::setCurrent(current);
    QVERIFY(relative.folder.is_absolute());
    // equivalent compares what the two paths lead to on disk, so "." resolved to an absolute path
    // passes even if it is spelled differently from navdata.path().
    QVERIFY(std::filesystem::equivalent(relative.folder, navdata.path()));
}

void FolderTest::theLauncherShowsTheFolderAndChoosesAnother() {
    const TempFolder navdata;
    // The navdata folder gets one SID file, so after the switch the editor's airport list holds
    // only EDDM, as checked further down.
    navdata.write("sid/eddm.txt", "P|ANKER2N|26R| |0|0|\r\n" + Leg("NIRMU", "1", "2"));
    Session session;
    std::vector<std::filesystem::path> remembered;
    // Each folder passed to rememberFolder is recorded, so the test can check that only an
    // accepted choice is remembered, and only once.
    session.context.rememberFolder = [&](const std::filesystem::path& folder) {
        remembered.push_back(folder);
    };
    auto* folder = Child<QLabel>(session.launcher.get(), "Label1");
    const QString programFolder = QDir::toNativeSeparators(FromPath(session.folder.path()));
    QCOMPARE(folder->toolTip(), programFolder);
    QVERIFY(folder->text().startsWith("Folder: "));
    QVERIFY(folder->isVisible());

    // Cancel, a folder that does not exist and a file change nothing.
    auto& prompts = session.prompts;
    const QString missing = FromPath(navdata.path() / "missing");
    // The three answers are queued first and taken in order by the three clicks below: cancel, a
    // missing folder, then a file.
    prompts.answerFolder("");
    prompts.answerFolder(missing);
    prompts.answerFolder(FromPath(navdata.path() / "sid/eddm.txt"));
    for (int i = 0; i < 3; ++i) {
        ClickButton(session.launcher.get(), "Command3");
    }
    // Five prompts: each of the three clicks shows the chooser (0, 1, 3), and the missing folder
    // and the file each add a refusal (2, 4); the cancel adds none.
    QCOMPARE(prompts.shown().size(), size_t(5));
    QVERIFY(prompts.shown()[0].isFolder);
    QCOMPARE(prompts.shown()[0].title, QString("Choose the folder to work on"));
    // The chooser opens on the folder currently worked on.
    QCOMPARE(prompts.shown()[0].defaultText, FromPath(session.folder.path()));
    QCOMPARE(prompts.shown()[2].text, "Vantrel cannot work on the folder " +
                                          QDir::toNativeSeparators(missing) +
                                          ": it does not exist.");
    QCOMPARE(prompts.shown()[2].title, QString("Choose Folder"));
    QCOMPARE(prompts.shown()[2].icon, PromptIcon::Exclamation);
    QVERIFY(prompts.shown()[4].text.endsWith(": it is not a folder."));
    QCOMPARE(folder->toolTip(), programFolder);
    QVERIFY(remembered.empty());

    // A change made in the program folder, with the editor closed afterwards.
    EditorWindow* first = session.open();
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first));
    auto* airports = Child<QListWidget>(first, "List1");
    ClickRow(airports, Texts(airports).indexOf("LHBP"));
    ClickRow(Child<QListWidget>(first, "List3"), 0);
    auto* legs = Child<QTreeWidget>(first, "ListView1");
    ClickRow(legs, 0);
    // The Ok is queued before the Delete key, so the confirmation the deletion asks for is
    // answered.
    prompts.answerMessage(PromptAnswer::Ok);
    QTest::keyClick(legs, Qt::Key_Delete);
    const std::string deleted = ReadBytes(session.folder.path() / "star/LHBP.txt");
    QVERIFY(deleted.find("ABETI|") == std::string::npos);
    first->close();
    // Delivers posted DeferredDelete events now, so anything scheduled with deleteLater by the
    // close is destroyed before the folder changes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A navdata folder: shown, remembered, and the editor works on it. Undo does not reach back
    // into the folder worked on before.
    prompts.answerFolder(FromPath(navdata.path()));
    ClickButton(session.launcher.get(), "Command3");
    QCOMPARE(folder->toolTip(), QDir::toNativeSeparators(FromPath(navdata.path())));
    QCOMPARE(remembered, std::vector<std::filesystem::path>{navdata.path()});
    EditorWindow* editor = session.open();
    QCOMPARE(Texts(Child<QListWidget>(editor, "List1")), QStringList{"EDDM"});
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // Ctrl+Z here must leave both folders as they were: the deletion made in the program folder
    // stays, and the navdata file keeps its bytes.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ReadBytes(session.folder.path() / "star/LHBP.txt"), deleted);
    QCOMPARE(ReadBytes(navdata.path() / "sid/eddm.txt"),
             "P|ANKER2N|26R| |0|0|\r\n" + Leg("NIRMU", "1", "2"));
}

QTEST_MAIN(FolderTest)
#include "folder_test.moc"
