/*
 * Turns stock records into working rows of text, lays the rows out as padded list lines and
 * answers small lookups over both. buildWorkingRows copies the records while RunningTotals writes
 * the running amounts; StockListLayout::lines takes such rows in whatever order they stand and
 * finds each record's kept line through the row's record index. A column's width depends on every
 * row, so all rows are measured before a line is padded. Kept lines live between calls until the
 * shown columns change.
 */
#include "stock/stock_list.h"

#include <charconv>
#include <cstring>
#include <span>

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

const std::array<const char*, kStockListBoxes> kStockListBoxCaptions = {
    "条码", "类别", "名称", "规格", "进货日", "进价", "库量量", "不足提示", "生产日", "保质日", "备注", "进货商"};

// The heading and the cells are both taken by walking this table in order, so a column moved here
// moves in both. The running amount is not listed because it closes the line whatever boxes are
// checked.
const std::array<StockListColumn, 13> kStockListColumns = {{
    {0, workingColumn::barcode, "条码号"},
    {1, workingColumn::category, "分类"},
    {2, workingColumn::productName, "名称"},
    {3, workingColumn::spec, "规格"},
    {4, workingColumn::purchaseDate, "进货日期"},
    {11, workingColumn::supplier, "进货厂商"},
    {5, workingColumn::purchasePrice, "进货价"},
    {6, workingColumn::quantity, "库存量"},
    {7, workingColumn::lowStockLevel, "不足提示"},
    {8, workingColumn::productionDate, "生产日期"},
    {9, workingColumn::shelfLife, "保质期限"},
    {9, workingColumn::expiryMark, "过期提醒"},
    {10, workingColumn::remark, "备注"},
}};

namespace {

constexpr const char* kRunningAmountHeading = "累积金额";

std::string stockKey(const StockRow& row) { return row.category + row.productName + row.spec; }

bool isSoldOut(const StockRow& row) { return numberOf(row.quantity) <= 0; }

}  // namespace

// Overwrites any running amount the row brought along, so copied rows can be run again in a new
// selection. Quantities 2 and 3 at prices 1.5 and 2 give amounts 3 and 9.
void RunningTotals::add(WorkingRow& row) {
    const double quantity = numberOf(row[workingColumn::quantity]);
    totals_.quantity = numberText(heldSum(quantity_, quantity));
    quantity_ = numberOf(totals_.quantity);
    row[workingColumn::runningAmount] =
        numberText(heldSum(amount_, heldProduct(quantity, numberOf(row[workingColumn::purchasePrice]))));
    amount_ = numberOf(row[workingColumn::runningAmount]);
    totals_.amount = row[workingColumn::runningAmount];
}

WorkingTotals buildWorkingRows(const std::vector<StockRow>& table, int count,
                               std::vector<WorkingRow>& rows) {
    // The vector never shrinks here: rows from count on keep their old texts, so readers must go
    // by count and not by its size.
    if (static_cast<int>(rows.size()) < count) rows.resize(static_cast<std::size_t>(count));
    RunningTotals running;
    for (int i = 0; i < count; ++i) {
        const StockRow& record = table[static_cast<std::size_t>(i)];
        WorkingRow& row = rows[static_cast<std::size_t>(i)];
        row[workingColumn::barcode] = record.barcode;
        row[workingColumn::category] = record.category;
        row[workingColumn::productName] = record.productName;
        row[workingColumn::spec] = record.spec;
        row[workingColumn::purchaseDate] = record.purchaseDate;
        row[workingColumn::purchasePrice] = record.purchasePrice;
        row[workingColumn::quantity] = record.quantity;
        row[workingColumn::lowStockLevel] = record.lowStockLevel;
        row[workingColumn::productionDate] = record.productionDate;
        row[workingColumn::shelfLife] = record.shelfLife;
        row[workingColumn::expiryMark] = numberOf(record.expiryReminder) == 1 ? "开" : "";
        row[workingColumn::remark] = record.remark;
        row[workingColumn::supplier] = record.supplier;
        running.add(row);
        row[workingColumn::recordIndex] = std::to_string(i);
    }
    return running.totals();
}

std::vector<std::string> stockListLines(const std::vector<WorkingRow>& rows, int count,
                                        const StockListBoxes& shown) {
    return StockListLayout().lines(rows, count, shown);
}

