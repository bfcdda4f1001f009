// A made-up X-Plane folder for the import's tests: airport QQAB with a default CIFP file and a
// lower-case replacement in Custom Data, airport QQCD with a default one only, earth_fix.dat in
// both places (the one in Custom Data holding the right places) and earth_nav.dat in the default
// data only. Its fixes, with what each one shows:
//   ALFAA  terminal waypoint of QQAB          BRAVO  enroute, 45.5000005 rounds away from zero
//   CHRLY  enroute at -0.6216815 (-0621682)    SAMEE  enroute in region QQ and in region QR
//   D090K  terminal, filed under QQCD nearby   D180K  terminal, under QQCD and QQEF elsewhere
//   D270K  terminal, under QQFF 300 NM away    NBA    NDB;  TNB terminal NDB of QQAB and QQCD
//   VRA    VOR with its DME                    DMV    a DME alone
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "import_fixture.h"
#include "temp_folder.h"
#include "xplane_fixture.h"

namespace vantrel::testing {

inline const std::vector<std::string> kFixRows = {
    FixRow("45.100000000", "10.100000000", "ALFAA", "QQAB", "QQ"),
    FixRow("45.500000500", "10.500000000", "BRAVO", "ENRT", "QQ"),
    FixRow("-0.621681500", "-0.621681500", "CHRLY", "ENRT", "QQ"),
    FixRow("45.200000000", "10.200000000", "SAMEE", "ENRT", "QQ"),
    FixRow("50.000000000", "20.000000000", "SAMEE", "ENRT", "QR"),
    FixRow("45.050000000", "10.300000000", "D090K", "QQCD", "QQ"),
    FixRow("44.900000000", "10.000000000", "D180K", "QQCD", "QQ"),
    FixRow("44.800000000", "10.100000000", "D180K", "QQEF", "QQ"),
    FixRow("50.000000000", "10.000000000", "D270K", "QQFF", "QQ"),
    FixRow("45.x", "10.000000000", "BADLT", "ENRT", "QQ"),
};

inline const std::vector<std::string> kNavRows = {
    NavRow("2", "45.300000000", "10.300000000", "NBA", "ENRT", "QQ"),
    NavRow("2", "45.020000000", "10.020000000", "TNB", "QQAB", "QQ"),
    NavRow("2", "46.000000000", "11.000000000", "TNB", "QQCD", "QQ"),
    NavRow("3", "45.400000000", "10.400000000", "VRA", "ENRT", "QQ"),
    NavRow("12", "45.400000000", "10.400000000", "VRA", "ENRT", "QQ"),
    NavRow("13", "45.600000000", "10.600000000", "DMV", "ENRT", "QQ"),
    NavRow("4", "45.000000000", "10.000000000", "IQQA", "QQAB", "QQ"),
};

// QQAB's SIDs and STARs, from the common lines of runway 09L, 09R and 27.
inline std::vector<std::string> QqabLines() {
    const auto sid = [](std::string_view sequence, char type, std::string_view transition,
                        std::string_view fix, char section, char subsection, std::string_view path,
                        std::string_view description = "E   ") {
        return CifpLine({"SID", sequence, type, "DEPA1", transition, fix, "QQ", section, subsection,
                         path, description});
    };
    return {
        sid("010", '0', "RW09B", "GHOST", 'E', 'A', "DF"),
        sid("010", '4', "RW09B", " ", ' ', ' ', "VA"),
        sid("020", '4', "RW09B", "ALFAA", 'P', 'C', "DF"),
        sid("010", '4', "RW27 ", "RW27 ", 'P', 'G', "FA"),
        sid("020", '4', "RW27 ", "BRAVO", 'E', 'A', "DF", "EY  "),
        sid("030", '4', "RW27 ", "ALFAA", 'P', 'C', "TF"),
        sid("010", '5', "ALL  ", "ALFAA", 'P', 'C', "IF"),
        sid("020", '5', "ALL  ", "SAMEE", 'E', 'A', "TF"),
        sid("030", '5', "ALL  ", "NBA  ", 'D', 'B', "TF"),
        sid("010", '6', "CHRLY", "NBA  ", 'D', 'B', "IF"),
        sid("020", '6', "CHRLY", "CHRLY", 'E', 'A', "TF"),
        sid("010", '6', "VRA  ", "NBA  ", 'D', 'B', "IF"),
        sid("020", '6', "VRA  ", "TNB  ", 'P', 'N', "TF"),
        sid("030", '6', "VRA  ", "VRA  ", 'D', ' ', "TF"),
        CifpLine({"SID", "010", '1', "DEPB2", "ALL", "DMV", "QQ", 'D', ' ', "CF"}),
        CifpLine({"SID", "020", '1', "DEPB2", "ALL", "D090K", "QQ", 'P', 'C', "TF"}),
        CifpLine({"STAR", "010", '1', "ARRA1", "BRAVO", "BRAVO", "QQ", 'E', 'A', "IF"}),
        CifpLine({"STAR", "020", '1', "ARRA1", "BRAVO", "SAMEE", "QQ", 'E', 'A', "TF"}),
        CifpLine({"STAR", "010", '2', "ARRA1", "ALL", "SAMEE", "QQ", 'E', 'A', "IF"}),
        CifpLine({"STAR", "020", '2', "ARRA1", "ALL", "VRA", "QQ", 'D', ' ', "TF"}),
        CifpLine({"STAR", "010", '3', "ARRA1", "RW27", "ALFAA", "QQ", 'P', 'C', "TF"}),
        CifpLine({"STAR", "020", '3', "ARRA1", "RW27", "RW27", "QQ", 'P', 'G', "TF"}),
        CifpLine({"STAR", "010", '2', "ARRB2", "ALL", "NBA", "QQ", 'D', 'B', "IF"}),
        CifpLine({"STAR", "020", '2', "ARRB2", "ALL", "TNB", "QQ", 'P', 'N', "TF"}),
        CifpLine({"STAR", "030", '2', "ARRB2", "ALL", "QQAB", "QQ", 'P', 'A', "TF"}),
        kApproachLine,
        kContinuationLine,
        RunwayLine("RW09L", "N45000000", "E010000000"),
        RunwayLine("RW09R", "N45001000", "E010000000"),
        RunwayLine("RW27", "N45000000", "E010060000"),
    };
}

// Leg lines as the import writes them.
inline std::string LegLine(std::string_view fix, std::string_view latitude,
                           std::string_view longitude, bool flyOver = false) {
    return "S|" + std::string(fix) + "|" + std::string(latitude) + "|" + std::string(longitude) +
           "| |TF|0|0|0|0|0|0|0|0|0|" + (flyOver ? "1" : "0") + "|0|0|0\r\n";
}

inline const std::string kAlfaa = LegLine("ALFAA", "45100000", "10100000");
inline const std::string kBravo = LegLine("BRAVO", "45500001", "10500000");
inline const std::string kBravoFlownOver = LegLine("BRAVO", "45500001", "10500000", true);
inline const std::string kCharlie = LegLine("CHRLY", "-0621682", "-0621682");
inline const std::string kSamee = LegLine("SAMEE", "45200000", "10200000");
inline const std::string kNba = LegLine("NBA", "45300000", "10300000");
inline const std::string kTnb = LegLine("TNB", "45020000", "10020000");
inline const std::string kVra = LegLine("VRA", "45400000", "10400000");
inline const std::string kDmv = LegLine("DMV", "45600000", "10600000");
inline const std::string kD090k = LegLine("D090K", "45050000", "10300000");

inline std::string ExpectedQqabSids(bool transitions) {
    const std::vector<std::string> from09 = {kAlfaa, kSamee, kNba};
    const std::vector<std::string> from27 = {kBravoFlownOver, kAlfaa, kSamee, kNba};
    std::string text = Procedure("DEPA1", "09L", from09) + Procedure("DEPA1", "09R", from09) +
                       Procedure("DEPA1", "27", from27);
    if (transitions) {
        for (const auto& [name, tail] :
             {std::pair{"DEPA1.CHRLY", std::vector<std::string>{kCharlie}},
              std::pair{"DEPA1.VRA", std::vector<std::string>{kTnb, kVra}}}) {
            for (const auto& [runway, start] :
                 {std::pair{"09L", from09}, std::pair{"09R", from09}, std::pair{"27", from27}}) {
                std::vector<std::string> legs = start;
                legs.insert(legs.end(), tail.begin(), tail.end());
                text += Procedure(name, runway, legs);
            }
        }
    }
    return text + Procedure("DEPB2", "ALL", {kDmv, kD090k});
}

inline std::string ExpectedQqabStars(bool transitions) {
    std::string text = Procedure("ARRA1", "27", {kSamee, kVra, kAlfaa});
    if (transitions) {
        text += Procedure("ARRA1.BRAVO", "27", {kBravo, kSamee, kVra, kAlfaa});
    }
    return text + Procedure("ARRB2", "ALL", {kNba, kTnb});
}

inline const std::string kQqcdSids = Procedure("QCD1", "ALL", {kBravo});

// The X-Plane folder "X-Plane 12" inside a folder of its own, and beside it a program folder.
struct XPlaneWorld {
    TempFolder base;
    std::filesystem::path xplane = base.path() / "X-Plane 12";
    std::filesystem::path program = base.path() / "program";

