// The converter window opened from the launcher, driven through its real widgets.
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "converter_session.h"
#include "editor_window.h"
#include "expected_message.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// One SID and one STAR of EDDF in the source format, with CR LF line ends and a closing [EOF]
// line. The SID starts at the runway point 7C and the STAR ends at the runway point 25R. The
// waypoint ANEKI at 50.148889 and 9.310278 is later expected as 50148889 and 9310278.
const char* const kEddf =
    "[Airport]\r\nK=EDDF\r\n"
    "[Sid001]\r\nN=ANEKI 1L\r\n01=R:7C:50.040556:8.586667:0:0\r\n"
    "02=W:ANEKI:50.148889:9.310278:7000:0\r\n\r\n"
    "[Star001]\r\nN=ROLIS 1B\r\n01=W:ROLIS:50.401944:7.700833:11000:0\r\n"
    "02=R:25R:50.037778:8.586944:0:0\r\n\r\n[EOF]\r\n";

using Session = ConverterSession;

}  // namespace

// Each test builds a Session from file names and their contents, then drives the converter window
// it opens through its widgets.
class ConverterWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnTheProgramFolderInPlaceOfTheLauncher();
    void convertsEveryFsnavigatorFileAndReportsTheSkippedOnes();
    void eachRunListsTheFolderAnewAndCompletes();
    void namesTheProcedureFileThatCannotBeWritten();
    void theEditorListsTheConvertedDemoAirports();
    void showsTheAirportOfEachFileAndNamesAStarWithoutRunwayPoint();
};

void ConverterWindowTest::opensOnTheProgramFolderInPlaceOfTheLauncher() {
    // The sid subfolder is created so that the File1 list can be seen to hold files only.
    Session session({{"notes.txt", ""}, {"EDDF.ssa", kEddf}, {"b.ssa", kEddf}});
    std::filesystem::create_directory(session.folder.path() / "sid");
    QVERIFY(session.window && session.window->isVisible());
    QVERIFY(!session.launcher->isVisible());
    QCOMPARE(session.window->objectName(), QString("frmConvert"));
    QCOMPARE(session.window->windowTitle(), QString("VANTREL"));
    QCOMPARE(session.window->font().family(), QString("Tahoma"));
    QCOMPARE(session.text("Label1"),
             QString("This tool convert the FSNavigator SIDs and STARs to vasFMC SID/STAR "
                     "format. "));
    QCOMPARE(session.text("Label2"), QString("WARNING! THE FSNAV SID/STAR FILES MUST BE COPIED "
                                             "THE SAME DIRECTORY WITH THIS TOOL!"));
    QCOMPARE(session.text("Label3"), QString("Progress:"));
    QCOMPARE(session.text("Label4"), QString("Current file:"));
    QCOMPARE(session.text("Label5"), QString("Current Airport:"));
    QCOMPARE(session.child<QPushButton>("Command2")->text(), QString("Convert"));
    // Files are listed in case-insensitive name order: "b.ssa" comes before "EDDF.ssa".
    QCOMPARE(session.items("File1"), (QStringList{"b.ssa", "EDDF.ssa", "notes.txt"}));

    // Closing the converter brings the launcher back.
    session.window->close();
    QVERIFY(session.launcher->isVisible());
}

