/*
 * Maps an airport and a procedure kind to its file under the sid or star folder, whatever the
 * letter case. ProcedureFileNames lists both folders once and groups the names of each kind by
 * their lower-case form. It also counts the .txt names and those among them with upper case. made
 * and removed keep these in step with later changes, and name picks an existing file or the name a
 * new one gets. FindProcedureFile first probes a few names directly and builds a listing only when
 * probing cannot tell which name the file has.
 */
#include "procedure_file.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "ascii_case.h"
#include "path_text.h"

namespace vantrel {
namespace {

constexpr std::string_view kExtension = ".txt";

// Sid is 0 and any other kind is 1: the index into names_.
std::size_t KindIndex(ProcedureKind kind) {
    return kind == ProcedureKind::Sid ? 0 : 1;
}

std::string FileKey(std::string_view airport) {
    return LowerAscii(std::string(airport) + std::string(kExtension));
}

// The name must be longer than ".txt", whose case is ignored, so a bare ".txt" is not counted.
bool IsProcedureFileName(std::string_view name) {
    return name.size() > kExtension.size() &&
           LowerAscii(std::string(name.substr(name.size() - kExtension.size()))) == kExtension;
}

bool HoldsUpperCase(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

std::filesystem::path ProcedureFileName(ProcedureKind kind, std::string_view airportCode) {
    std::string fileName(airportCode);
    fileName += ".txt";
    // TextPath reads the name as UTF-8, as PathText writes it.
    return std::filesystem::path(FolderName(kind)) / TextPath(fileName);
}

std::filesystem::path ProcedureFilePath(const std::filesystem::path& programFolder,
                                        ProcedureKind kind, std::string_view airportCode) {
    return programFolder / ProcedureFileName(kind, airportCode);
}

bool IsReadOnly(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A missing file, a folder or a status error counts as not read-only.
    if (error || !std::filesystem::is_regular_file(status)) {
        return false;
    }
    return (status.permissions() &
            (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

std::filesystem::path SiblingWithExtension(const std::filesystem::path& file,
                                           std::string_view extension) {
    std::filesystem::path sibling = file;
    // Only the last extension changes: EDDM.txt becomes EDDM.tmp.
    sibling.replace_extension(extension);
    return sibling;
}

ProcedureFileNames::ProcedureFileNames(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder)) {
    for (const ProcedureKind kind : {ProcedureKind::Sid, ProcedureKind::Star}) {
        std::error_code error;
        std::filesystem::directory_iterator entry(programFolder_ / FolderName(kind), error);
        // Every entry counts, a folder too: a folder in a file's place is that file's place.
        for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            made(kind, entry->path().filename());
        }
    }
}

std::filesystem::path ProcedureFileNames::name(ProcedureKind kind, std::string_view airport) const {
    const auto found = names_[KindIndex(kind)].find(FileKey(airport));
    // A key can stay with an empty list after removed, and that counts as no file.
    if (found != names_[KindIndex(kind)].end() && !found->second.empty()) {
        return std::filesystem::path(FolderName(kind)) /
               TextPath(ReadByVasfmc(found->second, airport));
    }
    // Example: folders holding only eddm.txt and egll.txt give a new LOWW file the name loww.txt.
    // Empty folders, or folders with any upper-case name, keep LOWW.txt.
    if (procedureFiles_ > 0 && notLowerCase_ == 0) {
        return ProcedureFileName(kind, LowerAscii(std::string(airport)));
    }
    return ProcedureFileName(kind, airport);
}

std::filesystem::path ProcedureFileNames::path(ProcedureKind kind, std::string_view airport) const {
    return programFolder_ / name(kind, airport);
}

std::vector<std::filesystem::path> ProcedureFileNames::existing(ProcedureKind kind,
                                                                std::string_view airport) const {
    std::vector<std::filesystem::path> files;
    const auto found = names_[KindIndex(kind)].find(FileKey(airport));
    if (found != names_[KindIndex(kind)].end()) {
        for (const std::string& fileName : found->second) {
            files.push_back(std::filesystem::path(FolderName(kind)) / TextPath(fileName));
        }
    }
    return files;
}

void ProcedureFileNames::made(ProcedureKind kind, const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    // The list is kept sorted and without duplicates, so a name noted twice is counted once and
    // existing returns byte order.
    std::vector<std::string>& names = names_[KindIndex(kind)][LowerAscii(fileName)];
    const auto at = std::lower_bound(names.begin(), names.end(), fileName);
    if (at != names.end() && *at == fileName) {
        return;
    }
    names.insert(at, fileName);
    if (IsProcedureFileName(fileName)) {
        ++procedureFiles_;
        notLowerCase_ += HoldsUpperCase(fileName) ? 1 : 0;
    }
}

void ProcedureFileNames::removed(ProcedureKind kind, const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    const auto found = names_[KindIndex(kind)].find(LowerAscii(fileName));
    if (found == names_[KindIndex(kind)].end()) {
        return;
    }
    std::vector<std::string>& names = found->second;
    const auto at = std::find(names.begin(), names.end(), fileName);
    if (at == names.end()) {
        return;
    }
    names.erase(at);
    // Only a name that was found and erased changes the counts, mirroring made.
    if (IsProcedureFileName(fileName)) {
        --procedureFiles_;
        notLowerCase_ -= HoldsUpperCase(fileName) ? 1 : 0;
    }
}

std::string ReadByVasfmc(const std::vector<std::string>& names, std::string_view airport) {
    const std::string asGiven = std::string(airport) + std::string(kExtension);
    // Example: names EDDM.txt and Eddm.txt for airport eddm. Neither eddm.txt nor the as-given
    // name is there, so EDDM.txt wins, since 'D' sorts before 'd'.
    for (const std::string& preferred : {FileKey(airport), asGiven}) {
        if (std::find(names.begin(), names.end(), preferred) != names.end()) {
            return preferred;
        }
    }
    return *std::min_element(names.begin(), names.end());
}

std::filesystem::path FindProcedureFile(const std::filesystem::path& programFolder,
                                        ProcedureKind kind, std::string_view airport) {
    // The lower-case name, which vasFMC reads and ReadByVasfmc prefers, and the name as given
    // (or, for a code given in lower case, in upper case).
    const std::filesystem::path folder = programFolder / FolderName(kind);
    const std::string lower = FileKey(airport);
    const std::string asGiven = std::string(airport) + std::string(kExtension);
    // For a lower-case code, the other name upper-cases the whole name, extension included: eddm
    // gives EDDM.TXT.
    const std::string other = asGiven != lower ? asGiven : UpperAscii(lower);
    std::error_code error;
    const bool lowerThere = std::filesystem::exists(folder / lower, error);
    const bool otherThere = other != lower && std::filesystem::exists(folder / other, error);
    if (lowerThere && other == lower) {
        return folder / lower;  // no letters: the case of the name does not matter
    }
    // One name found and not the other: the file system tells case apart, and the name found is
    // the one to use. Both found as one file: it does not, and only a listing tells the name.
    if (lowerThere && !otherThere) {
        return folder / lower;
    }
    // Only the as-given name is taken directly; an upper-cased form found alone falls through to
    // the listing. Example: on a case-sensitive system holding only EDDM.txt, code EDDM finds it
    // here.
    if (!lowerThere && otherThere && other == asGiven) {
        return folder / asGiven;
    }
    // Two distinct files: the lower-case one is the one vasFMC reads. On an error, equivalent
    // returns false and the lower-case name is kept.
    if (lowerThere && otherThere &&
        !std::filesystem::equivalent(folder / lower, folder / other, error)) {
        return folder / lower;
    }
    // Neither name was found, or both were found as one file: the listing supplies the stored name
    // or the name a new file gets.
    return ProcedureFileNames(programFolder).path(kind, airport);
}

}  // namespace vantrel
