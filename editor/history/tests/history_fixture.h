// A program folder with the procedure files of one airport, EDDM, for the history's tests; changes
// made through the real edits and recorded as the editor window records them; and the whole
// folder read back, so that a test compares every file byte for byte and sees any file left over.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "captured_files.h"
#include "edit_history.h"
#include "procedure_file.h"
#include "temp_folder.h"

namespace vantrel::testing {

inline const std::string kEddmSid =
    "\r\nP|ANKER2N|26R| |0|0|\r\n"
    "S|ANKER|48100000|11500000| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n"
    "S|MIQ|48500000|11600000| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n"
    "\r\n\r\nP|BIBAG1S|08L| |0|0|\r\n"
    "S|BIBAG|48300000|11900000| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n\r\n\r\n";
inline const std::string kEddmStar =
    "P|ROKIL1A|26L| |0|0|\r\nS|WLD|48200000|11400000| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n\r\n\r\n";

struct HistoryFolder {
    TempFolder folder;
    EditHistory history;

    HistoryFolder() {
        folder.write("sid/EDDM.txt", kEddmSid);
        folder.write("star/EDDM.txt", kEddmStar);
    }

    std::filesystem::path path(ProcedureKind kind, const char* airport = "EDDM") const {
        return ProcedureFilePath(folder.path(), kind, airport);
    }
    std::filesystem::path sid() const { return path(ProcedureKind::Sid); }
    std::filesystem::path star() const { return path(ProcedureKind::Star); }

    // Runs the change with the files read before and after it, and records it when it changed a
    // file; false when it changed none.
    bool record(const std::string& description, const std::vector<std::filesystem::path>& files,
                const std::function<void()>& change) {
        const CapturedFiles captured(files);
        change();
        HistoryStep step{description, "EDDM", captured.changes(), {}, {}};
        if (step.files.empty()) {
            return false;
        }
        history.record(std::move(step));
        return true;
    }

    // Every file below the program folder with its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (entry.is_regular_file()) {
                found[entry.path().lexically_relative(folder.path()).generic_string()] =
                    ReadBytes(entry.path());
            }
        }
        return found;
    }
};

}  // namespace vantrel::testing
