// Record lines of the procedure files: splitting into fields and the two record writers.
//   header: P|name|runway| |0|0|
//   leg:    S|fix|latitude|longitude| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0
// A new record has these fields; a record read from a file keeps the fields that the editor does
// not show (header fields 3 to 5, leg fields 4 to 18) as they stand.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "leg_row.h"

namespace vantrel {

// A line is a record when it holds at least one "|"; its fields are the texts between them.
bool IsRecord(std::string_view line);
std::vector<std::string_view> SplitFields(std::string_view line);

// Removes leading and trailing blanks (spaces only, as the files use them).
std::string_view TrimBlanks(std::string_view text);

std::string HeaderRecord(std::string_view name, std::string_view runway);
std::string LegRecord(const LegRow& leg);
// The same records appended to a text, for writers that build a whole file.
void AppendHeaderRecord(std::string& text, std::string_view name, std::string_view runway);
void AppendLegRecord(std::string& text, const LegRow& leg);
void AppendLegRecord(std::string& text, std::string_view name, std::string_view latitude,
                     std::string_view longitude, std::string_view otherFields = kNewLegFields);

// The header `header` with another name and runway: its fields 3 to 5 stay as they stand, those
// it lacks take a new header's values.
std::string RenamedHeader(std::string_view header, std::string_view name, std::string_view runway);

// What a leg row keeps of the leg line `line`, split into `fields`: fields 4 on as they stand,
// those it lacks up to field 18 at a new leg's values, so that vasFMC reads the leg once written.
std::string LegOtherFields(std::string_view line, const std::vector<std::string_view>& fields);

// Field `index` (4 to 18) of the leg; empty when the leg has no such field.
std::string_view LegField(const LegRow& leg, std::size_t index);

// vasFMC flies over the fix, rather than turning before it, when field 15 is not "0" (an empty
// field counts as "0").
bool IsFlyOver(const LegRow& leg);

// Field 15 of a leg record, the fly-over flag, is this many characters before the end of a record
// written with kNewLegFields or kFlyOverLegFields ("...|1|0|0|0").
inline constexpr std::size_t kFlyOverFromLegEnd = 7;

// The text that marks the end of the records in files written by other programs.
inline constexpr std::string_view kEndMarker = "ENDOFFILE";

}  // namespace vantrel
