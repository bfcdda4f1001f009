// The record writers and the field splitting of record lines.
#include "records.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// A header record ends with a bar after field 5, so it splits into seven fields with an empty last
// one; a leg record has no closing bar and splits into nineteen: the "S", three fix fields and
// fifteen others.
TEST(Records, WritesHeaderAndLegInTheirFixedForm) {
    EXPECT_EQ(HeaderRecord("ABC1A", "27L"), "P|ABC1A|27L| |0|0|");
    // A leg given only its fix and coordinates is written with a new leg's fields 4 to 18: a
    // blank, "TF" and thirteen zeros.
    EXPECT_EQ(LegRecord({"TORNO", "47539776", "-0621681"}),
              "S|TORNO|47539776|-0621681| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0");
    // Empty fix and coordinate fields still leave nineteen fields, since every field stands
    // between bars.
    EXPECT_EQ(SplitFields(LegRecord({"A", "", ""})).size(), 19u);
    EXPECT_EQ(SplitFields(HeaderRecord("A", "1")).size(), 7u);
}

TEST(Records, AKeptLegIsWrittenWithItsOwnFields) {
    // otherFields holds fields 4 to 18 as one bar-joined string, written as it stands after the
    // fourth bar.
    LegRow leg{"TORNO", "47539776", "-0621681", "TORNO WPT|IF|L|0|0|0|0|250|2|5000|0|1|0|0|0"};
    EXPECT_EQ(LegRecord(leg),
              "S|TORNO|47539776|-0621681|TORNO WPT|IF|L|0|0|0|0|250|2|5000|0|1|0|0|0");
    // Empty otherFields are not filled in again: the record ends with the bar after the
    // coordinates and has five fields.
    leg.otherFields = "";
    EXPECT_EQ(LegRecord(leg), "S|TORNO|47539776|-0621681|");
}

