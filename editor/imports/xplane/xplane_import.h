// The import of the SIDs and STARs that X-Plane 11 and 12 keep as CIFP files, from the user's
// X-Plane folder (or a folder holding CIFP/, earth_fix.dat and earth_nav.dat), into the program
// folder's procedure files: every airport with a CIFP file, or the airports named, gets its sid
// and star files written whole, as the ARINC 424 import writes them. The X-Plane folder is only
// read.
#pragma once

#include <filesystem>

#include "import_run.h"

namespace vantrel {

ImportReport ImportXPlane(const std::filesystem::path& programFolder,
                          const std::filesystem::path& source, const ImportOptions& options,
                          const ImportObserver& observer = {});

}  // namespace vantrel
