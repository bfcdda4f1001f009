/*
 * Writes one airport at a time into the program folder. write flattens the airport's records and
 * reports what the flattener skipped. It then decides whether the airport may be written at all,
 * and replaces each of its SID and STAR files whole. The decision to replace lives in replace_: it
 * stays empty until the options ask for replacing or the first askReplace answer settles it, and
 * then it holds for every later airport of the run. names_ gives each target path and is told of
 * each file made; every outcome goes into the shared report.
 */
#include "airport_writer.h"

#include "airport_code.h"
#include "path_text.h"
#include "procedure_file.h"
#include "whole_file.h"

namespace vantrel {

AirportWriter::AirportWriter(const std::filesystem::path& programFolder,
                             const ImportOptions& options, const ImportObserver& observer,
                             ImportReport& report)
    : programFolder_(programFolder),
      names_(programFolder),
      options_(options),
      observer_(observer),
      report_(report),
      flattener_(options.enrouteTransitions) {
    // Only a true option settles replace_ here. A false one leaves it empty, so the first airport
    // that has files still asks.
    if (options.replace) {
        replace_ = true;
    }
    for (const ProcedureKind kind : {ProcedureKind::Sid, ProcedureKind::Star}) {
        // An existing folder is left as it is, and the error code keeps a failure from throwing.
        std::error_code ignored;
        std::filesystem::create_directory(programFolder / FolderName(kind), ignored);
    }
}

// Whether the folders hold a file of the airport, of either kind, under any letter case.
bool AirportWriter::hasProcedureFile(const std::string& airport) const {
    return !names_.existing(ProcedureKind::Sid, airport).empty() ||
           !names_.existing(ProcedureKind::Star, airport).empty();
}

// Asks at most once per run. The first answer, yes or no, is stored in replace_ and returned for
// every later airport. Without an askReplace callback the answer is no.
bool AirportWriter::replacing(const std::string& airport) {
    if (!replace_) {
        replace_ = options_.askReplace && options_.askReplace(airport);
    }
    return *replace_;
}

void AirportWriter::write(const AirportProcedures& airport) {
    FlattenedAirport& flattened = flattened_;
    flattener_.flatten(airport, flattened);
    // Each skipped record counts as one skipped procedure.
    for (std::string& reason : flattened.skipped) {
        report_.skip(1, std::move(reason));
    }
    const std::size_t procedures = flattened.sids.procedures() + flattened.stars.procedures();
    // An airport with nothing to write is dropped silently: it is neither counted nor checked for
    // files.
    if (procedures == 0) {
        return;
    }
    // Skips all the airport's procedures under one reason. For example, 2 procedures give "EDDM: 2
    // procedures, as the airport code cannot be a file name", and 1 gives "1 procedure".
    const auto skipAirport = [&](const std::string& why) {
        report_.skip(procedures, airport.code + ": " + std::to_string(procedures) +
                                     (procedures == 1 ? " procedure" : " procedures") + ", as " +
                                     why);
    };
    if (!IsUsableAirportCode(airport.code)) {
        skipAirport("the airport code cannot be a file name");
        return;
    }
    // Once replacing is settled, the files need not be looked for.
    bool mayHaveFiles = true;
    // Once replacing is settled true, mayHaveFiles stays true without a search. Otherwise the
    // folders are searched, and an airport with any file may prompt; on no it is listed in
    // airportsWithFiles and nothing of it is written.
    if (!replace_.value_or(false)) {
        mayHaveFiles = hasProcedureFile(airport.code);
        if (mayHaveFiles && !replacing(airport.code)) {
            report_.airportsWithFiles.push_back(airport.code);
            return;
        }
    }
    const std::pair<ProcedureKind, const ConvertedProcedures*> kinds[] = {
        {ProcedureKind::Sid, &flattened.sids}, {ProcedureKind::Star, &flattened.stars}};
    // A read-only file of the airport is not replaced: the airport is skipped.
    for (const auto& [kind, built] : kinds) {
        // Every kind is checked before any write, so a read-only file never leaves the airport
        // half written. A kind without procedures is not checked, as its file is kept.
        if (mayHaveFiles && built->procedures() > 0 &&
            IsReadOnly(names_.path(kind, airport.code))) {
            skipAirport(PathText(names_.name(kind, airport.code)) + " is read-only");
            return;
        }
    }
    // Stays true only if every kind with procedures was written. A failed write lists its path and
    // still lets the other kind be tried; only a full success counts the airport as written.
    bool written = true;
    for (const auto& [kind, built] : kinds) {
        // A kind the source has no procedures of keeps the airport's file of that kind.
        if (built->procedures() == 0) {
            continue;
        }
        const std::filesystem::path target = names_.path(kind, airport.code);
        // A success counts this kind's procedures even if the other kind fails afterwards.
        if (WriteWholeFile(target, built->text())) {
            names_.made(kind, target);
            report_.proceduresWritten += built->procedures();
        } else {
            report_.notWritten.push_back(target);
            written = false;
        }
        // Called after each kind's attempt, whether it failed or not.
        if (observer_.betweenSteps) {
            observer_.betweenSteps();
        }
    }
    if (written) {
        ++report_.airportsWritten;
    }
}

}  // namespace vantrel
