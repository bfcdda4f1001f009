// The editing commands driven through the real widgets: menus, dialogs and move buttons, with
// the files on disk compared byte for byte after every step.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "dialog_fill.h"
#include "editor_session.h"
#include "expected_message.h"
#include "fix_dialog.h"
#include "procedure_dialog.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The expected content of the fixture's sid/LHBP.txt: a leading empty line, then two procedures
// that are both BADOV1D at 13R. The first has the leg BADOV and the second has TORNO and GITAS,
// and each block ends with two empty lines.
const std::string kLhbpSid = "\r\nP|BADOV1D|13R| |0|0|\r\n" + Leg("BADOV", "47100000", "19500000") +
                             "\r\n\r\nP|BADOV1D|13R| |0|0|\r\n" +
                             Leg("TORNO", "47539776", "18292444") +
                             Leg("GITAS", "47200000", "19700000") + "\r\n\r\n";

}  // namespace

// Each test starts from an Editor whose folder, as the tests show, lists the airports EGLL, LHBP
// and LFPG, with LFPG having only a STAR file.
class EditingTest : public QObject {
    Q_OBJECT
  private slots:
    void aProcedureIsBuiltFromScratch();
    void airportCodesAreUpperCasedAndUnsafeOnesRefused();
    void deletingAnAirportDeletesBothFiles();
    void fixSelectedRepairsLineFeedFiles();
    void procedureDialogRefusesWhatTheFileCannotHold();
    void fixDialogRefusesWhatIsNotACoordinate();
    void procedureCommandsReachTheSelectedOccurrence();
    void legCommandsRewriteTheShownProcedure();
    void changesThatCannotBeWrittenAreReported();
};

