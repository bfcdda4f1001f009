#include "path_text.h"

namespace vantrel {

std::string PathText(const std::filesystem::path& path) {
    std::filesystem::path shown = path;
    shown.make_preferred();
    return shown.string();
}

std::string PathText(const std::filesystem::path& file,
                     const std::filesystem::path& programFolder) {
    return PathText(file.lexically_relative(programFolder));
}

}  // namespace vantrel
