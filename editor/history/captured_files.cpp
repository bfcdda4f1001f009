#include "captured_files.h"

namespace vantrel {

CapturedFiles::CapturedFiles(const std::vector<std::filesystem::path>& files) {
    files_.reserve(files.size());
    for (const std::filesystem::path& file : files) {
        files_.push_back({file, ReadContent(file)});
    }
}

std::vector<FileChange> CapturedFiles::changes() const {
    std::vector<FileChange> changes;
    for (const Captured& captured : files_) {
        const std::optional<FileContent> now = ReadContent(captured.file);
        if (!captured.content && !now) {
            continue;  // nothing readable before or after: no sign of a change
        }
        if (!captured.content || !now) {
            return {};  // changed, but not to be put back byte for byte
        }
        if (*captured.content == *now) {
            continue;
        }
        changes.push_back({captured.file, *captured.content, *now});
    }
    return changes;
}

}  // namespace vantrel