void EditingTest::aProcedureIsBuiltFromScratch() {
    Editor editor;
    // The input answer is scripted before the command that asks for it.
    editor.session.prompts.answerInput("lkpr");
    editor.command("mnuAirport", "mnuNewAirport");
    // The typed "lkpr" is listed as LKPR. No file exists until a procedure is added.
    QCOMPARE(editor.airports->currentItem()->text(), QString("LKPR"));
    QVERIFY(!editor.exists("sid/LKPR.txt"));

    editor.command("mnuSID", "mnuNewSID");
    auto* procedure = OpenWindow<ProcedureDialog>("frmProcModify");
    QVERIFY(procedure);
    // The editor stays disabled while the procedure dialog is open.
    QVERIFY(!editor.window->isEnabled());
    QCOMPARE(procedure->windowTitle(), QString("Add NEW SID"));
    QCOMPARE(procedure->Label1->text(), QString("Enter the name of the new SID:"));
    // The name and runway are written trimmed, and the dialog closes once the procedure is added.
    Fill(procedure, {" VLM2A ", "24 "});
    QVERIFY(!procedure->isVisible());
    QVERIFY(editor.window->isEnabled());
    // The new file holds an empty line and then the header, with the runway in its third field.
    QCOMPARE(editor.file("sid/LKPR.txt"), std::string("\r\nP|VLM2A|24| |0|0|\r\n"));
    QCOMPARE(Texts(editor.sids), QStringList{"VLM2A @ 24"});

    ClickRow(editor.sids, 0);
    // Label7 names the kind and the airport of the procedure whose legs are shown.
    QCOMPARE(Child<QLabel>(editor.window, "Label7")->text(), QString("SID: LKPR"));
    const QList<QStringList> typed = {
        {"VLM", "50100000", "14200000"}, {"RAK", "50200000", "13900000"}, {"TAU", "1", "2"}};
    const std::string header = "\r\nP|VLM2A|24| |0|0|\r\n";
    for (const QStringList& fix : typed) {
        editor.command("mnuLEG", "mnuNewFIX");
        auto* dialog = OpenWindow<FixDialog>("frmFIX");
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Add NEW FIX"));
        QCOMPARE(dialog->Label1->text(), QString("Enter the name of the NEW FIX:"));
        // Blanks around the latitude and the longitude are trimmed away.
        Fill(dialog, {fix[0], " " + fix[1], fix[2] + " "});
        QVERIFY(!dialog->isVisible());
        // The header was the file's last line: the first leg ends the file.
        if (fix[0] == "VLM") {
            QCOMPARE(editor.file("sid/LKPR.txt"), header + Leg("VLM", "50100000", "14200000"));
        }
    }
    QVERIFY(editor.window->isEnabled());
    QCOMPARE(Legs(editor.legs), typed);
    // After the third fix, the last leg is followed by two empty lines.
    QCOMPARE(editor.file("sid/LKPR.txt"), header + Leg("VLM", "50100000", "14200000") +
                                              Leg("RAK", "50200000", "13900000") +
                                              Leg("TAU", "1", "2") + "\r\n\r\n");

    // Reordered: TAU up to the middle.
    editor.selectLeg(2);
    // Command3 moves the selected leg up one row, the selection goes with it, and the file is
    // rewritten in the new order.
    QTest::mouseClick(Child<QPushButton>(editor.window, "Command3"), Qt::LeftButton);
    QCOMPARE(editor.legs->currentItem()->text(0), QString("TAU"));
    QCOMPARE(editor.file("sid/LKPR.txt"), header + Leg("VLM", "50100000", "14200000") +
                                              Leg("TAU", "1", "2") +
                                              Leg("RAK", "50200000", "13900000") + "\r\n\r\n");

    editor.command("mnuLEG", "mnuEditLeg");
    auto* edit = OpenWindow<FixDialog>("frmFIX");
    QCOMPARE(edit->windowTitle(), QString("Modify FIX"));
    QCOMPARE(edit->Label1->text(), QString("Change the name of the FIX:"));
    // The edit dialog opens with the leg's current values, here 1 as the latitude.
    QCOMPARE(edit->Text2->text(), QString("1"));
    Fill(edit, {"TAU", "50300000", "14000000"});
    QCOMPARE(editor.file("sid/LKPR.txt"), header + Leg("VLM", "50100000", "14200000") +
                                              Leg("TAU", "50300000", "14000000") +
                                              Leg("RAK", "50200000", "13900000") + "\r\n\r\n");

    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuLEG", "mnuDelLEG");
    // The confirmation names the leg by its fix name.
    QCOMPARE(editor.lastPrompt().text, QString("Are you sure you want to delete TAU?"));
    QCOMPARE(editor.file("sid/LKPR.txt"), header + Leg("VLM", "50100000", "14200000") +
                                              Leg("RAK", "50200000", "13900000") + "\r\n\r\n");

    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuSID", "mnuDelSID");
    QCOMPARE(editor.lastPrompt().text, QString("Are you sure you want to delete VLM2A @ 24?"));
    // Deleting the only SID keeps the file, now holding just its leading empty line.
    QCOMPARE(editor.file("sid/LKPR.txt"), std::string("\r\n"));
    QCOMPARE(editor.sids->count(), 0);

    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuAirport", "mnuDelSelectedAirport");
    // Deleting the airport removes its file and its row.
    QVERIFY(!editor.exists("sid/LKPR.txt"));
    QVERIFY(!editor.airports->findItems("LKPR", Qt::MatchExactly).size());
}

void EditingTest::airportCodesAreUpperCasedAndUnsafeOnesRefused() {
    Editor editor;
    auto& prompts = editor.session.prompts;
    prompts.answerInput("lhbp");
    editor.command("mnuAirport", "mnuNewAirport");
    // The first prompt shown is the input box, titled Add, with no default text.
    QCOMPARE(prompts.shown()[0].text, QString("Enter the new airport's ICAO code:"));
    QCOMPARE(prompts.shown()[0].title, QString("Add"));
    QCOMPARE(prompts.shown()[0].defaultText, QString());
    // A code already listed selects that airport instead of listing it twice.
    QCOMPARE(Texts(editor.airports), (QStringList{"EGLL", "LHBP", "LFPG"}));
    QCOMPARE(SelectedRow(editor.airports), 1);
    QCOMPARE(editor.sids->count(), 2);

    // Cancel (an empty answer) and blanks add nothing, and the selection stays.
    for (const char* nothing : {"", "   "}) {
        prompts.answerInput(nothing);
        editor.command("mnuAirport", "mnuNewAirport");
        QCOMPARE(Texts(editor.airports), (QStringList{"EGLL", "LHBP", "LFPG"}));
        QCOMPARE(SelectedRow(editor.airports), 1);
    }

    // Codes holding "..", a slash, a backslash or a colon are refused with a warning, and no
    // airport is added.
    for (const char* unsafe : {"../egll", "sid\\x", "a:b"}) {
        prompts.answerInput(unsafe);
        editor.command("mnuAirport", "mnuNewAirport");
        QCOMPARE(editor.airports->count(), 3);
        QCOMPARE(editor.lastPrompt().icon, PromptIcon::Exclamation);
        QVERIFY2(editor.lastPrompt().text.startsWith("The airport code cannot contain \""),
                 qPrintable(editor.lastPrompt().text));
    }

    // A procedure cannot be added while no airport is selected: there is no file for it.
    Editor fresh;
    fresh.command("mnuSID", "mnuNewSID");
    Fill(OpenWindow<ProcedureDialog>("frmProcModify"), {"ABC1A", "27"});
    QVERIFY(fresh.lastPrompt().text.startsWith("Select an airport first"));
    // No file with an empty airport name appears. The dialog closes and the editor is enabled
    // again.
    QVERIFY(!fresh.exists("sid/.txt"));
    QVERIFY(!OpenWindow<ProcedureDialog>("frmProcModify"));
    QVERIFY(fresh.window->isEnabled());
}

