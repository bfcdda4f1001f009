// What every import of procedures is given and what it reports: the airports to import, whether
// enroute transitions are written and existing files replaced; callbacks that show its progress;
// and its report, which the converter window and vantrel-cli show in the same words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct ImportOptions {
    std::vector<std::string> airports;  // the ICAO codes to import (any letter case); empty: all
    bool enrouteTransitions = true;     // also the procedures of the enroute transitions
    bool replace = false;               // replace the files of airports that have them
    // Without `replace`, asked once, for the first airport that has procedure files; the answer
    // holds for the whole run. Not asking is not replacing.
    std::function<bool(std::string_view airport)> askReplace;
};

struct ImportObserver {
    // Now and then while the source's shared files are read: the bytes read so far and in all.
    std::function<void(std::uintmax_t bytesRead, std::uintmax_t totalBytes)> reading;
    // Before each airport's procedures are read, built and written: the airport, how many
    // airports are done and how many there are.
    std::function<void(std::string_view airport, std::size_t done, std::size_t airports)> writing;
    // After each part of a file read (a few hundred records) and each file written, to keep
    // windows alive.
    std::function<void()> betweenSteps;
};

// How many reasons of skipped procedures a report keeps.
inline constexpr std::size_t kReasonsKept = 10;

struct ImportReport {
    // Why nothing could be imported, in the words that follow the source's name (" cannot be
    // read."); empty when the source was read. Nothing is written then.
    std::string refusal;
    std::size_t airportsWritten = 0;
    std::size_t proceduresWritten = 0;
    std::vector<std::string> airportsWithFiles;  // skipped, as they have procedure files
    std::size_t proceduresSkipped = 0;
    std::vector<std::string> skipReasons;           // the first few, one line each
    std::vector<std::string> airportsNotInFile;     // named, but without SIDs or STARs there
    std::vector<std::string> airportsWithoutFile;   // named, but without a file of their own
    std::vector<std::string> filesNotRead;          // an airport's own file that cannot be read
    std::vector<std::filesystem::path> notWritten;  // procedure files that cannot be written

    bool refused() const { return !refusal.empty(); }
    bool skippedAnything() const {
        return !airportsWithFiles.empty() || proceduresSkipped > 0 || !airportsNotInFile.empty() ||
               !airportsWithoutFile.empty() || !filesNotRead.empty() || !notWritten.empty();
    }
    // Counts skipped procedures, keeping the first reasons.
    void skip(std::size_t procedures, std::string reason) {
        proceduresSkipped += procedures;
        if (skipReasons.size() < kReasonsKept) {
            skipReasons.push_back(std::move(reason));
        }
    }
};

}  // namespace vantrel
