// The procedure edits, compared byte for byte with the files they must leave.
#include "procedure_edits.h"

#include <gtest/gtest.h>

#include <functional>

#include "leg_list.h"
#include "procedure_file.h"
#include "procedure_reader.h"
#include "temp_folder.h"

namespace vantrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Unlike a leg without line end, this one ends with CR LF, and its tail is the nineteen-field
// layout the editor writes for a row of three values.
std::string Leg(const std::string& name, const std::string& lat, const std::string& lon) {
    return "S|" + name + "|" + lat + "|" + lon + "| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n";
}

// A block as the editor leaves it: header, legs, then two empty lines, so kOne and kTwo end in
// three CR LF in a row.
const std::string kOne = "P|ONE1A|27L| |0|0|\r\n" + Leg("AAA", "1", "2") + "\r\n\r\n";
const std::string kTwo = "P|TWO1A|27L| |0|0|\r\n" + Leg("BBB", "3", "4") + "\r\n\r\n";
// The third leg carries other values in fields 4 to 18, as files from elsewhere may.
const std::string kThree =
    "P|THREE1A|09R| |0|0|\r\nS|CCC|5|6| |XX|1|2|3|4|5|6|7|8|9|0|1|2|3\r\n\r\n\r\n";

// Rows of name, latitude and longitude only, which the editor writes with the TF tail, as
// kNewLegLines spells out.
const std::vector<LegRow> kNewLegs = {{"TORNO", "47539776", "18292444"}, {"GITAS", "-1", "2"}};
const std::string kNewLegLines = Leg("TORNO", "47539776", "18292444") + Leg("GITAS", "-1", "2");

// An airport whose SID file lives in its own temporary folder. folder must be declared before sid:
// sid's initializer uses folder, and members are built in declaration order.
struct Airport {
    TempFolder folder;
    std::filesystem::path sid;

    // Empty content writes nothing, so neither sid/LHBP.txt nor the sid folder exists; sid still
    // names where the file would be.
    explicit Airport(const std::string& content)
        : sid(content.empty() ? folder.path() / "sid/LHBP.txt"
                              : folder.write("sid/LHBP.txt", content)) {}

    // The occurrence counts from 1 among procedures with the same entry, so 2 selects the second
    // of two equal headers.
    ProcedureAddress at(std::string_view entry, int occurrence = 1) const {
        return {ProcedureKind::Sid, "LHBP", entry, occurrence};
    }
    std::string bytes() const { return ReadBytes(sid); }
};

struct LegsCase {
    const char* what;
    std::string before;
    const char* entry;
    int occurrence;
    std::vector<LegRow> legs;
    std::string after;
};

// A header that ends the file without a line end gets its CR LF and the new legs, but no empty
// lines after them. A block followed directly by another header gets two empty lines before that
// header. A row's fourth value holds fields 4 to 18 as one text and is written back unchanged, and
// a row without it gets the TF tail. The header is kept byte for byte, blanks included, while the
// match ignores the blanks around ONE1A.
TEST(RewriteLegs, ReplacesOnlyTheSelectedProceduresLegs) {
    const std::string twoNew = "P|TWO1A|27L| |0|0|\r\n" + kNewLegLines + "\r\n\r\n";
    const LegsCase cases[] = {
        {"middle of three", "\r\n" + kOne + kTwo + kThree, "TWO1A @ 27L", 1, kNewLegs,
         "\r\n" + kOne + twoNew + kThree},
        {"last, before the end marker", kOne + kThree + "ENDOFFILE\r\nP|X|1| |0|0|\r\n",
         "THREE1A @ 09R", 1, kNewLegs,
         kOne + "P|THREE1A|09R| |0|0|\r\n" + kNewLegLines +
             "\r\n\r\nENDOFFILE\r\nP|X|1| |0|0|\r\n"},
        {"header ends the file",
         "\r\n" + kOne + "\r\nP|NEW1A|31| |0|0|",
         "NEW1A @ 31",
         1,
         {{"TORNO", "47539776", "18292444"}},
         "\r\n" + kOne + "\r\nP|NEW1A|31| |0|0|\r\n" + Leg("TORNO", "47539776", "18292444")},
        {"empty legs list",
         kOne + kTwo,
         "ONE1A @ 27L",
         1,
         {},
         "P|ONE1A|27L| |0|0|\r\n\r\n\r\n" + kTwo},
        {"second of equal entries", kTwo + kTwo, "TWO1A @ 27L", 2, kNewLegs, kTwo + twoNew},
        {"fields 4 to 18 of a row written as it keeps them",
         kThree,
         "THREE1A @ 09R",
         1,
         {{"CCC", "5", "6", " |XX|1|2|3|4|5|6|7|8|9|0|1|2|3"}, {"NEW", "7", "8"}},
         kThree.substr(0, kThree.size() - 4) + Leg("NEW", "7", "8") + "\r\n\r\n"},
        {"header kept as read, block without empty lines",
         " P|x|y|z\r\nP| ONE1A |27L|a|b|c\r\n" + Leg("OLD", "1", "1") + "P|TWO1A|27L| |0|0|\r\n",
         "ONE1A @ 27L",
         1,
         {{"N", "", ""}},
         " P|x|y|z\r\nP| ONE1A |27L|a|b|c\r\nS|N||| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n\r\n\r\n"
         "P|TWO1A|27L| |0|0|\r\n"},
    };
    for (const LegsCase& c : cases) {
        SCOPED_TRACE(c.what);
        Airport airport(c.before);
        ASSERT_EQ(RewriteLegs(airport.folder.path(), airport.at(c.entry, c.occurrence), c.legs),
                  RewriteStatus::Done);
        EXPECT_EQ(airport.bytes(), c.after);
        // The edits write through sid/LHBP.tmp, as a later case with a folder at that name shows;
        // after success no such file may remain.
        EXPECT_FALSE(std::filesystem::exists(airport.folder.path() / "sid/LHBP.tmp"));
    }
}

