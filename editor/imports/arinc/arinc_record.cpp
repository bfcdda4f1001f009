/*
 * Reads ARINC 424 records by fixed columns numbered from 1. Small helpers test the record type and
 * section. ReadProcedureRecord splits a SID or STAR record into views of the line and names the
 * first problem that makes it unusable. ReadFixRecord reads a fix record and builds its key with
 * FixKey, which legs use too. The fields are string_views into the line, so the line must outlive
 * the records read from it. A column past the line's end reads as a blank, so short lines give
 * blank fields rather than going out of range.
 */
#include "arinc_record.h"

#include <algorithm>

#include "import_records.h"

namespace vantrel {
namespace {

// Columns count from 1, so column must be at least 1. Past the end gives a blank: column 13 of a
// 10-character line is ' '.
char Column(std::string_view line, std::size_t column) {
    return column <= line.size() ? line[column - 1] : ' ';
}

bool IsRecordType(char type) {
    return type == 'S' || type == 'T';  // standard and tailored records
}

bool IsAirportSection(std::string_view line) {
    // Only the section is tested here; callers read the subsection in column 13.
    return IsRecordType(Column(line, 1)) && Column(line, 5) == 'P' && Column(line, 6) == ' ';
}

// Needs exactly three digits: "010" gives 10, while "01 " or "1" give none.
std::optional<int> Sequence(std::string_view digits) {
    if (digits.size() != 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<ProcedureKind> ProcedureRecordKind(std::string_view line) {
    if (!IsAirportSection(line)) {
        return std::nullopt;
    }
    switch (Column(line, 13)) {
        case 'D':
            return ProcedureKind::Sid;
        case 'E':
            return ProcedureKind::Star;
        default:
            return std::nullopt;
    }
}

std::string_view RecordAirport(std::string_view line) {
    return TrimTrailingBlanks(Columns(line, 7, 10));
}

bool IsContinuationNumber(char number) {
    // Lowercase letters do not count.
    return (number >= '2' && number <= '9') || (number >= 'A' && number <= 'Z');
}

ReadProcedure ReadProcedureRecord(std::string_view line) {
    ReadProcedure read;
    ProcedureRecord& record = read.record;
    record.airport = RecordAirport(line);
    record.identifier = TrimTrailingBlanks(Columns(line, 14, 19));
    record.routeType = Column(line, 20);
    record.transition = TrimTrailingBlanks(Columns(line, 21, 25));
    record.fix = TrimTrailingBlanks(Columns(line, 30, 34));
    record.fixRegion = Columns(line, 35, 36);
    record.fixSection = Columns(line, 37, 38);
    record.continuation = Column(line, 39);
    record.flyOver = Column(line, 41) == 'Y';
    record.pathTerminator = Columns(line, 48, 49);
    // A bad sequence is stored as 0 so the record is still filled; the problem set below says why.
    const auto sequence = Sequence(Columns(line, 27, 29));
    record.sequence = sequence.value_or(0);

    // The checks run in order and only the first failing one is kept. A short record reports its
    // length even if its identifier is also bad; its fields were still read as far as the line
    // reaches.
    if (line.size() < kArincRecordLength) {
        read.problem = "the record is shorter than 132 columns";
    } else if (record.identifier.empty()) {
        read.problem = "the record has no procedure identifier";
    } else if (!FitsProcedureFile(record.identifier) || !FitsProcedureFile(record.transition) ||
               !FitsProcedureFile(record.fix)) {
        read.problem = "its identifiers hold a character that procedure files cannot hold";
    } else if (!sequence) {
        read.problem =
            "the sequence number \"" + std::string(Columns(line, 27, 29)) + "\" is not a number";
    } else if (!IsKnownPathTerminator(record.pathTerminator)) {
        read.problem =
            "the path and terminator \"" + std::string(record.pathTerminator) + "\" is not known";
    }
    return read;
}

// Enroute and navaid sections come back as they stand. Airport-section fixes take their subsection
// from column 13, so "P " with C there gives "PC", while "P " with D or E there, a SID or STAR
// record, gives none.
std::optional<std::string_view> FixRecordSection(std::string_view line) {
    if (!IsRecordType(Column(line, 1))) {
        return std::nullopt;
    }
    const std::string_view section = Columns(line, 5, 6);
    if (section == "EA" || section == "D " || section == "DB") {
        return section;
    }
    if (section == "P ") {
        switch (Column(line, 13)) {
            case 'A':
                return "PA";
            case 'C':
                return "PC";
            case 'G':
                return "PG";
            case 'N':
                return "PN";
            default:
                break;
        }
    }
    return std::nullopt;
}

std::string FixKey(std::string_view section, std::string_view region, std::string_view ident,
                   std::string_view airport) {
    // Fields of fixed width, so that the key of a fix of the airport section, up to thirteen
    // characters, needs no memory of its own. It is made in one piece, as every leg and every fix
    // record of a file makes one.
    const std::size_t regionWidth = std::max<std::size_t>(region.size(), 2);
    const std::size_t identWidth = std::max<std::size_t>(ident.size(), 5);
    const bool airportSection = section.starts_with('P');
    std::string key(
        section.size() + regionWidth + identWidth + (airportSection ? airport.size() : 0), ' ');
    char* at = key.data();
    at = std::copy(section.begin(), section.end(), at);
    // The region is copied without moving at, which then skips the full region width, pad
    // included.
    std::copy(region.begin(), region.end(), at);
    at += regionWidth;
    std::copy(ident.begin(), ident.end(), at);
    at += identWidth;
    if (airportSection) {
        std::copy(airport.begin(), airport.end(), at);
    }
    return key;
}

FixRecord ReadFixRecord(std::string_view line, std::string_view section) {
    FixRecord record;
    const std::string_view airport = RecordAirport(line);
    std::string_view ident, region;
    if (section == "PA") {
        // The reference point's key uses the airport code as its identifier.
        ident = airport;
        region = Columns(line, 11, 12);
    } else if (section == "PG") {
        ident = TrimTrailingBlanks(Columns(line, 14, 18));
        region = Columns(line, 11, 12);
        // "RW04L" gives the runway "04L"; an identifier without the prefix is kept whole.
        record.runway = ident.starts_with("RW") ? ident.substr(2) : ident;
    } else {
        // Navaids have identifiers of up to four characters, waypoints of up to five.
        const bool navaid = section == "D " || section == "DB" || section == "PN";
        ident = TrimTrailingBlanks(Columns(line, 14, navaid ? 17 : 18));
        region = Columns(line, 20, 21);
    }
    record.key = FixKey(section, region, ident, airport);
    record.continuation = Column(line, 22);
    record.latitude = Columns(line, 33, 41);
    record.longitude = Columns(line, 42, 51);
    // Only section "D " falls back, and only on a blank latitude. The longitude is then taken from
    // 65-74 along with it.
    if (section == "D " && TrimTrailingBlanks(record.latitude).empty()) {
        record.latitude = Columns(line, 56, 64);
        record.longitude = Columns(line, 65, 74);
    }
    return record;
}

}  // namespace vantrel
