// The checks of procedure files: each kind of finding at its line, a file as the editor writes it
// without findings, and the airports and files that a check of a program folder reads.
#include "procedure_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airport_check.h"
#include "records.h"
#include "temp_folder.h"

namespace vantrel {
namespace {

using testing::TempFolder;

// The fields that follow a leg's longitude: a blank, TF and thirteen zeros. With S, name, latitude
// and longitude a leg then has nineteen fields, and the cases of eighteen and twenty fields are
// built by dropping or adding one zero.
const std::string kTail = "| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0";

// Gives one leg line without its line end, so that each case chooses CR LF, LF or CR after it.
std::string Leg(const std::string& name, const std::string& latitude,
                const std::string& longitude) {
    return "S|" + name + "|" + latitude + "|" + longitude + kTail;
}

// Reduces findings to line and kind, in the order the check returns them, so that a case can say
// where and what is found without the message text; lines count from 1.
std::vector<std::pair<std::size_t, FindingKind>> Located(const std::vector<Finding>& findings) {
    std::vector<std::pair<std::size_t, FindingKind>> located;
    for (const Finding& finding : findings) {
        located.emplace_back(finding.line, finding.kind);
    }
    return located;
}

// The text holds what the check must accept: legs at the limits -90000000 and 180000000, zero
// written as 0 and as -0000000, the runway ALL, a procedure after the ENDOFFILE marker, and a last
// leg without a line end.
TEST(CheckProcedureText, FileAsTheEditorWritesItHasNoFindings) {
    const std::string text = "P|ABC1A|27L| |0|0|\r\n" + Leg("ABCDE", "47539776", "-0621681") +
                             "\r\n" + Leg("FGHIJ", "-90000000", "180000000") +
                             "\r\n\r\n\r\n"
                             "P|ABC1B|09| |0|0|\r\n" +
                             Leg("ZERO", "0", "-0000000") +
                             "\r\n\r\n\r\n"
                             "ENDOFFILE\r\n"
                             "\r\n"
                             "P|ABC1C|ALL| |0|0|\r\n" +
                             Leg("ALL", "1", "2");
    // Without a listing no runway is compared. With the listing below, ALL also passes, although
    // EGLL lists only 27L and 09.
    EXPECT_EQ(CheckProcedureText(text), std::vector<Finding>{});
    // Every runway is one that vasFMC offers.
    const AirportRecord airport{"EGLL", "51477500", "-0461389", {{"27L", "", ""}, {"09", "", ""}}};
    // A listing pairs the airport code with its record; a later case shows that a null record
    // stands for an airport missing from airports.txt.
    const AirportListing listing{"EGLL", &airport};
    EXPECT_EQ(CheckProcedureText(text, &listing), std::vector<Finding>{});
}

TEST(CheckProcedureText, ReportsEachKindOfFindingAtItsLine) {
    using K = FindingKind;
    const std::string header = "P|A|09| |0|0|";
    const std::string leg = Leg("X", "47000000", "19000000");
    // Some cases are worth tracing. In "leg read in upper case" a lower-case s and blanks around
    // the line pass, but in "plus sign and blank" a blank after a coordinate is a finding, so
    // coordinates are not trimmed the way names are. In "many digits" the latitude with leading
    // zeros reads as 47, that is 0.000047 degrees, and only the twenty nines are refused. A bar
    // inside a leg name gives SeparatorInName and no field-count finding, and the leg is not
    // counted.
    const struct {
        const char* what;
        std::string text;
        // Compared whole, so one extra or missing finding fails the case.
        std::vector<std::pair<std::size_t, FindingKind>> expected;
    } cases[] = {
        {"LF line ends", header + "\n" + leg + "\n", {{1, K::LineEnds}}},
        {"LF after CR LF lines", header + "\r\n" + leg + "\r\n" + leg + "\n", {{3, K::LineEnds}}},
        {"CR and LF",
         header + "\r\n" + leg + "\r" + leg + "\n",
         {{2, K::LineEnds}, {3, K::LineEnds}}},
        {"header of five fields", "P|A|09|0|0|\r\n", {{1, K::HeaderFields}, {1, K::NoLegs}}},
        {"header without name", "P||09| |0|0|\r\n", {{1, K::HeaderFields}, {1, K::NoLegs}}},
        {"header with a further field",
         "P|A|09| |0|0|X\r\n",
         {{1, K::HeaderFields}, {1, K::NoLegs}}},
        {"leg of eighteen fields",
         header + "\r\nS|X|1|2| |TF|0|0|0|0|0|0|0|0|0|0|0|0\r\n",
         {{1, K::NoLegs}, {2, K::LegFields}}},
        {"leg of twenty fields",
         header + "\r\n" + leg + "|0\r\n",
         {{1, K::NoLegs}, {2, K::LegFields}}},
        {"leg of four fields", header + "\r\nS|X|1|2\r\n", {{1, K::NoLegs}, {2, K::LegFields}}},
        {"leg without a fix", header + "\r\n" + Leg(" ", "1", "2") + "\r\n", {{1, K::NoLegs}}},
        {"leg read in upper case", header + "\r\n s" + leg.substr(1) + " \r\n", {}},
        {"legs end at the first empty line", header + "\r\n\r\n" + leg + "\r\n", {{1, K::NoLegs}}},
        {"no empty line", header + "\r\n" + leg + "\r\nP|B|09| |0|0|\r\n", {{3, K::NoEmptyLine}}},
        // vasFMC takes the second header for a bad leg of the first procedure.
        {"header after header",
         header + "\r\nP|B|09| |0|0|\r\n" + leg + "\r\n",
         {{2, K::NoEmptyLine}}},
        {"other record between",
         header + "\r\nX|note\r\nP|B|09| |0|0|\r\n",
         {{1, K::NoLegs}, {3, K::NoEmptyLine}}},
        // The editor reads on over blanks, where vasFMC sees an empty line.
        {"blanks are not an empty line",
         header + "\r\n \r\nP|B|09| |0|0|\r\n" + leg + "\r\n",
         {{1, K::NoLegs}, {3, K::NoEmptyLine}}},
        {"end marker between",
         header + "\r\nENDOFFILE\r\nP|B|09| |0|0|\r\n",
         {{1, K::NoLegs}, {3, K::NoLegs}}},
        {"latitude with a point",
         header + "\r\n" + Leg("X", "47.5", "19000000") + "\r\n",
         {{2, K::Coordinate}}},
        {"empty longitude",
         header + "\r\n" + Leg("X", "47000000", "") + "\r\n",
         {{2, K::Coordinate}}},
        {"plus sign and blank",
         header + "\r\n" + Leg("X", "+47000000", "19000000 ") + "\r\n",
         {{2, K::Coordinate}, {2, K::Coordinate}}},
        {"latitude beyond 90",
         header + "\r\n" + Leg("X", "90000001", "19000000") + "\r\n",
         {{2, K::Coordinate}}},
        {"longitude beyond -180",
         header + "\r\n" + Leg("X", "47000000", "-180000001") + "\r\n",
         {{2, K::Coordinate}}},
        {"many digits",
         header + "\r\n" + Leg("X", "00000000000000000047", "99999999999999999999") + "\r\n",
         {{2, K::Coordinate}}},
        {"bar in a procedure name", "P|AB|C|09| |0|0|\r\n" + leg, {{1, K::SeparatorInName}}},
        {"bar in a fix name",
         header + "\r\n" + Leg("X|Y", "47000000", "19000000") + "\r\n",
         {{1, K::NoLegs}, {2, K::SeparatorInName}}},
        {"at in a procedure name", "P|AB@C|09| |0|0|\r\n" + leg, {{1, K::SeparatorInName}}},
        {"at in a runway", "P|A|@09| |0|0|\r\n" + leg, {{1, K::SeparatorInName}}},
        {"at in a fix name is harmless", header + "\r\n" + Leg("X@Y", "1", "2") + "\r\n", {}},
        {"same entry",
         header + "\r\n" + leg + "\r\n\r\n" + header + "\r\n" + leg,
         {{4, K::SameEntry}}},
        {"same entry but for blanks",
         header + "\r\n" + leg + "\r\n\r\nP| A |09 | |0|0|\r\n" + leg,
         {{4, K::SameEntry}}},
        {"several on one line",
         header + "\r\n" + leg + "\r\nP|A|09|\r\n",
         {{3, K::HeaderFields}, {3, K::NoEmptyLine}, {3, K::SameEntry}}},
    };
    for (const auto& c : cases) {
        // Labels each failure with the case's description, since every case goes through the same
        // EXPECT.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Located(CheckProcedureText(c.text)), c.expected);
    }
}

TEST(CheckProcedureText, MessagesSayWhatIsWrong) {
    const std::string text = "P|A|09| |0|0|\n" + Leg("X", "47.5", "19000000") + "\n\nP|A|09|\n";
    const std::vector<Finding> findings = CheckProcedureText(text);
    ASSERT_EQ(findings.size(), 5u);
    EXPECT_EQ(findings[0].message,
              "line ends with LF alone, not CR LF (4 lines of this file); the editor reads such "
              "lines as one");
    EXPECT_EQ(findings[1].message,
              "latitude \"47.5\" is not coordinate text: degrees times 1,000,000 as digits with "
              "an optional minus sign, like 47539776 or -0621681");
    EXPECT_EQ(
        findings[2].message,
        "header has 3 fields (empty ones not counted), not six: P, name, runway, \" \", 0, 0");
    EXPECT_EQ(findings[3].message,
              "procedure A @ 09 is already at line 1: two procedures with the same entry");
    EXPECT_EQ(findings[4].message, "A @ 09 has no legs: vasFMC drops a procedure without legs");
    // false selects longitude, whose range ends at 180000000 either way, so -181000000 is one
    // million beyond it.
    EXPECT_EQ(CoordinateProblem("-181000000", false),
              "longitude -181000000 is out of range: -180000000 to 180000000");
}

// A runway is offered when it equals one of the airport's runways in any letter case, or is ALL in
// any case. Blanks around it, a bare number, a list or a prefix make it not offered.
TEST(CheckProcedureText, FindsTheRunwaysThatVasfmcDoesNotOffer) {
    using K = FindingKind;
    const AirportRecord eddm{"EDDM",
                             "48353783",
                             "11786086",
                             {{"08L", "", ""}, {"26R", "", ""}, {"08R", "", ""}, {"26L", "", ""}}};
    const std::string leg = Leg("X", "48000000", "11000000");
    const struct {
        const char* runway;
        bool offered;
    } runways[] = {
        {"26L", true}, {"26l", true},   {"ALL", true},   {"All", true},      {"27L,27R", false},
        {"26", false}, {" 26L", false}, {"26L ", false}, {"26L/26R", false}, {"RW26L", false},
    };
    for (const auto& c : runways) {
        SCOPED_TRACE(c.runway);
        const AirportListing listing{"EDDM", &eddm};
        const std::string text =
            "P|A|" + std::string(c.runway) + "| |0|0|\r\n" + leg + "\r\n\r\n\r\n";
        const std::vector<Finding> findings = CheckProcedureText(text, &listing);
        if (c.offered) {
            EXPECT_TRUE(findings.empty());
        } else {
            ASSERT_EQ(Located(findings),
                      (std::vector<std::pair<std::size_t, K>>{{1, K::RunwayNotOffered}}));
            // The message trims the runway, although " 26L" was still refused, and lists the
            // airport's runways in the record's order, not sorted.
            EXPECT_EQ(findings[0].message, "vasFMC offers A @ " +
                                               std::string(TrimBlanks(c.runway)) +
                                               " for no runway: EDDM has 08L, 26R, 08R, 26L");
        }
    }
}

TEST(CheckProcedureText, FindsAnAirportThatAirportsTxtDoesNotHoldOnce) {
    using K = FindingKind;
    const std::string text =
        "\r\nP|A|26L| |0|0|\r\n" + Leg("X", "1", "2") + "\r\n\r\n\r\nP|B|ALL| |0|0|\r\n\r\n";
    const AirportListing missing{"EDDX", nullptr};
    const std::vector<Finding> findings = CheckProcedureText(text, &missing);
    EXPECT_EQ(Located(findings),
              (std::vector<std::pair<std::size_t, K>>{{2, K::AirportNotListed}, {6, K::NoLegs}}));
    EXPECT_EQ(findings[0].message,
              "EDDX is not in airports.txt: vasFMC offers none of its procedures");
    // Without procedures there is nothing that vasFMC would offer.
    EXPECT_TRUE(CheckProcedureText("\r\n", &missing).empty());

    // A record without runways offers no runway to A @ 26L, and the message says so instead of
    // giving an empty list.
    const AirportRecord noRunways{"EDDX", "1", "2", {}};
    const AirportListing listed{"EDDX", &noRunways};
    EXPECT_EQ(CheckProcedureText(text, &listed).front().message,
              "vasFMC offers A @ 26L for no runway: EDDX has no runway in airports.txt");
}

TEST(CheckAirport, ChecksTheFilesThatExist) {
    TempFolder folder;
    // Three header fields and one leg: HeaderFields is the only finding, with no NoLegs, since the
    // leg counts.
    folder.write("sid/EGLL.txt", "P|A|09|\r\n" + Leg("X", "1", "2"));
    folder.write("star/EGLL.txt", "P|A|09| |0|0|\r\n" + Leg("X", "1", "2"));
    folder.write("sid/LFPG.txt/inner", "a folder named like a file is not read");

    // The code is given in lower case yet finds the EGLL files. Results come sid first, then star,
    // with paths relative to the program folder.
    const std::vector<FileCheck> egll = CheckAirport(folder.path(), "egll");
    ASSERT_EQ(egll.size(), 2u);
    EXPECT_EQ(egll[0].file, std::filesystem::path("sid") / "EGLL.txt");
    EXPECT_TRUE(egll[0].readable);
    EXPECT_EQ(Located(egll[0].findings),
              (std::vector<std::pair<std::size_t, FindingKind>>{{1, FindingKind::HeaderFields}}));
    EXPECT_EQ(egll[1].file, std::filesystem::path("star") / "EGLL.txt");
    EXPECT_TRUE(egll[1].findings.empty());

    // The folder named LFPG.txt is not taken for a file, so LFPG gives no result at all.
    EXPECT_TRUE(CheckAirport(folder.path(), "LFPG").empty());
    EXPECT_TRUE(CheckAirport(folder.path(), "LHBP").empty());
}

// On a file system that tells case apart, each of the three files is checked. The twin finding
// goes only to the name that is not lower case, and star/Eddm.txt has no twin in star.
TEST(CheckAirport, NamesBothFilesOfOneKindThatDifferOnlyInCase) {
    TempFolder folder;
    const std::string procedure = "P|A|09| |0|0|\r\n" + Leg("X", "1", "2") + "\r\n";
    folder.write("sid/EDDM.txt", procedure);
    folder.write("sid/eddm.txt", procedure);
    folder.write("star/Eddm.txt", procedure);
    // exists comes first because equivalent reports an error when the paths name no files. On a
    // case-folding system the second write lands in the first file, and equivalent is true.
    if (!std::filesystem::exists(folder.path() / "sid/EDDM.txt") ||
        std::filesystem::equivalent(folder.path() / "sid/EDDM.txt",
                                    folder.path() / "sid/eddm.txt")) {
        GTEST_SKIP() << "the file system does not tell letter case apart";
    }
    const std::vector<FileCheck> checks = CheckAirport(folder.path(), "EDDM");
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0].file, std::filesystem::path("sid/EDDM.txt"));
    EXPECT_EQ(checks[0].findings,
              (std::vector<Finding>{{1, FindingKind::CaseTwin,
                                     "sid/EDDM.txt and sid/eddm.txt are one airport's file in "
                                     "different letter case; vasFMC reads sid/eddm.txt, the "
                                     "lower-case one, and the editor writes into it"}}));
    EXPECT_EQ(checks[1].file, std::filesystem::path("sid/eddm.txt"));
    EXPECT_TRUE(checks[1].findings.empty());
    EXPECT_EQ(checks[2].file, std::filesystem::path("star/Eddm.txt"));
    EXPECT_TRUE(checks[2].findings.empty());
    // With no lower-case name among the twins, the message lists them in the order given, joined
    // by commas and a final "and", and names the second argument as the file the editor writes.
    EXPECT_EQ(CaseTwinsText({"star/Eddm.txt", "star/eDDM.txt", "star/EDDM.txt"}, "star/EDDM.txt"),
              "star/Eddm.txt, star/eDDM.txt and star/EDDM.txt are one airport's file in different "
              "letter case; vasFMC reads none of them until it renames them to lower case, and the "
              "editor writes into star/EDDM.txt");
}

