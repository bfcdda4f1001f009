// The files that a change may touch, read just before it, so that afterwards the files it changed
// are known with their bytes before and after it.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "history_step.h"

namespace vantrel {

class CapturedFiles {
  public:
    // Reads the files now.
    explicit CapturedFiles(const std::vector<std::filesystem::path>& files);

    // Each file whose content now differs from what it held when captured, with both contents, in
    // the order given. Empty when no file changed; also when a changed file could not be read
    // before or after the change, as such a change cannot be put back byte for byte.
    std::vector<FileChange> changes() const;

  private:
    struct Captured {
        std::filesystem::path file;
        std::optional<FileContent> content;  // none when it could not be read
    };
    std::vector<Captured> files_;
};

}  // namespace vantrel
