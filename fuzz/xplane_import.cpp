// Fuzz target: the X-Plane import of a fuzzed folder holding CIFP/QQAB.dat, earth_fix.dat and
// earth_nav.dat. Input: the three files' bytes, separated by NUL bytes. Every CIFP line splits
// into fields that, with their separators, make up the line after its row code; the import must
// end, leave the folder as it was, and write only procedure files in the sid and star folders
// that the procedure checks find nothing wrong with.
#include <cstdint>

#include "cifp_line.h"
#include "fuzz_support.h"
#include "procedure_check.h"
#include "text_lines.h"
#include "xplane_import.h"

using namespace vantrel;
using namespace vantrel::fuzz;

namespace {

void CheckCifpLines(const std::filesystem::path& file) {
    LineReader reader(file, LineReader::Ends::AlsoLineFeed);
    std::string_view line;
    CifpLine read;
    while (reader.next(line)) {
        ReadCifpLine(line, SIZE_MAX, read);
        if (line.find(':') == std::string_view::npos) {
            Check(read.fields.empty(), "a line without a row code has no fields");
            continue;
        }
        const std::string_view body = line.substr(line.find(':') + 1);
        std::size_t bytes = 0;
        for (const std::string_view field : read.fields) {
            Check(field.find_first_of(",;") == std::string_view::npos,
                  "a field holds no separator");
            bytes += field.size();
        }
        Check(bytes + body.size() - Without(body, ",;").size() == body.size(),
              "the fields and their separators make up the line");
        Check(read.firstGroupFields <= read.fields.size(), "the first group is within the fields");
    }
    Check(!reader.failed(), "the reader reads the whole file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = SplitInput(data, size, 3);
    const std::filesystem::path folder = FreshFolder("program");
    const std::filesystem::path source = FreshFolder("xplane");
    const char* const names[] = {"CIFP/QQAB.dat", "earth_fix.dat", "earth_nav.dat"};
    for (std::size_t i = 0; i < 3; ++i) {
        WriteBytes(source / names[i], i < parts.size() ? parts[i] : std::string_view());
    }
    CheckCifpLines(source / names[0]);

    ImportOptions options;
    options.replace = true;
    const ImportReport report = ImportXPlane(folder, source, options);
    Check(!report.refused(), "the folder is read");
    for (std::size_t i = 0; i < 3; ++i) {
        Check(ReadBytes(source / names[i]) == (i < parts.size() ? parts[i] : std::string_view()),
              "the X-Plane folder is not changed");
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path relative = entry.path().lexically_relative(folder);
        const std::string top = relative.begin()->string();
        const bool expected = (top == "sid" || top == "star") &&
                              (entry.is_directory() ? relative == top
                                                    : relative.parent_path() == top &&
                                                          relative.extension() == ".txt");
        Check(expected, "the import writes only procedure files in sid and star");
        if (entry.is_regular_file()) {
            Check(CheckProcedureText(ReadBytes(entry.path())).empty(),
                  "a written procedure file has no check findings");
        }
    }
    return 0;
}
