/*
 * Decides which folder Vantrel works on and what the user is told about it. A --folder value is
 * checked first, then the remembered folder, and the program folder is the fallback.
 */
#include "folder_choice.h"

#include <QDir>

#include "text_codec.h"
#include "working_folder.h"

namespace vantrel {

QString FolderRefusalText(const QString& folder) {
    const std::optional<std::string> problem = WorkingFolderProblem(ToPath(folder));
    if (!problem) {
        return {};
    }
    return "Vantrel cannot work on the folder " + QDir::toNativeSeparators(folder) + ": " +
           ToQt(*problem) + ".";
}

StartFolder ChooseStartFolder(const std::optional<QString>& given, const QString& remembered,
                              const std::filesystem::path& programFolder) {
    if (given) {
        const QString refusal = FolderRefusalText(*given);
        // A refused given folder is still returned, made absolute, with `refused` set so that the
        // program ends.
        return {ToPath(QDir(*given).absolutePath()), refusal, !refusal.isEmpty()};
    }
    if (remembered.isEmpty()) {
        return {programFolder, {}, false};
    }
    const QString refusal = FolderRefusalText(remembered);
    if (refusal.isEmpty()) {
        return {ToPath(remembered), {}, false};
    }
    // A refused remembered folder is not fatal: `refused` stays false and the program folder is
    // used, with the refusal explained.
    return {programFolder,
            refusal +
                "\r\nIt was chosen in the launcher before; Vantrel works on its program "
                "folder " +
                QDir::toNativeSeparators(FromPath(programFolder)) + " instead.",
            false};
}

}  // namespace vantrel
