/*
 * Collects one item's past sales from the monthly files and lays them out as list lines. The
 * caller gets months from monthsOfPeriod() and passes them to load() one by one; each call appends
 * to the same rows, so clear() has to come before a new search. Loading months oldest first
 * matters, because listLines() just reverses the rows to show the newest on top. rowOfListLine()
 * undoes that reversal for a chosen line and holds only while the rows are unchanged.
 */
#include "counter/sales_history.h"

#include <array>
#include <charconv>

#include "platform/codepage.h"
#include "stores/record_file.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr std::size_t kHistoryColumns = 7;
const std::vector<std::string> kHistoryHeader = {"出售日期", "条码号", "分类", "品名", "规格", "数量", "成交价"};

// The order has to match kHistoryHeader, as cells and titles are paired by position. The views
// look into `row` and last only as long as its texts stay unchanged.
std::array<std::string_view, kHistoryColumns> cellsOf(const HistoryRow& row) {
    return {row.saleDate, row.barcode, row.category, row.productName, row.spec, row.quantity, row.lineAmount};
}

// a + b + c equals x + y + z, compared without joining either side.
bool joinedEqual(std::string_view a, std::string_view b, std::string_view c, std::string_view x,
                 std::string_view y, std::string_view z) {
    // Unequal total lengths settle it early, so the two joined strings are built only when the
    // totals agree.
    if (a.size() + b.size() + c.size() != x.size() + y.size() + z.size()) return false;
    std::string left, right;
    left.reserve(a.size() + b.size() + c.size());
    right.reserve(left.capacity());
    left.append(a).append(b).append(c);
    right.append(x).append(y).append(z);
    return left == right;
}

// The whole text has to be a number: "12a", " 12" and an empty text all set `ok` to false.
int parseNumber(std::string_view text, bool& ok) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = error == std::errc() && end == text.data() + text.size();
    return value;
}

}  // namespace

std::vector<YearMonth> monthsOfPeriod(int period, const Date& today) {
    auto of = [](const Date& d) { return YearMonth{d.year, d.month}; };
    std::vector<YearMonth> months;
    switch (period) {
    case historyPeriod::sevenDays: {
        // On 5 March a week ago is in February, so both months are read; on 20 March both dates
        // give March, which is read once.
        const YearMonth weekAgo = of(addDays(today, -7));
        months.push_back(weekAgo);
        if (!(weekAgo == of(today))) months.push_back(of(today));
        break;
    }
    case historyPeriod::thisMonth:
        months.push_back(of(today));
        break;
    case historyPeriod::threeMonths: {
        // Starting three months back and stepping 1 to 3 ends at the current month: 15 May gives
        // March, April and May.
        const Date start = addMonths(today, -3);
        for (int k = 1; k <= 3; ++k) months.push_back(of(addMonths(start, k)));
        break;
    }
    case historyPeriod::thisYear:
    case historyPeriod::lastYear: {
        const int year = period == historyPeriod::thisYear ? today.year : today.year - 1;
        // Months of this year still to come are listed too; load() answers Missing for a month
        // that has no file.
        for (int month = 1; month <= 12; ++month) months.push_back({year, month});
        break;
    }
    default:
        break;
    }
    return months;
}

std::string monthPrefixOf(const YearMonth& month) {
    return std::to_string(month.year) + "年" + std::to_string(month.month) + "月";
}

std::optional<YearMonth> parseMonthPrefix(std::string_view prefix) {
    const std::size_t yearMark = prefix.find("年");
    if (yearMark == std::string_view::npos || !prefix.ends_with("月")) return std::nullopt;
    // The marks take several bytes, so their length comes from the literals themselves.
    const std::size_t monthStart = yearMark + std::string_view("年").size();
    const std::size_t monthEnd = prefix.size() - std::string_view("月").size();
    // Turns away "2025年月", which has no month digits, before the lengths are subtracted.
    if (monthEnd <= monthStart) return std::nullopt;
    bool yearOk = false, monthOk = false;
    const int year = parseNumber(prefix.substr(0, yearMark), yearOk);
    const int month = parseNumber(prefix.substr(monthStart, monthEnd - monthStart), monthOk);
    // A leading zero passes: "2025年03月" gives month 3, although monthPrefixOf() writes it without
    // the zero.
    if (!yearOk || !monthOk || month < 1 || month > 12) return std::nullopt;
    return YearMonth{year, month};
}

