// The fixes and navaids of X-Plane's earth_fix.dat and earth_nav.dat that CIFP procedures name:
// every row's identifier, ICAO region, airport column ("ENRT" or the airport's code) and place,
// found by identifier and region. Rows are kept compact, as a world's files hold some 300,000.
//   earth_fix.dat: latitude longitude identifier airport region type [name]
//   earth_nav.dat: code latitude longitude elevation frequency range variation identifier
//                  airport region name...; codes 2 (NDB), 3 (VOR), 12 and 13 (DME) are kept.
// Both begin with "I" (or "A") and a version line and end with "99"; blank lines may stand
// between rows. Latitudes and longitudes are decimal degrees, north and east positive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

enum class EarthKind : std::uint8_t { Fix, Ndb, Vor, Dme };

struct EarthRow {
    std::uint64_t key = 0;      // identifier and region (see EarthKey)
    std::uint64_t airport = 0;  // the airport column, packed as EarthKey packs texts
    std::int32_t latitude = 0;  // millionths of a degree
    std::int32_t longitude = 0;
    std::uint32_t line = 0;     // where the row stands in its file
    std::uint32_t next = 0;     // the next row with the same key, plus one; 0: none
    std::uint32_t problem = 0;  // why its place cannot be read, plus one (see problem()); 0: none
    EarthKind kind = EarthKind::Fix;
};

// Up to eight characters in one number, so that keys compare as numbers; no value for a longer
// text. An identifier has up to six characters in a key, followed by the two of its region.
std::optional<std::uint64_t> PackText(std::string_view text);
std::string UnpackText(std::uint64_t packed);
std::optional<std::uint64_t> EarthKey(std::string_view identifier, std::string_view region);

class EarthNavData {
  public:
    // Reads earth_fix.dat or earth_nav.dat, named `name` in messages; false when the file cannot
    // be read to its end. `partRead(bytes)` is called after each part of the file is taken in,
    // with the bytes of the file read so far.
    bool readFixes(const std::filesystem::path& file, std::string name,
                   const std::function<void(std::uintmax_t)>& partRead);
    bool readNavaids(const std::filesystem::path& file, std::string name,
                     const std::function<void(std::uintmax_t)>& partRead);

    // The first row with the key, or null; the others follow through `next`.
    const EarthRow* first(std::uint64_t key) const;
    // Ask for the memory that first(key) reads, in two rounds over all the keys about to be
    // looked up: first their slots, then their first rows.
    void prefetchSlot(std::uint64_t key) const;
    void prefetchFirst(std::uint64_t key) const;
    const EarthRow* next(const EarthRow& row) const {
        return row.next == 0 ? nullptr : &rows_[row.next - 1];
    }
    // The file a row of the kind comes from, by its name.
    const std::string& fileOf(EarthKind kind) const {
        return kind == EarthKind::Fix ? fixName_ : navName_;
    }
    const std::string& problem(const EarthRow& row) const { return problems_[row.problem - 1]; }

  private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t first = 0;  // the first row, plus one; 0: an empty slot
        std::uint32_t last = 0;   // the last row, plus one
    };

    // Reads the rows of either file; `addRow(words, lineNumber)` takes each row's first
    // `maxWords` words.
    bool read(const std::filesystem::path& file, std::size_t maxWords,
              const std::function<void(std::uintmax_t)>& partRead,
              const std::function<void(const std::vector<std::string_view>&, std::size_t)>& addRow);
    void add(std::string_view identifier, std::string_view airport, std::string_view region,
             std::string_view latitude, std::string_view longitude, EarthKind kind,
             std::size_t line);
    std::size_t slotOf(std::uint64_t key) const;
    std::size_t homeSlot(std::uint64_t key) const;
    void grow();

    std::vector<EarthRow> rows_;
    std::vector<Slot> slots_;
    std::size_t keys_ = 0;
    std::vector<std::string> problems_;
    std::string fixName_ = "earth_fix.dat";
    std::string navName_ = "earth_nav.dat";
};

}  // namespace vantrel
