/*
 * Loads the fix and navaid rows of X-Plane's earth files into a flat row array, indexed by a
 * packed identifier-and-region key. readFixes and readNavaids each pass read a callback that picks
 * their columns. read splits every line into words, skips the header lines and stops at "99". add
 * parses each row's place, appends the row, and links it into an open-addressing table whose slots
 * hold the first and last row of each key. Rows are referred to by position plus one, so 0 means
 * none in every link, and first and next walk a key's rows in the order they were added.
 */
#include "earth_navdata.h"

#include <algorithm>

#include "decimal_degrees.h"
#include "prefetch.h"
#include "text_lines.h"

namespace vantrel {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The row's words, separated by blanks or tabs, the first `maxWords` of them. A loop of its own
// rather than find_first_of, which looks up each character in the set with a call of its own.
void SplitWords(std::string_view line, std::size_t maxWords, std::vector<std::string_view>& words) {
    words.clear();
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    // Splitting stops after `maxWords` words, so the free-text name at the end of a navaid row is
    // never cut up.
    while (words.size() < maxWords) {
        while (at != end && IsBlank(*at)) {
            ++at;
        }
        if (at == end) {
            return;
        }
        const char* stop = at;
        while (stop != end && !IsBlank(*stop)) {
            ++stop;
        }
        words.emplace_back(at, static_cast<std::size_t>(stop - at));
        at = stop;
    }
}

// The lines around the rows: "I" or "A", the version line ("1200 Version - data cycle ...").
bool IsHeaderLine(const std::vector<std::string_view>& words) {
    return (words.size() == 1 && (words[0] == "I" || words[0] == "A")) ||
           (words.size() >= 2 && words[1] == "Version");
}

std::uint64_t Hash(std::uint64_t key) {
    // A multiply by an odd constant; homeSlot uses the product's upper bits, because the low bits
    // of a product depend only on the key's low bits, which EarthKey fills with the region alone.
    return key * 0x9e3779b97f4a7c15;
}

constexpr std::size_t kFixWords = 5;   // latitude longitude identifier airport region
constexpr std::size_t kNavWords = 10;  // code latitude ... identifier airport region

}  // namespace

std::optional<std::uint64_t> PackText(std::string_view text) {
    if (text.size() > 8) {
        return std::nullopt;
    }
    std::uint64_t packed = 0;
    for (const char c : text) {
        // Each character shifts the earlier ones up a byte, so a text shorter than eight
        // characters leaves the top bytes zero; the empty text packs to 0.
        packed = packed << 8 | static_cast<unsigned char>(c);
    }
    return packed;
}

std::string UnpackText(std::uint64_t packed) {
    std::string text;
    // Zero bytes are dropped wherever they stand, so an EarthKey reads back as the identifier and
    // region run together, without the padding.
    for (int shift = 56; shift >= 0; shift -= 8) {
        const char c = static_cast<char>(packed >> shift & 0xff);
        if (c != '\0') {
            text += c;
        }
    }
    return text;
}

std::optional<std::uint64_t> EarthKey(std::string_view identifier, std::string_view region) {
    if (identifier.size() > 6 || region.size() > 2) {
        return std::nullopt;
    }
    // The identifier padded to six characters, so that "AB" + "CDE" and "ABC" + "DE" differ.
    char text[8] = {};
    // The buffer starts zeroed; the identifier fills bytes 0 to 5 and the region bytes 6 and 7,
    // and all eight bytes are always packed.
    std::copy(identifier.begin(), identifier.end(), text);
    std::copy(region.begin(), region.end(), text + 6);
    return PackText(std::string_view(text, sizeof text));
}

bool EarthNavData::read(
    const std::filesystem::path& file, std::size_t maxWords,
    const std::function<void(std::uintmax_t)>& partRead,
    const std::function<void(const std::vector<std::string_view>&, std::size_t)>& addRow) {
    LineReader reader(file, LineReader::Ends::AlsoLineFeed);
    if (!reader.isOpen()) {
        return false;
    }
    std::vector<std::string_view> words;
    std::uintmax_t reported = 0;
    std::string_view line;
    while (reader.next(line)) {
        SplitWords(line, maxWords, words);
        // The end line is tested before the progress report, so anything after "99" is never read
        // and no report is made for that last part.
        if (words.size() == 1 && words[0] == "99") {
            break;
        }
        if (!words.empty() && !IsHeaderLine(words)) {
            addRow(words, reader.lineNumber());
        }
        // Progress is reported only when the reader's byte count moves on, that is once per part
        // taken in, not once per line.
        if (reader.bytesRead() != reported) {
            reported = reader.bytesRead();
            if (partRead) {
                partRead(reported);
            }
        }
    }
    // Stopping at "99" is not a failure; the result depends only on whether the reader failed.
    return !reader.failed();
}

bool EarthNavData::readFixes(const std::filesystem::path& file, std::string name,
                             const std::function<void(std::uintmax_t)>& partRead) {
    fixName_ = std::move(name);
    return read(file, kFixWords, partRead,
                [&](const std::vector<std::string_view>& words, std::size_t line) {
                    if (words.size() >= kFixWords) {
                        // earth_fix.dat columns: 0 latitude, 1 longitude, 2 identifier, 3 airport,
                        // 4 region. Shorter rows are dropped without a problem note.
                        add(words[2], words[3], words[4], words[0], words[1], EarthKind::Fix, line);
                    }
                });
}

