/*
 * Keeps the usage line and help text of the program and of each command in constant tables, and
 * turns them into the command line's messages. A linear lookup by command name chooses a command's
 * entry, and the program-wide texts are used when no entry matches. PrintError writes a single
 * "vantrel-cli[ COMMAND]: message" line to standard error after flushing standard output.
 * WrongUsage builds on it: it appends the matching usage line to the problem and returns kUsage
 * for the caller to exit with.
 */
#include "usage.h"

#include <iostream>

#include "exit_status.h"

namespace vantrel::cli {
namespace {

// One table entry. The views refer to string literals, so they stay valid for the whole run.
struct CommandHelp {
    std::string_view command;
    std::string_view usage;
    std::string_view help;
};

// This line serves both as the usage line for a missing or unknown command and as the first line
// of the program's --help.
constexpr std::string_view kProgramUsage =
    "usage: vantrel-cli [--folder DIR] convert|check|import|find|pbd ... (vantrel-cli --help tells "
    "more)";

constexpr std::string_view kProgramHelp =
    R"(The command-line companion of the Vantrel editor: it converts, checks and searches the
files of a program folder with the editor's own code.

  vantrel-cli convert [NAME...]                 FSNavigator SID/STAR files into procedure files
  vantrel-cli check [--fix-line-ends] [AIRPORT...]  procedure files that vasFMC would misread
  vantrel-cli import [--replace] [--no-transitions] SOURCE [AIRPORT...]
                                                SIDs and STARs of X-Plane or an ARINC 424 file
                                                into procedure files
  vantrel-cli find IDENT                        a waypoint in the navigation data
  vantrel-cli pbd LAT LON TRACK DIST [NAME]     the point at a track and distance from another

--folder DIR   the program folder (sid, star, waypoints.txt, ...); without it the folder of
               vantrel-cli itself, as for the editor.
Each command tells more with --help, for example: vantrel-cli check --help
Exit status 64 means a wrong command line.
)";

// Each entry's usage field is the line that tests and wrong-usage messages look for, and each help
// text ends with an "Example: vantrel-cli COMMAND" line.
constexpr CommandHelp kCommands[] = {
    {"convert", "usage: vantrel-cli convert [--folder DIR] [NAME...]",
     R"(Converts the FSNavigator SID/STAR files of the program folder into its sid and star
folders, as the editor's converter window does: every listed name that contains ".ss" is
converted, and the procedure files of its airport are replaced. Without names every file of
the folder is listed, in name order.

Prints how many files were converted and each skipped file with the reason; on a terminal a
progress line shows the current file.
Exit status: 0 every listed ".ss" file converted, 1 some were skipped.
Example: vantrel-cli convert --folder ~/vantrel EDDF.ssa
)"},
    {"check", "usage: vantrel-cli check [--folder DIR] [--fix-line-ends] [AIRPORT...]",
     R"(Reads the SID and STAR files of every airport of the program folder (or of the named
ones) and prints one line per finding, FILE:LINE: message, ordered by airport, file and line:
line ends other than CR LF, headers whose fields are not six, legs whose fields are not
nineteen, a procedure not followed by an empty line before the next header, coordinates that
are not coordinate text or out of range, "|" or "@" inside a name, two procedures with the
same entry, airport codes that cannot safely name a file, two files of one airport whose names
differ only in letter case, and procedures without legs, which vasFMC drops. When airports.txt
is in the folder, also procedures whose runway is neither ALL nor a runway of the airport there,
which vasFMC never offers, and airports that it does not hold. An airport code is taken in any
letter case, and its files are found under any case.

--fix-line-ends  first repairs line feeds into CR LF, as the editor's "Fix Selected" does,
                 and prints each file it changed.
Exit status: 0 no finding, 1 findings, 2 a file could not be read or repaired, or a named
airport has no procedure file.
Example: vantrel-cli check --fix-line-ends EGLL LHBP
)"},
    {"import",
     "usage: vantrel-cli import [--folder DIR] [--replace] [--no-transitions] SOURCE [AIRPORT...]",
     R"(Imports airport SIDs and STARs into the sid and star folders of the program folder: every
airport of SOURCE that has SIDs or STARs, or the airports named. SOURCE is either
  an X-Plane 11 or 12 folder ("C:\X-Plane 12", ~/X-Plane\ 12): the CIFP files of
    Resources/default data/CIFP, each replaced by one of the same name in Custom Data/CIFP, with
    the fixes and navaids of earth_fix.dat and earth_nav.dat (from Custom Data when there, else
    from Resources/default data); or a folder holding CIFP/, earth_fix.dat and earth_nav.dat;
  or an ARINC 424 file, such as the FAA's CIFP (FAACIFP18).
A SID gives one procedure per runway transition (RW04B: each parallel runway 04L, 04C, 04R that
the airport's runways hold), a STAR the common route followed by each runway transition; without
runway transitions the runway is ALL. Enroute transitions give further procedures named
IDENT.TRANSITION. Each airport's files are written whole; an airport that has procedure files
already is skipped. SOURCE is only read.

--replace         replace the procedure files of airports that have them
--no-transitions  leave the enroute transitions out
Prints how many airports and procedures were written, the airports skipped because they have
files, and the procedures skipped with the first reasons; on a terminal a progress line shows
how far the run is.
Exit status: 0 nothing skipped, 1 something was skipped, 2 SOURCE cannot be read or used.
Example: vantrel-cli import --folder ~/vantrel ~/X-Plane\ 12 LHBP LOWW
Example: vantrel-cli import --folder ~/vantrel --no-transitions FAACIFP18 KJFK KBOS
)"},
    {"find", "usage: vantrel-cli find [--folder DIR] IDENT",
     R"(Searches the navigation data of the program folder for a waypoint identifier, as the
editor's waypoint finder does: from cache.dat when it holds the identifier, else through
waypoints.txt and navaids.txt, whose results are added to cache.dat. The identifier is taken
in upper case. Prints one result line per match: ID|LATITUDE|LONGITUDE|DESCRIPTION.
Exit status: 0 found, 1 nothing found, 2 a navigation file could not be read (the message goes
to standard error, after the lines found before it).
Example: vantrel-cli find --folder ~/vantrel MIQ
)"},
    {"pbd", "usage: vantrel-cli pbd LAT LON TRACK DIST [NAME]",
     R"(Prints the point at a track (degrees) and distance (nautical miles) from a known point,
as the line the editor's place/bearing/distance calculator adds to the finder's results:
NAME|LATITUDE|LONGITUDE|   -   [PBD] HDG: TRACK DIST: DIST
LAT and LON are coordinate texts, degrees times 1,000,000 (47539776); NAME is FIX when not
given. TRACK and DIST are read as the calculator reads them (12,5 reads as 12).
Exit status: 0 printed, 2 the point cannot be computed from these values.
Example: vantrel-cli pbd 47000000 19000000 90 60 NEWPT
)"},
};

// The comparison is exact and case-sensitive, so "Check" or an empty name gives nullptr.
const CommandHelp* Find(std::string_view command) {
    for (const CommandHelp& help : kCommands) {
        if (help.command == command) {
            return &help;
        }
    }
    return nullptr;
}

}  // namespace

