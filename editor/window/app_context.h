// What every window of the editor needs to know: the program folder, the prompts to ask with, and
// the history of the editor's changes, which lasts while Vantrel runs.
#pragma once

#include <filesystem>

#include "edit_history.h"
#include "prompts.h"

namespace vantrel {

struct AppContext {
    std::filesystem::path programFolder;
    Prompts& prompts;
    EditHistory history{};
};

}  // namespace vantrel
