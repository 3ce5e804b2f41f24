#include "records/daily_rows.h"

#include <map>
#include <optional>
#include <span>

#include "platform/codepage.h"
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
constexpr std::string_view kOnAccountMark = " (月结)";
constexpr int kAmount = 5;
constexpr int kTotal = 8;

// The day of month of each distinct sale date text (in code-page bytes),
// 0 for a text that is no date; a month holds few of them.
class DayOfMonth {
public:
    int operator()(std::string_view saleDateBytes) {
        auto known = days_.find(saleDateBytes);
        if (known == days_.end()) {
            const std::optional<Date> date = parseDate(fromCodePage(saleDateBytes));
            known = days_.emplace(std::string(saleDateBytes), date ? date->day : 0).first;
        }
        return known->second;
    }

private:
    std::map<std::string, int, std::less<>> days_;
};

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

namespace {

// Reads the listed lines into the table's rows, reusing the texts of the
// rows of the last reading; `used` counts the rows filled.
RecordReadEnd readListedLines(SalesFileReader& reader, int day, DailyKind kind, DailyTable& table,
                              std::size_t& used) {
    const std::string onAccountBytes = toCodePage(kOnAccount);
    DayOfMonth dayOf;
    std::string total = "0";
    SaleLineView line;
    try {
        while (reader.next(line)) {
            const bool onAccount = line.settlementStatus() == onAccountBytes;
            if ((day > 0 && dayOf(line.saleDate()) != day) || !passesKind(onAccount, kind)) continue;
            if (used >= static_cast<std::size_t>(kMostRecordRows)) return RecordReadEnd::Full;
            DailyRow& row = used < table.rows.size() ? table.rows[used] : table.rows.emplace_back();
            ++used;
            std::string& text = row.text();
            text.clear();
            for (int c = 0; c < kTotal; ++c) {
                const std::string_view bytes = c < 7 ? line.items[static_cast<std::size_t>(c)] : line.saleDate();
                appendFromCodePage(bytes, text);
                std::size_t width = bytes.size();
                if (c == kAmount && kind == DailyKind::All && onAccount) {
                    text += kOnAccountMark;
                    width += byteWidth(kOnAccountMark);
                }
                row.endCell(c, width);
            }
            total = numberText(numberOf(total) + numberOf(row.cell(kAmount)));
            text += total;
            row.endCell(kTotal, total.size());
        }
    } catch (const RecordReadError&) {
        return RecordReadEnd::Damaged;
    }
    return RecordReadEnd::Read;
}

}  // namespace

// The file is read as its code-page bytes: only the listed lines are decoded.
RecordReading readDailyRows(int year, int month, int day, DailyKind kind, DailyTable& table) {
    SalesFileReader reader;
    if (!reader.openUndecoded(year, month)) {
        table.clear();
        return {RecordReadEnd::Unreadable, year, month};
    }
    std::size_t used = 0;
    const RecordReadEnd end = readListedLines(reader, day, kind, table, used);
    table.rows.resize(used);
    return {end, year, month};
}

// Each cell's width was counted in the file's bytes as it was read: the
// columns are widened with those, then each line is made in the list's order.
std::vector<std::string> dailyListLines(const DailyTable& table, const DailyColumns& ticked) {
    const std::vector<int> columns = tickedColumns(ticked);
    std::vector<std::string> header;
    for (int c : columns) header.emplace_back(kDailyHeaders[static_cast<std::size_t>(c)]);
    AlignedColumns aligned(std::move(header));
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == kTotal) aligned.leaveUnpadded(k);
    const std::size_t n = columns.size();
    std::vector<std::string_view> cells(n);
    std::vector<std::size_t> widths(n * table.rows.size());
    auto viewRow = [&](std::size_t r) {
        for (std::size_t k = 0; k < n; ++k) cells[k] = table.rows[r].cell(columns[k]);
    };
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::span<std::size_t> rowWidths(widths.data() + r * n, n);
        for (std::size_t k = 0; k < n; ++k) rowWidths[k] = table.rows[r].width(columns[k]);
        aligned.widenMeasured(rowWidths);
    }
    std::vector<std::string> lines;
    lines.reserve(table.rows.size() + 1);
    lines.push_back(aligned.headerLine());
    for (std::size_t r = table.rows.size(); r-- > 0;) {
        viewRow(r);
        lines.push_back(aligned.lineOf(cells, widths.data() + r * n));
    }
    return lines;
}

std::string dailyExport(const DailyTable& table, const DailyColumns& ticked) {
    const std::vector<int> columns = tickedColumns(ticked);
    std::string text;
    for (int c : columns) (text += kDailyHeaders[static_cast<std::size_t>(c)]) += '\t';
    text += "\r\n";
    for (auto row = table.rows.rbegin(); row != table.rows.rend(); ++row) {
        for (int c : columns) (text += row->cell(c)) += '\t';
        text += "\r\n";
    }
    return text;
}

}  // namespace tallyro
