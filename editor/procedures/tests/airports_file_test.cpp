// vasFMC's airports.txt: the airports asked for with their runways, read only as far as needed,
// and which runway texts vasFMC offers there.
#include "airports_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace vantrel {
namespace {

using testing::TempFolder;

// Made-up airports in the file's layout, sorted by code.
const std::string kAirports =
    "X|Made-up airports|2401|01JAN24|28JAN24|\r\n"
    "A|AAAA|FIRST|10000000|20000000|100\r\n"
    "R|09|90|3000|0|0|0|10000000|19990000|100|3|50\r\n"
    "R|27|270|3000|0|0|0|10000000|20010000|100|3|50\r\n"
    "A|BBBB|SECOND|-10000000|-20000000|5\r\n"
    "A|CCCC|THIRD|30000000|40000000|0\r\n"
    "R|08L|80|4000|1|110.30|80|30100000|39900000|0|3|50\r\n"
    "R|26R|260|4000|1|108.70|260|30110000|40100000|0|3|50\r\n";

// A lower-case request finds CCCC and is keyed in upper case, while ZZZZ, absent from the file,
// gets no entry at all.
TEST(ReadAirports, ReadsTheAirportsAskedForWithTheirRunways) {
    TempFolder folder;
    folder.write("airports.txt", kAirports);
    const AirportsRead read = ReadAirports(folder.path(), {"cccc", "BBBB", "ZZZZ"});
    EXPECT_EQ(read.state, AirportsFileState::Read);
    ASSERT_EQ(read.airports.size(), 2u);
    const AirportRecord& cccc = read.airports.at("CCCC");
    EXPECT_EQ(cccc.latitude, "30000000");
    EXPECT_EQ(cccc.longitude, "40000000");
    // The R lines that follow an A line are that airport's runways, in file order.
    ASSERT_EQ(cccc.runways.size(), 2u);
    EXPECT_EQ(cccc.runways[0].identifier, "08L");
    EXPECT_EQ(cccc.runways[0].latitude, "30100000");
    EXPECT_EQ(cccc.runways[1].longitude, "40100000");
    // BBBB is followed directly by the next A line, so it has no runways.
    EXPECT_TRUE(read.airports.at("BBBB").runways.empty());
}

// vasFMC accepts such lines, so the reader must too.
TEST(ReadAirports, ReadsLinesAsVasfmcDoes) {
    TempFolder folder;
    // Line feeds alone, lower case and blanks around a line.
    folder.write("airports.txt",
                 "X|x|1|2|3|\n  a|aaaa|first|1|2|3\n r|09l|90|3000|0|0|0|5|6|0|3|50  \n");
    const AirportsRead read = ReadAirports(folder.path(), {"AAAA"});
    ASSERT_EQ(read.airports.count("AAAA"), 1u);
    ASSERT_EQ(read.airports.at("AAAA").runways.size(), 1u);
    // The runway identifier is upper-cased: "09l" in the file becomes "09L".
    EXPECT_EQ(read.airports.at("AAAA").runways[0].identifier, "09L");
    // The longitude is the ninth field (index 8), "6" here; the trailing blanks follow the last
    // field and do not reach it.
    EXPECT_EQ(read.airports.at("AAAA").runways[0].longitude, "6");
}

// AAAB is appended after CCCC, out of code order, and must still be found. AAAA appears twice, and
// only the first counts.
TEST(ReadAirports, FindsAnAirportOutOfOrderAndTheFirstOfTwo) {
    TempFolder folder;
    folder.write("airports.txt", kAirports +
                                     "A|AAAB|LATE|1|2|3\r\nR|18|180|1|0|0|0|1|2|0|3|50\r\n"
                                     "A|AAAA|AGAIN|5|6|7\r\n");
    const AirportsRead read = ReadAirports(folder.path(), {"AAAB", "AAAA"});
    ASSERT_EQ(read.airports.count("AAAB"), 1u);
    EXPECT_EQ(read.airports.at("AAAB").runways.size(), 1u);
    // These values come from the first AAAA (latitude 10000000, runways 09 and 27), not from
    // "AGAIN" at 5, 6.
    EXPECT_EQ(read.airports.at("AAAA").latitude, "10000000");
    EXPECT_EQ(read.airports.at("AAAA").runways.size(), 2u);
}

// A missing file is Missing; a folder with the file's name exists but cannot be read as a file, so
// it is Unreadable.
TEST(ReadAirports, AMissingFileIsNoErrorAndAFolderInItsPlaceIs) {
    TempFolder folder;
    EXPECT_EQ(ReadAirports(folder.path(), {"AAAA"}).state, AirportsFileState::Missing);
    std::filesystem::create_directories(folder.path() / "airports.txt");
    EXPECT_EQ(ReadAirports(folder.path(), {"AAAA"}).state, AirportsFileState::Unreadable);
}

// A runway text is offered only when it equals an identifier ignoring case, or is ALL in any case,
// which gives every runway; partial names, comma lists, trailing blanks and empty text give
// nothing.
TEST(AirportRecord, TellsTheRunwaysThatVasfmcOffers) {
    const AirportRecord cccc{
        "CCCC", "3", "4", {{"08L", "30100000", "39900000"}, {"26R", "30110000", "40100000"}}};
    const struct {
        const char* runway;
        bool offered;
        std::vector<std::string> thresholds;
    } cases[] = {
        {"08L", true, {"08L"}},        {"26r", true, {"26R"}}, {"ALL", true, {"08L", "26R"}},
        {"all", true, {"08L", "26R"}}, {"08", false, {}},      {"08L,26R", false, {}},
        {"08L ", false, {}},           {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runway);
        EXPECT_EQ(OffersRunway(cccc, c.runway), c.offered);
        std::vector<std::string> thresholds;
        // RunwaysOf returns the matching records in the airport's order, so ALL gives 08L then
        // 26R.
        for (const RunwayRecord& runway : RunwaysOf(cccc, c.runway)) {
            thresholds.push_back(runway.identifier);
        }
        EXPECT_EQ(thresholds, c.thresholds);
    }
    EXPECT_EQ(RunwaysText(cccc), "CCCC has 08L, 26R");
    // An airport without runways gets its own sentence instead of an empty list.
    EXPECT_EQ(RunwaysText({"BBBB", "1", "2", {}}), "BBBB has no runway in airports.txt");
}

}  // namespace
}  // namespace vantrel
