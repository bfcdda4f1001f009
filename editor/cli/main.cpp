// vantrel-cli: the command-line companion of the Vantrel editor. Reads the command line, answers
// --help, finds the program folder and runs the command.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "command_line.h"
#include "commands.h"
#include "console_text.h"
#include "exit_status.h"
#include "path_text.h"
#include "program_folder.h"
#include "usage.h"

using namespace vantrel::cli;

int main(int argc, char** argv) {
    // Lives for the whole run, so the console's code page is restored when main returns.
    const ConsoleText console;
    const ParsedCommandLine parsed = ParseCommandLine(CommandLineArguments(argc, argv));
    const CommandLine& line = parsed.commandLine;
    // Whether a command exists is judged by whether it has help text.
    const bool known = !HelpText(line.command).empty();
    if (!parsed.problem.empty()) {
        // The message names the command only when it is a known one.
        return WrongUsage(known ? line.command : std::string(), parsed.problem);
    }
    if (line.command.empty() && !line.help) {
        return WrongUsage({}, "no command given");
    }
    if (!known) {
        return WrongUsage({}, "unknown command " + line.command);
    }
    if (line.help) {
        std::cout << HelpText(line.command);
        return kSuccess;
    }
    // Options are matched to their commands before any folder is looked at, so a misplaced option
    // is a usage error, not a folder error.
    if (line.fixLineEnds && line.command != "check") {
        return WrongUsage(line.command, "--fix-line-ends belongs to the check command");
    }
    for (const auto& [given, option] : {std::pair{line.replace, "--replace"},
                                        std::pair{line.noTransitions, "--no-transitions"}}) {
        if (given && line.command != "import") {
            return WrongUsage(line.command, std::string(option) + " belongs to the import command");
        }
    }
    // pbd runs before the program folder is resolved, as it needs none.
    if (line.command == "pbd") {
        return RunPbd(line);
    }

    // --folder takes precedence; otherwise the executable's folder, with argv[0] passed only when
    // there is one.
    const std::filesystem::path folder = line.folder
                                             ? vantrel::TextPath(*line.folder)
                                             : ExecutableFolder(argc > 0 ? argv[0] : nullptr);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        PrintError(line.command,
                   "the program folder " + vantrel::PathText(folder) + " is not a folder");
        return kError;
    }
    if (line.command == "convert") {
        return RunConvert(line, folder);
    }
    if (line.command == "check") {
        return RunCheck(line, folder);
    }
    if (line.command == "import") {
        return RunImport(line, folder);
    }
    // Every other known command reaching here is find.
    return RunFind(line, folder);
}
