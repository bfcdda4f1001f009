// The editor on procedure files as vasFMC and xVasFMC read them, through the real widgets with the
// files compared byte for byte: the leg commands keep every field of the legs that stay, a
// navdata folder whose files are named in lower case is worked in under those names, and what
// airports.txt holds of an airport's runways is said beside the lists and asked before a runway
// is written.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>

#include "dialog_fill.h"
#include "editor_session.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A STAR whose legs carry waypoint names, leg types, restrictions and fly-over flags, as other
// programs write them; NIRMU's leg lacks fields 6 to 18.
const std::string kRokilHeader = "P|ROKIL1A|26R|ALL|1|4|\r\n";
const std::string kRokil = "S|ROKIL|48630000|10620000|ROKIL|IF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n";
const std::string kAgb = "S|AGB|48423333|10932500|AUGSBURG|TF|L|0|0|0|0|220|1|7000|0|1|0|0|0\r\n";
const std::string kWld = "S|WLD|48578056|11129722|WALDA|CF|R|083|0|0|12|0|2|5000|9000|1|0|0|0\r\n";
const std::string kNirmu = "S|NIRMU|48380000|11200000|NIRMU|DF\r\n";
const std::string kNirmuWritten =
    "S|NIRMU|48380000|11200000|NIRMU|DF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n";

void WithRokil(const TempFolder& folder) {
    folder.write("star/EDDM.txt", kRokilHeader + kRokil + kAgb + kWld + kNirmu + "\r\n\r\n");
}

// xVasFMC's navdata folder on Linux: every procedure file named in lower case.
void LowerCaseFolder(const TempFolder& folder) {
    for (const char* kind : {"sid", "star"}) {
        std::filesystem::remove_all(folder.path() / kind);
    }
    folder.write("sid/eddm.txt",
                 "P|ANKER2N|26R| |0|0|\r\n" + Leg("NIRMU", "48380000", "11200000") + "\r\n\r\n");
    folder.write("star/loww.txt", "P|BALAD2N|29| |0|0|\r\n" + Leg("BALAD", "1", "2") + "\r\n\r\n");
}

// The names in the folder, as the file system holds them.
QStringList Names(const Editor& editor, const char* kind) {
    QStringList names;
    for (const auto& entry :
         std::filesystem::directory_iterator(editor.session.folder.path() / kind)) {
        names << QString::fromStdString(entry.path().filename().string());
    }
    names.sort();
    return names;
}

bool TellsCaseApart(const TempFolder& folder) {
    const TempFolder probe(folder.path());
    probe.write("Aa", "");
    return !std::filesystem::exists(probe.path() / "aA");
}

// Airports of the session's folder with their runways, made up for the tests.
const std::string kAirportsTxt =
    "X|Made-up airports|2401|01JAN24|28JAN24|\r\n"
    "A|EGLL|HEATHROW|51477500|-0461389|83\r\n"
    "R|09L|90|3900|1|110.30|90|51477500|-0485000|79|3|50\r\n"
    "R|09R|90|3660|1|109.50|90|51464900|-0482200|75|3|50\r\n"
    "R|27L|270|3660|1|109.70|270|51464800|-0434000|77|3|50\r\n"
    "R|27R|270|3900|1|110.30|270|51477600|-0433300|78|3|50\r\n"
    "A|LHBP|FERIHEGY|47436933|19255592|495\r\n"
    "R|13L|130|3010|1|109.10|130|47450000|19220000|440|3|50\r\n"
    "R|13R|130|3707|1|110.70|130|47440000|19230000|440|3|50\r\n"
    "R|31L|310|3707|1|109.50|310|47420000|19280000|440|3|50\r\n"
    "R|31R|310|3010|1|110.10|310|47430000|19270000|440|3|50\r\n";

void WithAirportsTxt(const TempFolder& folder) {
    folder.write("airports.txt", kAirportsTxt);
}

}  // namespace

class NavdataTest : public QObject {
    Q_OBJECT
  private slots:
    void legCommandsKeepEveryFieldOfTheLegsThatStay();
    void renamingAProcedureKeepsItsHeaderFields();
    void aLowerCaseFolderIsWorkedInUnderItsOwnNames();
    void ofTwoFilesOfOneKindTheLowerCaseOneIsWritten();
    void theWarningLineSaysWhatVasfmcDropsOrNeverOffers();
    void theProcedureDialogAsksBeforeARunwayVasfmcDoesNotOffer();
};