// Two passes: the columns' widths from every row's cells (measured only
// where they are not the kept ones), then the lines from the last row to
// the first.
std::vector<std::string> StockListLayout::lines(const std::vector<WorkingRow>& rows, int count,
                                                const StockListBoxes& shown) {
    keepColumns(shown);
    const std::size_t width = columns_.size();
    std::vector<std::string> heading;
    for (const StockListColumn& column : kStockListColumns)
        if (shown[static_cast<std::size_t>(column.box)]) heading.emplace_back(column.heading);
    heading.emplace_back(kRunningAmountHeading);
    AlignedColumns table(std::move(heading));
    table.leaveUnpadded(width - 1);

    // One buffer serves every row: a span from cellsOfRow is good only until the next call, and
    // its views point into rows.
    std::vector<std::string_view> cells(width);
    auto cellsOfRow = [&](int r) {
        const WorkingRow& row = rows[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < width; ++c) cells[c] = row[static_cast<std::size_t>(columns_[c])];
        return std::span<const std::string_view>(cells);
    };
    // Every record is looked up before a pointer into kept_ is taken, because keptRecordOf may
    // grow kept_ and move its elements.
    std::vector<int> recordOfRow(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r)
        recordOfRow[static_cast<std::size_t>(r)] = keptRecordOf(rows[static_cast<std::size_t>(r)]);
    auto keptOfRow = [&](int r) {
        const int record = recordOfRow[static_cast<std::size_t>(r)];
        return record < 0 ? nullptr : &kept_[static_cast<std::size_t>(record)];
    };

    std::vector<std::size_t> widths(width);
    for (int r = 0; r < count; ++r) {
        const WorkingRow& row = rows[static_cast<std::size_t>(r)];
        Kept* kept = keptOfRow(r);
        if (!kept) {
            table.widen(cellsOfRow(r));
            continue;
        }
        if (!showsItsCells(row, *kept)) measure(row, *kept);
        kept->row = r;
        const std::span<Cell> keptCells = cellsOf(*kept);
        for (std::size_t c = 0; c + 1 < width; ++c) widths[c] = keptCells[c].width;
        widths[width - 1] = row[workingColumn::runningAmount].size();
        table.widenMeasured(widths);
    }
    // The running amount's width is left out, so a change in it alone pads nothing again. With no
    // box checked the list is empty and equals the initial padding_; the test for stamp 0 still
    // moves the stamp to 1, as 0 marks a record without a line.
    const std::vector<std::size_t> padding(table.widths().begin(), table.widths().end() - 1);
    if (padding != padding_ || paddingStamp_ == 0) {
        padding_ = padding;
        ++paddingStamp_;
    }

    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count) + 1);
    lines.push_back(table.headerLine());
    for (int r = count - 1; r >= 0; --r) {
        const WorkingRow& row = rows[static_cast<std::size_t>(r)];
        Kept* kept = keptOfRow(r);
        // A record shown by two rows keeps the cells of the last one.
        if (!kept || kept->row != r) {
            // If rows 2 and 5 show record 7, the first pass leaves kept->row at 5, and row 2 is
            // joined from its own cells.
            lines.push_back(table.lineOf(cellsOfRow(r)));
            continue;
        }
        if (kept->padding != paddingStamp_) pad(row, *kept, table);
        const std::string& amount = row[workingColumn::runningAmount];
        std::string& line = lines.emplace_back();
        line.reserve(kept->line.size() + amount.size());
        line.append(kept->line).append(amount);
    }
    return lines;
}

// Other columns, other lines: nothing kept holds.
void StockListLayout::keepColumns(const StockListBoxes& shown) {
    std::vector<int> columns;
    for (const StockListColumn& column : kStockListColumns)
        if (shown[static_cast<std::size_t>(column.box)]) columns.push_back(column.column);
    columns.push_back(workingColumn::runningAmount);
    if (columns == columns_) return;
    columns_ = std::move(columns);
    // The stamp is left as it is: new Kept entries start at padding 0, which differs from it once
    // lines were laid out, so they are padded.
    kept_.clear();
    cells_.clear();
}

// The record a row shows, with room kept for it; -1 for a row whose record
// index is no plain number within the stock's limit.
int StockListLayout::keptRecordOf(const WorkingRow& row) {
    const std::string& text = row[workingColumn::recordIndex];
    int record = -1;
    // The number must take up the whole text: "12" gives 12, while "12a", " 12" and an empty text
    // give -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), record);
    if (error != std::errc() || end != text.data() + text.size() || record < 0 || record > kStockLimit)
        return -1;
    if (static_cast<std::size_t>(record) >= kept_.size()) {
        kept_.resize(static_cast<std::size_t>(record) + 1);
        // Cells lie flat, one run per record: with 3 shown columns record 4 starts at cell 12.
        // Growth adds at the end, so earlier runs keep their places.
        cells_.resize(kept_.size() * (columns_.size() - 1));
    }
    return record;
}