void EditingTest::deletingAnAirportDeletesBothFiles() {
    Editor editor;
    editor.selectAirport("LHBP");
    ClickRow(editor.sids, 0);
    // The unscripted OK/Cancel box gets Cancel, so both files and all the rows stay.
    editor.command("mnuAirport", "mnuDelSelectedAirport");  // unscripted: Cancel
    QCOMPARE(editor.lastPrompt().text, QString("Are you sure you want to delete LHBP?"));
    QCOMPARE(editor.lastPrompt().title, QString("Confirm"));
    QCOMPARE(editor.lastPrompt().buttons, PromptButtons::OkCancel);
    QCOMPARE(editor.lastPrompt().icon, PromptIcon::None);
    QVERIFY(editor.exists("sid/LHBP.txt") && editor.exists("star/LHBP.txt"));
    QCOMPARE(editor.sids->count(), 2);
    QCOMPARE(editor.legs->topLevelItemCount(), 1);

    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuAirport", "mnuDelSelectedAirport");
    QVERIFY(!editor.exists("sid/LHBP.txt") && !editor.exists("star/LHBP.txt"));
    QCOMPARE(Texts(editor.airports), (QStringList{"EGLL", "LFPG"}));
    QCOMPARE(SelectedRow(editor.airports), -1);
    // The SID, STAR and leg lists are all emptied along with the airport.
    QCOMPARE(editor.sids->count() + editor.stars->count() + editor.legs->topLevelItemCount(), 0);

    // Only a STAR file: it goes, and so does the row.
    editor.selectAirport("LFPG");
    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuAirport", "mnuDelSelectedAirport");
    QVERIFY(!editor.exists("star/LFPG.txt"));
    QCOMPARE(Texts(editor.airports), QStringList{"EGLL"});
}