// The legs start as ROKIL, AGB, WLD, NIRMU. Deleting 0 leaves AGB, WLD, NIRMU; moving 2 up gives
// AGB, NIRMU, WLD and returns 1; moving 1 up gives NIRMU, AGB, WLD. The short NIRMU row is written
// with thirteen zeros added, making nineteen fields. The edited AGB keeps AUGSBURG and its
// restrictions, and the WLD line with its extra bar stays byte for byte.
TEST(RewriteLegs, KeepsEveryFieldOfTheLegsThatStay) {
    // Legs as other programs write them: waypoint names, leg types, restrictions, fly-over flags;
    // one with a "|" too many and one with too few fields.
    const std::string lines[] = {
        "S|ROKIL|48630000|10620000|ROKIL|IF|0|0|0|0|0|0|0|0|0|0|0|0|0",
        "S|AGB|48423333|10932500|AUGSBURG|TF|L|0|0|0|0|220|1|7000|0|1|0|0|0",
        "S|WLD|48578056|11129722||CF|R|083|0|0|12|0|2|5000|9000|0|0|1|0|",
        "S|NIRMU|48380000|11200000|NIRMU|DF",
    };
    const std::string before = kOne + "P|TWO1A|27L|ALL|1|4|\r\n" + lines[0] + "\r\n" + lines[1] +
                               "\r\n" + lines[2] + "\r\n" + lines[3] + "\r\n\r\n\r\n" + kThree;
    Airport airport(before);
    std::vector<LegRow> legs = ReadLegs(airport.sid, "TWO1A @ 27L", 1);
    ASSERT_EQ(legs.size(), 4u);
    // The first leg is deleted, the short one moved up twice, the fly-over one edited.
    ASSERT_TRUE(DeleteLeg(legs, 0));
    ASSERT_EQ(MoveLegUp(legs, 2), 1);
    ASSERT_EQ(MoveLegUp(legs, 1), 0);
    ASSERT_TRUE(ModifyLeg(legs, 1, {"AGB", "48400000", "10900000"}));
    AddLeg(legs, {"MIQ", "48570389", "11597389"});
    ASSERT_EQ(RewriteLegs(airport.folder.path(), airport.at("TWO1A @ 27L"), legs),
              RewriteStatus::Done);
    EXPECT_EQ(airport.bytes(),
              kOne + "P|TWO1A|27L|ALL|1|4|\r\n" +
                  "S|NIRMU|48380000|11200000|NIRMU|DF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n" +
                  "S|AGB|48400000|10900000|AUGSBURG|TF|L|0|0|0|0|220|1|7000|0|1|0|0|0\r\n" +
                  lines[2] + "\r\n" + Leg("MIQ", "48570389", "11597389") + "\r\n\r\n" + kThree);
}

