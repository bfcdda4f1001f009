// X-Plane navigation data for the tests, written line by line as X-Plane's format documents lay
// them out: CIFP lines of 38 fields with the fields the import reads filled in, RWY lines, and
// rows of earth_fix.dat and earth_nav.dat. Every name and place is made up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

// A SID or STAR line; the fields the import does not read are blank.
struct CifpLeg {
    std::string_view row;  // "SID" or "STAR"
    std::string_view sequence;
    char routeType;
    std::string_view procedure;
    std::string_view transition;
    std::string_view fix;
    std::string_view region;
    char section;     // 'E', 'P', 'D', or ' ' for a leg without a fix
    char subsection;  // 'A', 'C', 'N', 'G', 'B', or ' '
    std::string_view pathTerminator;
    std::string_view description = "E   ";  // "EY  ": a fly-over fix
};

inline std::string CifpLine(const CifpLeg& leg) {
    return std::string(leg.row) + ":" + std::string(leg.sequence) + "," + leg.routeType + "," +
           std::string(leg.procedure) + "," + std::string(leg.transition) + "," +
           std::string(leg.fix) + "," + std::string(leg.region) + "," + leg.section + "," +
           leg.subsection + "," + std::string(leg.description) + ", ,   ," +
           std::string(leg.pathTerminator) +
           ", , , , , ,      ,    ,    ,    ,    , ,     ,     ,     , ,   ,    ,   , , , , , , , "
           ", ;";
}

// A runway and its threshold, N/S DDMMSSss and E/W DDDMMSSss as ARINC 424 writes them.
inline std::string RunwayLine(std::string_view runway, std::string_view latitude,
                              std::string_view longitude) {
    return "RWY:" + std::string(runway) + ",     ,      ,00500, ,IQQA,1,   ;" +
           std::string(latitude) + "," + std::string(longitude) + ",0000;";
}

// A line of an approach and one of its continuation data, which the import passes over.
inline const std::string kApproachLine =
    "APPCH:010,A,I09L,ALFAA,ALFAA,QQ,P,C,E  A, ,   ,IF, , , , , ,      ,    ,    ,    ,    ,+,"
    "03000,     ,     , ,   ,    ,   , , , , , , , , ;";
inline const std::string kContinuationLine = "PRDAT:W,2,L1 , ,   ;";

// An earth_fix.dat row: latitude longitude identifier airport region type.
inline std::string FixRow(std::string_view latitude, std::string_view longitude,
                          std::string_view ident, std::string_view airport,
                          std::string_view region) {
    std::string row(1, ' ');
    for (const std::string_view field : {latitude, longitude, ident, airport, region}) {
        row.append(field).append(1, ' ');
    }
    return row + "2105430";
}

// An earth_nav.dat row: code latitude longitude elevation frequency range variation identifier
// airport region name.
inline std::string NavRow(std::string_view code, std::string_view latitude,
                          std::string_view longitude, std::string_view ident,
                          std::string_view airport, std::string_view region) {
    return std::string(code) + " " + std::string(latitude) + " " + std::string(longitude) +
           "    500 11370 130 3.000 " + std::string(ident) + " " + std::string(airport) + " " +
           std::string(region) + " MADE UP NAVAID";
}

// An earth_fix.dat or earth_nav.dat with its header lines and its end line.
inline std::string EarthFile(const std::vector<std::string>& rows, std::string_view end = "\r\n") {
    std::string text(1, 'I');
    text.append(end)
        .append("1200 Version - data cycle 2406, build 20240601, metadata FixXP1200.")
        .append(end);
    for (const std::string& row : rows) {
        text += row;
        text += end;
    }
    return text + "99" + std::string(end);
}

}  // namespace vantrel::testing
