/*
 * Turns a month's sales lines into rows of display text, and those rows into a padded list or
 * tab-separated text. A filter first picks lines by their undecoded bytes, then the kept ones are
 * decoded and given their running total. Rows stay in file order and both outputs walk them
 * backwards, so the total adds up from the first kept line while the last one is listed on top.
 * Each cell's width is measured while its bytes are at hand and used again when the list is
 * padded.
 */
#include "records/daily_rows.h"

#include <map>
#include <optional>
#include <span>

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

const std::array<const char*, kDailyColumns> kDailyColumnCaptions = {
    "条码", "分类", "品名", "规格", "进货价", "交易价", "数量", "出售日期", "累计"};
// Both arrays are indexed by the column number of a row's cells; their texts differ at columns 2
// and 8.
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
    // Parses a date text once and answers later calls from the map. std::less<> lets the view be
    // looked up without building a string; a new text is copied as the key, because a view does
    // not keep its bytes alive.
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

// Which lines the list takes: the day (0: every day) and the kind.
class DailyFilter {
public:
    // The status text is converted once here, since lines are compared as code-page bytes.
    DailyFilter(int day, DailyKind kind) : day_(day), kind_(kind), onAccount_(toCodePage(kOnAccount)) {}
    bool onAccount(const SaleLineView& line) const { return line.settlementStatus() == onAccount_; }
    bool passes(const SaleLineView& line) {
        // Day 0 short-circuits, so a whole month parses no dates here. With a day given, a text
        // that is no date yields 0 and cannot match it.
        return (day_ == 0 || dayOf_(line.saleDate()) == day_) && passesKind(onAccount(line), kind_);
    }

private:
    int day_;
    DailyKind kind_;
    std::string onAccount_;
    DayOfMonth dayOf_;
};

void fillRow(const SaleLineView& line, bool markOnAccount, std::string& total, DailyRow& row) {
    std::string& text = row.text();
    text.clear();
    for (int c = 0; c < kTotal; ++c) {
        // Columns 0 to 6 are the line's items of the same index; column 7 comes from saleDate()
        // instead.
        const std::string_view bytes = c < 7 ? line.items[static_cast<std::size_t>(c)] : line.saleDate();
        const std::size_t start = text.size();
        appendFromCodePage(bytes, text);
        std::size_t width = decodedByteWidth(bytes, std::string_view(text).substr(start));
        if (c == kAmount && markOnAccount) {
            text += kOnAccountMark;
            width += byteWidth(kOnAccountMark);
        }
        // endCell takes the present end of the text as the cell's end, so the mark has to be
        // appended before it.
        row.endCell(c, width);
    }
    // The total is carried from row to row as text, written by numberText and read back by
    // numberOf. A marked amount cell reads like "120 (月结)", so the sum needs numberOf to take the
    // leading number.
    total = numberText(heldSum(numberOf(total), numberOf(row.cell(kAmount))));
    text += total;
    row.endCell(kTotal, total.size());
}

}  // namespace

// The file is read as its code-page bytes: only the lines kept are decoded,
// the rows of the last reading refilled in place.
RecordReading readDailyRows(int year, int month, int day, DailyKind kind, DailyTable& table) {
    SalesFileReader reader;
    if (!reader.openUndecoded(year, month)) {
        table.clear();
        RecordReading unreadable;
        unreadable.end = RecordReadEnd::Unreadable;
        unreadable.year = year;
        unreadable.month = month;
        return unreadable;
    }
    DailyFilter filter(day, kind);
    NewestLines newest;
    const bool whole = newest.read(reader, [&filter](const SaleLineView& line) { return filter.passes(line); });
    RecordReading reading;
    reading.end = whole ? RecordReadEnd::Read : RecordReadEnd::Damaged;
    reading.year = year;
    reading.month = month;
    std::size_t used = 0;
    std::string total = "0";
    newest.forEach([&](const SaleLineView& line) {
        // The reference stays good only until the next emplace_back, which may move the rows; it
        // is used up within this call.
        DailyRow& row = used < table.rows.size() ? table.rows[used] : table.rows.emplace_back();
        ++used;
        fillRow(line, kind == DailyKind::All && filter.onAccount(line), total, row);
    });
    // Drops rows left from a longer earlier reading: with 500 rows before and 120 now, rows 120 to
    // 499 go.
    table.rows.resize(used);
    // A damaged file stays Damaged even when lines were passed over. Rows are in file order, so
    // front() is the first line kept, and its cell 7 the sale date.
    if (newest.passedOver() > 0 && whole) {
        reading.end = RecordReadEnd::Full;
        reading.firstDateKept = std::string(table.rows.front().cell(7));
        reading.rowsKept = static_cast<long>(used);
        reading.dayCut = newest.dayCut();
    }
    return reading;
}

// Each cell's width was counted in the file's bytes as it was read: the
// columns are widened with those, then each line is made in the list's order.
std::vector<std::string> dailyListLines(const DailyTable& table, const DailyColumns& ticked) {
    const std::vector<int> columns = tickedColumns(ticked);
    std::vector<std::string> header;
    for (int c : columns) header.emplace_back(kDailyHeaders[static_cast<std::size_t>(c)]);
    AlignedColumns aligned(std::move(header));
    // leaveUnpadded takes the position among the ticked columns, not the column number: with 0, 5
    // and 8 ticked, the total is at k = 2.
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == kTotal) aligned.leaveUnpadded(k);
    const std::size_t n = columns.size();
    std::vector<std::string_view> cells(n);
    // One flat array holds the widths, row r starting at r * n: with 3 ticked columns, row 2 takes
    // entries 6 to 8.
    std::vector<std::size_t> widths(n * table.rows.size());
    auto viewRow = [&](std::size_t r) {
        for (std::size_t k = 0; k < n; ++k) cells[k] = table.rows[r].cell(columns[k]);
    };
    // Every row is measured before the first line is made, because a later row can still widen a
    // column and the header is padded too.
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::span<std::size_t> rowWidths(widths.data() + r * n, n);
        for (std::size_t k = 0; k < n; ++k) rowWidths[k] = table.rows[r].width(columns[k]);
        aligned.widenMeasured(rowWidths);
    }
    std::vector<std::string> lines;
    lines.reserve(table.rows.size() + 1);
    lines.push_back(aligned.headerLine());
    // The test comes before the decrement, so the unsigned index runs from the last row down to 0,
    // and an empty table gives the header alone.
    for (std::size_t r = table.rows.size(); r-- > 0;) {
        viewRow(r);
        lines.push_back(aligned.lineOf(cells, widths.data() + r * n));
    }
    return lines;
}

// Cells go out as held, without padding, so a marked amount keeps its mark. With no column ticked,
// each line is a bare CR LF.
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
