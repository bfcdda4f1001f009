// What every window of the editor needs to know: the folder it works on, the prompts to ask with,
// and the history of the editor's changes, which lasts while Vantrel runs.
#pragma once

#include <filesystem>
#include <functional>

#include "edit_history.h"
#include "prompts.h"

namespace vantrel {

struct AppContext {
    // The program folder, or the vasFMC or xVasFMC navdata folder chosen to work on.
    std::filesystem::path programFolder;
    Prompts& prompts;
    // Keeps a folder chosen in the launcher for the next start; none keeps nothing.
    std::function<void(const std::filesystem::path&)> rememberFolder = {};
    EditHistory history{};
};

}  // namespace vantrel
