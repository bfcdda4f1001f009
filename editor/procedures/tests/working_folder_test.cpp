// Which folders the editor can work on.
#include "working_folder.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "temp_folder.h"

namespace vantrel {
namespace {

using testing::TempFolder;

TEST(WorkingFolderProblem, RefusesWhatIsNoFolderOrCannotBeWritten) {
    TempFolder folder;
    const auto file = folder.write("airports.txt", "X|\r\n");
    EXPECT_EQ(WorkingFolderProblem(folder.path()), std::nullopt);
    EXPECT_EQ(WorkingFolderProblem(folder.path() / "navdata"), "it does not exist");
    EXPECT_EQ(WorkingFolderProblem(file), "it is not a folder");
    // The test leaves nothing behind in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
#ifndef _WIN32
    // Without write permission; whoever may write there anyway (root) finds it writable.
    const auto locked = folder.path() / "locked";
    std::filesystem::create_directories(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    std::FILE* probe = std::fopen((locked / "probe").c_str(), "wb");
    const bool writable = probe != nullptr;
    if (probe) {
        std::fclose(probe);
        std::filesystem::remove(locked / "probe");
    }
    EXPECT_EQ(WorkingFolderProblem(locked),
              writable ? std::nullopt : std::optional<std::string>("it cannot be written"));
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
#endif
}

}  // namespace
}  // namespace vantrel
