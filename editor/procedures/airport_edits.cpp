/*
 * Creates and removes airports. AddAirport upper-cases the typed code. DeleteAirport moves every
 * SID and STAR file of the airport aside before removing any, and moves them back when one cannot
 * go. ReasonText trims a system error's text for the user, and UnsafeFileNamePart screens a code
 * before it names a file.
 */
#include "airport_edits.h"

#include <system_error>
#include <vector>

#include "procedure_file.h"

namespace vantrel {

std::string AddAirport(std::string_view typed) {
    std::string code(typed);
    // Only ASCII a–z change; blanks and other bytes stay as typed: "eddm 1" gives "EDDM 1".
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return code;
}

std::optional<FileRefusal> DeleteAirport(const std::filesystem::path& programFolder,
                                         std::string_view airport) {
    struct Moved {
        std::filesystem::path file, aside;
    };
    std::vector<Moved> moved;
    // Moves are undone in reverse order with errors ignored, so the refusal is returned even when
    // a file stays under its ".del" name.
    const auto refuse = [&moved](std::filesystem::path file, std::string reason) {
        // Back to their names, last moved first. A file that cannot go back keeps its bytes under
        // the name beside it.
        for (auto back = moved.rbegin(); back != moved.rend(); ++back) {
            std::error_code ignored;
            std::filesystem::rename(back->aside, back->file, ignored);
        }
        return FileRefusal{std::move(file), std::move(reason)};
    };
    // All names are listed before any rename, so the moves cannot change what is listed.
    std::vector<std::filesystem::path> files;
    const ProcedureFileNames names(programFolder);
    for (ProcedureKind kind : {ProcedureKind::Sid, ProcedureKind::Star}) {
        for (const std::filesystem::path& name : names.existing(kind, airport)) {
            files.push_back(programFolder / name);
        }
    }
    for (std::filesystem::path& file : files) {
        std::error_code error;
        // symlink_status does not follow a link, so a link is moved aside rather than its target.
        // A path gone since the listing is passed over.
        const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
        if (!std::filesystem::exists(status)) {
            continue;
        }
        if (std::filesystem::is_directory(status)) {
            return refuse(std::move(file), "a folder stands at its place");
        }
        // Checked before the move, so a read-only file stops the deletion and the files moved so
        // far are put back.
        if (IsReadOnly(file)) {
            return refuse(std::move(file), "it is read-only");
        }
        std::filesystem::path aside = SiblingWithExtension(file, ".del");
        std::filesystem::rename(file, aside, error);
        if (error) {
            return refuse(std::move(file), ReasonText(error));
        }
        moved.push_back({std::move(file), std::move(aside)});
    }
    // Removal starts only after every move has succeeded. Its errors are ignored, so a ".del" file
    // may remain and the deletion still counts as done.
    for (const Moved& one : moved) {
        std::error_code ignored;
        std::filesystem::remove(one.aside, ignored);
    }
    return std::nullopt;
}

std::string ReasonText(const std::error_code& error) {
    std::string text = error.message();
    // Full stops, line ends and spaces are stripped from the end, repeatedly: "Access is
    // denied.\r\n" gives "Access is denied".
    while (!text.empty() && (text.back() == '.' || text.back() == '\n' || text.back() == '\r' ||
                             text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::optional<std::string> UnsafeFileNamePart(std::string_view code) {
    // ".." is refused anywhere in the code, not only as a whole name ("A..B" too), and is reported
    // ahead of any single character.
    if (code.find("..") != std::string_view::npos) {
        return "\"..\"";
    }
    // Read as unsigned char, so bytes of 0x80 and above are not negative and pass as allowed.
    for (unsigned char c : code) {
        if (c < 0x20 || c == 0x7F) {
            return "a control character";
        }
        if (std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) {
            // The first forbidden character is shown in quotes: "EG/LL" gives "/" with its quotes.
            return std::string{'"', static_cast<char>(c), '"'};
        }
    }
    return std::nullopt;
}

}  // namespace vantrel