void NavdataTest::legCommandsKeepEveryFieldOfTheLegsThatStay() {
    Editor editor(WithRokil);
    editor.selectAirport("EDDM");
    ClickRow(editor.stars, 0);
    QCOMPARE(Legs(editor.legs), (QList<QStringList>{{"ROKIL", "48630000", "10620000"},
                                                    {"AGB", "48423333", "10932500"},
                                                    {"WLD", "48578056", "11129722"},
                                                    {"NIRMU", "48380000", "11200000"}}));

    // WLD up with its own fields; the leg that lacked fields gets them, at a new leg's values.
    editor.selectLeg(2);
    QTest::mouseClick(Child<QPushButton>(editor.window, "Command3"), Qt::LeftButton);
    QCOMPARE(editor.file("star/EDDM.txt"),
             kRokilHeader + kRokil + kWld + kAgb + kNirmuWritten + "\r\n\r\n");

    // An edited leg keeps its fields: AUGSBURG, its altitude restriction and fly-over flag.
    editor.selectLeg(2);
    editor.command("mnuLEG", "mnuEditLeg");
    Fill(OpenWindow<FixDialog>("frmFIX"), {"AGB", "48400000", "10900000"});
    const std::string agbEdited =
        "S|AGB|48400000|10900000|AUGSBURG|TF|L|0|0|0|0|220|1|7000|0|1|0|0|0\r\n";
    QCOMPARE(editor.file("star/EDDM.txt"),
             kRokilHeader + kRokil + kWld + agbEdited + kNirmuWritten + "\r\n\r\n");

    // Deleting one leg leaves the others' fields; a new fix gets a new leg's.
    editor.selectLeg(0);
    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuLEG", "mnuDelLEG");
    editor.command("mnuLEG", "mnuNewFIX");
    Fill(OpenWindow<FixDialog>("frmFIX"), {"MIQ", "48570389", "11597389"});
    QCOMPARE(editor.file("star/EDDM.txt"), kRokilHeader + kWld + agbEdited + kNirmuWritten +
                                               Leg("MIQ", "48570389", "11597389") + "\r\n\r\n");

    // Down and up again: the file as it was.
    const std::string before = editor.file("star/EDDM.txt");
    editor.selectLeg(0);
    QTest::mouseClick(Child<QPushButton>(editor.window, "Command4"), Qt::LeftButton);
    QVERIFY(editor.file("star/EDDM.txt") != before);
    QTest::mouseClick(Child<QPushButton>(editor.window, "Command3"), Qt::LeftButton);
    QCOMPARE(editor.file("star/EDDM.txt"), before);
}

void NavdataTest::renamingAProcedureKeepsItsHeaderFields() {
    Editor editor(WithRokil);
    editor.selectAirport("EDDM");
    ClickRow(editor.stars, 0);
    editor.command("mnuSTAR", "mnuEditSTAR");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"ROKIL1B", "26L"});
    QCOMPARE(editor.file("star/EDDM.txt"),
             "P|ROKIL1B|26L|ALL|1|4|\r\n" + kRokil + kAgb + kWld + kNirmu + "\r\n\r\n");
    QCOMPARE(Texts(editor.stars), QStringList{"ROKIL1B @ 26L"});
}

