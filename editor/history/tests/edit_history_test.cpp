// Undo and redo over real files: every kind of change the editor makes is taken back and made
// again byte for byte; a file changed by another program since refuses both; a write that fails
// keeps the step and the files; a new change drops the steps that could be redone.
#include "edit_history.h"

#include <gtest/gtest.h>

#include <fstream>

#ifdef _WIN32
#include <windows.h>
#endif

#include "airport_edits.h"
#include "history_fixture.h"
#include "procedure_edits.h"
#include "separator_repair.h"

namespace vantrel {
namespace {

using testing::HistoryFolder;
using Why = HistoryRefusal::Why;

const LegRow kAnker{"ANKER", "48100000", "11500000"};
const LegRow kMiq{"MIQ", "48500000", "11600000"};
const LegRow kTorno{"TORNO", "47539776", "18292444"};

// The change that undo (redo) would take back (make again); "none" when there is none.
std::string ToUndo(const EditHistory& history) {
    return history.toUndo() ? history.toUndo()->description : "none";
}
std::string ToRedo(const EditHistory& history) {
    return history.toRedo() ? history.toRedo()->description : "none";
}

ProcedureAddress Anker2n() {
    return {ProcedureKind::Sid, "EDDM", "ANKER2N @ 26R", 1};
}

void MoveAnkerDown(HistoryFolder& f) {
    f.record("move ANKER down", {f.sid()}, [&] {
        RewriteLegs(f.folder.path(), Anker2n(), {kMiq, kAnker});
    });
}

void DeleteEddm(HistoryFolder& f) {
    f.record("delete EDDM", {f.sid(), f.star()}, [&] { DeleteAirport(f.folder.path(), "EDDM"); });
}

struct ChangeCase {
    const char* what;
    // Files as the change finds them, when they are not the fixture's.
    std::vector<std::pair<const char*, std::string>> files;
    std::function<void(HistoryFolder&)> change;
};

// Each kind of change, made through the edit that the editor makes, with the files it may touch.
const ChangeCase kChanges[] = {
    {"legs rewritten: a leg moved", {}, MoveAnkerDown},
    {"legs rewritten: a leg edited, one added",
     {},
     [](HistoryFolder& f) {
         f.record("edit", {f.sid()}, [&] {
             RewriteLegs(f.folder.path(), Anker2n(), {{"ANKR", "1", "2"}, kMiq, kTorno});
         });
     }},
    {"legs rewritten: every leg deleted",
     {},
     [](HistoryFolder& f) {
         f.record("delete", {f.sid()}, [&] { RewriteLegs(f.folder.path(), Anker2n(), {}); });
     }},
    {"procedure renamed",
     {},
     [](HistoryFolder& f) {
         f.record("rename", {f.sid()},
                  [&] { ModifyProcedure(f.folder.path(), Anker2n(), "ANKER3N", "26R"); });
     }},
    {"procedure deleted",
     {},
     [](HistoryFolder& f) {
         f.record("delete", {f.sid()}, [&] { DeleteProcedure(f.folder.path(), Anker2n()); });
     }},
    {"procedure added after a last line without a line end",
     {{"star/EDDM.txt", "P|ROKIL1A|26L| |0|0|"}},
     [](HistoryFolder& f) {
         f.record("add", {f.star()}, [&] {
             AddProcedure(f.folder.path(), ProcedureKind::Star, "EDDM", "NAPSA1A", "08R");
         });
     }},
    {"first procedure of an airport: its file created",
     {},
     [](HistoryFolder& f) {
         const auto file = f.path(ProcedureKind::Sid, "LOWS");
         f.record("add", {file}, [&] {
             AddProcedure(f.folder.path(), ProcedureKind::Sid, "LOWS", "KPT1A", "15");
         });
     }},
    {"airport deleted with both its files", {}, DeleteEddm},
    {"line ends fixed in both files",
     {{"sid/EDDM.txt", "P|A1|27| |0|0|\nS|X|1|2\n\n"},
      {"star/EDDM.txt", "P|B1|09| |0|0|\r\nS|Y|3|4\n"}},
     [](HistoryFolder& f) {
         f.record("fix", {f.sid(), f.star()}, [&] {
             RepairSeparators(f.folder.path(), ProcedureKind::Sid, "EDDM");
             RepairSeparators(f.folder.path(), ProcedureKind::Star, "EDDM");
         });
     }},
};

TEST(EditHistory, EveryKindOfChangeIsUndoneAndRedoneByteForByte) {
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.what);
        HistoryFolder f;
        for (const auto& [file, bytes] : c.files) {
            f.folder.write(file, bytes);
        }
        const auto before = f.files();
        c.change(f);
        const auto after = f.files();
        ASSERT_NE(after, before);
        ASSERT_NE(f.history.toUndo(), nullptr);
        EXPECT_EQ(ToRedo(f.history), "none");

