/*
 * On Windows, rebuilds the arguments from the process's wide command line as UTF-8 and, while a
 * ConsoleText lives, switches an attached console's output code page to UTF-8, restoring the
 * former one afterwards. Elsewhere both are pass-throughs, and the helpers Utf8 and IsConsole
 * exist only in the Windows branch.
 */
#include "console_text.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>
#endif

namespace vantrel::cli {

#ifdef _WIN32

namespace {

std::string Utf8(const wchar_t* text) {
    // With length -1 the size counts the terminating NUL, so 1 means empty text and 0 a failure;
    // both give an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();  // the terminating NUL
    return bytes;
}

bool IsConsole(DWORD handle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(handle), &mode) != 0;
}

}  // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        // Falls back to the narrow argv, skipping the program name when there is one.
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

ConsoleText::ConsoleText() {
    if (IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) {
        const UINT former = GetConsoleOutputCP();
        // Set only when the switch was made, so the destructor restores nothing if the console was
        // already UTF-8 or the call failed.
        if (former != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
            formerCodePage_ = former;
        }
    }
}

ConsoleText::~ConsoleText() {
    if (formerCodePage_ != 0) {
        SetConsoleOutputCP(formerCodePage_);
    }
}

#else

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

ConsoleText::ConsoleText() = default;
ConsoleText::~ConsoleText() = default;

#endif

}  // namespace vantrel::cli
