// What the tests of every import share: the lines of an input joined with a line end, and the
// procedures as the imports write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

inline std::string Lines(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += end;
    }
    return text;
}

// A procedure block: its header, its leg lines (each ended with CR LF) and two empty lines.
inline std::string Procedure(std::string_view name, std::string_view runway,
                             const std::vector<std::string>& legs) {
    std::string text = "P|" + std::string(name) + "|" + std::string(runway) + "| |0|0|\r\n";
    for (const std::string& leg : legs) {
        text += leg;
    }
    return text + "\r\n\r\n";
}

}  // namespace vantrel::testing
