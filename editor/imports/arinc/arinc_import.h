// The import of an ARINC 424 file (such as the FAA's CIFP) into the program folder's procedure
// files: every airport with SIDs or STARs in the file, or the airports named, gets its sid and
// star files written whole, in the converter's layout, through an atomic replace. The input file
// is only read.
#pragma once

#include <filesystem>

#include "import_run.h"

namespace vantrel {

ImportReport ImportArinc(const std::filesystem::path& programFolder,
                         const std::filesystem::path& file, const ImportOptions& options,
                         const ImportObserver& observer = {});

}  // namespace vantrel
