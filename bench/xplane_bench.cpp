// X-Plane import of a generated world-size X-Plane folder: 4,000 airports' CIFP files of about
// 150 MB (SIDs, STARs, approaches with their continuation lines, and runways, in the widths of
// X-Plane's files and with about their mix of lines), an earth_fix.dat of 270,000 rows and an
// earth_nav.dat of 40,000 rows. Prints, all measured in this run and alternating: imports of
// every airport that create the procedure files against cat of every input plus cp creating as
// many files of the same sizes, and their ratio (goal: within 1.5); the import of one airport
// (goal: under one second); the process's peak memory (goal: under 200 MB); and the longest gap
// between processed event batches in the converter window during an import of every airport,
// the median over the runs (goal: under 50 ms).
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "converter_window.h"
#include "copy_baselines.h"
#include "generated_codes.h"
#include "goals.h"
#include "launcher_window.h"
#include "measure.h"
#include "scripted_prompts.h"
#include "times_table.h"
#include "xplane_import.h"

namespace {

using namespace vantrel::bench;

// The 4,000 airports form 100 regions of 40 (kAirportsPerRegion below), with region names from
// GeneratedName(a / 40, 2), so airports 0 to 39 share "AA" and airports 40 to 79 share "AB".
constexpr int kAirports = 4000;
// 27 generated terminal waypoints plus D030K, D120K and one filed under the neighbour, so 4,000 ×
// 30 = 120,000 rows.
constexpr int kTerminalFixes = 30;      // per airport
// Spread as 1,500 per region (150,000 / 100); with the 120,000 terminal rows this makes 270,000.
constexpr int kEnrouteFixes = 150000;   // with the terminal ones, 270,000 rows
// The rows writeNavaids writes per airport: 4,000 × 10 = 40,000.
constexpr int kNavaidsPerAirport = 10;  // with their ILS components, 40,000 rows
constexpr int kRuns = 3;
// A ratio goal: the import's median elapsed time divided by that of the cat plus cp baseline.
constexpr Goal kFirstRunGoal{"first_run_ratio", 1.5, ""};
// Checked against the median import of a single airport into a fresh folder.
constexpr Goal kOneAirportGoal{"one_airport_ms", 1000, "ms"};
constexpr Goal kMemoryGoal{"peak_memory_mb", 200, "MB"};
constexpr Goal kGapGoal{"longest_gap_ms", 50, "ms"};

// The remaining fields of a SID, STAR or approach line after the path and terminator, as
// X-Plane's files pad them.
constexpr const char* kLegTail =
    ", , , , , ,      ,    ,    ,0950,0045, ,     ,     ,     , ,   ,    ,   , , , , , , , , ;";

// Writes a file in large pieces, every line ended with CR LF.
class Output {
  public:
    // Opened in binary mode so the CR LF endings added by line reach the file unchanged.
    explicit Output(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "wb")) {}
    // The buffered tail is written here, so a file is complete only once its Output is destroyed;
    // each writer below holds its Output in a local that ends with the method.
    ~Output() {
        flush();
        std::fclose(file_);
    }
    void line(const std::string& text) {
        buffer_ += text;
        buffer_ += "\r\n";
        // Flushes once the buffer passes 1 MiB (1,048,576 bytes), so the file is written in pieces
        // of slightly over a mebibyte rather than once per line.
        if (buffer_.size() > (1 << 20)) {
            flush();
        }
    }

  private:
    void flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        buffer_.clear();
    }
    std::FILE* file_;
    std::string buffer_;
};

// Latitude lies in [-60, 60) and longitude in [-179, 179), both drawn once in the World
// constructor.
struct Airport {
    std::string code, region;
    double latitude, longitude;
};

// Generates the X-Plane folder from one generator with a fixed seed, so every run produces the
// same airports, fixes and procedures. The constructor draws the airport positions, and write then
// creates the fix file, the navaid file and one CIFP file per airport. All draws come from the
// same sequence, so changing the order of the writes changes every later value.
class World {
  public:
    explicit World(const std::filesystem::path& xplane) : xplane_(xplane) {
        for (int a = 0; a < kAirports; ++a) {
            // Airport a gets code GeneratedAirportCode(a) and region GeneratedName(a / 40, 2), and
            // its latitude is drawn before its longitude.
            airports_.push_back({GeneratedAirportCode(a), GeneratedName(a / 40, 2),
                                 -60 + 120.0 * uniform(), -179 + 358.0 * uniform()});
        }
    }

