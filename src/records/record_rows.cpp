/*
 * Turns the sale lines of a month file or of a year's files into table rows with a running total,
 * then filters those rows or lays them out as aligned text. A month reading goes through its file
 * once, keeps the newest lines in the ring of NewestLines and has RowReading decode what is left.
 * A year reading counts its files first, then passes over the oldest lines while reading. Both cut
 * the table to the rows used before they set its flags, and markFull() turns a complete but
 * shortened reading into Full. The layout relies on the cell widths stored with the rows.
 */
#include "records/record_rows.h"

#include <utility>

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

const RecordCells kMonthHeader = {"条码", "分类", "品名", "规格", "成本价", "交易价", "数量", "", "出售日期",
                                  "累积金额", "", "", ""};
const RecordCells kYearHeader = {"条码", "分类", "品名", "规格", "进货价", "交易价", "数量", "", "出售日期",
                                 "累加金额", "", "", ""};
const RecordCells kFilteredHeader = kMonthHeader;

constexpr std::string_view kOnAccount = "未结帐";
constexpr std::string_view kUnpaidAmount = "未结款";

// The listed columns in list order.
constexpr std::array<int, 9> kListOrder = {cBarcode, cCategory, cProductName, cSpec, cCostPrice,
                                           cLineAmount, cQuantity, cSaleDate, cRunningTotal};

// Adds a cell's amount to the running total held as text: a text amount
// (such as "未结款") counts 0.
void addToTotal(std::string& total, std::string_view amount) { total = numberText(heldSum(numberOf(total), numberOf(amount))); }

// Only the space character is removed, and a text of nothing but spaces gives an empty view.
std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// Reads the lines of one month file into the table's rows.  The file is
// read as its code-page bytes: each cell is decoded on its own, and its
// width in the list is its byte count, measured on the way.
class RowReading {
public:
    // The rows of the table's last reading are filled again in place, so
    // their strings keep their storage; finish() drops the rest.
    RowReading(RecordTable& table, bool excludeOnAccount, bool wholeYear)
        : table_(table), excludeOnAccount_(excludeOnAccount), wholeYear_(wholeYear),
          onAccount_(toCodePage(kOnAccount)) {
        // The rows are left alone here: until finish() is called, those from used_ on still belong
        // to the table's last reading.
        table.header = {};
        table.pickable = false;
        table.measured = false;
        table.cut = false;
    }

    void finish() { table_.rows.resize(used_); }

    // The newest whole days of the month that `take` takes; `newest` tells
    // how many lines were not kept.
    RecordReadEnd readNewestOfMonth(int year, int month, const std::function<bool(const SaleLineView&)>& take,
                                    NewestLines& newest) {
        SalesFileReader reader;
        if (!reader.openUndecoded(year, month)) return RecordReadEnd::Unreadable;
        const bool whole = newest.read(reader, take);
        // The kept lines are views into the file, so they must become rows before the reader goes
        // out of scope at the end of this method. Afterwards only the counts of `newest` may be
        // used.
        newest.forEach([this](const SaleLineView& line) { add(line); });
        return whole ? RecordReadEnd::Read : RecordReadEnd::Damaged;
    }

    // The month's lines after the first `passedOver` ones, without the days
    // that lost a line to them (unless `wholeDays` is false).
    RecordReadEnd readMonth(int year, int month, long passedOver, bool wholeDays = true) {
        SalesFileReader reader;
        if (!reader.openUndecoded(year, month)) return RecordReadEnd::Unreadable;
        SaleLineView line;
        try {
            while (reader.next(line)) {
                if (line.lineIndex < passedOver) cut_.passOver(line.saleDate());
                else if (!wholeDays || !cut_.isCut(line.saleDate())) add(line);
            }
        } catch (const RecordReadError&) {
            return RecordReadEnd::Damaged;
        }
        return RecordReadEnd::Read;
    }
    bool daysWereCut() const { return cut_.any(); }
    std::size_t rowsAdded() const { return used_; }

private:
    // A used row is emptied because a year reading does not write columns 10 to 12: without this
    // it would still hold the customer, status and line number of an earlier month reading.
    RecordRow& nextRow() {
        if (used_ == table_.rows.size()) {
            ++used_;
            return table_.rows.emplace_back();
        }
        RecordRow& row = table_.rows[used_++];
        for (std::string& cell : row.cells) cell.clear();
        return row;
    }

