// The pieces of the X-Plane reader: decimal degrees into millionths from their text, CIFP lines
// into fields, and the rows of earth_fix.dat and earth_nav.dat found by identifier and region.
#include <gtest/gtest.h>

#include "cifp_line.h"
#include "coordinate_text.h"
#include "decimal_degrees.h"
#include "earth_navdata.h"
#include "temp_folder.h"
#include "xplane_fixture.h"

namespace vantrel {
namespace {

using testing::TempFolder;

TEST(DecimalDegrees, BecomeMillionthsRoundedHalfAwayFromZeroFromTheText) {
    struct Case {
        const char* text;
        const char* coordinate;
    };
    const Case cases[] = {
        {"35.532330556", "35532331"},
        {"-0.6216815", "-0621682"},
        {"-0.6216814999", "-0621681"},
        {"47.5000005", "47500001"},
        {"47.4999995", "47500000"},
        {"47.4999994", "47499999"},
        {"19", "19000000"},
        {"+19.5", "19500000"},
        {".5", "0500000"},
        {"-0.0000004", "0000000"},
        {"90.000000", "90000000"},
        {"89.9999995", "90000000"},
        {"0012.250000000000", "12250000"},
    };
    for (const Case& c : cases) {
        const auto millionths = DecimalMillionths(c.text, 90);
        ASSERT_TRUE(millionths) << c.text;
        EXPECT_EQ(CoordinateText(*millionths).view(), c.coordinate) << c.text;
    }
    // -179.9999996 rounds to -180000000, exactly at the limit of 180, so it is kept; 180.0000005
    // below rounds to 180000001 and is refused.
    EXPECT_EQ(DecimalMillionths("-179.9999996", 180), -180000000);
    // Refused: empty text, a sign or point alone, letters, blanks, exponents, a second point, a
    // value over the limit once rounded, and a run of digits too long.
    for (const char* text : {"", "-", ".", "+.", "45.x", "4 5", "1e5", "45.5.5", "90.0000005", "91",
                             "-90.1", "123456789012345678901234"}) {
        EXPECT_EQ(DecimalMillionths(text, 90), std::nullopt) << text;
    }
    EXPECT_EQ(DecimalMillionths("180.0000005", 180), std::nullopt);
}

// The row code is the text before the colon, and fields split at commas and the semicolon keep
// their blanks. firstGroupFields counts the fields before the semicolon. trimmed drops the blanks
// of field i, counted from zero, and gives an empty view past the last field.
TEST(CifpLine, SplitsIntoFieldsAndGroupsKeepingThePadding) {
    CifpLine line;
    ReadCifpLine("RWY:RW16L,     ,00019, ,IOC ;N35334627,E139471934,1280;", SIZE_MAX, line);
    EXPECT_EQ(line.rowCode, "RWY");
    EXPECT_EQ(line.fields, (std::vector<std::string_view>{"RW16L", "     ", "00019", " ", "IOC ",
                                                          "N35334627", "E139471934", "1280"}));
    EXPECT_EQ(line.firstGroupFields, 5u);
    EXPECT_EQ(line.trimmed(4), "IOC");
    EXPECT_EQ(line.trimmed(8), "");

    const std::string sid = testing::CifpLine(
        {"SID", "020", '4', "BEKL2A", "RW04", "TORAM", "RJ", 'P', 'C', "DF", " Y  "});
    // With 12 as its second argument, this line is read into exactly 12 fields.
    ReadCifpLine(sid, 12, line);
    EXPECT_EQ(line.rowCode, "SID");
    EXPECT_EQ(line.fields.size(), 12u);
    EXPECT_EQ(line.fields[8], " Y  ");
    EXPECT_EQ(line.trimmed(11), "DF");
    EXPECT_EQ(CifpRowCode("APPCH:010,A"), "APPCH");

    // A line with no colon gives neither a row code nor fields. Reading into the same CifpLine
    // replaces what it held, and with no semicolon every field is in the first group.
    ReadCifpLine("no colon, no fields", SIZE_MAX, line);
    EXPECT_EQ(line.rowCode, "");
    EXPECT_TRUE(line.fields.empty());
    ReadCifpLine("SID:010,4", SIZE_MAX, line);
    EXPECT_EQ(line.fields, (std::vector<std::string_view>{"010", "4"}));
    EXPECT_EQ(line.firstGroupFields, 2u);
}

TEST(EarthNavData, FindsEveryRowOfAnIdentifierAndRegionInFileOrder) {
    const TempFolder folder;
    // Blank lines, rows of too few words, an identifier longer than any fix's, and a row after
    // the end line.
    const auto fixes = folder.write("earth_fix.dat",
                                    "A\n\n1101 Version - data cycle 1809\n"
                                    " 45.1 10.1 ABCDE QQAB QQ 2105430\n"
                                    " 45.2 10.2 ABCDE ENRT QR 2105430\n"
                                    " 45.3 10.3\n"
                                    " 45.4 10.4 ABCDEFGHI ENRT QQ 2105430\n"
                                    "\n 45.5 10.5 ABCDE QQCD QQ 2105430\n"
                                    "99\n 45.6 10.6 ABCDE ENRT QQ 2105430\n");
    const auto navaids = folder.write(
        "earth_nav.dat",
        testing::EarthFile({testing::NavRow("3", "45.7", "10.7", "ABC", "ENRT", "QQ"),
                            testing::NavRow("6", "45.8", "10.8", "ABC", "QQAB", "QQ"),
                            testing::NavRow("13", "45.9", "10.9", "ABC", "ENRT", "QQ")}));
    EarthNavData earth;
    // The callback gets the bytes read so far, and its last value is the file's size.
    std::uintmax_t bytesRead = 0;
    ASSERT_TRUE(
        earth.readFixes(fixes, "earth_fix.dat", [&](std::uintmax_t read) { bytesRead = read; }));
    EXPECT_EQ(bytesRead, std::filesystem::file_size(fixes));
    ASSERT_TRUE(earth.readNavaids(navaids, "Custom Data/earth_nav.dat", {}));
    EXPECT_FALSE(EarthNavData().readFixes(folder.path() / "none", "none", {}));

    const auto rows = [&](std::string_view ident, std::string_view region) {
        std::vector<std::string> found;
        for (const EarthRow* row = earth.first(*EarthKey(ident, region)); row;
             row = earth.next(*row)) {
            found.push_back(UnpackText(row->airport) + " " +
                            std::string(CoordinateText(row->latitude).view()) + " line " +
                            std::to_string(row->line) + " " + earth.fileOf(row->kind));
        }
        return found;
    };
    EXPECT_EQ(rows("ABCDE", "QQ"),
              (std::vector<std::string>{"QQAB 45100000 line 4 earth_fix.dat",
                                        "QQCD 45500000 line 9 earth_fix.dat"}));
    EXPECT_EQ(rows("ABCDE", "QR"), std::vector<std::string>{"ENRT 45200000 line 5 earth_fix.dat"});
    EXPECT_EQ(rows("ABC", "QQ"),
              (std::vector<std::string>{"ENRT 45700000 line 3 Custom Data/earth_nav.dat",
                                        "ENRT 45900000 line 5 Custom Data/earth_nav.dat"}));
    // Keys match whole identifiers only: ABCD misses ABCDE, and AB in QQ is not ABQQ with no
    // region.
    EXPECT_EQ(rows("ABCD", "QQ"), std::vector<std::string>{});
    EXPECT_EQ(EarthKey("ABCDEFG", "QQ"), std::nullopt);
    EXPECT_NE(EarthKey("AB", "QQ"), EarthKey("ABQQ", ""));
}

}  // namespace
}  // namespace vantrel
