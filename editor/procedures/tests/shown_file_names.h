// Expected messages as the system shows them: a file named "sid/EGLL.txt" in a test's text reads
// sid\EGLL.txt on Windows, where messages use the system's separator.
#pragma once

#include <string>

namespace vantrel::testing {

inline std::string ShownFileNames(std::string text) {
#ifdef _WIN32
    for (const std::string folder : {"sid/", "star/"}) {
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
            at += folder.size();
            text[at - 1] = '\\';
        }
    }
#endif
    return text;
}

}  // namespace vantrel::testing