    void add(const SaleLineView& line) {
        RecordRow& row = nextRow();
        for (int c = cBarcode; c <= cQuantity; ++c) take(row, c, line.items[static_cast<std::size_t>(c)]);
        take(row, cSaleDate, line.saleDate());
        // The amount is replaced before the total is worked out, so the sale adds nothing: amounts
        // of 100, "未结款" and 50 give the running totals 100, 100 and 150.
        if (excludeOnAccount_ && line.settlementStatus() == onAccount_) {
            row.cells[cLineAmount] = kUnpaidAmount;
            row.widths[cLineAmount] = byteWidth(kUnpaidAmount);
        }
        // The value is read back from the text, so that the next sum starts from the total as this
        // row shows it.
        total_ = numberText(heldSum(totalValue_, numberOf(row.cells[cLineAmount])));
        totalValue_ = numberOf(total_);
        row.cells[cRunningTotal] = total_;
        row.widths[cRunningTotal] = total_.size();
        if (!wholeYear_) {
            take(row, cCreditCustomer, line.creditCustomer());
            take(row, cSettlementStatus, line.settlementStatus());
            row.cells[cLineNumber] = std::to_string(line.lineIndex);
        }
        row.year = line.year;
        row.month = line.month;
        row.lineIndex = line.lineIndex;
    }

    // A cell from its code-page bytes, without trailing blanks.
    static void take(RecordRow& row, int column, std::string_view bytes) {
        bytes = withoutTrailingBlanks(bytes);
        std::string& cell = row.cells[static_cast<std::size_t>(column)];
        appendFromCodePage(bytes, cell);
        // widths has entries for columns 0 to 9 only; the customer and status columns lie beyond
        // its end.
        if (column < kListedColumns) row.widths[static_cast<std::size_t>(column)] = decodedByteWidth(bytes, cell);
    }

    RecordTable& table_;
    bool excludeOnAccount_;
    bool wholeYear_;
    const std::string onAccount_;
    // The total lives as long as the RowReading, which is how the months of a year share one
    // running total.
    std::string total_ = "0";
    std::size_t used_ = 0;
    double totalValue_ = 0;  // the value of total_
    CutDays cut_;
};

}  // namespace

namespace {

// The lines of a month file, up to a line of the wrong item count.
long countSaleLines(int year, int month) {
    SalesFileReader reader;
    // Counting does not report a failure: the file counts as empty, and readMonth() gives
    // Unreadable if it then tries the file and still cannot open it.
    if (!reader.openUndecoded(year, month)) return 0;
    SaleLineView line;
    long count = 0;
    try {
        while (reader.next(line)) ++count;
    } catch (const RecordReadError&) {
    }
    return count;
}

// A reading that kept only the newest rows says so, naming the oldest kept.
void markFull(RecordReading& reading, long passedOver, bool dayCut, const RecordTable& table) {
    // Damaged and Unreadable outrank Full: a reading that failed keeps its end even when lines
    // were passed over.
    if (passedOver == 0 || reading.end != RecordReadEnd::Read) return;
    reading.end = RecordReadEnd::Full;
    reading.rowsKept = table.rowCount();
    reading.dayCut = dayCut;
    if (!table.rows.empty()) reading.firstDateKept = table.rows.front().cells[cSaleDate];
}

}  // namespace

bool NewestLines::read(SalesFileReader& reader, const std::function<bool(const SaleLineView&)>& take) {
    SaleLineView line;
    bool whole = true;
    try {
        while (reader.next(line)) {
            if (!take(line)) continue;
            // The first 9999 lines taken fill slots 0 to 9998; the 10,000th goes to slot 0, over
            // the oldest one.
            const auto slot = static_cast<std::size_t>(taken_++ % kMostRecordRows);
            // The date of the line about to be lost must be noted first, since its slot is
            // overwritten just below.
            if (slot < lines_.size()) cut_.passOver(lines_[slot].saleDate());
            SaleLineView& kept = slot < lines_.size() ? lines_[slot] : lines_.emplace_back();
            kept.items.assign(line.items.begin(), line.items.end());
            kept.year = line.year;
            kept.month = line.month;
            kept.lineIndex = line.lineIndex;
        }
    } catch (const RecordReadError&) {
        whole = false;
    }
    // Done after a damaged line too, so that passedOver() and forEach() are right for the lines
    // before it.
    keepWholeDays();
    return whole;
}

// With 10,004 lines taken the ring has lost 5. If they belong to a day of 20 lines, its other 15
// are dropped too: kept_ becomes 9984 and passedOver() gives 20.
void NewestLines::keepWholeDays() {
    kept_ = 0;
    for (const SaleLineView& line : lines_)
        if (!cut_.isCut(line.saleDate())) ++kept_;
    dayCut_ = kept_ == 0 && cut_.any();
    // kept_ has to agree with keeps(), which accepts every line of the ring once dayCut_ is set.
    if (dayCut_) kept_ = static_cast<long>(lines_.size());
}