void EditingTest::fixSelectedRepairsLineFeedFiles() {
    Editor editor;
    const std::string tail = "| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0";
    // Two SIDs whose lines end with a line feed alone.
    const std::string lfOnly =
        "P|A1|27| |0|0|\nS|X|1|2" + tail + "\n\nP|B1|09| |0|0|\nS|Y|3|4" + tail + "\n";
    editor.session.folder.write("sid/EGLL.txt", lfOnly);
    editor.selectAirport("EGLL");
    // Only one SID is listed from the line-feed file, as the note warns.
    QCOMPARE(editor.sids->count(), 1);
    // A line of the window tells so while the airport is selected, without a message box.
    auto* note = Child<QLabel>(editor.window, "Label12");
    const QString lineFeeds = ExpectedMessage(
        "sid/EGLL.txt has lines that end with a line feed alone: not every procedure may be "
        "listed, and no change is written until \"Fix Selected\" in the airport's menu repairs "
        "the line ends.");
    QCOMPARE(note->text(), lineFeeds);
    QVERIFY(note->isVisible());
    // The warning is shown only in Label12; no prompt is opened.
    QVERIFY(editor.session.prompts.shown().empty());
    // At the window's smallest size the note reads whole, even for both files of an airport.
    QCOMPARE(editor.window->size(), editor.window->minimumSize());
    const std::string stars = editor.file("star/EGLL.txt");
    editor.session.folder.write("star/EGLL.txt", lfOnly);
    editor.selectAirport("LHBP");
    editor.selectAirport("EGLL");
    // When both files have bare line feeds, one sentence names both of them.
    QVERIFY(note->text().startsWith(ExpectedMessage("sid/EGLL.txt and star/EGLL.txt have lines")));
    QVERIFY(note->wordWrap());
    const int needed = note->heightForWidth(note->width());
    // The wrapped note needs more than one line and still fits the label's height.
    QVERIFY(needed > note->fontMetrics().height() && needed <= note->height());
    // The STAR file is restored. Selecting another airport and then EGLL again reads the files
    // anew.
    editor.session.folder.write("star/EGLL.txt", stars);
    editor.selectAirport("LHBP");
    editor.selectAirport("EGLL");
    editor.selectAirport("LHBP");
    QCOMPARE(note->text(), QString());
    editor.selectAirport("EGLL");
    QCOMPARE(note->text(), lineFeeds);

    // The unscripted Yes/No box gets No, so the file stays as it was.
    editor.command("mnuAirport", "mnuApFix");  // unscripted: No
    QCOMPARE(editor.session.prompts.shown().size(), size_t(1));
    QCOMPARE(editor.lastPrompt().title, QString("FIX"));
    QCOMPARE(editor.lastPrompt().buttons, PromptButtons::YesNo);
    QCOMPARE(editor.lastPrompt().text,
             QString("Some of the procedures use different separators in the file format than "
                     "Vantrel\r\nand in this case the SID/STAR list is maybe empty. You can try "
                     "to fix that with\r\nthis option. Do you want to try to fix the selected "
                     "file?"));
    QCOMPARE(editor.file("sid/EGLL.txt"), lfOnly);

    // The procedure shown reads as one long line, without legs, until the file is repaired.
    ClickRow(editor.sids, 0);
    // Before the repair, the procedure shown has no legs.
    QVERIFY(Legs(editor.legs).isEmpty());
    editor.session.prompts.answerMessage(PromptAnswer::Yes);
    editor.command("mnuAirport", "mnuApFix");
    QCOMPARE(editor.lastPrompt().title, QString("Report"));
    QCOMPARE(editor.lastPrompt().icon, PromptIcon::Information);
    QCOMPARE(editor.lastPrompt().text,
             QString("Fixing report:\r\n\r\nThere are SIDs for this airport and the file is "
                     "successfully modified.\r\nThere are STARs for this airport but the file is "
                     "correct."));
    // Every bare line feed becomes CR LF, and both SIDs are listed again.
    QCOMPARE(editor.file("sid/EGLL.txt"), "P|A1|27| |0|0|\r\nS|X|1|2" + tail +
                                              "\r\n\r\nP|B1|09| |0|0|\r\nS|Y|3|4" + tail +
                                              "\r\n\r\n");
    QCOMPARE(Texts(editor.sids), (QStringList{"A1 @ 27", "B1 @ 09"}));
    QCOMPARE(note->text(), QString());
    // It is shown again from the repaired file, and stays selected.
    QCOMPARE(Legs(editor.legs), (QList<QStringList>{{"X", "1", "2"}}));
    QCOMPARE(SelectedRow(editor.sids), 0);

    // EDDM is new and has no files. The report says so, and no file of either kind is created.
    editor.session.prompts.answerInput("EDDM");
    editor.command("mnuAirport", "mnuNewAirport");
    editor.session.prompts.answerMessage(PromptAnswer::Yes);
    editor.command("mnuAirport", "mnuApFix");
    QCOMPARE(editor.lastPrompt().text,
             QString("Fixing report:\r\n\r\nThere are no SIDs for this airport.\r\nThere are no "
                     "STARs for this airport."));
    QVERIFY(!editor.exists("sid/EDDM.txt") && !editor.exists("sid/EDDM.txt2"));
}

