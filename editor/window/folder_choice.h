// The folder Vantrel works on: given with --folder DIR, else the one chosen in the launcher before,
// else the program folder. A folder that does not exist or cannot be written is refused with a
// message that names it.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

namespace vantrel {

struct StartFolder {
    std::filesystem::path folder;
    QString message;       // what the user is told before the launcher shows; empty: nothing
    bool refused = false;  // the folder given with --folder is refused: the program ends
};

// `given` is the value of --folder, `remembered` the folder chosen in the launcher before (empty
// for none). A refused remembered folder gives way to the program folder, with a message.
StartFolder ChooseStartFolder(const std::optional<QString>& given, const QString& remembered,
                              const std::filesystem::path& programFolder);

// Why `folder` cannot be worked on, for the user; empty when it can.
QString FolderRefusalText(const QString& folder);

}  // namespace vantrel
