#include "records/daily_rows.h"

#include <optional>

#include "platform/dates.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

const std::array<const char*, kDailyColumns> kDailyColumnCaptions = {
    "条码", "分类", "品名", "规格", "进货价", "交易价", "数量", "出售日期", "累计"};
const std::array<const char*, kDailyColumns> kDailyHeaders = {
    "条码", "分类", "名称", "规格", "进货价", "交易价", "数量", "出售日期", "累积金额"};

namespace {

constexpr std::string_view kOnAccount = "未结帐";
constexpr int kAmount = 5;
constexpr int kTotal = 8;

bool passesDay(std::string_view saleDate, int day) {
    if (day <= 0) return true;
    const std::optional<Date> date = parseDate(saleDate);
    return date && date->day == day;
}

bool passesKind(bool onAccount, DailyKind kind) {
    switch (kind) {
    case DailyKind::All: return true;
    case DailyKind::Cash: return !onAccount;
    case DailyKind::OnAccount: return onAccount;
    }
    return false;
}

std::vector<int> tickedColumns(const DailyColumns& ticked) {
    std::vector<int> columns;
    for (int c = 0; c < kDailyColumns; ++c)
        if (ticked[static_cast<std::size_t>(c)]) columns.push_back(c);
    return columns;
}

}  // namespace

RecordReading readDailyRows(int year, int month, int day, DailyKind kind, DailyTable& table) {
    table.clear();
    SalesFileReader reader;
    if (!reader.open(year, month)) return {RecordReadEnd::Unreadable, year, month};
    std::string total = "0";
    SaleLineView line;
    try {
        while (reader.next(line)) {
            const bool onAccount = line.settlementStatus() == kOnAccount;
            if (!passesDay(line.saleDate(), day) || !passesKind(onAccount, kind)) continue;
            if (table.rows.size() >= static_cast<std::size_t>(kMostRecordRows)) return {RecordReadEnd::Full, year, month};
            DailyCells& cells = table.rows.emplace_back();
            for (int c = 0; c < 7; ++c) cells[static_cast<std::size_t>(c)] = line.items[static_cast<std::size_t>(c)];
            cells[7] = line.saleDate();
            if (kind == DailyKind::All && onAccount) cells[kAmount] += " (月结)";
            total = numberText(numberOf(total) + numberOf(cells[kAmount]));
            cells[kTotal] = total;
        }
    } catch (const RecordReadError&) {
        return {RecordReadEnd::Damaged, year, month};
    }
    return {RecordReadEnd::Read, year, month};
}

namespace {

AlignedColumns dailyColumns(const DailyTable& table, const std::vector<int>& columns) {
    std::vector<std::string> header;
    for (int c : columns) header.emplace_back(kDailyHeaders[static_cast<std::size_t>(c)]);
    AlignedColumns aligned(std::move(header));
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == kTotal) aligned.leaveUnpadded(k);
    aligned.reserve(table.rows.size());
    for (const DailyCells& row : table.rows) {
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        for (int c : columns) cells.push_back(row[static_cast<std::size_t>(c)]);
        aligned.addRow(std::move(cells));
    }
    return aligned;
}

}  // namespace

std::vector<std::string> dailyListLines(const DailyTable& table, const DailyColumns& ticked) {
    return dailyColumns(table, tickedColumns(ticked)).lines(AlignedColumns::Order::NewestFirst);
}

std::string dailyExport(const DailyTable& table, const DailyColumns& ticked) {
    const std::vector<int> columns = tickedColumns(ticked);
    std::string text;
    for (int c : columns) (text += kDailyHeaders[static_cast<std::size_t>(c)]) += '\t';
    text += "\r\n";
    for (auto row = table.rows.rbegin(); row != table.rows.rend(); ++row) {
        for (int c : columns) (text += (*row)[static_cast<std::size_t>(c)]) += '\t';
        text += "\r\n";
    }
    return text;
}

}  // namespace tallyro
