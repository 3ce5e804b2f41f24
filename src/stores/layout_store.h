// The stored print layouts: each text label of a delivery-note or
// statement layout is one line of "\月结资料\列印记录.zip", held in memory
// in printLayouts; and printMemory, the slot each designer used last.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stores/record_file.h"

namespace tallyro {

inline constexpr const char* kPrintLayoutFile = "\\月结资料\\列印记录.zip";
inline constexpr int kPrintLayoutFieldCount = 17;
inline constexpr int kPrintLayoutCapacity = 451;
inline constexpr int kPrintMemorySize = 6;

// Positions of the fields in a row: printLayouts[i][layout_field::fontName].
namespace layout_field {
enum : int {
    layoutSlot,        // 1-6 statement layouts, 7-12 delivery-note layouts
    fontName,
    fontSize,
    fontStyle,         // "1"/"0" x3: bold, italic, underline
    paperSize,         // "A4", "A5", "B5" or "点针"
    paperOrientation,  // for "点针" the paper height
    labelColour,
    labelText,         // caption, "日期标签" or "客户标签"
    textTop,
    textLeft,
    tableTop,
    tableLeft,
    titleGap,
    rowGap,
    columnGap,
    tableFlags,        // "1"/"0" x3: ruling, remark column, total line
    tableTextSize,     // 9 to 18
};
}  // namespace layout_field

using PrintLayoutRecord = std::array<std::string, kPrintLayoutFieldCount>;

// Rows 0 to printLayoutCount - 1 are the file's rows in file order; the
// rest are empty.
extern std::array<PrintLayoutRecord, kPrintLayoutCapacity> printLayouts;
extern int printLayoutCount;

// Element 0 the delivery-note slot last used, 1 the statement slot, 2 to 5
// "0"; kept in settings element 17 as the six joined by single blanks.
extern std::array<std::string, kPrintMemorySize> printMemory;

// Refuses writes once the table may not match the file (a repair that kept
// nothing).
extern SaveGuard layoutSaveGuard;

// Loads every row of the file (a missing file gives an empty table).  Rows of
// the older release are converted; a table text size outside 9 to 18 becomes
// "10".  A damaged file, or a 452nd row, is repaired and the program ends.
void 读取列印记录();

// Rewrites the file from printLayouts without the rows of that slot;
// printLayouts is not changed.  False when refused or not written (reported).
bool 删除列印记录(int layoutSlot);

// Appends one row of 17 fields.  Font size and table text size must be
// numbers 0 to 255 (halves to even).  False when a field cannot be
// converted, the file holds 451 rows already, or the write failed (reported).
bool 新增列印记录(const PrintLayoutRecord& fields);

// Replaces the rows of a slot in one atomic rewrite: the other rows as they
// stand, then `rows`; then reloads printLayouts.  False, with the file and
// the table as they were, when a row cannot be written, the file would
// pass 451 rows, or the write failed (each reported).
bool replaceLayoutSlot(int layoutSlot, const std::vector<PrintLayoutRecord>& rows);

// The text of settings element 17: the six printMemory values joined by
// single blanks.
std::string printMemoryText();
// The start-up's reading of settings element 17: six parts give elements 0
// and 1 and "0" for the rest; any other count sets all six to "0"; an empty
// text leaves printMemory as it is.
void applyPrintMemoryText(std::string_view text);

// A font size or table text size as the writers store it: the whole text
// read as a number, halves to the even neighbour, 0 to 255; nothing else.
std::optional<int> strictByteValue(std::string_view text);

// Empties the table, printMemory and the save guard (tests).
void resetPrintLayouts();

}  // namespace tallyro