void EditingTest::procedureDialogRefusesWhatTheFileCannotHold() {
    Editor editor;
    editor.selectAirport("EGLL");
    const std::string before = editor.file("sid/EGLL.txt");
    editor.command("mnuSID", "mnuNewSID");
    auto* dialog = OpenWindow<ProcedureDialog>("frmProcModify");

    // A name of blanks only, or no runway: the message says what is missing, the dialog stays
    // with what was typed and the editor stays disabled.
    for (const auto& [name, runway, missing] :
         {std::tuple{"   ", "27R", "The name is missing: type the procedure's name, like BADOV1D."},
          {"DVR1A", "", "The runway is missing: type the runway, like 13R."}}) {
        editor.session.prompts.clearShown();
        Fill(dialog, {name, runway});
        QVERIFY(dialog->isVisible());
        QVERIFY(!editor.window->isEnabled());
        // Each refusal shows exactly one message, titled with the dialog's caption.
        QCOMPARE(editor.session.prompts.shown().size(), std::size_t(1));
        QCOMPARE(editor.lastPrompt().text, QString(missing));
        QCOMPARE(editor.lastPrompt().title, QString("Add NEW SID"));
        QCOMPARE(dialog->Text1->text(), QString(name));
    }

    // The characters | and @ are refused in the name and in the runway alike.
    for (const auto& [name, runway, character] :
         {std::tuple{"AB|C", "27R", "|"}, {"ABC", "27@R", "@"}, {"A@B", "27", "@"}}) {
        Fill(dialog, {name, runway});
        QVERIFY(dialog->isVisible());
        QVERIFY(editor.lastPrompt().text.startsWith(QString("The character \"") + character));
    }
    QCOMPARE(editor.file("sid/EGLL.txt"), before);

    // The close box acts as Cancel.
    dialog->close();
    QVERIFY(editor.window->isEnabled());
    QCOMPARE(editor.file("sid/EGLL.txt"), before);
    QCOMPARE(editor.sids->count(), 1);

    ClickRow(editor.sids, 0);
    editor.command("mnuLEG", "mnuNewFIX");
    auto* fix = OpenWindow<FixDialog>("frmFIX");
    // A | in the latitude is refused by the character check before any coordinate check.
    Fill(fix, {"CPT", "51|48", "0"});
    QVERIFY(fix->isVisible());
    QVERIFY(editor.lastPrompt().text.startsWith("The character \"|\""));
    // Command2 closes the fix dialog without adding a leg.
    QTest::mouseClick(fix->Command2, Qt::LeftButton);
    QVERIFY(!fix->isVisible());
    QVERIFY(editor.window->isEnabled());
    QCOMPARE(editor.legs->topLevelItemCount(), 1);
    QCOMPARE(editor.file("sid/EGLL.txt"), before);
}

void EditingTest::fixDialogRefusesWhatIsNotACoordinate() {
    Editor editor;
    editor.selectAirport("EGLL");
    ClickRow(editor.sids, 0);
    const std::string before = editor.file("sid/EGLL.txt");
    editor.command("mnuLEG", "mnuNewFIX");
    auto* dialog = OpenWindow<FixDialog>("frmFIX");
    // Coordinates are degrees times 1,000,000, so 47539776 means 47.539776 degrees.
    const QString form =
        " is not coordinate text: degrees times 1,000,000 as digits with an optional minus sign, "
        "like 47539776 or -0621681.";
    const struct {
        const char* name;
        const char* latitude;
        const char* longitude;
        QString message;
    } refused[] = {
        {"X", "5O000000", "0", "The latitude \"5O000000\"" + form},
        {"X", "50.5", "0", "The latitude \"50.5\"" + form},
        {"X", "", "0", "The latitude \"\"" + form},
        {"X", "99999999999999", "0",
         "The latitude 99999999999999 is out of range: -90000000 to 90000000."},
        {"X", "-90000001", "0", "The latitude -90000001 is out of range: -90000000 to 90000000."},
        {"X", "0", "180000001",
         "The longitude 180000001 is out of range: -180000000 to 180000000."},
        {"X", "0", "E18", "The longitude \"E18\"" + form},
        {" ", "1", "2", "The FIX has no name: type its name, like TORNO."},
    };
    for (const auto& input : refused) {
        editor.session.prompts.clearShown();
        Fill(dialog, {input.name, input.latitude, input.longitude});
        QCOMPARE(editor.session.prompts.shown().size(), std::size_t(1));
        QCOMPARE(editor.lastPrompt().text, input.message);
        QCOMPARE(editor.lastPrompt().title, QString("Add NEW FIX"));
        QVERIFY(dialog->isVisible());
        // Each refusal leaves the typed latitude in the dialog and the file unchanged.
        QCOMPARE(dialog->Text2->text(), QString(input.latitude));
        QCOMPARE(editor.file("sid/EGLL.txt"), before);
    }
    // The limits themselves are coordinates.
    Fill(dialog, {"EDGE", "-90000000", "180000000"});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Legs(editor.legs).last(), (QStringList{"EDGE", "-90000000", "180000000"}));
}

