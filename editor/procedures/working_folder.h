// Whether a folder can be the one the editor works on: a vasFMC or xVasFMC navdata folder, or a
// program folder, where it reads and writes its files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantrel {

// Why the folder cannot be worked on, for the user ("it does not exist", "it is not a folder",
// "it cannot be written"); none when it can. A file is made in it and removed
// again to find out whether it can be written, as permissions alone do not tell (Windows' access
// lists, a read-only file system).
std::optional<std::string> WorkingFolderProblem(const std::filesystem::path& folder);

}  // namespace vantrel