void ConverterWindowTest::convertsEveryFsnavigatorFileAndReportsTheSkippedOnes() {
    // Cut to 60 characters, the file ends before its [EOF] line, which is the first reason for
    // skipping expected below.
    const std::string truncated = std::string(kEddf).substr(0, 60);
    Session session({{"A.ssa", truncated},
                     {"EDDF.ssa", kEddf},
                     {"notes.txt", "K=NOTE"},
                     {"ZUGY.ssa", "[Airport]\r\nK=ZUGY\r\n[EOF]\r\n"}});
    auto* button = session.child<QPushButton>("Command2");
    auto* bar = session.child<QProgressBar>("ProgressBar1");
    // The spy records every value the progress bar takes during the run.
    QSignalSpy steps(bar, &QProgressBar::valueChanged);

    // The window keeps processing events during the run: the button is off, and closing is refused.
    bool enabledDuringRun = true, closedDuringRun = true;
    // A zero-time timer fires only when events are processed. It runs during the conversion
    // because mouseClick returns only after the run is done, so it can see the disabled button and
    // the refused close.
    QTimer::singleShot(0, session.window, [&] {
        enabledDuringRun = button->isEnabled();
        closedDuringRun = session.window->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!enabledDuringRun);
    QVERIFY(!closedDuringRun);
    QVERIFY(session.window && session.window->isVisible());

    QVERIFY(button->isEnabled());
    QCOMPARE(session.text("Label3"), QString("COMPLETED!"));
    QCOMPARE(session.text("Label4"), QString("Current file: ZUGY.ssa"));
    QCOMPARE(session.text("Label5"), QString("Current Airport: ZUGY"));
    QCOMPARE(bar->maximum(), 4);
    QList<int> values;
    for (const auto& step : steps) {
        values << step.at(0).toInt();
    }
    // With four files the maximum is 4, and notes.txt counts as a step too. The bar goes 0, one
    // step per file, then back to 0 at the end.
    QCOMPARE(values, (QList<int>{0, 1, 2, 3, 4, 0}));
    // notes.txt is neither converted nor listed as skipped. Only the two .ssa files that failed
    // are reported.
    QCOMPARE(session.text("Label6"), QString("1 file converted, 2 files skipped:"));
    QCOMPARE(session.items("List1"), (QStringList{"A.ssa: the file ends before its [EOF] line",
                                                  "ZUGY.ssa: airport ZUGY is not converted"}));

    // A waypoint line holds the name and the coordinates times 1,000,000, then these fixed fields.
    // The header takes the runway from the runway point, with 7C written as 07C.
    const std::string tail = "| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n";
    QCOMPARE(testing::ReadBytes(session.folder.path() / "sid/EDDF.txt"),
             "P|ANEKI1L|07C| |0|0|\r\nS|ANEKI|50148889|9310278" + tail + "\r\n\r\n");
    QCOMPARE(testing::ReadBytes(session.folder.path() / "star/EDDF.txt"),
             "P|ROLIS1B|25R| |0|0|\r\nS|ROLIS|50401944|7700833" + tail + "\r\n\r\n");
    // The source file of a skipped airport is kept. No output is written for it or for the
    // non-.ssa file whose K line names NOTE.
    QVERIFY(std::filesystem::exists(session.folder.path() / "ZUGY.ssa"));
    QVERIFY(!std::filesystem::exists(session.folder.path() / "sid/ZUGY.txt"));
    QVERIFY(!std::filesystem::exists(session.folder.path() / "sid/NOTE.txt"));
}

void ConverterWindowTest::eachRunListsTheFolderAnewAndCompletes() {
    // With no .ssa file, the run still completes and creates both the sid and the star folders.
    Session session({{"Vantrel", ""}, {"notes.txt", ""}});
    QTest::mouseClick(session.child<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(session.text("Label3"), QString("COMPLETED!"));
    QCOMPARE(session.text("Label4"), QString("Current file:"));
    QCOMPARE(session.text("Label6"), QString("0 files converted."));
    QVERIFY(session.items("List1").isEmpty());
    QVERIFY(std::filesystem::is_directory(session.folder.path() / "sid"));
    QVERIFY(std::filesystem::is_directory(session.folder.path() / "star"));

    // A file copied in while the window is open is listed and converted by the next run.
    session.folder.write("EDDF.ssa", kEddf);
    QTest::mouseClick(session.child<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(session.items("File1"), (QStringList{"EDDF.ssa", "notes.txt", "Vantrel"}));
    QCOMPARE(session.text("Label6"), QString("1 file converted."));
    QVERIFY(std::filesystem::exists(session.folder.path() / "sid/EDDF.txt"));
}

void ConverterWindowTest::namesTheProcedureFileThatCannotBeWritten() {
    // A file inside sid/EDDF.txt makes that path a folder, so the procedure file cannot be written
    // there.
    Session session({{"EDDF.ssa", kEddf}, {"sid/EDDF.txt/inside", ""}});
    QTest::mouseClick(session.child<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(session.text("Label6"), QString("0 files converted, 1 file skipped:"));
    QCOMPARE(session.items("List1"),
             QStringList{ExpectedMessage("EDDF.ssa: sid/EDDF.txt cannot be written")});
    // The skipped conversion leaves the blocking folder and its content in place.
    QVERIFY(std::filesystem::exists(session.folder.path() / "sid/EDDF.txt/inside"));
}

void ConverterWindowTest::theEditorListsTheConvertedDemoAirports() {
    // The demo files are read from a folder whose path is fixed when the test is built.
    const std::filesystem::path demo = VANTREL_DEMO_FOLDER;
    Session session({{"EDDF.ssa", testing::ReadBytes(demo / "EDDF.ssa")},
                     {"LKPR.ssa", testing::ReadBytes(demo / "LKPR.ssa")}});
    QTest::mouseClick(session.child<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(session.text("Label6"), QString("2 files converted."));
    session.window->close();

    // The launcher's editor reads the converted files. LKPR shows 3 SIDs and 2 STARs, each row
    // reading like "RAPET2P @ 24".
    ClickButton(session.launcher.get(), "Command1");
    QWidget* editor = session.launcher->editor();
    QVERIFY(editor);
    auto* airports = editor->findChild<QListWidget*>("List1");
    auto* sids = editor->findChild<QListWidget*>("List2");
    auto* stars = editor->findChild<QListWidget*>("List3");
    QVERIFY(airports && sids && stars);
    QCOMPARE(airports->count(), 2);
    ClickRow(airports, 1);
    QCOMPARE(airports->currentItem()->text(), QString("LKPR"));
    QCOMPARE(sids->count(), 3);
    QCOMPARE(stars->count(), 2);
    QCOMPARE(stars->item(0)->text(), QString("RAPET2P @ 24"));
    delete editor;
}

// A converts, B names an airport that is not converted, C has only its [Airport] line, and D is
// EDDF renamed LOWW with a STAR that has no runway point.
void ConverterWindowTest::showsTheAirportOfEachFileAndNamesAStarWithoutRunwayPoint() {
    std::string noRunway = kEddf;
    // The six characters "K=EDDF" become "K=LOWW".
    noRunway.replace(noRunway.find("K=EDDF"), 6, "K=LOWW");
    // The STAR's last point "02=R" becomes the waypoint "02=W", so the STAR keeps no runway point.
    noRunway.replace(noRunway.find("02=R:25R"), 4, "02=W");
    Session session({{"A.ssa", kEddf},
                     {"B.ssa", "[Airport]\r\nK=ZUGY\r\n[EOF]\r\n"},
                     {"C.ssa", "[Airport]\r\n"},
                     {"D.ssa", noRunway}});
    // The labels as each file is done: after ZUGY the airport before it was still named.
    QStringList shown;
    // Step values above 0 come after each file is done, so the labels are captured once per file.
    // The 0 at the start and the reset at the end are skipped.
    connect(session.child<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged,
            session.window, [&](int step) {
                if (step > 0) {
                    shown << session.text("Label4") + " / " + session.text("Label5");
                }
            });
    QTest::mouseClick(session.child<QPushButton>("Command2"), Qt::LeftButton);
    // C has no K line, so the airport label is empty after it.
    QCOMPARE(shown, (QStringList{"Current file: A.ssa / Current Airport: EDDF",
                                 "Current file: B.ssa / Current Airport: ZUGY",
                                 "Current file: C.ssa / Current Airport:",
                                 "Current file: D.ssa / Current Airport: LOWW"}));
    // The look-ahead for the STAR's runway ran on to the end of the file.
    QCOMPARE(session.items("List1"), (QStringList{"B.ssa: airport ZUGY is not converted",
                                                  "C.ssa: the file ends before its [EOF] line",
                                                  "D.ssa: STAR ROLIS1B has no runway point"}));
    // D is skipped as a whole: no LOWW file is written, not even for its SID, which has a runway
    // point.
    QVERIFY(!std::filesystem::exists(session.folder.path() / "sid/LOWW.txt"));
    QVERIFY(!std::filesystem::exists(session.folder.path() / "star/LOWW.txt"));
}

QTEST_MAIN(ConverterWindowTest)
#include "converter_window_test.moc"