bool EarthNavData::readNavaids(const std::filesystem::path& file, std::string name,
                               const std::function<void(std::uintmax_t)>& partRead) {
    navName_ = std::move(name);
    return read(file, kNavWords, partRead,
                [&](const std::vector<std::string_view>& words, std::size_t line) {
                    if (words.size() < kNavWords) {
                        return;
                    }
                    EarthKind kind;
                    // Navaid codes other than 2, 3, 12 and 13 are passed over without a note.
                    if (words[0] == "2") {
                        kind = EarthKind::Ndb;
                    } else if (words[0] == "3") {
                        kind = EarthKind::Vor;
                    } else if (words[0] == "12" || words[0] == "13") {
                        kind = EarthKind::Dme;
                    } else {
                        return;
                    }
                    add(words[7], words[8], words[9], words[1], words[2], kind, line);
                });
}

std::size_t EarthNavData::homeSlot(std::uint64_t key) const {
    // Masking works only because grow keeps the slot count a power of two: 1024 at first, then
    // doubled each time.
    return static_cast<std::size_t>(Hash(key) >> 32) & (slots_.size() - 1);
}

std::size_t EarthNavData::slotOf(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    // Linear probing. The probe always ends at the key or at an empty slot, because add never lets
    // more than half the slots be taken.
    for (std::size_t at = homeSlot(key);; at = (at + 1) & mask) {
        if (slots_[at].first == 0 || slots_[at].key == key) {
            return at;
        }
    }
}

void EarthNavData::grow() {
    // The new table replaces slots_ by the swap, and each old slot is placed again with its first
    // and last unchanged, so the row chains in rows_ need no change.
    std::vector<Slot> old(std::max<std::size_t>(1024, 2 * slots_.size()));
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.first != 0) {
            slots_[slotOf(slot.key)] = slot;
        }
    }
}

void EarthNavData::add(std::string_view identifier, std::string_view airport,
                       std::string_view region, std::string_view latitude,
                       std::string_view longitude, EarthKind kind, std::size_t line) {
    const std::optional<std::uint64_t> key = EarthKey(identifier, region);
    const std::optional<std::uint64_t> airportColumn = PackText(airport);
    // A row that no procedure can name (an identifier longer than any fix's) is not kept.
    if (!key || !airportColumn) {
        return;
    }
    EarthRow row;
    row.key = *key;
    row.airport = *airportColumn;
    row.kind = kind;
    row.line = static_cast<std::uint32_t>(line);
    const std::optional<std::int32_t> lat = DecimalMillionths(latitude, 90);
    const std::optional<std::int32_t> lon = DecimalMillionths(longitude, 180);
    if (lat && lon) {
        row.latitude = *lat;
        row.longitude = *lon;
    } else {
        // Only one problem is recorded per row: the latitude's if it is bad, otherwise the
        // longitude's. The row is still kept, with zero coordinates, so a lookup can report why it
        // cannot be placed.
        problems_.push_back(std::string(lat ? "longitude" : "latitude") + " \"" +
                            std::string(lat ? longitude : latitude) +
                            "\" is not a number of degrees within " + (lat ? "180" : "90"));
        row.problem = static_cast<std::uint32_t>(problems_.size());
    }
    // At most half the slots are taken, so that a probe ends after a slot or two.
    if (2 * (keys_ + 1) > slots_.size()) {
        grow();
    }
    rows_.push_back(row);
    // The row's index plus one, which keeps 0 free to mean "no row" in Slot and EarthRow.next.
    const auto position = static_cast<std::uint32_t>(rows_.size());
    Slot& slot = slots_[slotOf(row.key)];
    if (slot.first == 0) {
        slot = {row.key, position, position};
        ++keys_;
    } else {
        // Each new row is appended to the tail of its key's chain through `last`, so rows with the
        // same key are walked in the order they were read.
        rows_[slot.last - 1].next = position;
        slot.last = position;
    }
}

void EarthNavData::prefetchSlot(std::uint64_t key) const {
    if (!slots_.empty()) {
        Prefetch(&slots_[homeSlot(key)]);
    }
}

void EarthNavData::prefetchFirst(std::uint64_t key) const {
    // The home slot holds the key all but always; a probe further on is not followed here.
    if (slots_.empty()) {
        return;
    }
    const Slot& slot = slots_[homeSlot(key)];
    if (slot.key == key && slot.first != 0) {
        Prefetch(&rows_[slot.first - 1]);
    }
}

const EarthRow* EarthNavData::first(std::uint64_t key) const {
    if (slots_.empty()) {
        return nullptr;
    }
    const Slot& slot = slots_[slotOf(key)];
    // The pointer points into rows_, so reading more rows can move the vector's storage and leave
    // earlier pointers from first or next dangling.
    return slot.first == 0 ? nullptr : &rows_[slot.first - 1];
}

}  // namespace vantrel
