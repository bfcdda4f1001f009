// Separator repair: line feeds become CR LF, correct and read-only files are never rewritten, and
// the airport's file is found under any letter case.
#include "separator_repair.h"

#include <gtest/gtest.h>

#include "procedure_file.h"
#include "shown_file_names.h"
#include "temp_folder.h"

namespace vantrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

TEST(RepairSeparators, ConvertsLineFeedsAndReportsTheOutcome) {
    const struct {
        const char* what;
        const char* before;
        RepairOutcome outcome;
        const char* after;
    } cases[] = {
        {"LF only", "P|A|1| |0|0|\nS|X|1|2\n", RepairOutcome::FileModified,
         "P|A|1| |0|0|\r\nS|X|1|2\r\n\r\n"},
        {"mixed", "P|A|1| |0|0|\r\nS|X|1|2\nS|Y|3|4\r\nS|Z|5|6", RepairOutcome::FileModified,
         "P|A|1| |0|0|\r\nS|X|1|2\r\nS|Y|3|4\r\nS|Z|5|6\r\n"},
        {"correct", "P|A|1| |0|0|\r\nS|X|1|2\r\n\r\n", RepairOutcome::FileCorrect,
         "P|A|1| |0|0|\r\nS|X|1|2\r\n\r\n"},
        // Without a line feed the file is not rewritten, even where a lone CR ends a line.
        {"CR only, no end", "P|A|1| |0|0|\rS|X|1|2", RepairOutcome::FileCorrect,
         "P|A|1| |0|0|\rS|X|1|2"},
    };
    for (const auto& c : cases) {
        // The trace names the failing case. Each case gets a fresh folder, so no file carries over
        // between cases.
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto file = folder.write("star/EGLL.txt", c.before);
        EXPECT_EQ(RepairSeparators(folder.path(), ProcedureKind::Star, "EGLL"), c.outcome);
        // A rewritten file always ends in an empty line. One that ended with a line end gets one
        // more CR LF, and one without an end gets a single CR LF.
        EXPECT_EQ(ReadBytes(file), c.after);
        // The ".txt2" copy made beside the file is gone after the repair.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "star/EGLL.txt2"));
    }
}

TEST(RepairSeparators, LeavesAReadOnlyFileAsItIsUnlessItIsCorrect) {
    for (const auto& [before, outcome] :
         {std::pair{"P|A|1| |0|0|\nS|X|1|2\n", RepairOutcome::ReadOnly},
          std::pair{"P|A|1| |0|0|\r\n", RepairOutcome::FileCorrect}}) {
        TempFolder folder;
        const auto file = folder.write("sid/EGLL.txt", before);
        testing::SetReadOnly(file, true);
        // A file that needs no change reports FileCorrect even when read-only; only one that would
        // be rewritten reports ReadOnly.
        EXPECT_EQ(RepairSeparators(folder.path(), ProcedureKind::Sid, "EGLL"), outcome) << before;
        EXPECT_TRUE(IsReadOnly(file));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "sid/EGLL.txt2"));
        testing::SetReadOnly(file, false);
        // Bytes and read-only flag both stay as they were, and no copy is left.
        EXPECT_EQ(ReadBytes(file), before);
    }
    // The report line shows the path it is given, with the system's separator once ShownFileNames
    // has run.
    EXPECT_EQ(RepairReportLine(RepairOutcome::ReadOnly, ProcedureKind::Sid, "sid/egll.txt"),
              testing::ShownFileNames("There are SIDs for this airport but the file sid/egll.txt "
                                      "is read-only; it keeps its former content."));
}

TEST(RepairSeparators, RepairsTheAirportsFileUnderItsOwnName) {
    TempFolder folder;
    folder.write("sid/egll.txt", "P|A|1| |0|0|\n");
    folder.write("sid/LFPG.txt/inner", "a folder, not a file");
    // The upper-case code finds the lower-case file.
    EXPECT_EQ(RepairSeparators(folder.path(), ProcedureKind::Sid, "EGLL"),
              RepairOutcome::FileModified);
    EXPECT_EQ(ReadBytes(folder.path() / "sid/egll.txt"), "P|A|1| |0|0|\r\n\r\n");
    // The file is rewritten under its own lower-case name, with no copy left.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sid/egll.txt2"));
    // A folder carrying the file's name is no file: the outcome is NoFile, and it stays untouched.
    EXPECT_EQ(RepairSeparators(folder.path(), ProcedureKind::Sid, "LFPG"), RepairOutcome::NoFile);
    EXPECT_EQ(RepairSeparators(folder.path(), ProcedureKind::Star, "EGLL"), RepairOutcome::NoFile);
    // A kind without its folder gets NoFile and no folder is created.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "star"));
    // Only egll.txt and the LFPG.txt folder stand in sid, so the repair left no second name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "sid"),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(RepairSeparators, FailsWithoutTouchingWhatStandsInTheCopysPlace) {
    TempFolder folder;
    const auto file = folder.write("sid/EGLL.txt", "P|A|1| |0|0|\n");
    const auto copy = folder.path() / "sid/EGLL.txt2";
    std::filesystem::create_directories(copy);
    // A folder in the copy's place makes the repair fail before the file changes, and the folder
    // is left as it was.
    EXPECT_EQ(RepairSeparators(folder.path(), ProcedureKind::Sid, "EGLL"), RepairOutcome::Failed);
    EXPECT_EQ(ReadBytes(file), "P|A|1| |0|0|\n");
    EXPECT_TRUE(std::filesystem::is_directory(copy));
}

}  // namespace
}  // namespace vantrel