        // Back and forth twice: the same step goes both ways.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(f.history.undo(), std::nullopt);
            EXPECT_EQ(f.files(), before);
            EXPECT_EQ(ToUndo(f.history), "none");
            ASSERT_NE(f.history.toRedo(), nullptr);

            EXPECT_EQ(f.history.redo(), std::nullopt);
            EXPECT_EQ(f.files(), after);
            EXPECT_EQ(ToRedo(f.history), "none");
            ASSERT_NE(f.history.toUndo(), nullptr);
        }
    }
}

TEST(EditHistory, StepsAreUndoneLastFirstAndRedoneInTheirOrder) {
    HistoryFolder f;
    const auto start = f.files();
    MoveAnkerDown(f);
    const auto moved = f.files();
    f.record("rename", {f.sid()},
             [&] { ModifyProcedure(f.folder.path(), Anker2n(), "ANKER3N", "26R"); });
    const auto renamed = f.files();
    DeleteEddm(f);
    const auto deleted = f.files();

    EXPECT_EQ(ToUndo(f.history), "delete EDDM");
    const std::vector<std::map<std::string, std::string>> states = {start, moved, renamed};
    for (auto state = states.rbegin(); state != states.rend(); ++state) {
        ASSERT_EQ(f.history.undo(), std::nullopt);
        EXPECT_EQ(f.files(), *state);
    }
    EXPECT_EQ(ToUndo(f.history), "none");
    EXPECT_EQ(ToRedo(f.history), "move ANKER down");
    // Nothing left to undo: nothing happens.
    EXPECT_EQ(f.history.undo(), std::nullopt);
    EXPECT_EQ(f.files(), start);

    for (const auto& state : {moved, renamed, deleted}) {
        ASSERT_EQ(f.history.redo(), std::nullopt);
        EXPECT_EQ(f.files(), state);
    }
    EXPECT_EQ(ToRedo(f.history), "none");
}

TEST(EditHistory, ANewChangeDropsWhatCouldBeRedone) {
    HistoryFolder f;
    MoveAnkerDown(f);
    DeleteEddm(f);
    ASSERT_EQ(f.history.undo(), std::nullopt);
    ASSERT_EQ(f.history.undo(), std::nullopt);
    EXPECT_EQ(ToRedo(f.history), "move ANKER down");

    f.record("rename", {f.sid()},
             [&] { ModifyProcedure(f.folder.path(), Anker2n(), "ANKER3N", "26R"); });
    const auto renamed = f.files();
    EXPECT_EQ(ToRedo(f.history), "none");
    EXPECT_EQ(ToUndo(f.history), "rename");
    EXPECT_EQ(f.history.redo(), std::nullopt);
    EXPECT_EQ(f.files(), renamed);

    ASSERT_EQ(f.history.undo(), std::nullopt);
    EXPECT_EQ(ToUndo(f.history), "none");
    EXPECT_EQ(f.files().at("sid/EDDM.txt"), testing::kEddmSid);
}

// What another program may leave where the editor left a file, or none.
struct OutsideChange {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
};

const OutsideChange kOutsideChanges[] = {
    {"bytes changed",
     [](const std::filesystem::path& file) {
         std::ofstream(file, std::ios::binary | std::ios::app) << "S|X|1|2\r\n";
     }},
    {"same length, one byte changed",
     [](const std::filesystem::path& file) {
         std::string bytes = testing::ReadBytes(file);
         bytes[4] = 'B';  // P|ANKER2N becomes P|BNKER2N
         std::ofstream(file, std::ios::binary) << bytes;
     }},
    {"file deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    {"a folder in its place",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directories(file / "inside");
     }},
};

TEST(EditHistory, AFileChangedOutsideRefusesUndoAndRedo) {
    for (const OutsideChange& outside : kOutsideChanges) {
        SCOPED_TRACE(outside.what);
        HistoryFolder f;
        MoveAnkerDown(f);

        const std::string left = testing::ReadBytes(f.sid());
        outside.make(f.sid());
        const auto changed = f.files();
        EXPECT_EQ(f.history.undo(), (HistoryRefusal{Why::ChangedOutside, f.sid(), {}, true}));
        EXPECT_EQ(f.files(), changed);
        EXPECT_EQ(ToUndo(f.history), "move ANKER down");
        EXPECT_EQ(ToRedo(f.history), "none");

        // Back as the editor left it, the change is undone; then redo is refused the same way.
        std::filesystem::remove_all(f.sid());
        f.folder.write("sid/EDDM.txt", left);
        ASSERT_EQ(f.history.undo(), std::nullopt);
        EXPECT_EQ(testing::ReadBytes(f.sid()), testing::kEddmSid);
        outside.make(f.sid());
        const auto changedAgain = f.files();
        EXPECT_EQ(f.history.redo(), (HistoryRefusal{Why::ChangedOutside, f.sid(), {}, true}));
        EXPECT_EQ(f.files(), changedAgain);
        EXPECT_EQ(ToRedo(f.history), "move ANKER down");
    }
}

