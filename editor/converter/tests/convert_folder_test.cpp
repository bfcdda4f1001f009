// A conversion run over the names of a program folder, and the bundled demo files converted and
// read back as the editor reads them.
#include "convert_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "conversion_report_text.h"
#include "folder_listing.h"
#include "procedure_reader.h"
#include "shown_file_names.h"
#include "temp_folder.h"

namespace vantrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using Names = std::vector<std::string>;

// Builds an FSNavigator file with one SID and one STAR, CRLF line ends and a closing "[EOF]" line.
// The STAR's runway point "R:27" stands after its other point. `airportLine` goes in as it stands,
// so a test can give an odd "K=" line.
std::string FsnavFile(const std::string& airportLine, const std::string& sidName) {
    return "[Airport]\r\n" + airportLine +
           "\r\n"
           "[Sid001]\r\nN=" +
           sidName +
           "\r\n01=R:9:1.000000:2.000000:0:0\r\n02=W:FIX:3.000000:4.000000:0:0\r\n\r\n"
           "[Star001]\r\nN=STAR 1\r\n01=W:FIX:3.000000:4.000000:0:0\r\n"
           "02=R:27:1.000000:2.000000:0:0\r\n\r\n[EOF]\r\n";
}

// The SID file the tests expect from FsnavFile's SID. Runway "9" of the "R:9" point becomes "09"
// in the P row, and the fix's 3.000000 and 4.000000 appear as 3000000 and 4000000.
std::string SidFile(const std::string& sidName) {
    return "P|" + sidName +
           "|09| |0|0|\r\nS|FIX|3000000|4000000| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n\r\n\r\n";
}

// The leg names of `entry` in `file`, in the order ReadLegs gives them.
Names LegNames(const std::filesystem::path& file, const std::string& entry) {
    Names names;
    for (const LegRow& leg : ReadLegs(file, entry, 1)) {
        names.push_back(leg.name);
    }
    return names;
}

// No name here contains ".ss", so nothing is converted. The match is case-sensitive, so
// "UPPER.SSA" is passed over too. Still, nameDone fires once per name, and both folders are made
// and left empty.
TEST(ConvertFolder, AFolderWithoutInputsGetsItsFoldersAndOneStepPerName) {
    TempFolder folder;
    const Names names = {"Vantrel", "notes.txt", "ss.txt", "UPPER.SSA"};
    for (const auto& name : names) {
        folder.write(name, FsnavFile("K=EDDF", "A1"));
    }
    std::size_t steps = 0;
    ConversionObserver observer;
    observer.nameDone = [&] { ++steps; };
    const ConversionReport report = ConvertFolder(folder.path(), names, observer);
    EXPECT_EQ(steps, names.size());
    EXPECT_EQ(report.converted, 0u);
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "sid"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "star"));
}

