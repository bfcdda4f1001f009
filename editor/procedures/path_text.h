// File names as text and back. Messages and reports show a path with the system's own separator
// (sid\EGLL.txt on Windows, sid/EGLL.txt elsewhere), as UTF-8 text on Windows and as the name's
// own bytes elsewhere; text that names a file (a command-line argument, a name read from a folder)
// becomes a path the same way back. On Windows the standard library would read plain narrow text
// as Latin-1 while it writes paths out as UTF-8, so a name such as Zürich would not survive the
// round trip without these two.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

std::string PathText(const std::filesystem::path& path);

// A file of the program folder as messages name it: its path from the folder on.
std::string PathText(const std::filesystem::path& file, const std::filesystem::path& programFolder);

// The path that text made by PathText, or a name read as such, stands for.
std::filesystem::path TextPath(std::string_view text);

}  // namespace vantrel
