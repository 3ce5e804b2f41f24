#include "records/record_rows.h"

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
void addToTotal(std::string& total, std::string_view amount) { total = numberText(numberOf(total) + numberOf(amount)); }

// Reads the lines of one month file into the table's rows.
class RowReading {
public:
    RowReading(RecordTable& table, bool excludeOnAccount, bool wholeYear)
        : table_(table), excludeOnAccount_(excludeOnAccount), wholeYear_(wholeYear) {}

    RecordReadEnd readMonth(int year, int month) {
        SalesFileReader reader;
        if (!reader.open(year, month)) return RecordReadEnd::Unreadable;
        SaleLineView line;
        try {
            while (reader.next(line)) {
                if (table_.rowCount() >= kMostRecordRows) return RecordReadEnd::Full;
                add(line);
            }
        } catch (const RecordReadError&) {
            return RecordReadEnd::Damaged;
        }
        return RecordReadEnd::Read;
    }

private:
    void add(const SaleLineView& line) {
        RecordRow& row = table_.rows.emplace_back();
        RecordCells& cells = row.cells;
        for (int c = cBarcode; c <= cQuantity; ++c) cells[c] = line.items[static_cast<std::size_t>(c)];
        cells[cSaleDate] = line.saleDate();
        if (excludeOnAccount_ && line.settlementStatus() == kOnAccount) cells[cLineAmount] = kUnpaidAmount;
        addToTotal(total_, cells[cLineAmount]);
        cells[cRunningTotal] = total_;
        if (!wholeYear_) {
            cells[cCreditCustomer] = line.creditCustomer();
            cells[cSettlementStatus] = line.settlementStatus();
            cells[cLineNumber] = std::to_string(line.lineIndex);
        }
        row.source = {line.year, line.month, line.lineIndex, line.record()};
    }

    RecordTable& table_;
    bool excludeOnAccount_;
    bool wholeYear_;
    std::string total_ = "0";
};

}  // namespace

RecordReading readMonthRecords(int year, int month, bool excludeOnAccount, RecordTable& table) {
    table.clear();
    RowReading reading(table, excludeOnAccount, false);
    const RecordReadEnd end = reading.readMonth(year, month);
    table.header = kMonthHeader;
    table.pickable = end == RecordReadEnd::Read || end == RecordReadEnd::Full;
    return {end, year, month};
}

RecordReading readYearRecords(int year, bool excludeOnAccount, RecordTable& table) {
    table.clear();
    RowReading reading(table, excludeOnAccount, true);
    RecordReading result{RecordReadEnd::Read, year, 0};
    for (int month : salesMonthsOfYear(year)) {
        result.month = month;
        result.end = reading.readMonth(year, month);
        if (result.end != RecordReadEnd::Read) break;
    }
    table.header = kYearHeader;
    return result;
}

RecordTable filterRecords(const RecordTable& table, int column, std::string_view value) {
    RecordTable kept;
    kept.header = kFilteredHeader;
    kept.pickable = table.pickable;
    std::string total = "0";
    for (const RecordRow& row : table.rows) {
        if (row.cells[static_cast<std::size_t>(column)] != value) continue;
        RecordRow& copy = kept.rows.emplace_back(row);
        addToTotal(total, copy.cells[cLineAmount]);
        copy.cells[cRunningTotal] = total;
    }
    return kept;
}

std::array<bool, kListedColumns> filledColumns(const RecordTable& table) {
    std::array<bool, kListedColumns> filled{};
    for (const RecordRow& row : table.rows)
        for (int c : kListOrder)
            if (!row.cells[static_cast<std::size_t>(c)].empty()) filled[static_cast<std::size_t>(c)] = true;
    return filled;
}

namespace {

void trimTrailingBlanks(std::string& cell) {
    const std::size_t end = cell.find_last_not_of(' ');
    cell.erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

std::vector<std::string> recordListLines(RecordTable& table, const std::array<bool, kListedColumns>& shown) {
    std::vector<int> columns;
    for (int c : kListOrder)
        if (shown[static_cast<std::size_t>(c)]) columns.push_back(c);
    auto trim = [](RecordCells& cells) {
        for (int c = 0; c < kListedColumns; ++c) trimTrailingBlanks(cells[static_cast<std::size_t>(c)]);
    };
    trim(table.header);
    for (RecordRow& row : table.rows) trim(row.cells);

    const std::size_t width = columns.size();
    std::vector<std::string> header;
    for (int c : columns) header.push_back(table.header[static_cast<std::size_t>(c)]);
    AlignedColumns aligned(std::move(header));
    std::vector<std::string_view> cells(width);
    std::vector<std::size_t> cellWidths(table.rows.size() * width);
    auto viewsOf = [&](const RecordRow& row) {
        for (std::size_t k = 0; k < width; ++k) cells[k] = row.cells[static_cast<std::size_t>(columns[k])];
        return std::span<const std::string_view>(cells);
    };
    for (std::size_t r = 0; r < table.rows.size(); ++r) aligned.widen(viewsOf(table.rows[r]), cellWidths.data() + r * width);

    std::vector<std::string> lines;
    lines.reserve(table.rows.size() + 1);
    lines.push_back(aligned.headerLine());
    for (std::size_t r = table.rows.size(); r-- > 0;)
        lines.push_back(aligned.lineOf(viewsOf(table.rows[r]), cellWidths.data() + r * width));
    return lines;
}

}  // namespace tallyro
