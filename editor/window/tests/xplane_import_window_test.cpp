// The converter window's X-Plane import, driven through its real widgets: the folder chooser,
// which starts where the last folder was chosen, the airport codes, the enroute transitions box,
// the replace question asked once for the run, the progress bar, the report, and a folder that
// cannot be imported from.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "converter_session.h"
#include "xplane_world.h"

using namespace vantrel;
using vantrel::testing::ExpectedQqabSids;
using vantrel::testing::ExpectedQqabStars;
using vantrel::testing::kQqcdSids;

namespace {

const QString kTitle = "Import X-Plane";

// The converter open on a program folder of its own, and the made-up X-Plane folder beside it.
struct Session : vantrel::testing::ConverterSession {
    vantrel::testing::XPlaneWorld world;
    QString xplane = QString::fromStdString(world.xplane.string());

    Session() : ConverterSession({}) {}

    QStringList report() const {
        QStringList lines{text("Label6")};
        lines << items("List1");
        return lines;
    }
    // Clicks "Import X-Plane..." with the folder chosen and the codes typed.
    void import(const QString& folder, const QString& codes) {
        prompts.answerFolder(folder);
        prompts.answerInput(codes);
        QTest::mouseClick(child<QPushButton>("Command4"), Qt::LeftButton);
    }
    // Clicks "Import X-Plane..." and cancels the folder chooser.
    void cancelChooser() {
        prompts.answerFolder({});
        QTest::mouseClick(child<QPushButton>("Command4"), Qt::LeftButton);
    }
    std::string file(const char* relative) const {
        return vantrel::testing::ReadBytes(folder.path() / relative);
    }
    bool exists(const char* relative) const {
        return std::filesystem::exists(folder.path() / relative);
    }
};

}  // namespace

class XPlaneImportWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void importsTheChosenFolderShowingProgressAndReport();
    void importsTheTypedAirportsWithOrWithoutTransitions();
    void asksOnceWhetherToReplaceTheAirportsWithFiles();
    void aFolderWithoutCifpFilesIsNamedAndCancelImportsNothing();
};

void XPlaneImportWindowTest::importsTheChosenFolderShowingProgressAndReport() {
    Session session;
    auto* button = session.child<QPushButton>("Command4");
    QCOMPARE(button->text(), QString("Import X-Plane..."));
    auto* bar = session.child<QProgressBar>("ProgressBar1");
    QSignalSpy steps(bar, &QProgressBar::valueChanged);

    // The window keeps processing events during the run: the buttons are off, and closing is
    // refused.
    bool enabledDuringRun = true, closedDuringRun = true;
    QTimer::singleShot(0, session.window, [&] {
        enabledDuringRun = button->isEnabled() ||
                           session.child<QPushButton>("Command3")->isEnabled() ||
                           session.child<QPushButton>("Command2")->isEnabled();
        closedDuringRun = session.window->close();
    });
    session.import(session.xplane, "ALL");
    QVERIFY(!enabledDuringRun);
    QVERIFY(!closedDuringRun);
    QVERIFY(button->isEnabled());

    const auto& shown = session.prompts.shown();
    QCOMPARE(shown.size(), std::size_t{2});
    QVERIFY(shown[0].isFolder);
    QCOMPARE(shown[0].title, kTitle);
    QCOMPARE(shown[0].defaultText, QString::fromStdString(session.folder.path().string()));
    QVERIFY(shown[1].isInput);
    QCOMPARE(shown[1].title, kTitle);
    QCOMPARE(shown[1].text, QString("Airport codes to import, separated by blanks, or ALL for "
                                    "every airport with a CIFP file:"));
    QCOMPARE(shown[1].defaultText, QString("ALL"));

    QCOMPARE(session.report(), QStringList{"2 airports written with 14 procedures."});
    QCOMPARE(session.text("Label3"), QString("COMPLETED!"));
    QCOMPARE(session.text("Label4"), "Current folder: " + QDir::toNativeSeparators(session.xplane));
    QCOMPARE(session.text("Label5"), QString("Current Airport: QQCD"));
    QCOMPARE(session.file("sid/QQAB.txt"), ExpectedQqabSids(true));
    QCOMPARE(session.file("star/QQAB.txt"), ExpectedQqabStars(true));
    QCOMPARE(session.file("sid/QQCD.txt"), kQqcdSids);

    QList<int> values;
    for (const auto& step : steps) {
        values << step.at(0).toInt();
    }
    QVERIFY(values.contains(1000));  // the fix and navaid files read to their end
    QVERIFY(values.contains(500));   // one of the two airports written
    QCOMPARE(values.last(), 0);

    // The next chooser starts in the folder chosen.
    session.prompts.clearShown();
    session.cancelChooser();
    QCOMPARE(session.prompts.shown().size(), std::size_t{1});
    QCOMPARE(session.prompts.shown()[0].defaultText, session.xplane);
}

