// The rules of the purchase entry grid that need no window: its table of
// cells with the caption row, the row height of a font size, the band
// colour of a colour scheme, the scroll range of an overflow, the places
// of the fitted columns, the cell under the pointer, deleting a row, and
// the supply list of a supplier with the rows it adds to the grid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "platform/forms/types.h"
#include "stores/stock_store.h"

namespace tallyro {

// Rows 0 to 999 (row 0 the captions), columns 0 to 15 (15 never drawn).
inline constexpr int kEntryGridRows = 1000;
inline constexpr int kEntryGridColumns = 16;
inline constexpr int kEntryDrawnColumns = 15;
// The most rows in use, the caption row included: 998 purchase rows.
inline constexpr int kEntryRowLimit = 999;
inline constexpr const char* kEntryGridFullMessage =
    "抱歉进货表格只能记录 999 进货资料，请先储存，再继续其他商品进货";

namespace entryColumn {
inline constexpr int remove = 0;
inline constexpr int supplier = 1;
inline constexpr int barcode = 2;
inline constexpr int category = 3;
inline constexpr int productName = 4;
inline constexpr int spec = 5;
inline constexpr int purchasePrice = 6;
inline constexpr int quantity = 7;
inline constexpr int amount = 8;
inline constexpr int payment = 9;
inline constexpr int purchaseDate = 10;
inline constexpr int productionDate = 11;
inline constexpr int shelfLife = 12;
inline constexpr int expiryReminder = 13;
inline constexpr int remark = 14;
inline constexpr int lowStockLevel = 15;
}  // namespace entryColumn

inline constexpr const char* kRemoveMark = " ╳";
inline constexpr const char* kMonthlyPayment = "月结";
inline constexpr const char* kCashPayment = "现金";
inline constexpr const char* kRemind = "提醒";
inline constexpr const char* kNoReminder = "不提醒";
inline constexpr const char* kUnlimitedShelfLifeText = "无限";

using EntryGridRow = std::array<std::string, kEntryGridColumns>;
using EntryGrid = std::vector<EntryGridRow>;

// The captions of columns 0 to 14.
extern const std::array<const char*, kEntryDrawnColumns> kEntryGridCaptions;

// Writes the captions into a row (column 15 left as it is).
void writeEntryCaptions(EntryGridRow& row);

// A grid of kEntryGridRows empty rows.
EntryGrid emptyEntryGrid();

// The drawn row height of a font size: 9 225, 10 255, 11 285, 12 325
// twips; any other size takes the height of the nearest of the four.
int entryRowHeight(double fontSize);

// The band colour of a table colour scheme ("" counts as 0): 0 grey,
// 1 red, 2 yellow, 3 violet, 4 green; nothing (no bands) for any other.
std::optional<forms::Color> entryBandColour(std::string_view scheme);

// The Max of a scroll bar whose canvas overflows its viewport by
// `overflow` twips, the canvas moving `step` twips a step and lying `lead`
// twips before the viewport's edge at step 0: 0 below one twip, otherwise
// (overflow + 20) / step rounded with halves to the even number, or more
// where that would stop short of the canvas's far edge: the last row or
// column always scrolls whole into view.
int scrollSteps(double overflow, double step, double lead);
// The step, from 0 to `max`, nearest `current` at which the viewport of
// `viewport` twips shows the canvas from `start` to `end` whole (its start
// when it is longer than the viewport), by the scrolling of scrollSteps.
int stepShowing(double start, double end, double viewport, double step, double lead, int current, int max);
// The entry grid's canvas moves 360 twips a step.
inline constexpr double kEntryScrollStep = 360;
inline constexpr double kEntryScrollLeadDown = 15, kEntryScrollLeadAcross = 30;

// Where a fitted column prints its texts and where it ends: column 0
// prints at 60 and ends 120 after its widest text; every other column
// prints 120 after the previous edge and ends 120 after its widest text.
struct EntryColumnPlace {
    int textLeft = 0;
    int right = 0;
};
EntryColumnPlace entryColumnPlace(int column, int previousRight, int widest);

// The column under x: 0 left of the first edge, k strictly between edges
// k - 1 and k; on an edge or right of the last one, `tracked` (the column
// tracked before).
int columnUnder(double x, const std::array<int, kEntryDrawnColumns>& rights, int tracked);

// What lies under y: the caption row (0), a data row (1 to rowCount - 1),
// strictly between the bottoms of the row above and its own, or nothing
// (-1: on a rule, or below the last row).
int rowUnder(double y, const std::vector<int>& rowBottoms, int rowCount);

// Removes data row `row`: every row below moves up one, the last row in
// use taking the row after it, and rowCount goes down by one.
void deleteEntryRow(EntryGrid& grid, int& rowCount, int row);

// ---- The supply list of a supplier ----

inline constexpr const char* kNewItemLine = "【新增】进货商品";

struct SupplyLine {
    std::string text;  // category, name and spec joined, or kNewItemLine
    int stockRow = 0;  // the first stock row of the item; 0 for the new item
};

// Each item of the stock rows whose supplier is `supplier`, once, in the
// order of its first row (category, name and spec compared one by one),
// and the new-item line: first, or second when stock row 0 is the
// supplier's.
std::vector<SupplyLine> supplyLines(std::string_view supplier, const std::vector<StockRow>& table,
                                    int count);

// The grid row a supply-list pick adds: from the stock item, or (no item)
// an empty new item of `supplier`, bought on `day`.
EntryGridRow suppliedRow(const StockRow* item, std::string_view supplier, const Date& day);

// ---- Year lists ----

// "2008年" to "2027年" for first 2008 and last 2027.
std::vector<std::string> yearTexts(int first, int last);

}  // namespace tallyro