void NavdataTest::aLowerCaseFolderIsWorkedInUnderItsOwnNames() {
    Editor editor(LowerCaseFolder);
    QCOMPARE(Texts(editor.airports), (QStringList{"EDDM", "LOWW"}));
    editor.selectAirport("EDDM");
    QCOMPARE(Texts(editor.sids), QStringList{"ANKER2N @ 26R"});

    // A leg and a renamed procedure go into sid/eddm.txt.
    ClickRow(editor.sids, 0);
    editor.command("mnuLEG", "mnuNewFIX");
    Fill(OpenWindow<FixDialog>("frmFIX"), {"RDG", "49040389", "12525278"});
    editor.command("mnuSID", "mnuEditSID");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"ANKER3N", "26R"});
    QCOMPARE(editor.file("sid/eddm.txt"), "P|ANKER3N|26R| |0|0|\r\n" +
                                              Leg("NIRMU", "48380000", "11200000") +
                                              Leg("RDG", "49040389", "12525278") + "\r\n\r\n");
    QCOMPARE(Legs(editor.legs).size(), 2);

    // The airport's first STAR goes into a file named as the folder names its files.
    editor.command("mnuSTAR", "mnuNewSTAR");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"ROKIL1A", "26R"});
    QCOMPARE(editor.file("star/eddm.txt"), std::string("\r\nP|ROKIL1A|26R| |0|0|\r\n"));

    // So does a new airport's.
    editor.session.prompts.answerInput("lkpr");
    editor.command("mnuAirport", "mnuNewAirport");
    editor.command("mnuSID", "mnuNewSID");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"VLM2A", "24"});
    QCOMPARE(Names(editor, "sid"), (QStringList{"eddm.txt", "lkpr.txt"}));
    QCOMPARE(Names(editor, "star"), (QStringList{"eddm.txt", "loww.txt"}));

    // Fix Selected finds the files under their names.
    editor.selectAirport("EDDM");
    editor.session.prompts.answerMessage(PromptAnswer::Yes);
    editor.command("mnuAirport", "mnuApFix");
    QCOMPARE(editor.lastPrompt().text,
             QString("Fixing report:\r\n\r\nThere are SIDs for this airport but the file is "
                     "correct.\r\nThere are STARs for this airport but the file is correct."));

    // Deleting the airport deletes both.
    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuAirport", "mnuDelSelectedAirport");
    QCOMPARE(Names(editor, "sid"), QStringList{"lkpr.txt"});
    QCOMPARE(Names(editor, "star"), QStringList{"loww.txt"});
}

void NavdataTest::ofTwoFilesOfOneKindTheLowerCaseOneIsWritten() {
    const std::string upper = "P|OLD1A|26R| |0|0|\r\n" + Leg("OLD", "1", "2") + "\r\n\r\n";
    Editor editor([&](const TempFolder& folder) {
        folder.write("sid/EDDM.txt", upper);
        folder.write("sid/eddm.txt", "P|NEW1A|26R| |0|0|\r\n" + Leg("NEW", "3", "4"));
    });
    if (!TellsCaseApart(editor.session.folder)) {
        QSKIP("the file system does not tell letter case apart");
    }
    QCOMPARE(Texts(editor.airports).count("EDDM"), 1);
    editor.selectAirport("EDDM");
    QCOMPARE(Texts(editor.sids), QStringList{"NEW1A @ 26R"});
    QCOMPARE(Child<QLabel>(editor.window, "Label12")->text(),
             QString("sid/EDDM.txt and sid/eddm.txt are one airport's file in different letter "
                     "case; vasFMC reads sid/eddm.txt, the lower-case one, and the editor writes "
                     "into it."));
    ClickRow(editor.sids, 0);
    editor.command("mnuLEG", "mnuNewFIX");
    Fill(OpenWindow<FixDialog>("frmFIX"), {"RDG", "5", "6"});
    QCOMPARE(editor.file("sid/eddm.txt"),
             "P|NEW1A|26R| |0|0|\r\n" + Leg("NEW", "3", "4") + Leg("RDG", "5", "6") + "\r\n\r\n");
    QCOMPARE(editor.file("sid/EDDM.txt"), upper);

    // Deleting the airport deletes both, so that it does not come back with the other one.
    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuAirport", "mnuDelSelectedAirport");
    QCOMPARE(Names(editor, "sid"), (QStringList{"EGLL.txt", "LHBP.txt"}));
    QCOMPARE(Child<QLabel>(editor.window, "Label12")->text(), QString());
}

