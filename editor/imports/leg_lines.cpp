/*
 * Keeps the legs as one text of lines ended with CR LF, plus the offset of its last line. A new
 * leg or a joined route can then be compared with that line and folded into it when it names the
 * same fix. Folding only sets the fly-over flag of the kept line and never changes its length, so
 * lastLineStart_ stays right.
 */
#include "leg_lines.h"

#include "records.h"

namespace vantrel {
namespace {

// Where the fly-over flag stands in a leg line ended with CR LF.
std::size_t FlagOf(std::string_view line) {
    // Counted from the end: the length, less the CR LF, less kFlyOverFromLegEnd.
    return line.size() - 2 - kFlyOverFromLegEnd;
}

}  // namespace

bool SameFix(std::string_view line, std::string_view other) {
    // Lines too short to hold the flag give false instead of indexing outside them.
    if (line.size() != other.size() || line.size() < 2 + kFlyOverFromLegEnd) {
        return false;
    }
    const std::size_t flag = FlagOf(line);
    // Compares everything but the flag character.
    return line.substr(0, flag) == other.substr(0, flag) &&
           line.substr(flag + 1) == other.substr(flag + 1);
}

bool FliesOver(std::string_view line) {
    return line.size() >= 2 + kFlyOverFromLegEnd && line[FlagOf(line)] == '1';
}

std::string_view LegLines::firstLine() const {
    const std::string_view lines = text_;
    const std::size_t end = lines.find("\r\n");
    return end == std::string_view::npos ? lines : lines.substr(0, end + 2);
}

void LegLines::mergeIntoLastLine(std::string_view line) {
    // A line of the same fix is as long as the last line.
    if (FliesOver(line)) {
        text_[lastLineStart_ + FlagOf(line)] = '1';
    }
}

void LegLines::add(std::string_view name, std::string_view latitude, std::string_view longitude,
                   bool flyOver) {
    const std::size_t start = text_.size();
    // The line is written first, so it can be compared in its final form, and it is cut off again
    // with resize when it repeats the fix.
    AppendLegRecord(text_, name, latitude, longitude, flyOver ? kFlyOverLegFields : kNewLegFields);
    text_ += "\r\n";
    const std::string_view line = std::string_view(text_).substr(start);
    const std::string_view last =
        std::string_view(text_).substr(lastLineStart_, start - lastLineStart_);
    // With start at zero there is no last line to compare with.
    if (start > 0 && SameFix(line, last)) {
        mergeIntoLastLine(line);
        text_.resize(start);
        return;
    }
    lastLineStart_ = start;
}

void LegLines::append(const LegLines& other) {
    std::string_view lines = other.text();
    if (lines.empty()) {
        return;
    }
    if (!empty() && SameFix(lastLine(), other.firstLine())) {
        mergeIntoLastLine(other.firstLine());
        lines.remove_prefix(other.firstLine().size());
        if (lines.empty()) {
            return;
        }
    }
    // The other's last line ends what is added.
    lastLineStart_ = text_.size() + lines.size() - other.lastLine().size();
    text_ += lines;
}

void LegLines::clear() {
    text_.clear();
    lastLineStart_ = 0;
}

}  // namespace vantrel