    void write() {
        const auto data = xplane_ / "Resources" / "default data";
        std::filesystem::create_directories(data / "CIFP");
        writeFixes(data / "earth_fix.dat");
        writeNavaids(data / "earth_nav.dat");
        for (const Airport& airport : airports_) {
            writeCifp(data / "CIFP" / (airport.code + ".dat"), airport);
        }
    }

  private:
    // Returns values from 0 to 0.999999 in steps of one millionth.
    double uniform() { return static_cast<double>(random_() % 1000000) / 1e6; }
    // Decimal degrees as the earth files write them: nine decimals, right-aligned.
    std::string degrees(double value, int width) {
        char text[32];
        // For example, -59.5 at width 13 gives "-59.500000000", exactly 13 characters; a positive
        // value such as 5.25 gets four leading spaces.
        std::snprintf(text, sizeof text, "%*.9f", width, value);
        return text;
    }
    std::string near(const Airport& airport, bool latitude) {
        // Offsets the position by up to half a degree either way, because uniform() - 0.5 lies in
        // [-0.5, 0.5).
        return degrees((latitude ? airport.latitude : airport.longitude) + uniform() - 0.5,
                       latitude ? 13 : 14);
    }
    // The airports of a region, and the enroute waypoints of each region, which procedures name.
    static constexpr int kAirportsPerRegion = 40;
    // 150,000 / (4,000 / 40) = 1,500 enroute waypoints per region.
    static constexpr int kEnroutePerRegion = kEnrouteFixes / (kAirports / kAirportsPerRegion);
    int enrouteOf(int airport, unsigned pick) const {
        // Picks from the block of the airport's region. Airport 85 is in region 2, so the index is
        // 3,000 plus pick % 1,500, between 3,000 and 4,499: the same block that writeFixes files
        // under region 2.
        return airport / kAirportsPerRegion * kEnroutePerRegion +
               static_cast<int>(pick % kEnroutePerRegion);
    }
    // Terminal waypoints: five letters, unique within the region, but for two DME fixes that
    // every airport has, as charts name them (D030K, D120K), and one filed under a neighbouring
    // airport.
    static std::string Terminal(int airport, int index) {
        // Built from the airport's place in its region and the index, two letters each: airport 41
        // with index 3 gives "T" + "AB" + "AD" = "TABAD". Airports in different regions can share
        // these names.
        return "T" + GeneratedName(airport % kAirportsPerRegion, 2) + GeneratedName(index, 2);
    }
    static std::string FiledUnderNeighbour(int airport) {
        // writeFixes files this under airports_[a ^ 1]. Because 40 is even, each pair (0, 1), (2,
        // 3) and so on lies within one region, so the region field stays the airport's own.
        return "F" + GeneratedName(airport % kAirportsPerRegion, 2) + "AA";
    }

    void writeFixes(const std::filesystem::path& file) {
        Output out(file);
        out.line("I");
        out.line("1200 Version - data cycle 2406, build 20240601, metadata FixXP1200. Made up.");
        for (int e = 0; e < kEnrouteFixes; ++e) {
            // e / 1,500 is the region, and multiplying by 40 gives its first airport, whose
            // position and region the waypoint takes: e = 3,000 lands on airport 80, region "AC".
            const Airport& airport = airports_[e / kEnroutePerRegion * kAirportsPerRegion];
            out.line(near(airport, true) + " " + near(airport, false) + " E" + GeneratedName(e, 4) +
                     " ENRT " + airport.region + " 2105430");
        }
        for (int a = 0; a < kAirports; ++a) {
            const Airport& airport = airports_[a];
            const auto row = [&](const std::string& ident, const std::string& filedUnder) {
                out.line(near(airport, true) + " " + near(airport, false) + " " + ident + " " +
                         filedUnder + " " + airport.region + " 4530263");
            };
            // kTerminalFixes - 3 = 27 generated names; the other three rows follow.
            for (int t = 0; t < kTerminalFixes - 3; ++t) {
                row(Terminal(a, t), airport.code);
            }
            row("D030K", airport.code);
            row("D120K", airport.code);
            // Both airports of a pair write the same FiledUnderNeighbour name, each filed under
            // the other.
            row(FiledUnderNeighbour(a), airports_[a ^ 1].code);
        }
        out.line("99");
    }

