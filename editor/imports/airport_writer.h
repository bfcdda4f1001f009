// Writing an import's airports into the program folder: each airport's records flattened into
// its SID and STAR files, which are written whole. An airport that has procedure files is
// skipped unless replacing is asked for (once per run); one with a read-only file, or whose code
// cannot name a file, is skipped with its reason; a kind without procedures keeps its file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "import_records.h"
#include "import_run.h"
#include "procedure_flattening.h"
#include "procedure_kind.h"

namespace vantrel {

// The procedure file of the kind that an import writes for the airport: every import names its
// files here.
std::filesystem::path ImportTargetFile(const std::filesystem::path& programFolder,
                                       ProcedureKind kind, const std::string& airport);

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
    const ImportOptions& options_;
    const ImportObserver& observer_;
    ImportReport& report_;
    std::optional<bool> replace_;
    ProcedureFlattener flattener_;
    FlattenedAirport flattened_;  // the airport being written; its memory is kept for the next
};

}  // namespace vantrel
