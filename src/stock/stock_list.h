// The rules behind the stock window's list that need no window: the working
// rows built from the stock table, the list lines in the chosen columns, the
// stored column flags, the sold-out twins offered for deletion, the search by
// prefix and the working row of a record.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stores/stock_store.h"

namespace tallyro {

class AlignedColumns;

// A working row: fifteen texts per stock record.
inline constexpr int kWorkingColumns = 15;
using WorkingRow = std::array<std::string, kWorkingColumns>;

namespace workingColumn {
inline constexpr int barcode = 0;
inline constexpr int category = 1;
inline constexpr int productName = 2;
inline constexpr int spec = 3;
inline constexpr int purchaseDate = 4;
inline constexpr int purchasePrice = 5;
inline constexpr int quantity = 6;
inline constexpr int lowStockLevel = 7;
inline constexpr int productionDate = 8;
inline constexpr int shelfLife = 9;
inline constexpr int expiryMark = 10;  // "开" when the reminder is on
inline constexpr int remark = 11;
inline constexpr int runningAmount = 12;
inline constexpr int recordIndex = 13;  // the record's row in stockTable, as text
inline constexpr int supplier = 14;
}  // namespace workingColumn

// The column boxes of the list: twelve, the first eleven stored in settings
// element 7 as one digit each.
inline constexpr int kStockListBoxes = 12;
inline constexpr int kStoredStockListBoxes = 11;
extern const std::array<const char*, kStockListBoxes> kStockListBoxCaptions;
using StockListBoxes = std::array<bool, kStockListBoxes>;

// A column of the list: the box that shows it, the working column it takes
// and its heading, in the order the columns stand on a line (the supplier
// after the purchase date; box 9 shows two columns).
struct StockListColumn {
    int box;
    int column;
    const char* heading;
};
extern const std::array<StockListColumn, 13> kStockListColumns;

// The quantity total and the purchase value of the working rows, as the
// number texts the list shows.
struct WorkingTotals {
    std::string quantity = "0";
    std::string amount = "0";
};

// Runs the totals over working rows taken one after another, as the list
// shows them: a row's running amount (column 12) is the amount before it
// plus its quantity x purchase price, written as a number text, and the
// next row adds to what that text says; the quantity total likewise.
class RunningTotals {
public:
    // Sets the row's running amount and adds its quantity.
    void add(WorkingRow& row);
    const WorkingTotals& totals() const { return totals_; }

private:
    WorkingTotals totals_;
    double quantity_ = 0, amount_ = 0;
};

// Fills rows 0 to count - 1 (growing `rows` as needed) from the stock
// table's rows 0 to count - 1; column 12 runs the purchase value up to and
// including the row.
WorkingTotals buildWorkingRows(const std::vector<StockRow>& table, int count,
                               std::vector<WorkingRow>& rows);

// The list's lines: the heading first, then working rows count - 1 down to
// 0.  The shown columns are padded to their widest cell + 2 code-page bytes
// (the supplier after the purchase date); the running amount closes every
// line unpadded.
std::vector<std::string> stockListLines(const std::vector<WorkingRow>& rows, int count,
                                        const StockListBoxes& shown);

// The same lines, laid out again and again by one list.  A sort only
// reorders the rows and a query keeps some of them as they were, so each
// stock record keeps its line up to the running amount and its cells'
// widths: a row whose cells are its record's kept ones is neither measured
// nor joined again, only closed with its running amount; a line is padded
// again only when a column's width changed.
class StockListLayout {
public:
    std::vector<std::string> lines(const std::vector<WorkingRow>& rows, int count,
                                   const StockListBoxes& shown);

private:
    // Where a cell stands in its record's kept line, and its width.
    struct Cell {
        std::uint32_t start = 0, length = 0;
        std::size_t width = 0;
    };
    struct Kept {
        std::string line;  // the padded cells before the running amount
        std::uint64_t padding = 0;  // which padding the line has; 0: no line yet
        int row = -1;  // the working row this record's line was last taken for
    };

    void keepColumns(const StockListBoxes& shown);
    int keptRecordOf(const WorkingRow& row);
    std::span<Cell> cellsOf(const Kept& kept);
    bool showsItsCells(const WorkingRow& row, const Kept& kept);
    void measure(const WorkingRow& row, Kept& kept);
    void pad(const WorkingRow& row, Kept& kept, const AlignedColumns& table);

    std::vector<int> columns_;  // the working columns shown, the running amount last
    std::vector<Kept> kept_;  // by stock record
    std::vector<Cell> cells_;  // by stock record, one for each shown column
    std::vector<std::size_t> padding_;  // the columns' widths of the lines padded last
    std::uint64_t paddingStamp_ = 0;
};

// The eleven stored boxes of settings element 7: only a text of exactly
// eleven characters counts; each box takes its character's numeric value.
std::optional<std::array<int, kStoredStockListBoxes>> storedStockListBoxes(
    const std::string& element7);
std::string stockListBoxesText(const std::array<int, kStoredStockListBoxes>& values);

// Goes through the records in file order holding the first sold-out record
// (quantity 0 or less) and asks about it when a later record has the same
// category, name and spec; `askDelete` gets that later record and answers.
// A yes ends the scan with the held record; after a no the scan goes on
// from the later record.  Nothing when no yes was given.
std::optional<int> soldOutTwinToDelete(const std::vector<StockRow>& table, int count,
                                       const std::function<bool(const StockRow& twin)>& askDelete);

// The first working row whose column starts with `prefix`.
std::optional<int> firstRowStartingWith(const std::vector<WorkingRow>& rows, int count,
                                        int column, std::string_view prefix);

// The working row that holds stock record `record`, if any does.
std::optional<int> workingRowOfRecord(const std::vector<WorkingRow>& rows, int count, int record);

}  // namespace tallyro