// There is no second TWO1A @ 27L, so nothing is written. A missing file gives FileMissing and is
// not created, unlike with AddProcedure.
TEST(RewriteLegs, LeavesTheFileAsItWasWhenTheProcedureCannotBeFound) {
    Airport airport(kOne + kTwo);
    EXPECT_EQ(RewriteLegs(airport.folder.path(), airport.at("TWO1A @ 27L", 2), kNewLegs),
              RewriteStatus::ProcedureNotFound);
    EXPECT_EQ(airport.bytes(), kOne + kTwo);
    EXPECT_FALSE(std::filesystem::exists(airport.folder.path() / "sid/LHBP.tmp"));

    Airport missing("");
    EXPECT_EQ(RewriteLegs(missing.folder.path(), missing.at("ONE1A @ 27L"), kNewLegs),
              RewriteStatus::FileMissing);
    EXPECT_FALSE(std::filesystem::exists(missing.sid));
}

// Moving the leg back down gives back the exact bytes, the leading empty line and kThree's fields
// included, so a rewrite adds and drops nothing beyond the legs.
TEST(RewriteLegs, MovingALegUpAndDownAgainGivesBackTheFirstFile) {
    const std::string first = "\r\n" + kOne + "P|TWO1A|27L| |0|0|\r\n" + kNewLegLines +
                              Leg("LAST", "7", "8") + "\r\n\r\n" + kThree;
    Airport airport(first);
    std::vector<LegRow> legs = ReadLegs(airport.sid, "TWO1A @ 27L", 1);
    ASSERT_EQ(legs.size(), 3u);

    // MoveLegUp returns the leg's new index, here 1, which MoveLegDown then takes to move it back
    // to 2.
    const std::optional<int> up = MoveLegUp(legs, 2);
    ASSERT_EQ(up, 1);
    ASSERT_EQ(RewriteLegs(airport.folder.path(), airport.at("TWO1A @ 27L"), legs),
              RewriteStatus::Done);
    EXPECT_NE(airport.bytes(), first);
    ASSERT_EQ(MoveLegDown(legs, *up), 2);
    ASSERT_EQ(RewriteLegs(airport.folder.path(), airport.at("TWO1A @ 27L"), legs),
              RewriteStatus::Done);
    EXPECT_EQ(airport.bytes(), first);
}