TEST(ConvertFolder, ConvertsEveryNameHoldingDotSsAndReportsTheSkippedOnes) {
    TempFolder folder;
    folder.write("A.ssa", FsnavFile("K=AAAA", "A1"));
    // The spaces around the code are dropped, so the files written are named BBBB.
    folder.write("B.ss.bak", FsnavFile("K= BBBB ", "B1"));
    // ConvertFile reports this code as an excluded airport. The input file stays where it is.
    folder.write("C.sss", FsnavFile("K=ZUGY", "C1"));
    // The file stops after "[Sid001]" with no "[EOF]" line, so it ends early.
    folder.write("D.ssa", "[Airport]\r\nK=DDDD\r\n[Sid001]\r\n");
    folder.write("E.txt", FsnavFile("K=EEEE", "E1"));
    folder.write("G.ssa", FsnavFile("K=GGGG", "G1"));
    // A folder standing under the STAR file's name makes writing it fail. Its path reaches the
    // report through perFile.notWritten.
    std::filesystem::create_directories(folder.path() / "star/GGGG.txt");
    // F.ssa is listed but never written, so it cannot be read. E.txt lacks ".ss" and is passed
    // over without a report, which leaves A and B as the 2 converted.
    const Names names = {"A.ssa", "B.ss.bak", "C.sss", "D.ssa", "E.txt", "F.ssa", "G.ssa"};
    const ConversionReport report = ConvertFolder(folder.path(), names);
    EXPECT_EQ(report.converted, 2u);
    EXPECT_EQ(report.skipped,
              (std::vector<SkippedFile>{
                  {"C.sss", FileOutcome::ExcludedAirport, {}},
                  {"D.ssa", FileOutcome::EndsEarly, {}},
                  {"F.ssa", FileOutcome::CannotRead, {}},
                  {"G.ssa", FileOutcome::CannotWrite, {folder.path() / "star/GGGG.txt"}}}));
    EXPECT_EQ(ReadBytes(folder.path() / "sid/AAAA.txt"), SidFile("A1"));
    EXPECT_EQ(ReadBytes(folder.path() / "sid/BBBB.txt"), SidFile("B1"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "star/BBBB.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sid/EEEE.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "C.sss"));
}

TEST(ConvertFolder, NamesTheStarWithoutRunwayPoint) {
    TempFolder folder;
    std::string file = FsnavFile("K=EDDF", "A1");
    // Turning the STAR's "R:27" point into a "W" point leaves it without a runway. The report
    // names it "STAR1", without the space of its N= line, and no SID file is written either.
    file.replace(file.find("02=R:27"), 4, "02=W");
    folder.write("EDDF.ssa", file);
    const ConversionReport report = ConvertFolder(folder.path(), {"EDDF.ssa"});
    ASSERT_EQ(report.skipped,
              (std::vector<SkippedFile>{{"EDDF.ssa", FileOutcome::NoRunwayPoint, {}, "STAR1"}}));
    EXPECT_EQ(SkippedFileLine(report.skipped[0], folder.path()),
              "EDDF.ssa: STAR STAR1 has no runway point");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sid/EDDF.txt"));
}

// Both files of the airport are read-only, so the file is skipped, both paths are named in one
// line, and their old bytes stay.
TEST(ConvertFolder, NamesTheReadOnlyFilesOfASkippedAirport) {
    TempFolder folder;
    folder.write("EDDF.ssa", FsnavFile("K=EDDF", "A1"));
    for (const char* file : {"sid/EDDF.txt", "star/EDDF.txt"}) {
        testing::SetReadOnly(folder.write(file, "P|OLD|25C| |0|0|\r\n"), true);
    }
    const ConversionReport report = ConvertFolder(folder.path(), {"EDDF.ssa"});
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(SkippedFileLine(report.skipped[0], folder.path()),
              testing::ShownFileNames("EDDF.ssa: sid/EDDF.txt, star/EDDF.txt are read-only"));
    for (const char* file : {"sid/EDDF.txt", "star/EDDF.txt"}) {
        testing::SetReadOnly(folder.path() / file, false);
        EXPECT_EQ(ReadBytes(folder.path() / file), "P|OLD|25C| |0|0|\r\n");
    }
}

TEST(ConvertFolder, ReadsAFileWhoseNameIsBeyondAscii) {
    TempFolder folder;
    folder.write(std::filesystem::path(u8"Z\u00fcrich.ssa"), FsnavFile("K=LSZH", "ZUE1"));
    // The name is taken as OrdinaryFileNames lists it, so a non-ASCII name has to survive both the
    // listing and ConvertFile opening it.
    const Names names = OrdinaryFileNames(folder.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(ConvertFolder(folder.path(), names).converted, 1u);
    EXPECT_EQ(ReadBytes(folder.path() / "sid/LSZH.txt"), SidFile("ZUE1"));
}

TEST(ConvertFolder, TheLaterFileOfAnAirportWins) {
    TempFolder folder;
    folder.write("EDDF.ssa", FsnavFile("K=EDDF", "FIRST1"));
    folder.write("EDDF2.ssa", FsnavFile("K=EDDF", "SECOND1"));
    // Both files name EDDF, and each run writes sid/EDDF.txt once per file. Whichever file is
    // listed last decides its bytes: FIRST1 here, SECOND1 in the second run.
    EXPECT_EQ(ConvertFolder(folder.path(), {"EDDF2.ssa", "EDDF.ssa"}).converted, 2u);
    EXPECT_EQ(ReadBytes(folder.path() / "sid/EDDF.txt"), SidFile("FIRST1"));
    EXPECT_EQ(ConvertFolder(folder.path(), {"EDDF.ssa", "EDDF2.ssa"}).converted, 2u);
    EXPECT_EQ(ReadBytes(folder.path() / "sid/EDDF.txt"), SidFile("SECOND1"));
}

// In these cases, existing files keep their exact names, as "star/Eddf.txt" shows. New names are
// lower case only when every existing file of both folders is, as in the first case; otherwise
// they are upper case, including for an empty folder.
TEST(ConvertFolder, WritesIntoTheFilesAsTheFolderNamesThemAndNamesNewOnesLikeThem) {
    const struct {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after;  // every file of the sid and star folders
        const char* eddfSid;
    } cases[] = {
        {"xVasFMC's lower-case folder",
         {"sid/eddf.txt", "star/lowi.txt"},
         {"sid/aaaa.txt", "sid/eddf.txt", "star/aaaa.txt", "star/eddf.txt", "star/lowi.txt"},
         "sid/eddf.txt"},
        {"a folder in upper case",
         {"star/LOWI.txt"},
         {"sid/AAAA.txt", "sid/EDDF.txt", "star/AAAA.txt", "star/EDDF.txt", "star/LOWI.txt"},
         "sid/EDDF.txt"},
        {"an empty folder",
         {},
         {"sid/AAAA.txt", "sid/EDDF.txt", "star/AAAA.txt", "star/EDDF.txt"},
         "sid/EDDF.txt"},
        {"existing names kept in a mixed folder",
         {"sid/eddf.txt", "star/Eddf.txt", "star/LOWI.txt"},
         {"sid/AAAA.txt", "sid/eddf.txt", "star/AAAA.txt", "star/Eddf.txt", "star/LOWI.txt"},
         "sid/eddf.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        for (const std::string& file : c.before) {
            folder.write(file, "P|OLD|25C| |0|0|\r\n");
        }
        folder.write("EDDF.ssa", FsnavFile("K=EDDF", "NEW1"));
        folder.write("AAAA.ssa", FsnavFile("K=AAAA", "NEW2"));
        EXPECT_EQ(ConvertFolder(folder.path(), {"EDDF.ssa", "AAAA.ssa"}).converted, 2u);
        Names files;
        // Listing both folders would catch a file written under a second name, such as
        // sid/EDDF.txt beside sid/eddf.txt. Sorting then makes the directory order irrelevant.
        for (const char* kind : {"sid", "star"}) {
            for (const auto& entry : std::filesystem::directory_iterator(folder.path() / kind)) {
                files.push_back(std::string(kind) + "/" + entry.path().filename().string());
            }
        }
        std::sort(files.begin(), files.end());
        Names expected = c.after;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(files, expected);
        EXPECT_EQ(ReadBytes(folder.path() / c.eddfSid), SidFile("NEW1"));
    }
}

TEST(ConvertFolder, TheDemoFilesBecomeProceduresTheEditorLists) {
    TempFolder folder;
    for (const char* name : {"EDDF.ssa", "LKPR.ssa"}) {
        // Copied into a temporary folder, so the bundled demo files are never written by the
        // conversion.
        folder.write(name, ReadBytes(std::filesystem::path(VANTREL_DEMO_FOLDER) / name));
    }
    const ConversionReport report = ConvertFolder(folder.path(), {"EDDF.ssa", "LKPR.ssa"});
    EXPECT_EQ(report.converted, 2u);
    EXPECT_TRUE(report.skipped.empty());

    struct Expected {
        const char* file;
        std::vector<std::string> entries;
        std::size_t legs;
    };
    const Expected expected[] = {
        {"sid/EDDF.txt", {"ANEKI1L @ 25C", "OBOKA1G @ 07C", "TOBAK5S @ 18"}, 8},
        {"star/EDDF.txt", {"ROLIS1B @ 25R", "KERAX2A @ 07L", "UNOKO1D @ 25L"}, 10},
        {"sid/LKPR.txt", {"VENOX2A @ 06", "ERTOM1C @ 24", "BAROX1Z @ 30"}, 7},
        {"star/LKPR.txt", {"RAPET2P @ 24", "VOZIL1S @ 12"}, 5},
    };
    for (const Expected& file : expected) {
        const auto path = folder.path() / file.file;
        EXPECT_EQ(ReadProcedureList(path), file.entries) << file.file;
        // Entries read "name @ runway". `legs` is the sum of ReadLegs' rows over all entries of
        // the file, such as 8 for the three SIDs of EDDF.
        std::size_t legs = 0;
        for (const std::string& entry : file.entries) {
            legs += ReadLegs(path, entry, 1).size();
        }
        EXPECT_EQ(legs, file.legs) << file.file;
    }
    // The flagged points TAU and RAK are left out of these two.
    EXPECT_EQ(LegNames(folder.path() / "sid/EDDF.txt", "OBOKA1G @ 07C"), (Names{"SULUS", "OBOKA"}));
    EXPECT_EQ(LegNames(folder.path() / "sid/LKPR.txt", "ERTOM1C @ 24"), (Names{"DENUT", "ERTOM"}));
}

}  // namespace
}  // namespace vantrel