std::span<StockListLayout::Cell> StockListLayout::cellsOf(const Kept& kept) {
    const std::size_t width = columns_.size() - 1;
    // The record number comes from the entry's address, so kept must be an element of kept_ and
    // not a copy.
    return {cells_.data() + static_cast<std::size_t>(&kept - kept_.data()) * width, width};
}

// Whether the row's cells are, byte for byte, those in the record's kept line.
bool StockListLayout::showsItsCells(const WorkingRow& row, const Kept& kept) {
    // Padding 0 means that start and length do not belong to a joined line. A line with an older
    // stamp can still be compared, since its offsets were noted as it was joined.
    if (kept.padding == 0) return false;
    const std::span<Cell> cells = cellsOf(kept);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::string& cell = row[static_cast<std::size_t>(columns_[c])];
        if (cell.size() != cells[c].length ||
            std::memcmp(kept.line.data() + cells[c].start, cell.data(), cell.size()) != 0)
            return false;
    }
    return true;
}

void StockListLayout::measure(const WorkingRow& row, Kept& kept) {
    const std::span<Cell> cells = cellsOf(kept);
    for (std::size_t c = 0; c < cells.size(); ++c)
        cells[c].width = byteWidth(row[static_cast<std::size_t>(columns_[c])]);
    kept.padding = 0;
}

void StockListLayout::pad(const WorkingRow& row, Kept& kept, const AlignedColumns& table) {
    const std::span<Cell> cells = cellsOf(kept);
    kept.line.clear();
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::string& cell = row[static_cast<std::size_t>(columns_[c])];
        // The offsets describe the bare cell: in a column 6 wide, "AB" is noted as start 0, length
        // 2, and the next cell starts at 6.
        cells[c].start = static_cast<std::uint32_t>(kept.line.size());
        cells[c].length = static_cast<std::uint32_t>(cell.size());
        table.appendCell(kept.line, cell, c, cells[c].width);
    }
    kept.padding = paddingStamp_;
}

std::optional<std::array<int, kStoredStockListBoxes>> storedStockListBoxes(
    const std::string& element7) {
    if (charCount(element7) != kStoredStockListBoxes) return std::nullopt;
    std::array<int, kStoredStockListBoxes> values{};
    for (int k = 0; k < kStoredStockListBoxes; ++k)
        values[static_cast<std::size_t>(k)] =
            static_cast<int>(numberOf(charMid(element7, static_cast<std::size_t>(k), 1)));
    return values;
}

std::string stockListBoxesText(const std::array<int, kStoredStockListBoxes>& values) {
    std::string text;
    // No separator is written, so each value must be a single digit for storedStockListBoxes to
    // read the text back: a 10 would make it twelve characters.
    for (int value : values) text += numberText(value);
    return text;
}

std::optional<int> soldOutTwinToDelete(const std::vector<StockRow>& table, int count,
                                       const std::function<bool(const StockRow& twin)>& askDelete) {
    // An empty key means that nothing is held, so a record without category, name and spec is
    // never held.
    std::string pendingKey;
    int pending = 0;
    for (int i = 0; i < count; ++i) {
        const StockRow& record = table[static_cast<std::size_t>(i)];
        if (!pendingKey.empty() && pendingKey == stockKey(record)) {
            // For A with quantity 0, B with 3 and A with 5, a yes returns 0, the held record and
            // not its twin at 2.
            if (askDelete(record)) return pending;
            pendingKey.clear();
        }
        // After a no this also looks at the later record itself, which becomes the held one if it
        // is sold out too.
        if (pendingKey.empty() && isSoldOut(record)) {
            pendingKey = stockKey(record);
            pending = i;
        }
    }
    return std::nullopt;
}

std::optional<int> firstRowStartingWith(const std::vector<WorkingRow>& rows, int count,
                                        int column, std::string_view prefix) {
    for (int r = 0; r < count; ++r)
        if (rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)].starts_with(prefix))
            return r;
    return std::nullopt;
}

std::optional<int> workingRowOfRecord(const std::vector<WorkingRow>& rows, int count, int record) {
    // The texts are compared, not the numbers: "07" would not be found for record 7.
    const std::string wanted = std::to_string(record);
    for (int r = 0; r < count; ++r)
        if (rows[static_cast<std::size_t>(r)][workingColumn::recordIndex] == wanted) return r;
    return std::nullopt;
}

}  // namespace tallyro