    void writeNavaids(const std::filesystem::path& file) {
        Output out(file);
        out.line("I");
        out.line("1200 Version - data cycle 2406, build 20240601, metadata NavXP1200. Made up.");
        // Counts airports in order, as writeCifp does with its index a, so the VOR and NDB names
        // here match those its procedures name.
        int index = 0;
        for (const Airport& airport : airports_) {
            const std::string vor = "V" + GeneratedName(index, 2),
                              ndb = "N" + GeneratedName(index, 2);
            ++index;
            const auto row = [&](const char* code, const std::string& ident, const std::string& at,
                                 const char* name) {
                out.line(std::string(code) + " " + near(airport, true) + " " +
                         near(airport, false) + "    500 11370 130     3.000 " + ident + " " + at +
                         " " + airport.region + " " + name);
            };
            row("3", vor, "ENRT", "MADE UP VOR/DME");
            row("12", vor, "ENRT", "MADE UP VOR/DME");
            row("2", ndb, "ENRT", "MADE UP NDB");
            // A second NDB, named "T" plus the NDB's letters and filed under the airport; the
            // RW09L STAR transitions in writeCifp name it with section "P,N".
            row("2", "T" + ndb.substr(1), airport.code, "MADE UP NDB");
            // The ILS rows take "I" or "J" plus the last three letters of the airport code: AAAB
            // gives IAAB.
            row("4", "I" + airport.code.substr(1), airport.code, "09L ILS-cat-I");
            row("6", "I" + airport.code.substr(1), airport.code, "09L GS");
            row("12", "I" + airport.code.substr(1), airport.code, "09L DME-ILS");
            row("4", "J" + airport.code.substr(1), airport.code, "27R ILS-cat-I");
            row("6", "J" + airport.code.substr(1), airport.code, "27R GS");
            row("8", "---", airport.code, "09L OM");
        }
        out.line("99");
    }