// Windows file names cannot hold the characters that make an airport code unsafe.
#ifndef _WIN32
TEST(CheckAirport, ReportsAnUnsafeAirportCodeInEachFile) {
    TempFolder folder;
    folder.write("sid/A:B.txt", "");
    folder.write("star/A:B.txt", "P|A|09|\r\n" + Leg("X", "1", "2"));
    const std::vector<FileCheck> unsafe = CheckAirport(folder.path(), "A:B");
    ASSERT_EQ(unsafe.size(), 2u);
    const Finding code{1, FindingKind::AirportCode,
                       "airport code \"A:B\" is not a safe file name: it holds \":\""};
    EXPECT_EQ(unsafe[0].findings, std::vector<Finding>{code});
    EXPECT_EQ(Located(unsafe[1].findings),
              (std::vector<std::pair<std::size_t, FindingKind>>{{1, FindingKind::AirportCode},
                                                                {1, FindingKind::HeaderFields}}));
}
#endif

// Only .txt files in sid and star count. Their codes are upper-cased, so abcd becomes ABCD; a code
// in both folders is listed once; and the list is sorted. EGLL.tmp and README are skipped.
TEST(AirportsToCheck, ListsEachAirportOnceInNameOrder) {
    TempFolder folder;
    for (const char* file : {"sid/LHBP.txt", "sid/EGLL.txt", "sid/EGLL.tmp", "star/EGLL.txt",
                             "star/abcd.txt", "star/ABCE.txt", "star/README"}) {
        folder.write(file, "");
    }
    EXPECT_EQ(AirportsToCheck(folder.path()),
              (std::vector<std::string>{"ABCD", "ABCE", "EGLL", "LHBP"}));
}

}  // namespace
}  // namespace vantrel
