// Reads one airport's CIFP file into the import's records: the legs of its SIDs and STARs that
// give a fix, grouped by procedure and route, and its runways from the RWY lines. The fixes are
// placed afterwards (XPlaneFixPlacer), as the runway thresholds they are measured from stand at
// the end of the file. APPCH and PRDAT lines, engine-out SIDs, legs without a fix and legs to the
// runway or to the airport itself are passed over. Lines end with CR LF, LF or CR.
//   SID and STAR lines, fields from 1: sequence number 1, route type 2, procedure 3,
//   transition 4, fix 5, its region 6, section 7 and subsection 8, waypoint description code 9
//   (Y as its second character: a fly-over fix), path and terminator 12.
//   RWY lines: the runway ("RW16L") first; after ";" the threshold's latitude and longitude
//   (N35334627, E139471934: degrees, minutes and seconds with hundredths, as ARINC 424 writes).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cifp_line.h"
#include "import_records.h"
#include "leg_position.h"

namespace vantrel {

// The threshold of the airport's first runway: the point a terminal fix filed under another
// airport is measured from.
struct RunwayThreshold {
    std::string runway;  // "16L"
    std::size_t line = 0;
    std::optional<GeoPoint> place;  // none when the line gives no readable place
};

class CifpFileReader {
  public:
    // Reads the file, named `name` in reasons, into `airport` (emptied first, its code kept);
    // false when it cannot be read to its end. `partRead` is called after each part of the file
    // taken in.
    bool read(const std::filesystem::path& file, const std::string& name,
              AirportProcedures& airport, const std::function<void()>& partRead);

    // The first RWY line's runway and threshold; none when the file has no RWY line.
    const std::optional<RunwayThreshold>& firstThreshold() const { return threshold_; }
    // Lines that cannot be read far enough to tell their procedure, one reason each.
    const std::vector<std::string>& unattributed() const { return unattributed_; }

  private:
    void addProcedureLine(ProcedureKind kind, std::size_t lineNumber, AirportProcedures& airport);
    void addRunwayLine(std::size_t lineNumber, AirportProcedures& airport);
    std::string where(std::size_t lineNumber) const;

    const std::string* name_ = nullptr;
    CifpLine line_;
    std::optional<RunwayThreshold> threshold_;
    std::vector<std::string> unattributed_;
};

}  // namespace vantrel
