/*
 * Holds a file's bytes behind a shared pointer, where a null pointer stands for no file, and reads
 * a file's present state into that form. Equality compares pointers first, so copies sharing bytes
 * match at once. ReadContent tells an absent file apart from something that cannot be read.
 */
#include "file_content.h"

#include <system_error>

#include "text_lines.h"

namespace vantrel {

FileContent::FileContent(std::string bytes)
    : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}

std::string_view FileContent::bytes() const {
    // A null pointer reads as empty, so bytes() alone cannot tell no file from an empty file;
    // exists() can.
    return bytes_ ? std::string_view(*bytes_) : std::string_view();
}

bool FileContent::operator==(const FileContent& other) const {
    if (bytes_ == other.bytes_) {
        return true;
    }
    // Two null pointers matched above, so a missing file never equals a present one, even an empty
    // one.
    return exists() && other.exists() && *bytes_ == *other.bytes_;
}

std::optional<FileContent> ReadContent(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Tested before `error`, so a missing file gives an empty FileContent, meaning no file, rather
    // than no value.
    if (status.type() == std::filesystem::file_type::not_found) {
        return FileContent();
    }
    // A folder, or any other status failure, gives no value. CapturedFiles and undo treat that as
    // unreadable.
    if (error || std::filesystem::is_directory(status)) {
        return std::nullopt;
    }
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) {
        return std::nullopt;
    }
    return FileContent(std::move(*bytes));
}

}  // namespace vantrel