// An empty or unknown command falls back to the program line. For example, "frobnicate" gets
// "usage: vantrel-cli [--folder DIR] convert|check|...".
std::string UsageLine(std::string_view command) {
    const CommandHelp* help = Find(command);
    return std::string(help ? help->usage : kProgramUsage);
}

// An empty command gives the program usage, a blank line and the program help. An unknown
// non-empty command gives an empty string, which the caller has to handle.
std::string HelpText(std::string_view command) {
    if (command.empty()) {
        return std::string(kProgramUsage) + "\n\n" + std::string(kProgramHelp);
    }
    const CommandHelp* help = Find(command);
    return help ? std::string(help->usage) + "\n\n" + std::string(help->help) : std::string();
}

void PrintError(std::string_view command, std::string_view message) {
    // Flushing standard output first keeps lines already printed ahead of the error when both
    // streams reach the same terminal.
    std::cout.flush();
    // An empty command gives "vantrel-cli: message". "find" gives "vantrel-cli find: message".
    std::cerr << "vantrel-cli" << (command.empty() ? "" : " ") << command << ": " << message
              << std::endl;
}

// The prefix names the command only when it is known, so an unknown word is never shown as a
// command. For example, "frobnicate" gives "vantrel-cli: PROBLEM; usage: vantrel-cli [--folder
// DIR] ...", which is one line.
int WrongUsage(std::string_view command, std::string_view problem) {
    PrintError(Find(command) ? command : std::string_view(),
               std::string(problem) + "; " + UsageLine(command));
    return kUsage;
}

}  // namespace vantrel::cli
