// vantrel-cli import: the same procedure files and report as the import's core on a copy of the
// same folder, for an ARINC 424 file and for an X-Plane folder, airports with files kept without
// --replace, enroute transitions left out, named airports, and a source that cannot be read or
// used.
#include <gtest/gtest.h>

#include "arinc_fixture.h"
#include "arinc_import.h"
#include "cli_process.h"
#include "import_report_text.h"
#include "xplane_import.h"
#include "xplane_world.h"

namespace vantrel::testing {
namespace {

// KXYZ: SID DEEZ1 from runway 13 with the enroute transition BRAVO; KABC: STAR ABC1 through a
// fix without record, and STAR ABC2.
const std::string kFile = Lines({
    AirportFix('C', "KXYZ", "ALPHA", "N40400000", "W073500000"),
    EnrouteWaypoint("BRAVO", "K6", "N41153000", "W072000000"),
    ProcedureLine({'D', "KXYZ", "DEEZ1", '4', "RW13", "010", "ALPHA", "K6PC", "DF"}),
    ProcedureLine({'D', "KXYZ", "DEEZ1", '6', "BRAVO", "010", "BRAVO", "K6EA", "TF"}),
    ProcedureLine({'E', "KABC", "ABC1", '2', "", "010", "GHOST", "K6EA", "IF"}),
    ProcedureLine({'E', "KABC", "ABC2", '2', "", "010", "BRAVO", "K6EA", "IF"}),
});

// Each leg line is "S|NAME|LAT|LON" followed by this tail, which gives 4 + 1 (" ") + 1 (TF) + 13
// zeros = 19 fields, the count that check expects of a leg.
const std::string kTail = "| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n";
// The SID file expected for KXYZ holds DEEZ1 on runway 13 with ALPHA only, then DEEZ1.BRAVO with
// ALPHA and BRAVO. Each header has six fields, and each procedure is closed by an empty CR LF
// line.
const std::string kDeezSids = "P|DEEZ1|13| |0|0|\r\nS|ALPHA|40666667|-73833333" + kTail +
                              "\r\n\r\nP|DEEZ1.BRAVO|13| |0|0|\r\nS|ALPHA|40666667|-73833333" +
                              kTail + "S|BRAVO|41258333|-72000000" + kTail + "\r\n\r\n";
// STAR ABC1 is skipped because its only fix, GHOST, has no record in kFile; it is the fifth line
// of that file.
const std::string kGhost =
    "KABC STAR ABC1 @ ALL: line 5: no record gives the place of fix GHOST (section EA, ICAO code "
    "K6)";

// Joins the core's report lines, each ended by a newline, into the standard output that the
// command line should print for the same report.
std::string ReportText(const ImportReport& report, const std::filesystem::path& folder,
                       const std::string& file) {
    std::string text;
    for (const std::string& line : ImportReportLines(report, folder, file)) {
        text += line + "\n";
    }
    return text;
}

// The folder already names its files in lower case, so the new files are lower case too,
// star/kabc.txt included although KABC had no file. star/klga.txt is untouched, because KLGA is
// not in the source.
TEST(CliImport, WritesIntoALowerCaseFolderAsXVasfmcNamesIt) {
    const TempFolder folder, input;
    const auto file = input.write("FAACIFP18", kFile);
    folder.write("sid/kxyz.txt", "P|OLD|09| |0|0|\r\nS|X|1|2" + kTail);
    folder.write("star/klga.txt", "P|OLD|09| |0|0|\r\nS|X|1|2" + kTail);

    const CliRun run = RunCliIn(folder.path(), {"import", "--replace", file.string()});
    EXPECT_EQ(run.status, 1);
    // Three procedures are written: DEEZ1, DEEZ1.BRAVO and ABC2. Skipping ABC1 makes the status 1.
    EXPECT_EQ(run.out,
              "2 airports written with 3 procedures.\n1 procedure skipped:\n" + kGhost + "\n");
    const auto contents = FolderContents(folder.path());
    std::vector<std::string> names;
    for (const auto& [name, bytes] : contents) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"sid/kxyz.txt", "star/kabc.txt", "star/klga.txt"}));
    EXPECT_EQ(ReadBytes(folder.path() / "sid/kxyz.txt"), kDeezSids);

    // The files are the airports' for check, whatever case the code is typed in.
    const CliRun check = RunCliIn(folder.path(), {"check", "kxyz", "KABC"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "");
}

