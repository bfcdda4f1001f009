// Checking the procedure files of airports on disk: each file's text, and the airport code that
// names the files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "procedure_check.h"
#include "procedure_file.h"

namespace vantrel {

struct FileCheck {
    std::filesystem::path file;  // relative to the program folder: sid/CODE.txt
    bool readable = true;
    std::vector<Finding> findings;
};

// The airport's SID files, then its STAR files, each only when it exists, under any letter case:
// where the file system tells case apart, an airport may have two files of one kind, and the one
// that vasFMC does not read has a finding at line 1. An airport code that cannot safely name a
// file is a finding at line 1 of each. With a listing from airports.txt, the runways vasFMC does
// not offer are found too.
std::vector<FileCheck> CheckAirport(const std::filesystem::path& programFolder,
                                    std::string_view airport,
                                    const AirportListing* listing = nullptr);
// The same with the folders listed once for many airports.
std::vector<FileCheck> CheckAirport(const ProcedureFileNames& names, std::string_view airport,
                                    const AirportListing* listing = nullptr);

// The note on one airport's files of one kind that differ only in case, `names` (sid/EDDM.txt,
// sid/eddm.txt): which one vasFMC reads, the one the editor writes into.
std::string CaseTwinsText(const std::vector<std::filesystem::path>& names,
                          const std::filesystem::path& written);

// Every airport of the catalogue once, in name order with letter case ignored.
std::vector<std::string> AirportsToCheck(const std::filesystem::path& programFolder);

}  // namespace vantrel
