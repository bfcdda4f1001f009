// What an X-Plane import cannot use, and what it then says: fixes that cannot be placed (none,
// several places, too far, no threshold to measure from, an unreadable row, a kind the files do
// not hold) and lines that cannot be read skip their procedure, naming the fix and the CIFP file
// and line; folders without CIFP files or without earth_fix.dat or earth_nav.dat, and files that
// cannot be read, are named with where they were looked for, and nothing is written.
#include <gtest/gtest.h>

#include "import_report_text.h"
#include "xplane_import.h"
#include "xplane_world.h"

namespace vantrel {
namespace {

using testing::CifpLine;
using testing::EarthFile;
using testing::kFixRows;
using testing::kNavRows;
using testing::Lines;
using testing::RunwayLine;
using testing::TempFolder;
using Strings = std::vector<std::string>;

// A folder holding CIFP/QQAB.dat with the lines given, and the made-up earth files beside it.
struct DataFolder {
    // `data` is the source folder handed to the import; `program` is where procedure files would
    // be written.
    TempFolder data, program;

    explicit DataFolder(const Strings& cifpLines) {
        // The CIFP folder is placed beside the earth files, the flat layout in which the import
        // looks for CIFP/ next to earth_fix.dat and earth_nav.dat.
        data.write("CIFP/QQAB.dat", Lines(cifpLines));
        data.write("earth_fix.dat", EarthFile(kFixRows));
        data.write("earth_nav.dat", EarthFile(kNavRows));
    }
    ImportReport run() const { return ImportXPlane(program.path(), data.path(), {}); }
};

std::string Sid(std::string_view procedure, std::string_view fix, std::string_view region,
                char section, char subsection, std::string_view path = "TF") {
    // Sequence 010, route type '2' and transition ALL, so every skip reason below begins "QQAB SID
    // X1 @ ALL".
    return CifpLine({"SID", "010", '2', procedure, "ALL", fix, region, section, subsection, path});
}

TEST(XPlaneProblems, AProcedureWhoseFixCannotBePlacedIsSkippedNamingFixFileAndLine) {
    // The threshold of runway 09L is the point from which fixes filed under other airports are
    // measured; the cases without it leave the CIFP file with no threshold.
    const std::string runway = RunwayLine("RW09L", "N45000000", "E010000000");
    struct Case {
        std::string line;
        bool withRunway;
        std::string reason;  // after "QQAB SID X1 @ ALL: CIFP/QQAB.dat line 1: "
    };
    const Case cases[] = {
        {Sid("X1", "D180K", "QQ", 'P', 'C'), true,
         "earth_fix.dat holds fix D180K (region QQ, section P C) only under other airports, at "
         "several places (lines 9 and 10)"},
        {Sid("X1", "D270K", "QQ", 'P', 'C'), true,
         "earth_fix.dat holds fix D270K (region QQ, section P C) only under QQFF (line 11), 300 "
         "NM from the threshold of runway 09L, more than 100 NM"},
        {Sid("X1", "D090K", "QQ", 'P', 'C'), false,
         "earth_fix.dat holds fix D090K (region QQ, section P C) only under QQCD (line 8), and "
         "without the place of a runway threshold in the CIFP file it cannot be told to lie near "
         "the airport"},
        {Sid("X1", "GHOST", "QQ", 'E', 'A'), true,
         "no row of earth_fix.dat places fix GHOST (region QQ, section E A)"},
        {Sid("X1", "SAMEE", "QX", 'E', 'A'), true,
         "no row of earth_fix.dat places fix SAMEE (region QX, section E A)"},
        {Sid("X1", "BADLT", "QQ", 'E', 'A'), true,
         "earth_fix.dat line 12, the row of fix BADLT (region QQ, section E A), cannot be read: "
         "its latitude \"45.x\" is not a number of degrees within 90"},
        {Sid("X1", "NBX", "QQ", 'D', 'B'), true,
         "no row of earth_nav.dat places fix NBX (region QQ, section D B)"},
        {Sid("X1", "IQQA", "QQ", 'P', 'I'), true,
         "fix IQQA (region QQ, section P I) is of a kind that X-Plane's fix and navaid files do "
         "not hold"},
        {Sid("X1", " ", "  ", ' ', ' '), true, "its TF leg names no fix"},
        {"SID:010,2,X1,ALL,ALFAA", true, "the line has 5 fields, fewer than the 12 read"},
        {CifpLine({"SID", "0X0", '2', "X1", "ALL", "ALFAA", "QQ", 'P', 'C', "IF"}), true,
         "the sequence number \"0X0\" is not a number"},
        {CifpLine({"SID", "010", 'Q', "X1", "ALL", "ALFAA", "QQ", 'P', 'C', "IF"}), true,
         "the route type \"Q\" is not a SID route type"},
        {Sid("X1", "ALFAA", "QQ", 'P', 'C', "ZZ"), true,
         "the path and terminator \"ZZ\" is not known"},
        {Sid("X1", "AL|FA", "QQ", 'P', 'C'), true,
         "its identifiers hold a character that procedure files cannot hold"},
    };
    // A fresh folder for each case, so no case sees the files another one wrote.
    for (const Case& c : cases) {
        const DataFolder folder(c.withRunway ? Strings{c.line, runway} : Strings{c.line});
        const ImportReport report = folder.run();
        EXPECT_EQ(report.proceduresSkipped, 1u) << c.line;
        EXPECT_EQ(report.skipReasons,
                  Strings{"QQAB SID X1 @ ALL: CIFP/QQAB.dat line 1: " + c.reason});
        // The lone procedure is skipped, so no SID file appears at all.
        EXPECT_FALSE(std::filesystem::exists(folder.program.path() / "sid/QQAB.txt"));
    }
}

TEST(XPlaneProblems, AnAirportCodeLongerThanTheFilesHoldFindsItsFixesByTheOneRowRule) {
    // No airport column of the earth files can hold the code, so the exact key finds nothing.
    const TempFolder data, program;
    // The CIFP file name gives a twelve-character airport code, more than the eight characters
    // PackText can pack.
    data.write("CIFP/QQABCDEFGHIJ.dat", Lines({Sid("X1", "ALFAA", "QQ", 'P', 'C'),
                                               RunwayLine("RW09L", "N45000000", "E010000000")}));
    data.write("earth_fix.dat", EarthFile(kFixRows));
    data.write("earth_nav.dat", EarthFile(kNavRows));
    // One procedure written shows that ALFAA was placed from its single row even though no airport
    // column matched.
    EXPECT_EQ(ImportXPlane(program.path(), data.path(), {}).proceduresWritten, 1u);
    EXPECT_EQ(testing::ReadBytes(program.path() / "sid/QQABCDEFGHIJ.txt"),
              testing::Procedure("X1", "ALL", {testing::kAlfaa}));
}

TEST(XPlaneProblems, ALineThatNamesNoProcedureIsCountedWithItsPlace) {
    const DataFolder folder({Sid("X1", "ALFAA", "QQ", 'P', 'C'), "SID:010,2", "STAR:"});
    const ImportReport report = folder.run();
    EXPECT_EQ(ImportReportLines(report, folder.program.path(), "data"),
              (Strings{"1 airport written with 1 procedure.", "2 procedures skipped:",
                       "CIFP/QQAB.dat line 2: a SID line that names no procedure",
                       "CIFP/QQAB.dat line 3: a STAR line that names no procedure"}));
}

TEST(XPlaneProblems, AFolderWithoutItsFilesIsRefusedNamingWhereTheyWereLookedFor) {
    // Every file in the cases gets this same CIFP text, whatever its name, so only names and
    // places decide the refusal.
    const std::string cifp = Lines({Sid("X1", "ALFAA", "QQ", 'P', 'C')});
    struct Case {
        Strings files;  // made with some content
        std::string refusal;
    };
    // The cases, in order: an empty folder is looked at in all three places. With X-Plane's
    // folders present, a readme alone in Custom Data/CIFP/ is no CIFP file, and only the two
    // X-Plane places are named. In the flat layout, an earth_fix.dat that is a folder counts as
    // missing.
    const Case cases[] = {
        {{},
         " holds no CIFP files (ICAO.dat): looked in Resources/default data/CIFP/, Custom "
         "Data/CIFP/ and CIFP/."},
        {{"Resources/default data/earth_fix.dat", "Custom Data/CIFP/readme.txt"},
         " holds no CIFP files (ICAO.dat): looked in Resources/default data/CIFP/ and Custom "
         "Data/CIFP/."},
        {{"Resources/default data/CIFP/QQAB.dat", "Resources/default data/earth_nav.dat",
          "Custom Data/readme.txt"},
         " has no earth_fix.dat: looked in Custom Data/ and Resources/default data/."},
        {{"CIFP/QQAB.dat", "earth_fix.dat"}, " has no earth_nav.dat beside its CIFP/ folder."},
        {{"CIFP/QQAB.dat", "earth_fix.dat/inside", "earth_nav.dat"},
         " has no earth_fix.dat beside its CIFP/ folder."},
    };
    for (const Case& c : cases) {
        const TempFolder source, program;
        for (const std::string& file : c.files) {
            source.write(file, cifp);
        }
        const ImportReport report = ImportXPlane(program.path(), source.path(), {});
        // The refusal begins with a space or a colon, so the report lines put the source's name in
        // front of it.
        EXPECT_EQ(report.refusal, c.refusal);
        EXPECT_EQ(ImportReportLines(report, program.path(), "X-Plane 12"),
                  Strings{"X-Plane 12" + c.refusal});
        // A refused import creates not even the sid folder.
        EXPECT_FALSE(std::filesystem::exists(program.path() / "sid"));
    }
    const TempFolder program;
    // A source folder that does not exist is refused as unreadable.
    EXPECT_EQ(ImportXPlane(program.path(), program.path() / "none", {}).refusal,
              " cannot be read.");
}

#ifndef _WIN32
TEST(XPlaneProblems, FilesThatCannotBeReadAreNamed) {
    // A link to nothing stands in the place of a file.
    const testing::XPlaneWorld world;
    // A symbolic link to a missing target takes the place of QQCD's CIFP file, so its name is
    // listed but it cannot be opened.
    std::filesystem::create_symlink(world.base.path() / "none",
                                    world.xplane / "Custom Data/CIFP/QQCD.dat");
    const ImportReport report = ImportXPlane(world.program, world.xplane, {});
    // Only QQCD is lost: QQAB's 13 procedures are still written, one fewer than the 14 of a full
    // import.
    EXPECT_EQ(ImportReportLines(report, world.program, "X-Plane 12"),
              (Strings{"1 airport written with 13 procedures.",
                       "Custom Data/CIFP/QQCD.dat cannot be read"}));
    EXPECT_FALSE(std::filesystem::exists(world.program / "sid/QQCD.txt"));

    // An unreadable earth_fix.dat, unlike an unreadable CIFP file, refuses the whole import. The
    // refusal starts with ": " and names the file.
    std::filesystem::remove(world.xplane / "Custom Data/earth_fix.dat");
    std::filesystem::create_symlink(world.base.path() / "none",
                                    world.xplane / "Custom Data/earth_fix.dat");
    // A fresh program folder, so the first run's files cannot pass for output of this one.
    const testing::TempFolder program;
    EXPECT_EQ(ImportXPlane(program.path(), world.xplane, {}).refusal,
              ": Custom Data/earth_fix.dat cannot be read.");
    EXPECT_FALSE(std::filesystem::exists(program.path() / "sid"));
}
#endif

}  // namespace
}  // namespace vantrel