TEST(EditHistory, AFileMadeWhereTheChangeLeftNoneRefusesAndNothingIsWritten) {
    // Undoing the deletion would write both files; a STAR file written since by another program
    // (a converter run, say) refuses it, and the SID file is not written either.
    HistoryFolder f;
    DeleteEddm(f);
    f.folder.write("star/EDDM.txt", "P|NEW1A|08L| |0|0|\r\n");
    const auto outside = f.files();
    EXPECT_EQ(f.history.undo(), (HistoryRefusal{Why::ChangedOutside, f.star(), {}, true}));
    EXPECT_EQ(f.files(), outside);
    EXPECT_EQ(ToUndo(f.history), "delete EDDM");
}

TEST(EditHistory, AReadOnlyFileIsNotChanged) {
    HistoryFolder f;
    DeleteEddm(f);
    ASSERT_EQ(f.history.undo(), std::nullopt);
    testing::SetReadOnly(f.star(), true);
    const auto protectedFiles = f.files();
    EXPECT_EQ(f.history.redo(), (HistoryRefusal{Why::ReadOnly, f.star(), {}, true}));
    EXPECT_EQ(f.files(), protectedFiles);
    EXPECT_EQ(ToRedo(f.history), "delete EDDM");
    testing::SetReadOnly(f.star(), false);
    EXPECT_EQ(f.history.redo(), std::nullopt);
    EXPECT_TRUE(f.files().empty());
}

TEST(EditHistory, AWriteThatFailsKeepsTheStepAndTheFilesAsTheyWere) {
    // A folder holds the name of the ".tmp" file through which the SID file is replaced.
    HistoryFolder f;
    MoveAnkerDown(f);
    const std::string moved = testing::ReadBytes(f.sid());
    std::filesystem::create_directories(f.folder.path() / "sid/EDDM.tmp/inside");
    const std::optional<HistoryRefusal> refusal = f.history.undo();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->why, Why::NotWritten);
    EXPECT_EQ(refusal->file, f.sid());
    EXPECT_TRUE(refusal->filesAsTheyWere);
    EXPECT_EQ(testing::ReadBytes(f.sid()), moved);
    EXPECT_TRUE(std::filesystem::is_directory(f.folder.path() / "sid/EDDM.tmp/inside"));
    EXPECT_EQ(ToUndo(f.history), "move ANKER down");
    std::filesystem::remove_all(f.folder.path() / "sid/EDDM.tmp");
    EXPECT_EQ(f.history.undo(), std::nullopt);
    EXPECT_EQ(testing::ReadBytes(f.sid()), testing::kEddmSid);
}

TEST(EditHistory, AFailedFileOfTwoPutsBackTheOneWritten) {
    // Undoing the airport's deletion writes the SID file, then fails on the STAR file, whose
    // folder is now a file: the SID file written is deleted again.
    HistoryFolder f;
    DeleteEddm(f);
    std::filesystem::remove_all(f.folder.path() / "star");
    f.folder.write("star", "a file where the folder was");
    const auto blocked = f.files();
    const std::optional<HistoryRefusal> refusal = f.history.undo();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->why, Why::NotWritten);
    EXPECT_EQ(refusal->file, f.star());
    EXPECT_TRUE(refusal->filesAsTheyWere);
    EXPECT_EQ(f.files(), blocked);
    EXPECT_EQ(ToUndo(f.history), "delete EDDM");

    std::filesystem::remove(f.folder.path() / "star");
    std::filesystem::create_directories(f.folder.path() / "star");
    ASSERT_EQ(f.history.undo(), std::nullopt);
    EXPECT_EQ(f.files(),
              (std::map<std::string, std::string>{{"sid/EDDM.txt", testing::kEddmSid},
                                                  {"star/EDDM.txt", testing::kEddmStar}}));
}

#ifdef _WIN32
TEST(EditHistory, AFileHeldOpenByAnotherProgramStopsTheWholeStep) {
    // Redoing the airport's deletion deletes the SID file, then cannot delete the STAR file,
    // which another program holds open without FILE_SHARE_DELETE: the SID file is written again.
    HistoryFolder f;
    DeleteEddm(f);
    ASSERT_EQ(f.history.undo(), std::nullopt);
    const auto undone = f.files();
    const HANDLE held =
        CreateFileW(f.star().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::optional<HistoryRefusal> refusal = f.history.redo();
    CloseHandle(held);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->why, Why::NotWritten);
    EXPECT_EQ(refusal->file, f.star());
    EXPECT_FALSE(refusal->reason.empty());
    EXPECT_TRUE(refusal->filesAsTheyWere);
    EXPECT_EQ(f.files(), undone);
    EXPECT_EQ(ToRedo(f.history), "delete EDDM");
}
#endif

}  // namespace
}  // namespace vantrel