namespace {

// The item's texts as the file's code-page bytes, so that a line is
// compared before anything of it is decoded.
struct ItemBytes {
    std::string barcode, category, productName, spec;
    explicit ItemBytes(const HistoryItem& item)
        : barcode(toCodePage(item.barcode)), category(toCodePage(item.category)),
          productName(toCodePage(item.productName)), spec(toCodePage(item.spec)) {}
};

bool sameGoods(const SaleLineView& line, const ItemBytes& item, bool byJoinedName) {
    // The category has to match by itself in both modes. In the joined mode only the border
    // between name and spec can then differ: "ab" + "c" matches "a" + "bc".
    if (line.category() != item.category) return false;
    if (!byJoinedName) return line.barcode() == item.barcode;
    return joinedEqual(line.category(), line.productName(), line.spec(), item.category, item.productName, item.spec);
}

// A valid sale date, and within the seven days when they are asked for.
bool soldInPeriod(const std::string& saleDate, const HistoryItem& item) {
    const std::optional<Date> sold = parseDate(saleDate);
    if (!sold) return false;
    if (!item.sevenDaysOf) return true;
    const long age = daysBetween(*sold, *item.sevenDaysOf);
    // Both ends count, so eight dates pass: for 10 March, 3 to 10 March. A later date gives a
    // negative age and is left out.
    return age >= 0 && age <= 7;
}

}  // namespace

HistoryLoad SalesHistory::load(const YearMonth& month, const HistoryItem& item) {
    if (count() >= kHistoryLimit) return HistoryLoad::Full;
    // Asked before opening, so that a month without a file is told apart from one that cannot be
    // opened.
    if (!fileExists(monthlySalesFile(month.year, month.month))) return HistoryLoad::Missing;
    SalesFileReader reader;
    if (!reader.openUndecoded(month.year, month.month)) return HistoryLoad::Unreadable;
    // The item is converted once per file, and each line is then compared as raw bytes.
    const ItemBytes wanted(item);
    SaleLineView line;
    try {
        while (reader.next(line)) {
            if (!sameGoods(line, wanted, item.byJoinedName)) continue;
            // The date is decoded only after the goods match, which spares that work for other
            // lines.
            std::string saleDate = fromCodePage(line.saleDate());
            if (!soldInPeriod(saleDate, item)) continue;
            // Tested before appending, so the table never passes the limit. A file whose last
            // match fills the table exactly still ends as Read; Full needs one more match or
            // another load().
            if (count() >= kHistoryLimit) return HistoryLoad::Full;
            HistoryRow& row = rows_.emplace_back();
            row.saleDate = std::move(saleDate);
            row.barcode = fromCodePage(line.barcode());
            row.category = fromCodePage(line.category());
            row.productName = fromCodePage(line.productName());
            row.spec = fromCodePage(line.spec());
            row.quantity = fromCodePage(line.quantity());
            row.lineAmount = fromCodePage(line.lineAmount());
            row.fileLine = line.lineIndex;
            row.year = month.year;
            row.month = month.month;
        }
    } catch (const RecordReadError&) {
        return HistoryLoad::Damaged;
    }
    return HistoryLoad::Read;
}

std::vector<std::string> SalesHistory::listLines() const {
    AlignedColumns columns(kHistoryHeader);
    // Each cell measured once: widening keeps the widths for the lines.
    std::vector<std::array<std::size_t, kHistoryColumns>> cellWidths(rows_.size());
    // All rows have to widen the columns before the first line is made, or the header and early
    // lines would be too narrow for later cells.
    for (std::size_t r = 0; r < rows_.size(); ++r) columns.widen(cellsOf(rows_[r]), cellWidths[r].data());
    std::vector<std::string> lines;
    lines.reserve(rows_.size() + 1);
    lines.push_back(columns.headerLine());
    // The test comes before the decrement, so the unsigned index stops after row 0 and an empty
    // table gives the header alone.
    for (std::size_t r = rows_.size(); r-- > 0;) lines.push_back(columns.lineOf(cellsOf(rows_[r]), cellWidths[r].data()));
    return lines;
}

int SalesHistory::rowOfListLine(int index) const {
    if (index < 1 || index > count()) return -1;
    return count() - index;
}

}  // namespace tallyro