void EditingTest::procedureCommandsReachTheSelectedOccurrence() {
    Editor editor;
    editor.selectAirport("LHBP");

    // Edit and delete need a selected row; add does not.
    editor.command("mnuSID", "mnuEditSID");
    editor.command("mnuSID", "mnuDelSID");
    QVERIFY(!OpenWindow<ProcedureDialog>("frmProcModify"));
    QVERIFY(editor.session.prompts.shown().empty());

    ClickRow(editor.sids, 1);
    editor.command("mnuSID", "mnuEditSID");
    auto* dialog = OpenWindow<ProcedureDialog>("frmProcModify");
    QCOMPARE(dialog->windowTitle(), QString("Modify SID"));
    QCOMPARE(dialog->Label1->text(), QString("Change the name of the SID:"));
    QCOMPARE(dialog->Text1->text(), QString("BADOV1D"));
    QCOMPARE(dialog->Text2->text(), QString("13R"));
    Fill(dialog, {"BADOV2D", "13R"});
    QCOMPARE(Texts(editor.sids), (QStringList{"BADOV1D @ 13R", "BADOV2D @ 13R"}));
    QCOMPARE(SelectedRow(editor.sids), 1);
    std::string expected = kLhbpSid;
    // Only the second of the two equal SIDs is renamed, so only the last BADOV1D in the file
    // changes.
    expected.replace(expected.rfind("BADOV1D"), 7, "BADOV2D");
    QCOMPARE(editor.file("sid/LHBP.txt"), expected);

    ClickRow(editor.stars, 0);
    editor.command("mnuSTAR", "mnuNewSTAR");
    dialog = OpenWindow<ProcedureDialog>("frmProcModify");
    QCOMPARE(dialog->windowTitle(), QString("Add NEW STAR"));
    QCOMPARE(dialog->Label1->text(), QString("Enter the name of the new STAR:"));
    Fill(dialog, {"ABETI1N", "31L"});
    // Adding a STAR equal to an existing one lists it twice, and row 0 stays selected.
    QCOMPARE(Texts(editor.stars), (QStringList{"ABETI1N @ 31L", "ABETI1N @ 31L"}));
    QCOMPARE(SelectedRow(editor.stars), 0);

    // Deleting the second of the two equal STARs keeps the first block.
    ClickRow(editor.stars, 1);
    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuSTAR", "mnuDelSTAR");
    QCOMPARE(Texts(editor.stars), QStringList{"ABETI1N @ 31L"});
    QCOMPARE(SelectedRow(editor.stars), -1);
    // After the deletion, the first block remains, followed by an extra empty line.
    QCOMPARE(editor.file("star/LHBP.txt"),
             "P|ABETI1N|31L| |0|0|\r\n" + Leg("ABETI", "47900000", "18900000") + "\r\n\r\n\r\n");

    ClickRow(editor.stars, 0);
    // The unscripted confirmation gets Cancel, so the STAR stays.
    editor.command("mnuSTAR", "mnuDelSTAR");  // unscripted: Cancel
    QCOMPARE(editor.stars->count(), 1);
}

