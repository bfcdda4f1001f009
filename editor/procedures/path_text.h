// File names as messages and reports show them: with the system's own separator (sid\EGLL.txt on
// Windows, sid/EGLL.txt elsewhere) and in the narrow text that the standard library gives paths
// (UTF-8 on Windows, the file name's own bytes elsewhere).
#pragma once

#include <filesystem>
#include <string>

namespace vantrel {

std::string PathText(const std::filesystem::path& path);

// A file of the program folder as messages name it: its path from the folder on.
std::string PathText(const std::filesystem::path& file, const std::filesystem::path& programFolder);

}  // namespace vantrel
