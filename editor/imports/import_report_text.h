// The report of an import as lines of text, the same in the converter window and on the command
// line: a summary, then what was skipped and why.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "import_run.h"

namespace vantrel {

// For a source that was refused, its name and why: "FAACIFP18 cannot be read."; else the summary
// "2 airports written with 14 procedures.", then as far as they apply: "1 airport skipped, as it
// has procedure files: KJFK", "3 procedures skipped:" followed by the first reasons (and "... and
// 5 more"), "Not in the file with SIDs or STARs: KXYZ", "No CIFP file: KXYZ", "CIFP/KXYZ.dat
// cannot be read", and "sid/KJFK.txt cannot be written" with the files named relative to the
// program folder.
std::vector<std::string> ImportReportLines(const ImportReport& report,
                                           const std::filesystem::path& programFolder,
                                           const std::string& sourceName);

}  // namespace vantrel
