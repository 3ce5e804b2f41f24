#include "stock/stock_list.h"

#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

const std::array<const char*, kStockListBoxes> kStockListBoxCaptions = {
    "条码", "类别", "名称", "规格", "进货日", "进价", "库量量", "不足提示", "生产日", "保质日", "备注", "进货商"};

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

void RunningTotals::add(WorkingRow& row) {
    const double quantity = numberOf(row[workingColumn::quantity]);
    totals_.quantity = numberText(quantity_ + quantity);
    quantity_ = numberOf(totals_.quantity);
    row[workingColumn::runningAmount] =
        numberText(amount_ + quantity * numberOf(row[workingColumn::purchasePrice]));
    amount_ = numberOf(row[workingColumn::runningAmount]);
    totals_.amount = row[workingColumn::runningAmount];
}

WorkingTotals buildWorkingRows(const std::vector<StockRow>& table, int count,
                               std::vector<WorkingRow>& rows) {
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
    std::vector<int> columns;
    std::vector<std::string> heading;
    for (const StockListColumn& column : kStockListColumns) {
        if (!shown[static_cast<std::size_t>(column.box)]) continue;
        columns.push_back(column.column);
        heading.emplace_back(column.heading);
    }
    AlignedColumns table(std::move(heading));
    table.reserve(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        const WorkingRow& row = rows[static_cast<std::size_t>(r)];
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        for (int column : columns) cells.push_back(row[static_cast<std::size_t>(column)]);
        table.addRow(std::move(cells));
    }
    std::vector<std::string> lines = table.lines(AlignedColumns::Order::NewestFirst);
    lines[0] += kRunningAmountHeading;
    for (std::size_t k = 1; k < lines.size(); ++k)
        lines[k] += rows[static_cast<std::size_t>(count) - k][workingColumn::runningAmount];
    return lines;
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
    for (int value : values) text += numberText(value);
    return text;
}

std::optional<int> soldOutTwinToDelete(const std::vector<StockRow>& table, int count,
                                       const std::function<bool(const StockRow& twin)>& askDelete) {
    std::string pendingKey;
    int pending = 0;
    for (int i = 0; i < count; ++i) {
        const StockRow& record = table[static_cast<std::size_t>(i)];
        if (!pendingKey.empty() && pendingKey == stockKey(record)) {
            if (askDelete(record)) return pending;
            pendingKey.clear();
        }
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
    const std::string wanted = std::to_string(record);
    for (int r = 0; r < count; ++r)
        if (rows[static_cast<std::size_t>(r)][workingColumn::recordIndex] == wanted) return r;
    return std::nullopt;
}

}  // namespace tallyro