    void writeCifp(const std::filesystem::path& file, const Airport& airport) {
        Output out(file);
        // Derives the airport's index from its address, so the argument must be an element of
        // airports_.
        const int a = static_cast<int>(&airport - airports_.data());
        const std::string vor = "V" + GeneratedName(a, 2), ndb = "N" + GeneratedName(a, 2);
        const auto terminal = [&] {
            // pick covers 31 values: 0 to 26 give a generated terminal name, 27 gives D030K, 28
            // gives D120K, and both 29 and 30 give the neighbour-filed fix.
            const int pick = static_cast<int>(random_() % (kTerminalFixes + 1));
            return pick < kTerminalFixes - 3    ? Terminal(a, pick)
                   : pick == kTerminalFixes - 3 ? std::string("D030K")
                   : pick == kTerminalFixes - 2 ? std::string("D120K")
                                                : FiledUnderNeighbour(a);
        };
        // Passes the full random_() value; enrouteOf reduces it to the region's block.
        const auto enroute = [&] { return "E" + GeneratedName(enrouteOf(a, random_()), 4); };
        struct Fix {
            std::string ident;
            const char* sectionAndSubsection;
        };
        const auto leg = [&](const char* row, int sequence, char type, const std::string& procedure,
                             const std::string& transition, const Fix& fix, const char* path) {
            char head[64];
            // For SID 0 of airport 0, the first leg gives "SID:010,4,DAAA1 ,RW09B,", with the
            // procedure padded to six characters and the transition to five.
            std::snprintf(head, sizeof head, "%s:%03d,%c,%-6s,%-5s,", row, sequence, type,
                          procedure.c_str(), transition.c_str());
            // A leg without a fix gets blank ident, region and section fields of the same widths.
            const bool none = fix.ident.empty();
            out.line(head +
                     (none ? std::string("     ,  , , ")
                           : fix.ident + "," + airport.region + "," + fix.sectionAndSubsection) +
                     ",E   , ,   ," + path + kLegTail);
        };
        const auto route = [&](const char* row, char type, const std::string& procedure,
                               const std::string& transition, const std::vector<Fix>& fixes) {
            for (std::size_t i = 0; i < fixes.size(); ++i) {
                // Sequence numbers run 10, 20, 30 and so on. A leg without a fix gets VA, the
                // first leg with a fix gets IF, and the rest get TF.
                leg(row, static_cast<int>(i + 1) * 10, type, procedure, transition, fixes[i],
                    fixes[i].ident.empty() ? "VA"
                    : i == 0               ? "IF"
                                           : "TF");
            }
        };
        for (int s = 0; s < 4; ++s) {
            // Uses the letters of index a * 4 + s without the first one, so a = 0, s = 0 gives
            // "DAAA1" and a = 1, s = 2 gives "DAAG3".
            const std::string id =
                "D" + GeneratedName(a * 4 + s, 4).substr(1) + std::to_string(s + 1);
            route("SID", '4', id, "RW09B", {{"", ""}, {terminal(), "P,C"}, {terminal(), "P,C"}});
            route("SID", '4', id, "RW27L", {{"", ""}, {terminal(), "P,C"}, {terminal(), "P,C"}});
            // Drawn once so that the common route's last fix and each enroute transition's first
            // fix are the same waypoint, which joins them.
            const std::string last = enroute();
            route("SID", '5', id, "ALL", {{terminal(), "P,C"}, {vor, "D, "}, {last, "E,A"}});
            for (int e = 0; e < 2; ++e) {
                route("SID", '6', id, "E" + GeneratedName(e, 4),
                      {{last, "E,A"}, {enroute(), "E,A"}, {ndb, "D,B"}});
            }
        }
        for (int s = 0; s < 4; ++s) {
            const std::string id =
                "A" + GeneratedName(a * 4 + s, 4).substr(1) + std::to_string(s + 1);
            // Shared in the same way: each enroute transition ends at first, where the common
            // route starts.
            const std::string first = enroute();
            for (int e = 0; e < 2; ++e) {
                route("STAR", '1', id, "E" + GeneratedName(e + 2, 4),
                      {{enroute(), "E,A"}, {ndb, "D,B"}, {first, "E,A"}});
            }
            route("STAR", '2', id, "ALL", {{first, "E,A"}, {vor, "D, "}, {terminal(), "P,C"}});
            route("STAR", '3', id, "RW09L", {{terminal(), "P,C"}, {"T" + ndb.substr(1), "P,N"}});
            route("STAR", '3', id, "RW27R", {{terminal(), "P,C"}, {terminal(), "P,C"}});
        }
        for (int p = 0; p < 10; ++p) {
            // p = 0, 2 and 4 give I09L; p = 1 and 3 give R09L; p = 5, 7 and 9 give R27R; p = 6 and
            // 8 give I27R. Each id therefore recurs within the file.
            const std::string id = std::string(p % 2 ? "R" : "I") + (p < 5 ? "09L" : "27R");
            for (int l = 0; l < 15; ++l) {
                leg("APPCH", (l + 1) * 10,
                    l < 3   ? 'A'
                    : p % 2 ? 'R'
                            : 'I',
                    id, l < 3 ? enroute() : "", {terminal(), "P,C"}, l == 0 ? "IF" : "TF");
            }
            // One continuation line follows each approach's 15 legs.
            out.line("PRDAT:W,2,L1 , ,   ;");
        }
        for (const char* runway : {"RW09L", "RW09R", "RW27L", "RW27R"}) {
            char line[160];
            // Minutes are fixed at 30 and seconds at zero, so latitude -12.7 and longitude -75.3
            // give "S12300000" and "W075300000". All four runways share the airport's whole
            // degrees.
            std::snprintf(
                line, sizeof line,
                "RWY:%s,     ,      ,00500, ,IQQA,1,   ;%c%02d%02d%04d,%c%03d%02d%04d,0000;",
                runway, airport.latitude < 0 ? 'S' : 'N',
                static_cast<int>(std::abs(airport.latitude)), 30, 0,
                airport.longitude < 0 ? 'W' : 'E', static_cast<int>(std::abs(airport.longitude)),
                30, 0);
            out.line(line);
        }
    }

