/*
 * Reads a procedure file line by line through a LineReader in three ways: it lists the header
 * entries, finds one header by name, runway and occurrence, and collects the leg records that
 * follow it. A header is a record whose first field is "P", and a leg is a record whose first
 * field is "S". After its loop, each reader with a status turns the reader's final state into a
 * ReadStatus, and the overloads without one discard it. FindProcedureHeader leaves the reader just
 * past the matched header, and ReadLegs goes on reading from there.
 */
#include "procedure_reader.h"

#include "procedure_entry.h"
#include "records.h"

namespace vantrel {
namespace {

// The file's name and runway fields are trimmed of spaces before the comparison, so "P| ANKER2N
// |26R| |0|0|" matches the name ANKER2N and the runway 26R.
bool IsHeaderOf(std::string_view line, const EntryParts& target) {
    if (!IsRecord(line)) {
        return false;
    }
    const auto fields = SplitFields(line);
    return fields.size() >= 3 && fields[0] == "P" && TrimBlanks(fields[1]) == target.name &&
           TrimBlanks(fields[2]) == target.runway;
}

// Called after reading, so reaching the end of the file counts as Read. An unopened reader is
// Missing only when it reports the file missing, and Failed otherwise.
ReadStatus StatusOf(const LineReader& reader) {
    if (!reader.isOpen()) {
        return reader.missing() ? ReadStatus::Missing : ReadStatus::Failed;
    }
    return reader.failed() ? ReadStatus::Failed : ReadStatus::Read;
}

}  // namespace

std::vector<std::string> ReadProcedureList(const std::filesystem::path& file) {
    ReadStatus ignored;
    return ReadProcedureList(file, ignored);
}

std::vector<std::string> ReadProcedureList(const std::filesystem::path& file, ReadStatus& status) {
    std::vector<std::string> entries;
    LineReader reader(file);
    std::string line;
    while (reader.next(line)) {
        if (!IsRecord(line)) {
            continue;
        }
        const auto fields = SplitFields(line);
        // fields[0] always exists, because SplitFields pushes at least one field even for a line
        // with no "|".
        if (fields[0] == "P") {
            // A short header stops the whole listing instead of being skipped, and the entries
            // found before it are returned.
            if (fields.size() < 3) {
                break;
            }
            entries.push_back(EntryText(fields[1], fields[2]));
        }
        // The marker is searched in the whole line of any record kind, so a header on that line is
        // listed first. Lines without "|" were skipped above, so a marker on such a line is not
        // seen.
        if (line.find(kEndMarker) != std::string::npos) {
            break;
        }
    }
    status = StatusOf(reader);
    return entries;
}

std::optional<std::string> FindProcedureHeader(
    LineReader& reader, std::string_view entry, int occurrence,
    const std::function<void(const std::string&)>& passed) {
    const EntryParts target = SplitEntry(entry);
    int matches = 0;
    std::string line;
    while (reader.next(line)) {
        // Only matching headers are counted, and occurrence 1 is the first. An occurrence of 0 or
        // below never matches, so the reader runs to the end.
        if (IsHeaderOf(line, target) && ++matches == occurrence) {
            return line;
        }
        // The matched header is returned without going to `passed`; every line before it does.
        if (passed) {
            passed(line);
        }
    }
    return std::nullopt;
}

std::vector<LegRow> ReadLegs(const std::filesystem::path& file, std::string_view entry,
                             int occurrence) {
    ReadStatus ignored;
    return ReadLegs(file, entry, occurrence, ignored);
}

std::vector<LegRow> ReadLegs(const std::filesystem::path& file, std::string_view entry,
                             int occurrence, ReadStatus& status) {
    std::vector<LegRow> legs;
    LineReader reader(file);
    if (!reader.isOpen() || !FindProcedureHeader(reader, entry, occurrence)) {
        status = StatusOf(reader);
        return legs;
    }
    std::string line;
    // A leg list ends at the first line without "|", such as the blank line after a procedure, or
    // at the end of the file.
    while (reader.next(line) && IsRecord(line)) {
        const auto fields = SplitFields(line);
        // A record with another first field is skipped and reading goes on.
        if (fields[0] != "S") {
            continue;
        }
        // fields[1] exists because the line holds a "|", while the latitude and longitude fall
        // back to empty texts when they are missing.
        LegRow leg{std::string(fields[1]), fields.size() > 2 ? std::string(fields[2]) : "",
                   fields.size() > 3 ? std::string(fields[3]) : "", LegOtherFields(line, fields)};
        legs.push_back(std::move(leg));
        // A leg with fewer than four fields is kept, but it ends the reading.
        if (fields.size() < 4) {
            break;
        }
    }
    status = StatusOf(reader);
    return legs;
}

}  // namespace vantrel