void XPlaneImportWindowTest::importsTheTypedAirportsWithOrWithoutTransitions() {
    Session session;
    auto* transitions = session.child<QCheckBox>("Check1");
    QTest::mouseClick(transitions, Qt::LeftButton);
    QVERIFY(!transitions->isChecked());
    session.import(session.xplane, " qqab ,QQZZ ");
    QCOMPARE(session.report(),
             (QStringList{"1 airport written with 6 procedures.", "No CIFP file: QQZZ"}));
    QCOMPARE(session.file("sid/QQAB.txt"), ExpectedQqabSids(false));
    QCOMPARE(session.file("star/QQAB.txt"), ExpectedQqabStars(false));
    QVERIFY(!session.exists("sid/QQCD.txt"));
}

void XPlaneImportWindowTest::asksOnceWhetherToReplaceTheAirportsWithFiles() {
    Session session;
    session.folder.write("sid/QQAB.txt", "P|OLD|09| |0|0|\r\n");
    session.folder.write("sid/QQCD.txt", "P|OLD|27| |0|0|\r\n");
    const QString question =
        "Airport QQAB already has procedure files, and other airports of X-Plane's data may have "
        "them too. Replace the files of every such airport?";

    session.prompts.answerMessage(PromptAnswer::No);
    session.import(session.xplane, "ALL");
    QCOMPARE(session.prompts.shown().size(), std::size_t{3});
    const ShownPrompt& asked = session.prompts.shown()[2];
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.title, kTitle);
    QCOMPARE(asked.buttons, PromptButtons::YesNo);
    QCOMPARE(session.report(),
             (QStringList{"0 airports written with 0 procedures.",
                          "2 airports skipped, as they have procedure files: QQAB, QQCD"}));
    QCOMPARE(session.file("sid/QQAB.txt"), std::string("P|OLD|09| |0|0|\r\n"));
    QVERIFY(!session.exists("star/QQAB.txt"));

    session.prompts.clearShown();
    session.prompts.answerMessage(PromptAnswer::Yes);
    session.import(session.xplane, "ALL");
    QCOMPARE(session.prompts.shown().size(), std::size_t{3});
    QCOMPARE(session.report(), QStringList{"2 airports written with 14 procedures."});
    QCOMPARE(session.file("sid/QQAB.txt"), ExpectedQqabSids(true));
    QCOMPARE(session.file("sid/QQCD.txt"), kQqcdSids);
}

void XPlaneImportWindowTest::aFolderWithoutCifpFilesIsNamedAndCancelImportsNothing() {
    Session session;
    // Cancel in the folder chooser, then in the airport codes' box.
    session.cancelChooser();
    session.import(session.xplane, {});
    QCOMPARE(session.prompts.shown().size(), std::size_t{3});
    QVERIFY(!session.exists("sid"));
    QCOMPARE(session.text("Label3"), QString("Progress:"));

    // The program folder chosen by mistake.
    const QString program = QString::fromStdString(session.folder.path().string());
    session.import(program, "ALL");
    QCOMPARE(session.report(),
             QStringList{QDir::toNativeSeparators(program) +
                         " holds no CIFP files (ICAO.dat): looked in Resources/default "
                         "data/CIFP/, Custom Data/CIFP/ and CIFP/."});
    QVERIFY(!session.exists("sid"));
}

QTEST_MAIN(XPlaneImportWindowTest)
#include "xplane_import_window_test.moc"