    std::filesystem::path xplane_;
    std::vector<Airport> airports_;
    std::mt19937 random_{20240601};
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Figures figures(argc, argv);
    const auto base = std::filesystem::temp_directory_path() / "vantrel-xplane-bench";
    // Removed first so that generation and the first import start from empty folders.
    std::filesystem::remove_all(base);
    const auto folder = base / "program";
    const auto xplane = base / "X-Plane 12";
    std::filesystem::create_directories(folder);
    // Generated once; every import in every run reads the same files.
    World(xplane).write();
    std::uintmax_t inputBytes = 0;
    // Sums every regular file under the folder for the size in the printed summary.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(xplane)) {
        if (entry.is_regular_file()) {
            inputBytes += entry.file_size();
        }
    }
    // Read before any import, so this figure covers generation alone.
    const double generatedMb = PeakMemoryMb();

    vantrel::ImportReport report;
    // Uses default options. Each call overwrites report, so the report checked at the end comes
    // from the last timed import of every airport.
    const auto import = [&] { report = vantrel::ImportXPlane(folder, xplane, {}); };
    const auto emptyFolders = [&] {
        for (const char* kind : {"sid", "star"}) {
            std::filesystem::remove_all(folder / kind);
        }
    };
    // A first import makes the files that the baselines copy.
    import();
    const std::size_t files = CountProcedureFiles(folder);
    const double importMb = PeakMemoryMb();
    const std::string data = ShellQuoted((xplane / "Resources" / "default data").string());
    const CopyBaselines baselines("cat " + data + "/CIFP/*.dat " + data + "/earth_fix.dat " + data +
                                      "/earth_nav.dat > /dev/null",
                                  folder, base);

    vantrel::ScriptedPrompts prompts;
    vantrel::AppContext context{folder, prompts};
    vantrel::LauncherWindow launcher(context);
    launcher.show();
    launcher.Command2_Click();
    vantrel::ConverterWindow* window = launcher.converter();
    // Events are processed once after the launcher opens the converter window, before any timing
    // starts.
    QApplication::processEvents();

    // Each round measures, one after the other: cp creating the files, an import creating them
    // in the emptied folders, the import of one airport into a folder of its own, and an import
    // from the converter window into the emptied folders.
    Times creating, first, one, windowTimes;
    bool baselineFailed = false, oneWritten = true;
    std::vector<double> longestGaps;
    for (int run = 0; run < kRuns; ++run) {
        baselineFailed |= !baselines.measureCreating(creating);
        // Emptied so that the timed import creates every file rather than replacing it, like the
        // baseline it is compared with.
        emptyFolders();
        Measure(first, RUSAGE_SELF, import);
        // A fresh folder for each run, so each one-airport import creates its files.
        const auto single = base / ("one-" + std::to_string(run));
        std::filesystem::create_directories(single);
        vantrel::ImportOptions options;
        // Airport 2,000, in the middle of the list.
        options.airports = {GeneratedAirportCode(kAirports / 2)};
        Measure(one, RUSAGE_SELF, [&] {
            // Must write exactly one airport in every run for the exit status to be 0.
            oneWritten &= vantrel::ImportXPlane(single, xplane, options).airportsWritten == 1;
        });
        emptyFolders();
        // Set just before the click, so the window's prompts during the measured import get the
        // X-Plane folder and ALL.
        prompts.answerFolder(QString::fromStdString(xplane.string()));
        prompts.answerInput("ALL");
        Measure(windowTimes, RUSAGE_SELF, [&] { window->Command4_Click(); });
        // One value per run; PrintGapRow prints their median.
        longestGaps.push_back(static_cast<double>(window->importLongestGapMs()));
    }

    std::printf(
        "x-plane import: %.1f MB of CIFP, fix and navaid files, %d airports; %zu airports and %zu "
        "procedures written, %zu files\n",
        static_cast<double>(inputBytes) / 1e6, kAirports, report.airportsWritten,
        report.proceduresWritten, files);
    PrintTimesHeader();
    PrintBaselineRow("cat + cp creating the files (baseline):", creating);
    PrintRatioRow(figures, "imports creating the files:", first, creating, kFirstRunGoal);
    // The window's row shows its ratio to the creating baseline but no goal check.
    std::printf("  %-40s %8.1f ms  %8.1f ms  %6.2f\n",
                "the same from the converter window:", Median(windowTimes.wall),
                Median(windowTimes.cpu), Median(windowTimes.wall) / Median(creating.wall));
    const double oneMs = Median(one.wall);
    std::printf("  %-40s %8.1f ms  %8.1f ms  (%s)\n", "import of one airport:", oneMs,
                Median(one.cpu), figures.check(kOneAirportGoal, oneMs).c_str());
    // PrintMemoryRow reads the peak when it prints, so the figure covers every step so far,
    // including the window imports.
    PrintMemoryRow(figures, kMemoryGoal, "folder", generatedMb, importMb);
    PrintGapRow(figures, kGapGoal, longestGaps);
    std::printf("  (times are medians of %d runs)\n", kRuns);
    figures.print();
    std::filesystem::remove_all(base);
    // Exits with 0 only if every baseline ran, every one-airport import wrote one airport, and the
    // last import refused and skipped nothing and wrote all 4,000 airports.
    return !baselineFailed && oneWritten && !report.refused() && !report.skippedAnything() &&
                   report.airportsWritten == static_cast<std::size_t>(kAirports)
               ? 0
               : 1;
}
