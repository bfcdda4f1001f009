/*
 * Tells why a folder cannot be worked on: a missing path, a path that is no folder, or one where a
 * probe file cannot be made and closed.
 */
#include "working_folder.h"

#include <random>
#include <system_error>

#include "text_lines.h"

namespace vantrel {

std::optional<std::string> WorkingFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    // The status is read with an error code, so a path whose status cannot be read is reported as
    // not existing.
    if (!std::filesystem::exists(status)) {
        return "it does not exist";
    }
    if (!std::filesystem::is_directory(status)) {
        return "it is not a folder";
    }
    std::random_device random;
    // The random part keeps the probe off any file already in the folder.
    const std::filesystem::path probe =
        folder / (".vantrel-write-test-" + std::to_string(random()) + ".tmp");
    LineWriter out(probe, LineWriter::Mode::Truncate);
    if (!out.isOpen()) {
        return "it cannot be written";
    }
    // A failure to write may only show at close, so the close result counts too.
    const bool written = out.close();
    std::filesystem::remove(probe, error);
    if (!written) {
        return "it cannot be written";
    }
    return std::nullopt;
}

}  // namespace vantrel
