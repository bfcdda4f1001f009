// How vantrel-cli's text meets the system. On Windows the standard library turns narrow text into
// paths and back as UTF-8, so the command line is read in its wide form and made UTF-8, which
// keeps a folder such as C:\Users\Müller usable, and the console shows UTF-8 while the program
// runs, so that such a name reads right. Elsewhere the command line's bytes are taken as they are
// and the terminal is left alone.
#pragma once

#include <string>
#include <vector>

namespace vantrel::cli {

// The arguments after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// While it lives, a Windows console shows the program's output as UTF-8; its former code page is
// restored at the end, as the console outlives the program.
class ConsoleText {
  public:
    ConsoleText();
    ~ConsoleText();
    ConsoleText(const ConsoleText&) = delete;
    ConsoleText& operator=(const ConsoleText&) = delete;

  private:
    unsigned formerCodePage_ = 0;  // 0: nothing to restore
};

}  // namespace vantrel::cli
