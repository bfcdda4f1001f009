// What a file holds at one moment, as the history keeps it: its bytes, or nothing when there is no
// file. Copies share the bytes, so that a file's content after one change and before the next is
// held once.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

class FileContent {
  public:
    // No file.
    FileContent() = default;
    explicit FileContent(std::string bytes);

    bool exists() const { return bytes_ != nullptr; }
    // The bytes; empty when there is no file.
    std::string_view bytes() const;
    // Both without a file, or both files with the same bytes.
    bool operator==(const FileContent& other) const;

  private:
    std::shared_ptr<const std::string> bytes_;
};

// The file as it is now; no value when something stands there that cannot be read as a file: a
// folder, or a file that the system does not let us read.
std::optional<FileContent> ReadContent(const std::filesystem::path& file);

}  // namespace vantrel