void NavdataTest::theWarningLineSaysWhatVasfmcDropsOrNeverOffers() {
    Editor editor(WithAirportsTxt);
    auto* note = Child<QLabel>(editor.window, "Label12");
    // LFPG is not in airports.txt, and its STAR has no legs.
    editor.selectAirport("LFPG");
    QCOMPARE(note->text(),
             QString("LFPG is not in airports.txt: vasFMC offers none of its procedures.\n"
                     "vasFMC drops a procedure without legs: STAR LORNI2W @ 27R."));
    QCOMPARE(note->toolTip(), note->text());
    editor.selectAirport("LHBP");
    QCOMPARE(note->text(), QString());

    // The note follows the changes: a procedure from runway 27 of EGLL, which has 27L and 27R,
    // and without legs; then its runway mended; then a leg added.
    editor.selectAirport("EGLL");
    QCOMPARE(note->text(), QString());
    editor.session.prompts.answerMessage(PromptAnswer::Yes);
    editor.command("mnuSID", "mnuNewSID");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"DVR1F", "27"});
    QCOMPARE(note->text(),
             QString("vasFMC drops a procedure without legs: SID DVR1F @ 27.\nvasFMC offers SID "
                     "DVR1F @ 27 for no runway: EGLL has 09L, 09R, 27L, 27R."));
    ClickRow(editor.sids, 1);
    editor.command("mnuSID", "mnuEditSID");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"DVR1F", "27L"});
    QCOMPARE(note->text(), QString("vasFMC drops a procedure without legs: SID DVR1F @ 27L."));
    ClickRow(editor.sids, 1);
    editor.command("mnuLEG", "mnuNewFIX");
    Fill(OpenWindow<FixDialog>("frmFIX"), {"DVR", "51162500", "1359722"});
    QCOMPARE(note->text(), QString());

    // Without airports.txt runways go unremarked; the file is read again when an airport is
    // selected.
    std::filesystem::remove(editor.session.folder.path() / "airports.txt");
    editor.selectAirport("LFPG");
    QCOMPARE(note->text(), QString("vasFMC drops a procedure without legs: STAR LORNI2W @ 27R."));
}

void NavdataTest::theProcedureDialogAsksBeforeARunwayVasfmcDoesNotOffer() {
    Editor editor(WithAirportsTxt);
    editor.selectAirport("LHBP");
    const std::string before = editor.file("star/LHBP.txt");
    editor.command("mnuSTAR", "mnuNewSTAR");
    auto* dialog = OpenWindow<ProcedureDialog>("frmProcModify");

    // No: nothing is written, and the dialog stays with what was typed.
    Fill(dialog, {"PUSTA1N", "31"});
    QCOMPARE(editor.lastPrompt().text, QString("vasFMC offers PUSTA1N @ 31 for no runway: LHBP "
                                               "has 13L, 13R, 31L, 31R. Keep it?"));
    QCOMPARE(editor.lastPrompt().title, QString("Add NEW STAR"));
    QCOMPARE(editor.lastPrompt().buttons, PromptButtons::YesNo);
    QCOMPARE(editor.lastPrompt().icon, PromptIcon::Exclamation);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Text2->text(), QString("31"));
    QCOMPARE(editor.file("star/LHBP.txt"), before);

    // A runway of the airport, or ALL, is written without a question.
    editor.session.prompts.clearShown();
    Fill(dialog, {"PUSTA1N", "31l"});
    QVERIFY(editor.session.prompts.shown().empty());
    QCOMPARE(editor.file("star/LHBP.txt"), before + "\r\nP|PUSTA1N|31l| |0|0|\r\n");
    editor.command("mnuSTAR", "mnuNewSTAR");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"PUSTA1P", "ALL"});
    QVERIFY(editor.session.prompts.shown().empty());

    // Yes keeps it.
    editor.session.prompts.answerMessage(PromptAnswer::Yes);
    editor.command("mnuSTAR", "mnuNewSTAR");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"PUSTA1R", "31L,31R"});
    QCOMPARE(editor.lastPrompt().text, QString("vasFMC offers PUSTA1R @ 31L,31R for no runway: "
                                               "LHBP has 13L, 13R, 31L, 31R. Keep it?"));
    QVERIFY(editor.file("star/LHBP.txt").ends_with("\r\nP|PUSTA1R|31L,31R| |0|0|\r\n"));
    QVERIFY(!OpenWindow<ProcedureDialog>("frmProcModify"));

    // An airport that airports.txt does not hold is not asked about: the warning line says so.
    editor.selectAirport("LFPG");
    editor.session.prompts.clearShown();
    editor.command("mnuSTAR", "mnuNewSTAR");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"X1A", "99"});
    QVERIFY(editor.session.prompts.shown().empty());
    QVERIFY(editor.file("star/LFPG.txt").ends_with("\r\nP|X1A|99| |0|0|\r\n"));
}

QTEST_MAIN(NavdataTest)
#include "navdata_test.moc"
