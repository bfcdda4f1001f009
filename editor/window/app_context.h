// What every window of the editor needs to know: the folder it works on and the prompts to ask
// with.
#pragma once

#include <filesystem>
#include <functional>

#include "prompts.h"

namespace vantrel {

struct AppContext {
    // The program folder, or the vasFMC or xVasFMC navdata folder chosen to work on.
    std::filesystem::path programFolder;
    Prompts& prompts;
    // Keeps a folder chosen in the launcher for the next start; none keeps nothing.
    std::function<void(const std::filesystem::path&)> rememberFolder = {};
};

}  // namespace vantrel
