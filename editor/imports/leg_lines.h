// The legs of a route or a procedure as the leg record lines of a procedure file, each ended with
// CR LF: a route's lines are made once and joined into every procedure that flies the route. The
// same fix twice in a row, where one route ends and the next begins, or a hold at the fix just
// reached, is one leg, which flies over the fix when either of the two does.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

class LegLines {
  public:
    // Adds the leg's line unless the last line is the same fix.
    void add(std::string_view name, std::string_view latitude, std::string_view longitude,
             bool flyOver);
    // Adds the other's lines, but its first when it is the same fix as the last line here.
    void append(const LegLines& other);
    void clear();

    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }
    std::string_view firstLine() const;
    std::string_view lastLine() const { return std::string_view(text_).substr(lastLineStart_); }

  private:
    // Makes the last line fly over the fix when `line`, of the same fix, does.
    void mergeIntoLastLine(std::string_view line);

    std::string text_;
    std::size_t lastLineStart_ = 0;
};

// Whether two leg lines name the same fix at the same place, whatever their fly-over flags.
bool SameFix(std::string_view line, std::string_view other);
// Whether a leg line, ended with CR LF, has its fly-over flag set.
bool FliesOver(std::string_view line);

}  // namespace vantrel
