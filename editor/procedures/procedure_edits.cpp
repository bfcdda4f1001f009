/*
 * Turns each edit into one call of RewriteProcedure, or of AppendLines for a new procedure, on the
 * file that FindProcedureFile locates. Each callback gets the addressed block and a writer.
 * Whatever the callback writes takes the header's place, and dropRest discards the block's
 * following lines up to the next procedure.
 */
#include "procedure_edits.h"

#include <system_error>

#include "procedure_file.h"
#include "records.h"

namespace vantrel {
namespace {

std::filesystem::path FileOf(const std::filesystem::path& programFolder,
                             const ProcedureAddress& procedure) {
    return FindProcedureFile(programFolder, procedure.kind, procedure.airport);
}

}  // namespace

RewriteStatus RewriteLegs(const std::filesystem::path& programFolder,
                          const ProcedureAddress& procedure, const std::vector<LegRow>& legs) {
    return RewriteProcedure(FileOf(programFolder, procedure), procedure.entry, procedure.occurrence,
                            [&legs](ProcedureBlock& block, LineWriter& out) {
                                out.write(block.header());
                                for (const LegRow& leg : legs) {
                                    out.write(LegRecord(leg));
                                }
                                // A header on the file's last line has nothing after it to
                                // separate from, so no empty lines are added.
                                if (block.headerEndsFile()) {
                                    return;
                                }
                                // A line holding CR LF: two empty lines close the block.
                                out.write("\r\n");
                                // Drops the old legs and the lines after them, which the new legs
                                // and empty lines replace.
                                block.dropRest();
                            });
}

RewriteStatus DeleteProcedure(const std::filesystem::path& programFolder,
                              const ProcedureAddress& procedure) {
    return RewriteProcedure(FileOf(programFolder, procedure), procedure.entry, procedure.occurrence,
                            [](ProcedureBlock& block, LineWriter&) { block.dropRest(); });
}

RewriteStatus ModifyProcedure(const std::filesystem::path& programFolder,
                              const ProcedureAddress& procedure, std::string_view name,
                              std::string_view runway) {
    return RewriteProcedure(
        FileOf(programFolder, procedure), procedure.entry, procedure.occurrence,
        [&](ProcedureBlock& block, LineWriter& out) {
            out.write(RenamedHeader(block.header(), TrimBlanks(name), TrimBlanks(runway)));
        });
}

RewriteStatus AddProcedure(const std::filesystem::path& programFolder, ProcedureKind kind,
                           std::string_view airport, std::string_view name,
                           std::string_view runway) {
    const std::filesystem::path file = FindProcedureFile(programFolder, kind, airport);
    std::error_code error;
    // The error_code overload does not throw; a failure here is left for the append to meet.
    std::filesystem::create_directories(file.parent_path(), error);
    // The empty first line separates the new header from the block before it.
    return AppendLines(file, {"", HeaderRecord(TrimBlanks(name), TrimBlanks(runway))});
}

}  // namespace vantrel
