/*
 * Reads a CIFP file line by line and keeps only its SID, STAR and RWY lines, which are told apart
 * by their first letter before anything is split. SID and STAR lines are split into their first
 * twelve fields. Those that give a fix become legs of a route that is found or created through the
 * airport's records. The first failed check gives the route its problem, and the route's later
 * lines are then passed over. RWY lines add their runway to the airport, and the first one alone
 * also sets the threshold. Reasons start with `where`, which needs the name set by `read`.
 */
#include "cifp_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "arinc_coordinates.h"
#include "text_lines.h"

namespace vantrel {
namespace {

// The fields of a SID or STAR line that the import reads, counted from 0.
enum Field : std::size_t {
    // These indices count from 0, one less than the field numbers the header counts from 1.
    kSequence = 0,
    kRouteType = 1,
    kProcedure = 2,
    kTransition = 3,
    kFix = 4,
    kRegion = 5,
    kSection = 6,
    kSubsection = 7,
    kDescription = 8,
    kPathTerminator = 11,
    // Splitting stops after this many fields, which are all that the import reads.
    kFieldsRead = 12,
};

// One to four digits, so the parsed value stays within 9999.
bool IsSequenceNumber(std::string_view text) {
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first character of a text, or a blank for an empty one.
char FirstOf(std::string_view text) {
    return text.empty() ? ' ' : text.front();
}

// A blank or empty value stays visible in a reason as "".
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    return quoted.append(text).append(1, '"');
}

}  // namespace

std::string CifpFileReader::where(std::size_t lineNumber) const {
    return *name_ + " line " + std::to_string(lineNumber) + ": ";
}

bool CifpFileReader::read(const std::filesystem::path& file, const std::string& name,
                          AirportProcedures& airport, const std::function<void()>& partRead) {
    // All state left from an earlier file is reset, so one reader serves file after file.
    name_ = &name;
    threshold_.reset();
    unattributed_.clear();
    airport.procedures.clear();
    airport.runways.clear();
    LineReader reader(file, LineReader::Ends::AlsoLineFeed);
    if (!reader.isOpen()) {
        return false;
    }
    std::uintmax_t reported = 0;
    std::string_view line;
    while (reader.next(line)) {
        // Most lines are approaches' (APPCH), passed over by their first letter.
        switch (line.empty() ? ' ' : line.front()) {
            case 'S':
                if (line.starts_with("SID:") || line.starts_with("STAR:")) {
                    ReadCifpLine(line, kFieldsRead, line_);
                    addProcedureLine(line[1] == 'I' ? ProcedureKind::Sid : ProcedureKind::Star,
                                     reader.lineNumber(), airport);
                }
                break;
            case 'R':
                if (line.starts_with("RWY:")) {
                    // All fields are kept, as the threshold lies in the group after ";".
                    ReadCifpLine(line, SIZE_MAX, line_);
                    addRunwayLine(reader.lineNumber(), airport);
                }
                break;
            default:
                break;
        }
        // `partRead` is called when the byte count grows, not once per line, so many lines taken
        // in together give one call.
        if (reader.bytesRead() != reported) {
            reported = reader.bytesRead();
            if (partRead) {
                partRead();
            }
        }
    }
    // Lines with problems do not make this false; only a failed read does.
    return !reader.failed();
}

void CifpFileReader::addProcedureLine(ProcedureKind kind, std::size_t lineNumber,
                                      AirportProcedures& airport) {
    const char* kindName = kind == ProcedureKind::Sid ? "SID" : "STAR";
    const std::string_view identifier = line_.trimmed(kProcedure);
    // Without an identifier no route can take the reason, so it goes to the file's own list.
    if (identifier.empty()) {
        unattributed_.push_back(where(lineNumber) + "a " + kindName +
                                " line that names no procedure");
        return;
    }
    const std::string_view routeType = line_.trimmed(kRouteType);
    RouteRole role = RouteRole::Common;
    // A route type that is not exactly one character is unknown; `role` stays Common unless
    // UseOfRouteType sets it.
    const RouteTypeUse use =
        routeType.size() == 1 ? UseOfRouteType(kind, routeType[0], role) : RouteTypeUse::Unknown;
    // Engine-out lines are dropped before any route is made, so engine-out routes never appear in
    // the records.
    if (use == RouteTypeUse::EngineOut) {
        return;
    }
    const std::string_view transition = line_.trimmed(kTransition);
    // The route is found or created even for an unknown route type, so the problem has a route to
    // sit on. A route that already has a problem reads none of its later lines.
    ImportRoute& route = airport.route(kind, identifier, FirstOf(routeType), transition, role);
    if (!route.problem.empty()) {
        return;
    }
    const std::string_view sequence = line_.trimmed(kSequence);
    const std::string_view fix = line_.trimmed(kFix);
    const std::string_view pathTerminator = line_.trimmed(kPathTerminator);
    std::string problem;
    // The checks run in this order, and only the first one that fails gives the reason.
    if (use == RouteTypeUse::Unknown) {
        problem = "the route type " + Quoted(routeType) + " is not a " + kindName + " route type";
    } else if (line_.fields.size() < kFieldsRead) {
        problem = "the line has " + std::to_string(line_.fields.size()) +
                  " fields, fewer than the " + std::to_string(kFieldsRead) + " read";
    } else if (!FitsProcedureFile(identifier) || !FitsProcedureFile(transition) ||
               !FitsProcedureFile(fix)) {
        problem = "its identifiers hold a character that procedure files cannot hold";
    } else if (!IsSequenceNumber(sequence)) {
        problem = "the sequence number " + Quoted(sequence) + " is not a number";
    } else if (!IsKnownPathTerminator(pathTerminator)) {
        problem = "the path and terminator " + Quoted(pathTerminator) + " is not known";
    }
    if (!problem.empty()) {
        route.problem = where(lineNumber) + problem;
        return;
    }
    const char section = FirstOf(line_.trimmed(kSection));
    const char subsection = FirstOf(line_.trimmed(kSubsection));
    // A runway or the airport itself gives no leg: the procedure file's runway stands for it.
    if (!LegGivesFix(pathTerminator) ||
        (section == 'P' && (subsection == 'G' || subsection == 'A'))) {
        return;
    }
    ImportLeg& leg = route.legs.emplace_back();
    leg.fix = fix;
    const std::string_view region = line_.trimmed(kRegion);
    leg.region = {FirstOf(region), region.size() > 1 ? region[1] : ' '};
    leg.section = {section, subsection};
    std::copy_n(pathTerminator.begin(), leg.pathTerminator.size(), leg.pathTerminator.begin());
    // Untrimmed, as the code tells by the place of each character: in " Y", Y as the second
    // character marks a fly-over, and trimming would move it to the first place. The field count
    // was checked above, so this field exists.
    const std::string_view description = line_.fields[kDescription];
    leg.flyOver = description.size() > 1 && description[1] == 'Y';
    leg.line = static_cast<std::uint32_t>(lineNumber);
    // The text was checked to be one to four digits, so the conversion cannot fail.
    std::from_chars(sequence.data(), sequence.data() + sequence.size(), leg.sequence);
    route.orderLastLeg();
}

void CifpFileReader::addRunwayLine(std::size_t lineNumber, AirportProcedures& airport) {
    const std::string_view identifier = line_.trimmed(0);
    // "RW16L" gives "16L".
    const std::string_view runway =
        identifier.starts_with("RW") ? identifier.substr(2) : identifier;
    if (runway.empty()) {
        return;
    }
    // Every runway is kept, as the flattening looks up the parallels of a B transition among
    // these.
    airport.runways.emplace_back(runway);
    if (threshold_) {
        return;
    }
    RunwayThreshold& threshold = threshold_.emplace();
    threshold.runway = runway;
    threshold.line = lineNumber;
    // The latitude is the first field after ";". Without that group the field reads empty, and the
    // threshold then gets no place.
    const std::optional<std::int32_t> latitude =
        ArincLatitude(line_.trimmed(line_.firstGroupFields));
    const std::optional<std::int32_t> longitude =
        ArincLongitude(line_.trimmed(line_.firstGroupFields + 1));
    if (latitude && longitude) {
        // The ARINC values are in millionths of a degree: N40382374 gives 40639928, that is
        // 40.639928 degrees.
        threshold.place = GeoPoint{*latitude / 1e6, *longitude / 1e6};
    }
}

}  // namespace vantrel
