// vantrel-cli check: one FILE:LINE: message line per finding, in airport, file and line order;
// the line-end repair of "Fix Selected"; and the statuses for clean folders, findings and files
// that are missing.
#include <gtest/gtest.h>

#include "cli_process.h"

namespace vantrel::testing {
namespace {

// The fields after a leg's fix and coordinates: a blank, TF and thirteen zeros make fifteen, which
// with S, fix, latitude and longitude give the nineteen a leg needs.
const std::string kTail = "| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0";

// Status 0 with empty output and error streams is what a clean folder looks like.
TEST(CliCheck, DemoFolderHasNoFindings) {
    const TempFolder folder = DemoCopy();
    const CliRun run = RunCliIn(folder.path(), {"check"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST(CliCheck, PrintsAFindingOfEachKindWithItsLine) {
    TempFolder folder;
    const std::string sidLines[] = {
        "P|ABC1A|27L| |0|0|",                 // 1
        "S|AB|CD|47000000|19000000" + kTail,  // 2 a "|" in the fix name
        "S|EF|47.5|19000000" + kTail,         // 3
        "S|GH|47000000|19000000| |TF",        // 4
        "P|ABC1B|27L| |0|0|",                 // 5 no empty line before it
        "",                                   // 6
        "P|ABC1A|27L| |0|0|",                 // 7 the entry of line 1
        "",                                   // 8
        "P|ABC@1C|09|0|0|",                   // 9
    };
    std::string sid;
    for (const std::string& line : sidLines) {
        // CR LF ends, so that no line-end finding joins the listed ones.
        sid += line + "\r\n";
    }
    folder.write("sid/EGLL.txt", sid);
    folder.write("star/EGLL.txt", "P|A|09| |0|0|\nS|X|95000000|0" + kTail + "\n");
    folder.write("star/A:B.txt", "");
    // Coordinates 1 and 2 are in range, so LFPG yields no finding.
    folder.write("sid/LFPG.txt", "P|A|09| |0|0|\r\nS|X|1|2" + kTail + "\r\n");

    // Status 1 means findings and no errors.
    const CliRun run = RunCliIn(folder.path(), {"check"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // Airports come in code order, A:B before EGLL, and within one airport the SID file before the
    // STAR file, each in line order.
    EXPECT_EQ(run.out,
              "star/A:B.txt:1: airport code \"A:B\" is not a safe file name: it holds \":\"\n"
              "sid/EGLL.txt:2: leg holds a \"|\" inside its fix name; it has 20 fields, not "
              "nineteen\n"
              "sid/EGLL.txt:3: latitude \"47.5\" is not coordinate text: degrees times 1,000,000 "
              "as digits with an optional minus sign, like 47539776 or -0621681\n"
              "sid/EGLL.txt:4: leg has 6 fields, not nineteen\n"
              "sid/EGLL.txt:5: no empty line between the procedure at line 1 and this header: "
              "the editor reads this procedure's legs as part of that one\n"
              "sid/EGLL.txt:7: procedure ABC1A @ 27L is already at line 1: two procedures with "
              "the same entry\n"
              "sid/EGLL.txt:7: ABC1A @ 27L has no legs: vasFMC drops a procedure without legs\n"
              "sid/EGLL.txt:9: header has 5 fields (empty ones not counted), not six: P, name, "
              "runway, \" \", 0, 0\n"
              "sid/EGLL.txt:9: procedure name \"ABC@1C\" holds \"@\", which separates the name "
              "from the runway in the editor's lists: the editor cannot find this procedure\n"
              "sid/EGLL.txt:9: ABC@1C @ 09 has no legs: vasFMC drops a procedure without legs\n"
              "star/EGLL.txt:1: line ends with LF alone, not CR LF (2 lines of this file); the "
              "editor reads such lines as one\n"
              "star/EGLL.txt:2: latitude 95000000 is out of range: -90000000 to 90000000\n");

    // Naming LFPG checks only its file, so the other airports' findings neither print nor set the
    // status.
    const CliRun named = RunCliIn(folder.path(), {"check", "LFPG"});
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, "");
}

TEST(CliCheck, FixLineEndsRepairsAsFixSelectedAndSaysWhatChanged) {
    TempFolder folder;
    const auto sid = folder.write("sid/LHBP.txt", "P|A|09| |0|0|\nS|X|1|2" + kTail + "\n");
    // Already CR LF, so the repair leaves it unchanged and prints nothing for it.
    folder.write("star/LHBP.txt", "P|B|09| |0|0|\r\nS|X|1|2" + kTail + "\r\n");
    const CliRun run = RunCliIn(folder.path(), {"check", "--fix-line-ends"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "sid/LHBP.txt: There are SIDs for this airport and the file is successfully "
              "modified.\n");
    // The repair turns the ends into CR LF and adds an empty line after the last procedure.
    EXPECT_EQ(ReadBytes(sid), "P|A|09| |0|0|\r\nS|X|1|2" + kTail + "\r\n\r\n");

    // A second run finds nothing to change: no output and status 0.
    const CliRun again = RunCliIn(folder.path(), {"check", "--fix-line-ends", "LHBP"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "");
}

TEST(CliCheck, NamesWhatVasfmcDropsOrNeverOffersByAirportsTxt) {
    TempFolder folder;
    folder.write("airports.txt",
                 "X|Made-up airports|2401|01JAN24|28JAN24|\r\n"
                 "A|EDDM|MUNICH|48353783|11786086|1487\r\n"
                 "R|08L|83|4000|1|108.30|83|48340000|11750000|1487|3|50\r\n"
                 "R|26R|263|4000|1|108.70|263|48345000|11810000|1487|3|50\r\n"
                 "A|LOWW|VIENNA|48110278|16569722|600\r\n"
                 "R|29|293|3500|1|109.70|293|48100000|16600000|600|3|50\r\n");
    const std::string leg = "S|X|48000000|11000000" + kTail + "\r\n";
    // BIBAG1S names a runway EDDM lacks, MERSI1S a comma list that matches no single runway, and
    // KIRDI2E has no legs; ANKER2N's 26R is listed and draws nothing.
    folder.write("sid/EDDM.txt", "P|ANKER2N|26R| |0|0|\r\n" + leg + "\r\n\r\n" +
                                     "P|BIBAG1S|26L| |0|0|\r\n" + leg + "\r\n\r\n" +
                                     "P|KIRDI2E|ALL| |0|0|\r\n\r\n\r\n" +
                                     "P|MERSI1S|08L,26R| |0|0|\r\n" + leg + "\r\n");
    // The lower-case runway 08l draws no finding.
    folder.write("star/EDDM.txt", "P|ROKIL1A|08l| |0|0|\r\n" + leg);
    folder.write("star/LOWW.txt", "P|BALAD2N|29| |0|0|\r\n" + leg);
    folder.write("star/EDDX.txt",
                 "\r\nP|A1|09| |0|0|\r\n" + leg + "\r\n\r\nP|A2|09| |0|0|\r\n" + leg);

    const CliRun run = RunCliIn(folder.path(), {"check"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "sid/EDDM.txt:5: vasFMC offers BIBAG1S @ 26L for no runway: EDDM has 08L, 26R\n"
              "sid/EDDM.txt:9: KIRDI2E @ ALL has no legs: vasFMC drops a procedure without legs\n"
              "sid/EDDM.txt:12: vasFMC offers MERSI1S @ 08L,26R for no runway: EDDM has 08L, "
              "26R\n"
              "star/EDDX.txt:2: EDDX is not in airports.txt: vasFMC offers none of its "
              "procedures\n");

    // Without airports.txt nothing is known of runways; a procedure without legs still counts.
    std::filesystem::remove(folder.path() / "airports.txt");
    // Only the no-legs finding remains, as it needs no runway data.
    const CliRun without = RunCliIn(folder.path(), {"check"});
    EXPECT_EQ(without.status, 1);
    EXPECT_EQ(without.out,
              "sid/EDDM.txt:9: KIRDI2E @ ALL has no legs: vasFMC drops a procedure without "
              "legs\n");

    // One that cannot be read is said so, and the other checks go on.
    std::filesystem::create_directories(folder.path() / "airports.txt");
    // A folder named airports.txt cannot be read: an error line and status 2, while LOWW's own
    // checks still run and find nothing.
    const CliRun unreadable = RunCliIn(folder.path(), {"check", "LOWW"});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.err,
              "vantrel-cli check: airports.txt cannot be read; the runways are not checked\n");
    EXPECT_EQ(unreadable.out, "");
}

TEST(CliCheck, ReadsXVasfmcsLowerCaseFolder) {
    TempFolder folder;
    const std::string leg = "S|X|48000000|11000000" + kTail + "\r\n";
    folder.write("sid/eddm.txt", "P|ANKER2N|26R| |0|0|\r\n" + leg);
    folder.write("star/eddm.txt", "P|ROKIL1A|26R| |0|0|\r\n");
    folder.write("star/loww.txt", "P|BALAD2N|29| |0|0|\nS|X|1|2" + kTail + "\n");
    const std::string expected =
        "star/eddm.txt:1: ROKIL1A @ 26R has no legs: vasFMC drops a procedure without legs\n";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"check"}, {"check", "EDDM"}, {"check", "eddm"}}) {
        const CliRun run = RunCliIn(folder.path(), arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "");
        // Only the unnamed run reaches loww; naming EDDM or eddm checks that airport alone,
        // whatever the case of the code.
        const std::string loww = arguments.size() == 1
                                     ? "star/loww.txt:1: line ends with LF alone, not CR LF (2 "
                                       "lines of this file); the editor reads such lines as one\n"
                                     : "";
        EXPECT_EQ(run.out, expected + loww);
    }
    // The repair goes into the file under its own name.
    const CliRun repair = RunCliIn(folder.path(), {"check", "--fix-line-ends", "LOWW"});
    EXPECT_EQ(repair.status, 0);
    EXPECT_EQ(repair.out,
              "star/loww.txt: There are STARs for this airport and the file is successfully "
              "modified.\n");
    EXPECT_EQ(ReadBytes(folder.path() / "star/loww.txt"),
              "P|BALAD2N|29| |0|0|\r\nS|X|1|2" + kTail + "\r\n\r\n");
    // No upper-case copy is made beside the lower-case file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "star/LOWW.txt"));
}

TEST(CliCheck, NamedAirportWithoutFilesIsAnError) {
    TempFolder folder;
    folder.write("sid/EGLL.txt", "P|A|09|\r\n");
    // The missing airport gives status 2 and an error line, while EGLL is still checked and its
    // finding goes to standard output.
    const CliRun run = RunCliIn(folder.path(), {"check", "EGLX", "EGLL"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vantrel-cli check: airport EGLX has no SID or STAR file\n");
    EXPECT_NE(run.out.find("sid/EGLL.txt:1: header has 3 fields"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::testing
