// Which files a change touched: those whose bytes, or whose being there, differ after it.
#include "captured_files.h"

#include <gtest/gtest.h>

#include "history_fixture.h"
#include "procedure_edits.h"

namespace vantrel {
namespace {

using testing::HistoryFolder;

TEST(CapturedFiles, HoldsTheChangedFilesWithTheirBytesBeforeAndAfter) {
    HistoryFolder f;
    const auto added = f.path(ProcedureKind::Sid, "LOWS");
    const CapturedFiles captured({added, f.sid(), f.star()});
    f.folder.write("sid/LOWS.txt", "\r\nP|KPT1A|15| |0|0|\r\n");
    std::filesystem::remove(f.star());

    const std::vector<FileChange> changes = captured.changes();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].file, added);
    EXPECT_FALSE(changes[0].before.exists());
    EXPECT_EQ(changes[0].after, FileContent("\r\nP|KPT1A|15| |0|0|\r\n"));
    EXPECT_EQ(changes[1].file, f.star());
    EXPECT_EQ(changes[1].before, FileContent(testing::kEddmStar));
    EXPECT_FALSE(changes[1].after.exists());
    // An empty file is a file.
    EXPECT_NE(FileContent(""), FileContent());
}

TEST(CapturedFiles, AChangeThatWroteNothingHasNoFiles) {
    HistoryFolder f;
    const CapturedFiles captured({f.sid(), f.star()});
    const ProcedureAddress missing{ProcedureKind::Sid, "EDDM", "NONE1A @ 08", 1};
    ASSERT_EQ(DeleteProcedure(f.folder.path(), missing), RewriteStatus::ProcedureNotFound);
    // The same bytes written again are no change either.
    f.folder.write("star/EDDM.txt", testing::kEddmStar);
    EXPECT_TRUE(captured.changes().empty());
}

TEST(CapturedFiles, AChangeThatCannotBePutBackByteForByteHasNoFiles) {
    // The file turned into a folder: its new content cannot be read, so the change of the other
    // file is not kept alone either.
    HistoryFolder f;
    const CapturedFiles captured({f.sid(), f.star()});
    f.folder.write("sid/EDDM.txt", "\r\n");
    std::filesystem::remove(f.star());
    std::filesystem::create_directories(f.star() / "inside");
    EXPECT_TRUE(captured.changes().empty());

    // A folder there before and after: no sign of a change to it, and the other file counts.
    const CapturedFiles again({f.sid(), f.star()});
    f.folder.write("sid/EDDM.txt", testing::kEddmSid);
    ASSERT_EQ(again.changes().size(), 1u);
    EXPECT_EQ(again.changes()[0].file, f.sid());
}

}  // namespace
}  // namespace vantrel
