/*
 * Builds the findings for one airport's procedure files on disk. CheckAirport finds each SID and
 * STAR file under every letter case through ProcedureFileNames and runs CheckProcedureText over
 * its bytes. It then puts the file-name findings in front: a case twin other than the written
 * name, and an airport code that cannot name a file. CaseTwinsText words the case-twin note, and
 * AirportsToCheck gives each catalogue airport once, in order with letter case ignored.
 */
#include "airport_check.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "airport_catalogue.h"
#include "airport_edits.h"
#include "ascii_case.h"
#include "path_text.h"
#include "procedure_file.h"
#include "text_lines.h"

namespace vantrel {

std::vector<FileCheck> CheckAirport(const std::filesystem::path& programFolder,
                                    std::string_view airport, const AirportListing* listing) {
    // This overload lists the folders on every call; for many airports, the other overload lets
    // one ProcedureFileNames serve them all.
    return CheckAirport(ProcedureFileNames(programFolder), airport, listing);
}

std::vector<FileCheck> CheckAirport(const ProcedureFileNames& names, std::string_view airport,
                                    const AirportListing* listing) {
    std::vector<FileCheck> checks;
    // Worked out once per airport and added to every one of its files.
    const std::optional<std::string> unsafe = UnsafeFileNamePart(airport);
    const std::filesystem::path& programFolder = names.programFolder();
    for (const ProcedureKind kind : {ProcedureKind::Sid, ProcedureKind::Star}) {
        const std::vector<std::filesystem::path> files = names.existing(kind, airport);
        const std::filesystem::path written = names.name(kind, airport);
        for (const std::filesystem::path& name : files) {
            std::error_code error;
            // Entries that are not regular files, such as a folder or a path whose status cannot
            // be read, get no check at all.
            if (!std::filesystem::is_regular_file(programFolder / name, error)) {
                continue;
            }
            // A file whose bytes cannot be read stays in the result, marked unreadable, and still
            // gets its file-name findings.
            FileCheck check{name, true, {}};
            // The bytes as they are: the checks need the line ends, which the line reader drops.
            if (const auto text = ReadFileBytes(programFolder / name)) {
                check.findings = CheckProcedureText(*text, listing);
            } else {
                check.readable = false;
            }
            // Only the twins not named `written` carry the case-twin note; a single file gets
            // none.
            if (files.size() > 1 && name != written) {
                check.findings.insert(check.findings.begin(),
                                      {1, FindingKind::CaseTwin, CaseTwinsText(files, written)});
            }
            // Inserted at the front after the case twin, so the order is code finding, case twin,
            // then text findings.
            if (unsafe) {
                check.findings.insert(check.findings.begin(),
                                      {1, FindingKind::AirportCode,
                                       "airport code \"" + std::string(airport) +
                                           "\" is not a safe file name: it holds " + *unsafe});
            }
            checks.push_back(std::move(check));
        }
    }
    return checks;
}

std::string CaseTwinsText(const std::vector<std::filesystem::path>& names,
                          const std::filesystem::path& written) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Nothing goes before the first name, " and " before the last, and ", " otherwise: three
        // names give "a, b and c", two give "a and b".
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + PathText(names[i]);
    }
    text += " are one airport's file in different letter case; ";
    const std::string writtenName = PathText(written);
    // A written name that is all lower case is the one vasFMC reads, so the two sentences differ
    // in which file vasFMC takes.
    if (LowerAscii(writtenName) == writtenName) {
        return text + "vasFMC reads " + writtenName + ", the lower-case one, and the editor " +
               "writes into it";
    }
    return text + "vasFMC reads none of them until it renames them to lower case, and the " +
           "editor writes into " + writtenName;
}

std::vector<std::string> AirportsToCheck(const std::filesystem::path& programFolder) {
    std::vector<std::string> airports = LoadAirportList(programFolder);
    // Compares letter by letter with ASCII case ignored.
    const auto byName = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
    };
    std::sort(airports.begin(), airports.end(), [&](const std::string& a, const std::string& b) {
        // Ties are broken by plain byte order, so names that differ only in case get a fixed
        // order: "EDDM" sorts before "eddm".
        return byName(a, b) || (!byName(b, a) && a < b);
    });
    // Only exact duplicates go. The sort has made them adjacent, such as the two EGLL entries from
    // EGLL.txt and EGLL.tmp.
    airports.erase(std::unique(airports.begin(), airports.end()), airports.end());
    return airports;
}

}  // namespace vantrel