// The core import writes one folder and the command line writes another from the same input. The
// printed text, both folders' contents and the untouched input file must all match.
TEST(CliImport, AgreesWithTheImportOnTheSameFolder) {
    const TempFolder core, cli, input;
    const auto file = input.write("FAACIFP18", kFile);
    const ImportReport expected = ImportArinc(core.path(), file, {});
    ASSERT_EQ(expected.proceduresWritten, 3u);

    const CliRun run = RunCliIn(cli.path(), {"import", file.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, ReportText(expected, core.path(), file.string()));
    EXPECT_EQ(run.out,
              "2 airports written with 3 procedures.\n1 procedure skipped:\n" + kGhost + "\n");
    EXPECT_EQ(run.err, "");  // no progress line off a terminal
    EXPECT_EQ(FolderContents(cli.path()), FolderContents(core.path()));
    EXPECT_EQ(ReadBytes(cli.path() / "sid/KXYZ.txt"), kDeezSids);
    EXPECT_EQ(ReadBytes(file), kFile);

    // What import wrote must give check no finding at all.
    const CliRun check = RunCliIn(cli.path(), {"check"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "");
}

// The airport is named as "kxyz" yet still matches KXYZ. Without --replace its existing file is
// kept byte for byte and counted as skipped.
TEST(CliImport, KeepsAirportsWithFilesUnlessToldToReplace) {
    const TempFolder folder;
    const auto file = folder.write("FAACIFP18", kFile);
    folder.write("sid/KXYZ.txt", "P|OLD|09| |0|0|\r\n");

    const CliRun kept =
        RunCliIn(folder.path(), {"import", "--no-transitions", file.string(), "kxyz"});
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.out,
              "0 airports written with 0 procedures.\n"
              "1 airport skipped, as it has procedure files: KXYZ\n");
    EXPECT_EQ(ReadBytes(folder.path() / "sid/KXYZ.txt"), "P|OLD|09| |0|0|\r\n");

    // Options may follow the positional arguments. Only KXYZ is named, so no STAR file for KABC
    // appears.
    const CliRun replaced =
        RunCliIn(folder.path(), {"import", file.string(), "KXYZ", "--replace", "--no-transitions"});
    EXPECT_EQ(replaced.status, 0);
    EXPECT_EQ(replaced.out, "1 airport written with 1 procedure.\n");
    EXPECT_EQ(ReadBytes(folder.path() / "sid/KXYZ.txt"),
              kDeezSids.substr(0, kDeezSids.find("P|DEEZ1.BRAVO")));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "star/KABC.txt"));

    // A named airport that is absent from the source is listed in the report and gives status 1,
    // not 2.
    const CliRun absent = RunCliIn(folder.path(), {"import", file.string(), "KNONE"});
    EXPECT_EQ(absent.status, 1);
    EXPECT_EQ(absent.out,
              "0 airports written with 0 procedures.\nNot in the file with SIDs or STARs: KNONE\n");
}

// A source that cannot be read gives status 2 and one message on standard error, and no sid folder
// is created.
TEST(CliImport, AFileThatCannotBeReadIsStatus2) {
    const TempFolder folder;
    const std::string missing = (folder.path() / "FAACIFP18").string();
    const CliRun run = RunCliIn(folder.path(), {"import", missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vantrel-cli import: " + missing + " cannot be read.\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sid"));
}

// A readable file that holds no ARINC 424 record, here a single waypoints.txt line, is also status
// 2.
TEST(CliImport, AFileWithoutRecordsIsStatus2) {
    const TempFolder folder;
    const std::string waypoints =
        folder.write("waypoints.txt", "ABETI|47123456|19123456|LH\r\n").string();
    const CliRun run = RunCliIn(folder.path(), {"import", waypoints});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vantrel-cli import: " + waypoints +
                           " holds no ARINC 424 procedure or fix records.\n");
}

// XPlaneWorld provides both an X-Plane folder and a program folder. The command line must match
// the core import on a separate folder and must leave the X-Plane folder's contents unchanged.
TEST(CliImport, AnXPlaneFolderIsImportedAsTheCoreImportsIt) {
    const XPlaneWorld world;
    const TempFolder core;
    const ImportReport expected = ImportXPlane(core.path(), world.xplane, {});
    const auto before = FolderContents(world.xplane);

    // The folder's name holds a blank, as "X-Plane 12" does.
    const CliRun run = RunCliIn(world.program, {"import", world.xplane.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ReportText(expected, core.path(), world.xplane.string()));
    EXPECT_EQ(run.out, "2 airports written with 14 procedures.\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(FolderContents(world.program), FolderContents(core.path()));
    EXPECT_EQ(world.file("sid/QQAB.txt"), ExpectedQqabSids(true));
    EXPECT_EQ(world.file("star/QQAB.txt"), ExpectedQqabStars(true));
    EXPECT_EQ(FolderContents(world.xplane), before);

    const CliRun check = RunCliIn(world.program, {"check"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "");
}

// qqcd, given in lower case, is written as QQCD. QQZZ has no CIFP file and is reported, giving
// status 1. QQAB is not named, so it is not written.
TEST(CliImport, NamedAirportsOfAnXPlaneFolderWithoutACifpFileAreNamed) {
    const XPlaneWorld world;
    const CliRun run = RunCliIn(
        world.program, {"import", "--no-transitions", world.xplane.string(), "qqcd", "QQZZ"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "1 airport written with 1 procedure.\nNo CIFP file: QQZZ\n");
    EXPECT_EQ(world.file("sid/QQCD.txt"), kQqcdSids);
    EXPECT_FALSE(world.exists("sid/QQAB.txt"));
}

// A folder without CIFP files is status 2, and the message lists the three subfolders that were
// searched.
TEST(CliImport, AFolderWithoutCifpFilesIsStatus2) {
    const TempFolder folder, empty;
    const CliRun run = RunCliIn(folder.path(), {"import", empty.path().string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vantrel-cli import: " + empty.path().string() +
                           " holds no CIFP files (ICAO.dat): looked in Resources/default "
                           "data/CIFP/, Custom Data/CIFP/ and CIFP/.\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sid"));
}

}  // namespace
}  // namespace vantrel::testing