// A block runs from its header through its trailing empty lines. What comes before it, such as a
// leading empty line, stays, as do the ENDOFFILE marker and anything after it.
TEST(DeleteProcedure, DropsTheBlockAndKeepsEverythingElse) {
    const struct {
        const char* what;
        std::string before;
        const char* entry;
        int occurrence;
        std::string after;
    } cases[] = {
        {"the only procedure of an added file", "\r\nP|BADOV1D|13R| |0|0|\r\n", "BADOV1D @ 13R", 1,
         "\r\n"},
        {"followed by another", "\r\n" + kOne + kTwo + "ENDOFFILE\r\nX\r\n", "ONE1A @ 27L", 1,
         "\r\n" + kTwo + "ENDOFFILE\r\nX\r\n"},
        {"last before the end marker", kOne + kTwo + "ENDOFFILE\r\n", "TWO1A @ 27L", 1,
         kOne + "ENDOFFILE\r\n"},
        {"the second of equal entries", kTwo + kOne + kTwo, "TWO1A @ 27L", 2, kTwo + kOne},
        {"the first of equal entries", kTwo + kOne + "P|TWO1A|27L| |0|0|\r\n", "TWO1A @ 27L", 1,
         kOne + "P|TWO1A|27L| |0|0|\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Airport airport(c.before);
        ASSERT_EQ(DeleteProcedure(airport.folder.path(), airport.at(c.entry, c.occurrence)),
                  RewriteStatus::Done);
        EXPECT_EQ(airport.bytes(), c.after);
    }
}

// Only the header line is replaced: kThree.substr(22) and kOne.substr(20) are those texts after
// their headers of 22 and 20 bytes with CR LF, so legs and empty lines are compared unchanged.
TEST(ModifyProcedure, ReplacesOnlyTheHeader) {
    const struct {
        const char* what;
        std::string before;
        const char* entry;
        int occurrence;
        const char* name;
        const char* runway;
        std::string after;
    } cases[] = {
        {"renamed, legs and marker kept", kOne + kThree + "ENDOFFILE\r\n", "THREE1A @ 09R", 1,
         "THREE2B", "27", kOne + "P|THREE2B|27| |0|0|\r\n" + kThree.substr(22) + "ENDOFFILE\r\n"},
        {"no change: line ends fixed, header fields 3 to 5 kept",
         "P| ONE1A |27L|x|1|2|\r\nS|A|1|2\rEND", "ONE1A @ 27L", 1, "ONE1A", "27L",
         "P|ONE1A|27L|x|1|2|\r\nS|A|1|2\r\nEND\r\n"},
        {"missing header fields completed", "P|ONE1A|27L|ABBEY\r\n" + Leg("A", "1", "2"),
         "ONE1A @ 27L", 1, "ONE1B", "09", "P|ONE1B|09|ABBEY|0|0|\r\n" + Leg("A", "1", "2")},
        {"spaces around trimmed, inside kept", kOne, "ONE1A @ 27L", 1, "  ONE 1A ", " 27 L  ",
         "P|ONE 1A|27 L| |0|0|\r\n" + kOne.substr(20)},
        {"second of equal entries", kOne + kOne, "ONE1A @ 27L", 2, "ONE1B", "27R",
         kOne + "P|ONE1B|27R| |0|0|\r\n" + kOne.substr(20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Airport airport(c.before);
        // Beyond the header, the edit gives a line ended by CR alone, and an unended last line, a
        // CR LF. Header fields 3 to 5 are kept and missing ones written as 0. Name and runway lose
        // only their outer blanks.
        ASSERT_EQ(ModifyProcedure(airport.folder.path(), airport.at(c.entry, c.occurrence), c.name,
                                  c.runway),
                  RewriteStatus::Done);
        EXPECT_EQ(airport.bytes(), c.after);
    }
}

// Name and runway are passed with blanks around them and written trimmed. The sid folder and the
// file are made when missing.
TEST(AddProcedure, AppendsAnEmptyLineAndTheHeader) {
    const struct {
        const char* what;
        std::string before;  // empty: no file, and no sid folder either
        std::string after;
    } cases[] = {
        {"missing file and folder", "", "\r\nP|BADOV1D|13R| |0|0|\r\n"},
        {"after the end marker", kOne + "ENDOFFILE\r\n",
         kOne + "ENDOFFILE\r\n\r\nP|BADOV1D|13R| |0|0|\r\n"},
        // The last line is completed first, so that the empty line ends the block before the
        // new header and no reader runs on from the last leg into the new procedure.
        {"last line without line end", "P|ONE1A|27L| |0|0|\r\nS|A|1|2",
         "P|ONE1A|27L| |0|0|\r\nS|A|1|2\r\n\r\nP|BADOV1D|13R| |0|0|\r\n"},
        {"last line ended by CR alone", "P|ONE1A|27L| |0|0|\r\nS|A|1|2\r",
         "P|ONE1A|27L| |0|0|\r\nS|A|1|2\r\r\nP|BADOV1D|13R| |0|0|\r\n"},
    };
    // In the last case a CR alone already ends the line, so only an empty line and the header
    // follow it: CR, then CR LF, then the header.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Airport airport(c.before);
        ASSERT_EQ(
            AddProcedure(airport.folder.path(), ProcedureKind::Sid, "LHBP", " BADOV1D ", "13R "),
            RewriteStatus::Done);
        EXPECT_EQ(airport.bytes(), c.after);
        EXPECT_FALSE(std::filesystem::exists(airport.folder.path() / "sid/LHBP.tmp"));
    }
    // The added procedure has its own block: no legs run on into it.
    Airport airport("P|ONE1A|27L| |0|0|\r\nS|A|1|2");
    ASSERT_EQ(AddProcedure(airport.folder.path(), ProcedureKind::Sid, "LHBP", "BADOV1D", "13R"),
              RewriteStatus::Done);
    // The leg A stays with ONE1A alone, and both procedures are listed in file order.
    EXPECT_EQ(ReadLegs(airport.sid, "ONE1A @ 27L", 1), (std::vector<LegRow>{{"A", "1", "2"}}));
    EXPECT_EQ(ReadProcedureList(airport.sid),
              (std::vector<std::string>{"ONE1A @ 27L", "BADOV1D @ 13R"}));
}

// Every edit as the window makes it, on the procedure ONE1A @ 27L of sid/LHBP.txt.
const std::function<RewriteStatus(const Airport&)> kEdits[] = {
    [](const Airport& a) { return RewriteLegs(a.folder.path(), a.at("ONE1A @ 27L"), kNewLegs); },
    [](const Airport& a) { return DeleteProcedure(a.folder.path(), a.at("ONE1A @ 27L")); },
    [](const Airport& a) {
        // Renames ONE1A @ 27L to X @ 1, so the edit changes the file whenever it is allowed.
        return ModifyProcedure(a.folder.path(), a.at("ONE1A @ 27L"), "X", "1");
    },
    [](const Airport& a) {
        // Adds X @ 1 without touching ONE1A, yet is held to the same refusals as the edits of an
        // existing block.
        return AddProcedure(a.folder.path(), ProcedureKind::Sid, "LHBP", "X", "1");
    },
};

TEST(Edits, RefuseAFileWithLineFeedsAlone) {
    std::string lineFeedsOnly = kOne + kTwo + kThree;
    // Drops the CR of each CR LF. The search restarts at the LF left in its place, which begins no
    // further CR LF.
    for (std::size_t at = 0; (at = lineFeedsOnly.find("\r\n", at)) != std::string::npos;) {
        lineFeedsOnly.erase(at, 1);
    }
    const std::string files[] = {
        // Read as one line: its only entry is ONE1A @ 27L, made of the first header's fields.
        lineFeedsOnly,
        // One line ended by a line feed alone among CR LF lines.
        kOne + "P|TWO1A|27L| |0|0|\nS|BBB|3|4| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n\r\n",
    };
    for (const std::string& before : files) {
        for (const auto& edit : kEdits) {
            Airport airport(before);
            // The procedure is still listed, so the refusal comes from the bare line feeds, not
            // from a file that cannot be read.
            ASSERT_EQ(ReadProcedureList(airport.sid).front(), "ONE1A @ 27L");
            EXPECT_EQ(edit(airport), RewriteStatus::BareLineFeed);
            EXPECT_EQ(airport.bytes(), before);
            EXPECT_FALSE(std::filesystem::exists(airport.folder.path() / "sid/LHBP.tmp"));
        }
    }
}

TEST(Edits, RefuseAReadOnlyFileAndLeaveItReadOnly) {
    const std::string before = kOne + kTwo;
    for (const auto& edit : kEdits) {
        Airport airport(before);
        testing::SetReadOnly(airport.sid, true);
        // Each edit answers ReadOnly, and the file keeps its read-only state.
        EXPECT_EQ(edit(airport), RewriteStatus::ReadOnly);
        EXPECT_TRUE(IsReadOnly(airport.sid));
        testing::SetReadOnly(airport.sid, false);
        EXPECT_EQ(airport.bytes(), before);
        EXPECT_FALSE(std::filesystem::exists(airport.folder.path() / "sid/LHBP.tmp"));
    }
    Airport airport(before);
    // A path that does not exist, and a folder, both count as not read-only.
    EXPECT_FALSE(IsReadOnly(airport.folder.path() / "sid/NONE.txt"));
    EXPECT_FALSE(IsReadOnly(airport.folder.path() / "sid"));
#ifndef _WIN32
    // A file that only someone else may write is not read-only. Windows has one read-only
    // attribute for everyone.
    using std::filesystem::perms;
    std::filesystem::permissions(airport.sid, perms::owner_read | perms::group_write);
    EXPECT_FALSE(IsReadOnly(airport.sid));
    std::filesystem::permissions(airport.sid, perms::owner_all);
#endif
}

TEST(Edits, LeaveFoldersInTheWayAndTheFileAsTheyFoundThem) {
    for (const auto& edit : kEdits) {
        // A folder where the temporary file goes.
        Airport airport(kOne + kTwo);
        std::filesystem::create_directories(airport.folder.path() / "sid/LHBP.tmp");
        // A folder at the temporary name makes each edit fail with FileError, leaving both the
        // file and that folder as they were.
        EXPECT_EQ(edit(airport), RewriteStatus::FileError);
        EXPECT_EQ(airport.bytes(), kOne + kTwo);
        EXPECT_TRUE(std::filesystem::is_directory(airport.folder.path() / "sid/LHBP.tmp"));

        // A folder where the file should be.
        Airport folderInPlace("");
        std::filesystem::create_directories(folderInPlace.sid);
        // With a folder in the file's place the status differs from edit to edit, so only success
        // is ruled out; the folder stays, and no temporary file is left.
        EXPECT_NE(edit(folderInPlace), RewriteStatus::Done);
        EXPECT_TRUE(std::filesystem::is_directory(folderInPlace.sid));
        EXPECT_FALSE(std::filesystem::exists(folderInPlace.folder.path() / "sid/LHBP.tmp"));
    }
}

}  // namespace
}  // namespace vantrel