void NewestLines::forEach(const std::function<void(const SaleLineView&)>& visit) const {
    const std::size_t count = lines_.size();
    // After 10,004 lines slots 0 to 4 hold the newest five, so the oldest is in slot 5, which is
    // 10,004 % 9999. Before the ring overflows the oldest is in slot 0. An empty ring never
    // reaches the division by count below.
    const std::size_t oldest = taken_ > kMostRecordRows ? static_cast<std::size_t>(taken_ % kMostRecordRows) : 0;
    for (std::size_t k = 0; k < count; ++k) {
        const SaleLineView& line = lines_[(oldest + k) % count];
        if (keeps(line)) visit(line);
    }
}

RecordReading readMonthRecords(int year, int month, bool excludeOnAccount, RecordTable& table) {
    return readMonthRecords(year, month, excludeOnAccount, [](const SaleLineView&) { return true; }, table);
}

RecordReading readMonthRecords(int year, int month, bool excludeOnAccount,
                               const std::function<bool(const SaleLineView&)>& take, RecordTable& table) {
    NewestLines newest;
    RowReading rowReading(table, excludeOnAccount, false);
    RecordReading reading;
    reading.end = rowReading.readNewestOfMonth(year, month, take, newest);
    reading.year = year;
    reading.month = month;
    // Must come before markFull(), which counts the table's rows and takes the date of the first:
    // rows of an earlier reading would be counted in.
    rowReading.finish();
    table.header = kMonthHeader;
    // Set while the end is still Read: markFull() may change it to Full afterwards, and the rows
    // of a shortened month stay pickable.
    table.pickable = reading.end == RecordReadEnd::Read;
    table.measured = true;
    table.cut = newest.passedOver() > 0;
    markFull(reading, newest.passedOver(), newest.dayCut(), table);
    return reading;
}

RecordReading readDayRecords(int year, int month, std::string_view saleDate, bool excludeOnAccount,
                             RecordTable& table) {
    // Only the line's date is trimmed for the comparison, so a saleDate passed with trailing
    // blanks matches no line.
    const std::string date = toCodePage(saleDate);
    return readMonthRecords(
        year, month, excludeOnAccount,
        [&date](const SaleLineView& line) { return withoutTrailingBlanks(line.saleDate()) == date; }, table);
}

// The year's files are counted first: files whose lines are all older than
// the newest kMostRecordRows are not read at all.
RecordReading readYearRecords(int year, bool excludeOnAccount, RecordTable& table) {
    const std::vector<int> months = salesMonthsOfYear(year);
    std::vector<long> counts;
    long total = 0;
    for (int month : months) total += counts.emplace_back(countSaleLines(year, month));
    RowReading rowReading(table, excludeOnAccount, true);
    RecordReading reading;
    reading.year = year;
    // Files of 3000, 6000 and 5000 lines make 14,000, so 4001 are passed over: the first file is
    // skipped whole, the second loses its first 1001 lines and the third loses none by position.
    long toPass = linesPassedOver(total);
    int cutMonth = 0;
    long passedInCutMonth = 0;
    for (std::size_t k = 0; k < months.size(); ++k) {
        // Without the test for more than 0, a file counted as 0 lines would be skipped even when
        // nothing is left to pass over, and its failure to open would not be reported.
        if (toPass > 0 && toPass >= counts[k]) {
            toPass -= counts[k];
            continue;
        }
        if (cutMonth == 0) {
            cutMonth = months[k];
            passedInCutMonth = toPass;
        }
        reading.month = months[k];
        reading.end = rowReading.readMonth(year, months[k], toPass);
        // Only the first file read loses lines by position. The cut days stay in rowReading, so a
        // line of such a day is left out of the later files as well.
        toPass = 0;
        if (reading.end != RecordReadEnd::Read) break;
    }
    // Every line that fits is of one day: its newest lines rather than none.
    const bool dayCut = rowReading.rowsAdded() == 0 && rowReading.daysWereCut();
    // No row was added, so the running total is still 0 and the month can be read a second time
    // from the same position.
    if (dayCut) reading.end = rowReading.readMonth(year, cutMonth, passedInCutMonth, false);
    rowReading.finish();
    table.header = kYearHeader;
    table.measured = true;
    table.cut = total > table.rowCount();
    markFull(reading, total - table.rowCount(), dayCut, table);
    return reading;
}

