// Where the files of an X-Plane import lie. The source is either X-Plane's own folder (X-Plane 11
// or 12): CIFP files in "Resources/default data/CIFP/", each replaced whole by a file of the same
// name in "Custom Data/CIFP/" (written by navigation data updates, some in lower case), and
// earth_fix.dat and earth_nav.dat from "Custom Data/" when there, else from
// "Resources/default data/"; or a folder that holds "CIFP/" with earth_fix.dat and
// earth_nav.dat beside it. Names of files and folders are matched without regard to case.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantrel {

struct CifpFile {
    std::string airport;  // the file's name without ".dat", in upper case
    std::filesystem::path path;
    std::string name;  // relative to the source folder, for reports: "Custom Data/CIFP/LHBP.dat"
};

struct XPlaneFiles {
    // Why the folder cannot be imported from, in the words that follow its name; empty when it
    // can, and then every field below is set.
    std::string refusal;
    std::vector<CifpFile> cifpFiles;  // by airport
    std::filesystem::path fixFile, navFile;
    std::string fixName, navName;  // relative to the source folder, for reports
};

XPlaneFiles LocateXPlaneFiles(const std::filesystem::path& source);

}  // namespace vantrel