TEST(Records, KeepsALegsOtherFieldsAndCompletesThemToField18) {
    const struct {
        const char* line;
        const char* otherFields;
    } cases[] = {
        {"S|A|1|2| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0", " |TF|0|0|0|0|0|0|0|0|0|0|0|0|0"},
        {"S|A|1|2|ALPHA|CF|R|270|5|90|12|210|1|3000|5000|1|1|0|0",
         "ALPHA|CF|R|270|5|90|12|210|1|3000|5000|1|1|0|0"},
        // Empty fields and blanks stay as they are.
        {"S|A|1|2|||  |||||||||||||", "||  |||||||||||||"},
        // Fields after field 18 stay too: nothing of the line is lost.
        {"S|A|1|2| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0|", " |TF|0|0|0|0|0|0|0|0|0|0|0|0|0|"},
        {"S|A|1|2| |TF|0|0|0|0|0|0|0|0|0|1|0|0|0|X|Y", " |TF|0|0|0|0|0|0|0|0|0|1|0|0|0|X|Y"},
        // Missing fields take a new leg's values.
        {"S|A|1|2|ALPHA|DF", "ALPHA|DF|0|0|0|0|0|0|0|0|0|0|0|0|0"},
        {"S|A|1|2|", "|TF|0|0|0|0|0|0|0|0|0|0|0|0|0"},
        {"S|A|1|2", " |TF|0|0|0|0|0|0|0|0|0|0|0|0|0"},
        {"S|A|1", " |TF|0|0|0|0|0|0|0|0|0|0|0|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string_view line = c.line;
        // The line and its own split fields are both passed. Text from field 4 on is kept as it
        // is, extra fields included. A line that stops early takes the new leg's values for the
        // fields it lacks, e.g. "S|A|1|2|ALPHA|DF" gets zeros for fields 6 to 18.
        EXPECT_EQ(LegOtherFields(line, SplitFields(line)), c.otherFields);
    }
    // Completed legs have the nineteen fields that vasFMC reads.
    EXPECT_EQ(SplitFields(
                  LegRecord({"A", "1", "2", LegOtherFields("S|A|1|2|X", SplitFields("S|A|1|2|X"))}))
                  .size(),
              19u);
}

TEST(Records, RenamedHeaderKeepsFields3To5) {
    const struct {
        const char* header;
        const char* renamed;
    } cases[] = {
        {"P|ABC1A|27L| |0|0|", "P|NEW1B|09| |0|0|"},
        {"P|ABC1A|27L|ALL|1|7|", "P|NEW1B|09|ALL|1|7|"},
        {"P|ABC1A|27L|TRANS|1|7|X|Y", "P|NEW1B|09|TRANS|1|7|X|Y"},
        {"P| ABC1A |27L|  |0|0", "P|NEW1B|09|  |0|0|"},
        {"P|ABC1A|27L|ABBEY", "P|NEW1B|09|ABBEY|0|0|"},
        {"P|ABC1A|27L", "P|NEW1B|09| |0|0|"},
    };
    for (const auto& c : cases) {
        // Only fields 1 and 2 are replaced. Fields 3 to 5 are kept with their blanks, and any
        // fields after 5 are kept. Missing fields 3 to 5 become " ", "0" and "0", and a header
        // that stops by field 5 gets a closing bar.
        EXPECT_EQ(RenamedHeader(c.header, "NEW1B", "09"), c.renamed) << c.header;
    }
}

TEST(Records, ReadsAFieldOfALegAndItsFlyOverFlag) {
    const LegRow plain{"A", "1", "2"};
    // Fields are numbered in the whole record, so 4 is the first of otherFields. Field 3 belongs
    // to the row itself and reads empty here, as does field 19, which lies past the leg.
    EXPECT_EQ(LegField(plain, 4), " ");
    EXPECT_EQ(LegField(plain, 5), "TF");
    EXPECT_EQ(LegField(plain, 18), "0");
    EXPECT_EQ(LegField(plain, 19), "");
    EXPECT_EQ(LegField(plain, 3), "");
    const struct {
        const char* otherFields;
        bool flyOver;
    } flags[] = {
        {" |TF|0|0|0|0|0|0|0|0|0|0|0|0|0", false},
        {" |TF|0|0|0|0|0|0|0|0|0|1|0|0|0", true},
        {"ALPHA|CF|R|270|5|90|12|210|1|3000|5000|Y|0|0|0", true},
        {" |TF|0|0|0|0|0|0|0|0|0| 0 |0|0|0", false},
        {" |TF|0|0|0|0|0|0|0|0|0||0|0|0", false},
        {" |TF|0", false},
    };
    // Field 15 holding "1" or "Y" makes a fly-over leg. A padded " 0 ", an empty field or a record
    // too short to reach field 15 does not.
    for (const auto& c : flags) {
        EXPECT_EQ(IsFlyOver({"A", "1", "2", c.otherFields}), c.flyOver) << c.otherFields;
    }
}

TEST(Records, TheFlyOverFlagIsField15) {
    std::string text;
    AppendLegRecord(text, "TORNO", "47539776", "-0621681", kFlyOverLegFields);
    EXPECT_EQ(text, "S|TORNO|47539776|-0621681| |TF|0|0|0|0|0|0|0|0|0|1|0|0|0");
    // The flag is found by counting back from the record's end, which holds while fields 16 to 18
    // keep their widths.
    EXPECT_EQ(text[text.size() - kFlyOverFromLegEnd], '1');
    EXPECT_TRUE(IsFlyOver({"TORNO", "47539776", "-0621681", std::string(kFlyOverLegFields)}));
}

TEST(Records, SplitsAtEveryBar) {
    // A record needs at least one bar; splitting keeps blanks inside fields and the empty field
    // after a closing bar.
    EXPECT_FALSE(IsRecord("ENDOFFILE"));
    EXPECT_TRUE(IsRecord("|"));
    EXPECT_EQ(SplitFields("P| A |27L|"), (std::vector<std::string_view>{"P", " A ", "27L", ""}));
    EXPECT_EQ(SplitFields("no bar"), (std::vector<std::string_view>{"no bar"}));
    EXPECT_EQ(TrimBlanks("  A B  "), "A B");
    EXPECT_EQ(TrimBlanks("   "), "");
    // TrimBlanks removes spaces only: a tab stays.
    EXPECT_EQ(TrimBlanks("\tA "), "\tA");
}

}  // namespace
}  // namespace vantrel
