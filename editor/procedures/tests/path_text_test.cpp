// File names in messages: the system's separator, and the narrow text paths are made from.
#include "path_text.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

TEST(PathText, NamesFilesWithTheSystemsSeparator) {
    const fs::path folder = fs::path("C:/Program Files") / "Vantrel";
#ifdef _WIN32
    EXPECT_EQ(PathText(fs::path("sid") / "EGLL.txt"), "sid\\EGLL.txt");
    EXPECT_EQ(PathText(fs::path("star/LHBP.txt")), "star\\LHBP.txt");
    EXPECT_EQ(PathText(folder / "sid" / "EGLL.txt", folder), "sid\\EGLL.txt");
    // The folder of a user named Müller, in the UTF-8 text that the library's paths take.
    EXPECT_EQ(PathText(fs::path(L"C:\\Users\\M\u00fcller")), "C:\\Users\\M\xC3\xBCller");
#else
    EXPECT_EQ(PathText(fs::path("sid") / "EGLL.txt"), "sid/EGLL.txt");
    EXPECT_EQ(PathText(folder / "sid" / "EGLL.txt", folder), "sid/EGLL.txt");
    EXPECT_EQ(PathText(fs::path("/home/M\xC3\xBCller")), "/home/M\xC3\xBCller");
#endif
}

TEST(PathText, TurnsBackIntoThePathItNames) {
    for (const fs::path& path : {fs::path(u8"Z\u00fcrich.ssa"), fs::path("sid") / "EGLL.txt",
                                 fs::path(u8"C:/Users/M\u00fcller/sid/lhbp.txt")}) {
        fs::path preferred = path;
        preferred.make_preferred();
        EXPECT_EQ(TextPath(PathText(path)), preferred) << PathText(path);
    }
}

}  // namespace
}  // namespace vantrel