    // The whole folder, its line ends `end`.
    explicit XPlaneWorld(std::string_view end = "\r\n") {
        write("Resources/default data/CIFP/QQAB.dat",
              Lines({CifpLine({"SID", "010", '2', "OLD1", "ALL", "ALFAA", "QQ", 'P', 'C', "IF"}),
                     RunwayLine("RW09L", "N45000000", "E010000000")},
                    end));
        write("Custom Data/CIFP/qqab.dat", Lines(QqabLines(), end));
        write("Resources/default data/CIFP/QQCD.dat",
              Lines({CifpLine({"SID", "010", '2', "QCD1", " ", "BRAVO", "QQ", 'E', 'A', "IF"}),
                     RunwayLine("RW18", "N45300000", "E011000000")},
                    end));
        write("Resources/default data/earth_fix.dat",
              EarthFile({FixRow("1.000000000", "1.000000000", "ALFAA", "QQAB", "QQ")}, end));
        write("Custom Data/earth_fix.dat", EarthFile(kFixRows, end));
        write("Resources/default data/earth_nav.dat", EarthFile(kNavRows, end));
        std::filesystem::create_directories(program);
    }

    std::filesystem::path write(const std::filesystem::path& relative,
                                std::string_view bytes) const {
        return base.write(std::filesystem::path("X-Plane 12") / relative, bytes);
    }
    std::string file(const char* relative) const { return ReadBytes(program / relative); }
    bool exists(const char* relative) const { return std::filesystem::exists(program / relative); }
};

// Every file below the folder with its bytes, to show that an import changed nothing there.
inline std::vector<std::pair<std::string, std::string>> Contents(
    const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        contents.emplace_back(entry.path().lexically_relative(folder).generic_string(),
                              entry.is_regular_file() ? ReadBytes(entry.path()) : "(folder)");
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}

}  // namespace vantrel::testing
