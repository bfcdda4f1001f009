/*
 * PathText copies a path's UTF-8 bytes, with its separators made preferred, into narrow text;
 * TextPath reads such bytes back as UTF-8.
 */
#include "path_text.h"

namespace vantrel {

std::string PathText(const std::filesystem::path& path) {
    std::filesystem::path shown = path;
    shown.make_preferred();
    const std::u8string text = shown.u8string();
    return std::string(text.begin(), text.end());
}

std::string PathText(const std::filesystem::path& file,
                     const std::filesystem::path& programFolder) {
    // Works on the text alone; the file system is not consulted.
    return PathText(file.lexically_relative(programFolder));
}

std::filesystem::path TextPath(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace vantrel
