// Where the procedure files of an airport lie: program folder / sid|star / CODE.txt, the code in
// whatever letter case the folder holds it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "procedure_kind.h"

namespace vantrel {

// The file of one kind for one airport within the program folder: sid/CODE.txt or star/CODE.txt.
// The airport code is used exactly as given.
std::filesystem::path ProcedureFileName(ProcedureKind kind, std::string_view airportCode);

// The file of one kind for one airport. The airport code is used exactly as given.
std::filesystem::path ProcedureFilePath(const std::filesystem::path& programFolder,
                                        ProcedureKind kind, std::string_view airportCode);

// The names of the procedure files in the sid and star folders, by airport without regard to
// letter case. vasFMC reads sid/ + the code in lower case + .txt; xVasFMC on Linux renames the
// files of both folders to lower case, and on Windows and macOS case does not matter. So an
// airport's file is wherever the folder holds it under any case, and a new file follows the
// folder's custom.
class ProcedureFileNames {
  public:
    // Lists the sid and star folders once; a missing or unreadable folder holds no names.
    explicit ProcedureFileNames(std::filesystem::path programFolder);

    // The airport's file of that kind, within the program folder (sid/eddm.txt): the existing one
    // (of several names that differ only in case, ReadByVasfmc's choice); without one, the name a
    // new file gets: the code in lower case when the folders hold procedure files and every one is
    // named in lower case, else the code as given.
    std::filesystem::path name(ProcedureKind kind, std::string_view airport) const;
    // The same below the program folder.
    std::filesystem::path path(ProcedureKind kind, std::string_view airport) const;

    // The names (sid/EDDM.txt, sid/eddm.txt) of every existing file of the airport of that kind,
    // in byte order; more than one only where the file system tells letter case apart.
    std::vector<std::filesystem::path> existing(ProcedureKind kind, std::string_view airport) const;

    // Notes a file that a run has made, or removed, since the folders were listed.
    void made(ProcedureKind kind, const std::filesystem::path& file);
    void removed(ProcedureKind kind, const std::filesystem::path& file);

    const std::filesystem::path& programFolder() const { return programFolder_; }

  private:
    // By kind: the file names by their lower-case form.
    std::unordered_map<std::string, std::vector<std::string>> names_[2];
    std::filesystem::path programFolder_;
    std::size_t procedureFiles_ = 0;  // names ending in .txt, any case
    std::size_t notLowerCase_ = 0;    // of those, names holding an upper-case letter
};

// Of the names of one airport's file that differ only in case, the one vasFMC reads: the one in
// lower case; without it (xVasFMC on Linux first renames the files to lower case), the one that
// is `airport` + ".txt" as given, else the first in byte order. `names` is not empty.
std::string ReadByVasfmc(const std::vector<std::string>& names, std::string_view airport);

// The airport's file of that kind as ProcedureFileNames finds it, for one change. Where the file
// system tells case apart and the file is named in lower case or as the code is given, two
// queries find it; otherwise the folders are listed (a few milliseconds for thousands of files).
std::filesystem::path FindProcedureFile(const std::filesystem::path& programFolder,
                                        ProcedureKind kind, std::string_view airport);

// True when the file exists and its permission bits grant no one the right to write it, as a user
// protects a file (chmod a-w on Linux, the read-only attribute on Windows). The bits decide, not
// whether this process could write it: a program run as root may write any file. Such a file is
// never changed, replaced or deleted.
bool IsReadOnly(const std::filesystem::path& file);

// The same path with its extension replaced, for the temporary files written beside it
// (".tmp" while rewriting).
std::filesystem::path SiblingWithExtension(const std::filesystem::path& file,
                                           std::string_view extension);

}  // namespace vantrel
