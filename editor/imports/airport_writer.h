// Writing an import's airports into the program folder: each airport's records flattened into
// its SID and STAR files, which are written whole. An airport that has procedure files is
// skipped unless replacing is asked for (once per run); one with a read-only file, or whose code
// cannot name a file, is skipped with its reason; a kind without procedures keeps its file. Files
// are found and named without regard to letter case, as vasFMC and xVasFMC read them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "import_records.h"
#include "import_run.h"
#include "procedure_file.h"
#include "procedure_flattening.h"
#include "procedure_kind.h"

namespace vantrel {

class AirportWriter {
  public:
    // Makes the sid and star folders when missing; a folder that cannot be made shows as files
    // that cannot be written.
    AirportWriter(const std::filesystem::path& programFolder, const ImportOptions& options,
                  const ImportObserver& observer, ImportReport& report);

    // Flattens the airport's records, whose fixes are placed, and writes its files.
    void write(const AirportProcedures& airport);

  private:
    bool hasProcedureFile(const std::string& airport) const;
    bool replacing(const std::string& airport);

    const std::filesystem::path& programFolder_;
    // The names of the airports' files, listed once: an airport's existing file is written under
    // the name it has (sid/lhbp.txt for LHBP), a new one after the folders' custom.
    ProcedureFileNames names_;
    const ImportOptions& options_;
    const ImportObserver& observer_;
    ImportReport& report_;
    std::optional<bool> replace_;
    ProcedureFlattener flattener_;
    FlattenedAirport flattened_;  // the airport being written; its memory is kept for the next
};

}  // namespace vantrel
