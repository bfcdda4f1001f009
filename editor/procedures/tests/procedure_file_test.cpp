// Where an airport's procedure files are: under the name the folder holds them by, whatever its
// letter case, and for a new file after the folders' custom.
#include "procedure_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "temp_folder.h"

namespace vantrel {
namespace {

using testing::TempFolder;

// Writes each listed path with one CR LF, making its folders. A path like sid/eddm.txt/inner
// leaves a folder where a file name is expected.
TempFolder FolderWith(const std::vector<std::string>& files) {
    TempFolder folder;
    for (const auto& file : files) {
        folder.write(file, "\r\n");
    }
    return folder;
}

// Whether the folder's file system tells names apart that differ only in case (not on Windows).
bool TellsCaseApart(const std::filesystem::path& folder) {
    const TempFolder probe(folder);
    // Writes Aa and looks for aA: a file system that folds case finds it.
    probe.write("Aa", "");
    return !std::filesystem::exists(probe.path() / "aA");
}

// An existing file is named as the folder spells it, extension case too, even when it is a folder.
// A new file's code is lower case only when every .txt name in sid and star is lower case, with
// digits counting as neither case. An empty folder gives upper case, and files of other extensions
// do not count.
TEST(ProcedureFileNames, FindsTheAirportsFileOrNamesANewOne) {
    const struct {
        const char* what;
        std::vector<std::string> files;
        const char* sid;  // the name of EDDM's SID file
    } cases[] = {
        {"lower case", {"sid/eddm.txt"}, "sid/eddm.txt"},
        {"upper case", {"sid/EDDM.txt"}, "sid/EDDM.txt"},
        {"mixed case", {"sid/Eddm.TXT"}, "sid/Eddm.TXT"},
        {"a folder in the file's place", {"sid/eddm.txt/inner"}, "sid/eddm.txt"},
        {"new, in an empty folder", {}, "sid/EDDM.txt"},
        {"new, every file in lower case", {"sid/lowi.txt", "star/loww.txt"}, "sid/eddm.txt"},
        {"new, the star folder in lower case", {"star/loww.txt"}, "sid/eddm.txt"},
        {"new, digits are neither case", {"sid/lowi.txt", "sid/k1g2.txt"}, "sid/eddm.txt"},
        {"new, one file in upper case", {"sid/lowi.txt", "star/LOWW.txt"}, "sid/EDDM.txt"},
        {"new, other files do not count",
         {"sid/lowi.txt", "sid/README", "sid/LOWW.tmp"},
         "sid/eddm.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder = FolderWith(c.files);
        const ProcedureFileNames names(folder.path());
        EXPECT_EQ(names.name(ProcedureKind::Sid, "EDDM"), std::filesystem::path(c.sid));
        // name is relative to the program folder; path and FindProcedureFile join it to that
        // folder.
        EXPECT_EQ(names.path(ProcedureKind::Sid, "EDDM"), folder.path() / c.sid);
        EXPECT_EQ(FindProcedureFile(folder.path(), ProcedureKind::Sid, "EDDM"),
                  folder.path() / c.sid);
    }
}

// Among twins the lower-case name wins. Without one, the first in byte order wins, where
// upper-case letters sort first: EDDM before Eddm, Eddm before eDDM.
TEST(ProcedureFileNames, OfOneAirportsFilesInSeveralCasesChoosesTheOneVasfmcReads) {
    const TempFolder folder;
    if (!TellsCaseApart(folder.path())) {
        GTEST_SKIP() << "the file system does not tell letter case apart";
    }
    const struct {
        std::vector<std::string> files;
        const char* chosen;
    } cases[] = {
        {{"sid/EDDM.txt", "sid/eddm.txt"}, "sid/eddm.txt"},
        {{"sid/EDDM.txt", "sid/Eddm.txt"}, "sid/EDDM.txt"},
        {{"sid/eDDM.txt", "sid/Eddm.txt"}, "sid/Eddm.txt"},
        {{"sid/eDDM.txt", "sid/eddm.txt", "sid/EDDM.txt"}, "sid/eddm.txt"},
    };
    EXPECT_EQ(ProcedureFileNames(FolderWith({"sid/EDDM.txt", "sid/Eddm.txt"}).path())
                  .name(ProcedureKind::Sid, "eddm"),
              std::filesystem::path("sid/EDDM.txt"));
    for (const auto& c : cases) {
        const TempFolder files = FolderWith(c.files);
        const ProcedureFileNames names(files.path());
        EXPECT_EQ(names.name(ProcedureKind::Sid, "EDDM"), std::filesystem::path(c.chosen));
        EXPECT_EQ(FindProcedureFile(files.path(), ProcedureKind::Sid, "EDDM"),
                  files.path() / c.chosen);
        // A code given in lower case prefers the lower-case name, then the first in byte order.
        EXPECT_EQ(FindProcedureFile(files.path(), ProcedureKind::Sid, "eddm"),
                  files.path() / names.name(ProcedureKind::Sid, "eddm"));
        std::vector<std::filesystem::path> all(c.files.begin(), c.files.end());
        std::sort(all.begin(), all.end());
        // existing lists every twin, sorted, whatever case the code is given in.
        EXPECT_EQ(names.existing(ProcedureKind::Sid, "eddm"), all);
        EXPECT_TRUE(names.existing(ProcedureKind::Star, "EDDM").empty());
    }
}

// Names follow made and removed. Once LOWW.txt is made, one upper-case .txt name turns new names
// upper case, and removing it turns them back. made takes a full path or a bare name, and a second
// call for the same file adds no duplicate.
TEST(ProcedureFileNames, FollowsTheFilesARunMakesAndRemoves) {
    const TempFolder folder = FolderWith({"sid/lowi.txt"});
    ProcedureFileNames names(folder.path());
    EXPECT_EQ(names.name(ProcedureKind::Star, "EDDM"), std::filesystem::path("star/eddm.txt"));
    names.made(ProcedureKind::Sid, folder.path() / "sid/LOWW.txt");
    EXPECT_EQ(names.name(ProcedureKind::Star, "EDDM"), std::filesystem::path("star/EDDM.txt"));
    EXPECT_EQ(names.name(ProcedureKind::Sid, "loww"), std::filesystem::path("sid/LOWW.txt"));
    names.removed(ProcedureKind::Sid, folder.path() / "sid/LOWW.txt");
    EXPECT_EQ(names.name(ProcedureKind::Star, "EDDM"), std::filesystem::path("star/eddm.txt"));
    EXPECT_TRUE(names.existing(ProcedureKind::Sid, "LOWW").empty());
    // Made twice counts once.
    names.made(ProcedureKind::Star, "eddm.txt");
    names.made(ProcedureKind::Star, "eddm.txt");
    EXPECT_EQ(names.existing(ProcedureKind::Star, "EDDM"),
              std::vector<std::filesystem::path>{"star/eddm.txt"});
}

}  // namespace
}  // namespace vantrel
