// The import of a made-up X-Plane folder: the procedure files written byte for byte and free of
// check findings, a Custom Data file of another letter case replacing a default one, runway,
// common and enroute transitions of a SID and a STAR, RWnnB runways, every kind of fix, the
// fly-over flag, every line end, the layouts and letter cases of the folders, the airports
// named, and the X-Plane folder left as it was.
#include "xplane_import.h"

#include <gtest/gtest.h>

#include "import_report_text.h"
#include "procedure_check.h"
#include "xplane_world.h"

namespace vantrel {
namespace {

using testing::Contents;
using testing::ExpectedQqabSids;
using testing::ExpectedQqabStars;
using testing::kQqcdSids;
using testing::XPlaneWorld;
using Strings = std::vector<std::string>;

Strings ReportLines(const ImportReport& report, const XPlaneWorld& world) {
    return ImportReportLines(report, world.program, "X-Plane 12");
}

TEST(XPlaneImport, WritesTheProceduresOfEveryAirportWithACifpFileWhateverTheLineEnds) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const XPlaneWorld world(end);
        const auto before = Contents(world.xplane);
        const ImportReport report = ImportXPlane(world.program, world.xplane, {});
        EXPECT_EQ(ReportLines(report, world), Strings{"2 airports written with 14 procedures."});
        EXPECT_EQ(world.file("sid/QQAB.txt"), ExpectedQqabSids(true));
        EXPECT_EQ(world.file("star/QQAB.txt"), ExpectedQqabStars(true));
        EXPECT_EQ(world.file("sid/QQCD.txt"), kQqcdSids);
        EXPECT_FALSE(world.exists("star/QQCD.txt"));
        for (const char* written : {"sid/QQAB.txt", "star/QQAB.txt", "sid/QQCD.txt"}) {
            EXPECT_EQ(CheckProcedureText(world.file(written)), std::vector<Finding>{}) << written;
        }
        EXPECT_EQ(Contents(world.xplane), before);
    }
}

TEST(XPlaneImport, LeavesTheEnrouteTransitionsOutWhenAsked) {
    const XPlaneWorld world;
    ImportOptions options;
    options.enrouteTransitions = false;
    EXPECT_EQ(ImportXPlane(world.program, world.xplane, options).proceduresWritten, 7u);
    EXPECT_EQ(world.file("sid/QQAB.txt"), ExpectedQqabSids(false));
    EXPECT_EQ(world.file("star/QQAB.txt"), ExpectedQqabStars(false));
}

TEST(XPlaneImport, ReadsAFolderHoldingCifpAndTheEarthFilesWithNamesOfAnyCase) {
    const XPlaneWorld world;
    // X-Plane's data files copied into one folder, as a navigation data provider lays them out.
    const testing::TempFolder data;
    for (const auto& [from, to] :
         {std::pair{"Custom Data/CIFP/qqab.dat", "cifp/QQAB.DAT"},
          std::pair{"Resources/default data/CIFP/QQCD.dat", "cifp/qqcd.dat"},
          std::pair{"Custom Data/earth_fix.dat", "Earth_Fix.dat"},
          std::pair{"Resources/default data/earth_nav.dat", "EARTH_NAV.DAT"}}) {
        data.write(to, testing::ReadBytes(world.xplane / from));
    }
    EXPECT_EQ(ImportXPlane(world.program, data.path(), {}).proceduresWritten, 14u);
    EXPECT_EQ(world.file("sid/QQAB.txt"), ExpectedQqabSids(true));
    EXPECT_EQ(world.file("sid/QQCD.txt"), kQqcdSids);

    // The same files in an X-Plane folder whose folders are named in other letter cases.
    const testing::TempFolder other;
    const std::filesystem::path program = other.path() / "program";
    for (const auto& [from, to] :
         {std::pair{"Custom Data/CIFP/qqab.dat", "CUSTOM DATA/cifp/qqab.dat"},
          std::pair{"Resources/default data/CIFP/QQCD.dat", "resources/Default Data/Cifp/QQCD.dat"},
          std::pair{"Custom Data/earth_fix.dat", "CUSTOM DATA/earth_fix.dat"},
          std::pair{"Resources/default data/earth_nav.dat",
                    "resources/Default Data/earth_nav.dat"}}) {
        other.write(std::filesystem::path("xp") / to, testing::ReadBytes(world.xplane / from));
    }
    std::filesystem::create_directories(program);
    EXPECT_EQ(ImportXPlane(program, other.path() / "xp", {}).proceduresWritten, 14u);
    EXPECT_EQ(testing::ReadBytes(program / "star/QQAB.txt"), ExpectedQqabStars(true));
}

TEST(XPlaneImport, OnlyTheNamedAirportsInAnyLetterCase) {
    const XPlaneWorld world;
    // QQAP's file holds an approach only.
    world.write("Resources/default data/CIFP/QQAP.dat", testing::kApproachLine + "\r\n");
    ImportOptions options;
    options.airports = {"qqcd", "QQZZ", "QqAp"};
    const ImportReport report = ImportXPlane(world.program, world.xplane, options);
    EXPECT_EQ(ReportLines(report, world),
              (Strings{"1 airport written with 1 procedure.",
                       "Not in the file with SIDs or STARs: QQAP", "No CIFP file: QQZZ"}));
    EXPECT_EQ(world.file("sid/QQCD.txt"), kQqcdSids);
    EXPECT_FALSE(world.exists("sid/QQAB.txt"));
    EXPECT_TRUE(report.skippedAnything());
}

TEST(XPlaneImport, AirportsWithFilesAreKeptUnlessReplacingIsAskedFor) {
    const XPlaneWorld world;
    const std::string old = "P|OLD|09| |0|0|\r\n";
    world.base.write("program/star/QQAB.txt", old);
    const ImportReport kept = ImportXPlane(world.program, world.xplane, {});
    EXPECT_EQ(ReportLines(kept, world),
              (Strings{"1 airport written with 1 procedure.",
                       "1 airport skipped, as it has procedure files: QQAB"}));
    EXPECT_EQ(world.file("star/QQAB.txt"), old);
    EXPECT_FALSE(world.exists("sid/QQAB.txt"));

    ImportOptions options;
    options.replace = true;
    EXPECT_EQ(ImportXPlane(world.program, world.xplane, options).airportsWritten, 2u);
    EXPECT_EQ(world.file("star/QQAB.txt"), ExpectedQqabStars(true));
}

}  // namespace
}  // namespace vantrel