void EditingTest::legCommandsRewriteTheShownProcedure() {
    Editor editor;
    editor.selectAirport("LHBP");
    ClickRow(editor.sids, 1);
    QPushButton* up = Child<QPushButton>(editor.window, "Command3");
    QPushButton* down = Child<QPushButton>(editor.window, "Command4");

    // No selection, first row up, last row down: nothing moves and nothing is written.
    QTest::mouseClick(up, Qt::LeftButton);
    editor.selectLeg(0);
    QTest::mouseClick(up, Qt::LeftButton);
    editor.selectLeg(1);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(editor.file("sid/LHBP.txt"), kLhbpSid);

    // GITAS, selected at row 1, moves up to row 0.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(Legs(editor.legs), (QList<QStringList>{{"GITAS", "47200000", "19700000"},
                                                    {"TORNO", "47539776", "18292444"}}));
    QCOMPARE(editor.legs->indexOfTopLevelItem(editor.legs->currentItem()), 0);
    QVERIFY(editor.file("sid/LHBP.txt") != kLhbpSid);
    // Moving it back down restores the file byte for byte.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(editor.file("sid/LHBP.txt"), kLhbpSid);

    // A new fix goes to the end whatever row is selected; its values are trimmed.
    editor.selectLeg(0);
    editor.command("mnuLEG", "mnuNewFIX");
    Fill(OpenWindow<FixDialog>("frmFIX"), {" KOVEK", "47000000 ", "-0621681"});
    std::string expected = kLhbpSid;
    const std::string tail = "\r\n\r\n";
    // The new leg goes after the last leg, before the block's two trailing empty lines.
    expected.insert(expected.size() - tail.size(), Leg("KOVEK", "47000000", "-0621681"));
    QCOMPARE(editor.file("sid/LHBP.txt"), expected);
    // Adding a fix leaves the selected leg row where it was.
    QCOMPARE(editor.legs->indexOfTopLevelItem(editor.legs->currentItem()), 0);

    // Delete names the leg by its fix name; Cancel keeps it.
    editor.command("mnuLEG", "mnuDelLEG");
    QCOMPARE(editor.lastPrompt().text, QString("Are you sure you want to delete TORNO?"));
    QCOMPARE(editor.legs->topLevelItemCount(), 3);
    QCOMPARE(editor.file("sid/LHBP.txt"), expected);

    // Deleting every leg leaves the header and two empty lines before the end of the file.
    for (int i = 0; i < 3; ++i) {
        editor.selectLeg(0);
        editor.session.prompts.answerMessage(PromptAnswer::Ok);
        editor.command("mnuLEG", "mnuDelLEG");
    }
    QCOMPARE(editor.legs->topLevelItemCount(), 0);
    // The second block's header stays, followed by two empty lines.
    QCOMPARE(editor.file("sid/LHBP.txt"), "\r\nP|BADOV1D|13R| |0|0|\r\n" +
                                              Leg("BADOV", "47100000", "19500000") +
                                              "\r\n\r\nP|BADOV1D|13R| |0|0|\r\n\r\n\r\n");
    QVERIFY(editor.window->isEnabled());
}

void EditingTest::changesThatCannotBeWrittenAreReported() {
    Editor editor;
    editor.selectAirport("LHBP");
    ClickRow(editor.sids, 0);

    // Another airport selected: the shown procedure is no longer selected in its list.
    editor.selectAirport("EGLL");
    editor.selectLeg(0);
    editor.session.prompts.answerMessage(PromptAnswer::Ok);
    editor.command("mnuLEG", "mnuDelLEG");
    QCOMPARE(editor.lastPrompt().title, QString("Not written"));
    QCOMPARE(editor.lastPrompt().text,
             QString("The change was not written.\r\nThe legs shown are those of the SID BADOV1D "
                     "@ 13R of LHBP, which is not selected in its list any more: select it again "
                     "and repeat the change."));
    QCOMPARE(editor.file("sid/LHBP.txt"), kLhbpSid);
    QVERIFY(editor.window->isEnabled());

    // The file went away behind the editor's back.
    editor.selectAirport("LHBP");
    ClickRow(editor.sids, 0);
    // The file is removed after its procedure is shown, so the next write cannot open it.
    std::filesystem::remove(editor.session.folder.path() / "sid/LHBP.txt");
    editor.command("mnuLEG", "mnuNewFIX");
    Fill(OpenWindow<FixDialog>("frmFIX"), {"X", "1", "2"});
    QCOMPARE(
        editor.lastPrompt().text,
        ExpectedMessage("The change was not written.\r\nThe file sid/LHBP.txt cannot be opened."));
    // Neither the file nor a .tmp file beside it is created by the failed write.
    QVERIFY(!editor.exists("sid/LHBP.txt") && !editor.exists("sid/LHBP.tmp"));

    // With no procedure shown there is nothing to add a fix to.
    Editor fresh;
    // With no procedure shown, no fix dialog opens and a message asks for a SID or STAR.
    fresh.command("mnuLEG", "mnuNewFIX");
    QVERIFY(!OpenWindow<FixDialog>("frmFIX"));
    QVERIFY(fresh.lastPrompt().text.startsWith("Select a SID or STAR first"));
}

QTEST_MAIN(EditingTest)
#include "editing_test.moc"