// The column is not checked and must be 0 to 12. `cut` keeps its default of false in the result,
// whatever the source table says.
RecordTable filterRecords(const RecordTable& table, int column, std::string_view value) {
    RecordTable kept;
    kept.header = kFilteredHeader;
    kept.pickable = table.pickable;
    std::string total = "0";
    for (const RecordRow& row : table.rows) {
        if (row.cells[static_cast<std::size_t>(column)] != value) continue;
        // The copy brings along the widths and the file position of its row; only the running
        // total and its width are made anew, as the rows between are gone.
        RecordRow& copy = kept.rows.emplace_back(row);
        addToTotal(total, copy.cells[cLineAmount]);
        copy.cells[cRunningTotal] = total;
        copy.widths[cRunningTotal] = total.size();
    }
    kept.measured = table.measured;
    return kept;
}

// The running total and the line number are not compared. A row of a year has empty customer and
// status cells, so it matches only a line in which both are blank.
bool rowShowsLine(const RecordRow& row, const SaleLineRecord& line) {
    const std::pair<int, std::string_view> shownFields[] = {
        {cBarcode, line.barcode},   {cCategory, line.category},        {cProductName, line.productName},
        {cSpec, line.spec},         {cCostPrice, line.costPrice},      {cLineAmount, line.lineAmount},
        {cQuantity, line.quantity}, {cSaleDate, line.saleDate},        {cCreditCustomer, line.creditCustomer},
        {cSettlementStatus, line.settlementStatus}};
    for (const auto& [column, field] : shownFields) {
        const std::string_view shown = row.cells[static_cast<std::size_t>(column)];
        if (shown == withoutTrailingBlanks(field)) continue;
        // "未结款" stands for whatever amount the line has, but only while the line is still on
        // account: once it is settled, the row no longer matches.
        if (column == cLineAmount && shown == kUnpaidAmount && line.settlementStatus == kOnAccount) continue;
        return false;
    }
    return true;
}

std::array<bool, kListedColumns> filledColumns(const RecordTable& table) {
    std::array<bool, kListedColumns> filled{};
    for (const RecordRow& row : table.rows)
        for (int c : kListOrder)
            if (!row.cells[static_cast<std::size_t>(c)].empty()) filled[static_cast<std::size_t>(c)] = true;
    return filled;
}

namespace {

void trimTrailingBlanks(std::string& cell) { cell.resize(withoutTrailingBlanks(cell).size()); }

// Trims every listed cell and measures it once, so that a rebuild with other
// columns only joins them.
void measureCells(RecordTable& table) {
    // Trimming comes before measuring, or trailing blanks would widen the columns. Columns 10 to
    // 12 are not listed and stay as they are.
    auto trim = [](RecordCells& cells) {
        for (int c = 0; c < kListedColumns; ++c) trimTrailingBlanks(cells[static_cast<std::size_t>(c)]);
    };
    trim(table.header);
    for (RecordRow& row : table.rows) {
        trim(row.cells);
        for (int c = 0; c < kListedColumns; ++c)
            row.widths[static_cast<std::size_t>(c)] = byteWidth(row.cells[static_cast<std::size_t>(c)]);
    }
    table.measured = true;
}

}  // namespace

std::vector<std::string> recordListLines(RecordTable& table, const std::array<bool, kListedColumns>& shown) {
    if (!table.measured) measureCells(table);
    std::vector<std::size_t> columns;
    // Column 7 is not in kListOrder, so its flag in `shown` has no effect.
    for (int c : kListOrder)
        if (shown[static_cast<std::size_t>(c)]) columns.push_back(static_cast<std::size_t>(c));
    const std::size_t width = columns.size();
    std::vector<std::string> header;
    for (std::size_t c : columns) header.push_back(table.header[c]);
    AlignedColumns aligned(std::move(header));

    // One set of buffers serves all rows. The views point into the row taken last, so its line
    // must be built before the next take().
    std::array<std::string_view, kListedColumns> cells;
    std::array<std::size_t, kListedColumns> cellWidths{};
    auto take = [&](const RecordRow& row) {
        for (std::size_t k = 0; k < width; ++k) {
            cells[k] = row.cells[columns[k]];
            cellWidths[k] = row.widths[columns[k]];
        }
    };
    // A separate pass, because the padding of the first line already depends on the widest cell of
    // all the rows.
    for (const RecordRow& row : table.rows) {
        take(row);
        aligned.widenMeasured(std::span<const std::size_t>(cellWidths.data(), width));
    }
    std::vector<std::string> lines;
    lines.reserve(table.rows.size() + 1);
    lines.push_back(aligned.headerLine());
    for (auto row = table.rows.rbegin(); row != table.rows.rend(); ++row) {
        take(*row);
        lines.push_back(aligned.lineOf(std::span<const std::string_view>(cells.data(), width), cellWidths.data()));
    }
    return lines;
}

}  // namespace tallyro
