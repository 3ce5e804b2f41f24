#include "stock/stock_export.h"

namespace tallyro {

namespace {

struct ExportColumn {
    int box;
    int column;
    const char* heading;
};

// In box order: the supplier (box 11) comes after the remark here, while
// the list on screen shows it after the purchase date.
constexpr ExportColumn kExportColumns[] = {
    {0, workingColumn::barcode, "条码号"},
    {1, workingColumn::category, "分类"},
    {2, workingColumn::productName, "名称"},
    {3, workingColumn::spec, "规格"},
    {4, workingColumn::purchaseDate, "进货日期"},
    {5, workingColumn::purchasePrice, "进货价"},
    {6, workingColumn::quantity, "库存量"},
    {7, workingColumn::lowStockLevel, "不足提示"},
    {8, workingColumn::productionDate, "生产日期"},
    {9, workingColumn::shelfLife, "保质期限"},
    {9, workingColumn::expiryMark, "过期提醒"},
    {10, workingColumn::remark, "备注"},
    {11, workingColumn::supplier, "进货厂商"},
};

constexpr char kSeparator = '\t';
constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string stockExportText(const std::vector<WorkingRow>& rows, int count,
                            const StockListBoxes& checked) {
    std::vector<const ExportColumn*> columns;
    for (const ExportColumn& column : kExportColumns)
        if (checked[static_cast<std::size_t>(column.box)]) columns.push_back(&column);

    std::string text;
    std::size_t size = 0;
    for (int r = 0; r < count; ++r)
        for (const std::string& cell : rows[static_cast<std::size_t>(r)]) size += cell.size() + 1;
    text.reserve(size + 256);

    for (const ExportColumn* column : columns) {
        text += column->heading;
        text += kSeparator;
    }
    text += "累积金额";
    text += kLineEnd;
    for (int r = count - 1; r >= 0; --r) {
        const WorkingRow& row = rows[static_cast<std::size_t>(r)];
        for (const ExportColumn* column : columns) {
            text += row[static_cast<std::size_t>(column->column)];
            text += kSeparator;
        }
        text += row[workingColumn::runningAmount];
        text += kLineEnd;
    }
    return text;
}

}  // namespace tallyro
