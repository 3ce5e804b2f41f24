// The rows of the record browser: the sale lines of a month file or of a
// whole year read into 13 text columns with a running total, the rows that
// share one value of a column, and the aligned list lines of the columns a
// user chose to see.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/chosen_sale_line.h"

namespace tallyro {

inline constexpr int kRecordColumns = 13;
// Columns 0 to 9 can be listed; column 7 is never filled.
inline constexpr int kListedColumns = 10;
// One row of a table of 10,000 is the header's.
inline constexpr int kMostRecordRows = 9999;

enum RecordColumn : int {
    cBarcode, cCategory, cProductName, cSpec, cCostPrice, cLineAmount, cQuantity,
    cPurchaseDate,  // never filled
    cSaleDate, cRunningTotal, cCreditCustomer, cSettlementStatus, cLineNumber
};

using RecordCells = std::array<std::string, kRecordColumns>;

struct RecordRow {
    RecordCells cells;
    // Code-page widths of cells 0 to 9, kept by the list's first layout.
    std::array<std::size_t, kListedColumns> widths{};
    // The file line the row shows.
    int year = 0, month = 0;
    long lineIndex = 0;
};

// Data rows in file order with their header; row rowCount() is the header.
// Cells hold their values without trailing blanks, as a filter compares them.
struct RecordTable {
    std::vector<RecordRow> rows;
    RecordCells header;
    // Its rows can be deleted or returned: they were read from one month
    // file without damage, each with its line number.
    bool pickable = false;
    // The rows' widths are measured (their cells no longer change).
    bool measured = false;
    // Lines of the source were passed over: a day filter finds a day the
    // rows leave out in the file instead.
    bool cut = false;

    int rowCount() const { return static_cast<int>(rows.size()); }
    // The running total of the last row ("0" without rows).
    std::string finalTotal() const { return rows.empty() ? "0" : rows.back().cells[cRunningTotal]; }
    const std::string& cell(int row, int column) const {
        const RecordCells& cells = row < rowCount() ? rows[static_cast<std::size_t>(row)].cells : header;
        return cells[static_cast<std::size_t>(column)];
    }
    // Keeps the rows' storage for the next reading.
    void clear() {
        rows.clear();
        header = {};
        pickable = false;
        measured = false;
        cut = false;
    }
};

// How a reading ended.  Damaged: a line of the wrong item count, the rows
// before it kept.  Unreadable: a file that is gone or cannot be opened.
// Full: more lines than kMostRecordRows; the newest whole days that fit were
// kept (the last ones of the file, or of the year's last files), so that a
// list shown newest first always starts with the latest sales and every day
// it shows is there with all its lines.
enum class RecordReadEnd { Read, Damaged, Unreadable, Full };

struct RecordReading {
    RecordReadEnd end = RecordReadEnd::Read;
    int year = 0, month = 0;  // the file where a reading stopped
    // Full: the sale date of the oldest row kept, and the rows kept.
    std::string firstDateKept;
    long rowsKept = 0;
    // Full: one day alone holds more lines than the list, so only its newest
    // lines are kept and it is not whole.
    bool dayCut = false;
};

// Of `count` lines, the ones passed over so that the newest kMostRecordRows
// are kept.
inline long linesPassedOver(long count) { return count > kMostRecordRows ? count - kMostRecordRows : 0; }

// The sale dates (as read, in code-page bytes) of the lines a list passes
// over.  A day with a line passed over is left out whole, so that no total
// of a shown day is short.
class CutDays {
public:
    void passOver(std::string_view saleDate) {
        if (!isCut(saleDate)) dates_.emplace_back(saleDate);
    }
    // Lines come day by day: the day met last is looked at first.
    bool isCut(std::string_view saleDate) const {
        for (auto date = dates_.rbegin(); date != dates_.rend(); ++date)
            if (*date == saleDate) return true;
        return false;
    }
    bool any() const { return !dates_.empty(); }

private:
    std::vector<std::string> dates_;
};

// The newest lines of one month file that a list takes, at most
// kMostRecordRows of whole days, kept as views into the file while its
// reader stays open: one pass over the file, and only the lines kept are
// decoded afterwards.
class NewestLines {
public:
    // To the end of the file, or to a line of the wrong item count (false).
    bool read(SalesFileReader& reader, const std::function<bool(const SaleLineView&)>& take);
    // The lines taken but not kept, the oldest ones.
    long passedOver() const { return taken_ - kept_; }
    // Lines were passed over, and every line that fits is of one day: its
    // newest lines are kept, as a list of nothing would say less.
    bool dayCut() const { return dayCut_; }
    // The kept lines, oldest first.
    void forEach(const std::function<void(const SaleLineView&)>& visit) const;

private:
    // Drops from the kept lines the days that lost a line to the ring.
    void keepWholeDays();
    bool keeps(const SaleLineView& line) const { return dayCut_ || !cut_.isCut(line.saleDate()); }

    std::vector<SaleLineView> lines_;  // a ring once full
    long taken_ = 0;
    long kept_ = 0;
    bool dayCut_ = false;
    CutDays cut_;
};

// The month's lines into `table` (replacing its rows) with their line numbers,
// credit customer and settlement status, under the month header.  With
// `excludeOnAccount` an unsettled credit sale shows "未结款" as its amount,
// which the running total counts as 0.
RecordReading readMonthRecords(int year, int month, bool excludeOnAccount, RecordTable& table);
// The same of the lines `take` takes.
RecordReading readMonthRecords(int year, int month, bool excludeOnAccount,
                               const std::function<bool(const SaleLineView&)>& take, RecordTable& table);
// The month's lines of one sale date, as a month reading does them, with a
// running total of their own: the day filter of a list that begins after
// the day.
RecordReading readDayRecords(int year, int month, std::string_view saleDate, bool excludeOnAccount,
                             RecordTable& table);

// Every month file of the year in month order, one running total across
// them, without line number, credit customer or settlement status, under the
// whole-year header.
RecordReading readYearRecords(int year, bool excludeOnAccount, RecordTable& table);

// The rows of `table` whose cell in `column` is exactly `value`, in their
// order, with a running total of their own, under the filtered header.  The
// table is left as it is.
RecordTable filterRecords(const RecordTable& table, int column, std::string_view value);

// The listed columns (0 to 9) that hold text in some data row.
std::array<bool, kListedColumns> filledColumns(const RecordTable& table);

// The list's lines: the header first, then the data rows newest first.  A
// line joins the shown columns in the order 0 to 9, each cell padded with
// blanks to its column's widest cell + 2 code-page bytes; no shown column
// gives an empty line.  The readers and the filter measure their rows as
// they make them; a table not measured yet has its cells' trailing blanks
// removed and is measured first.
std::vector<std::string> recordListLines(RecordTable& table, const std::array<bool, kListedColumns>& shown);

// True when the file line holds what the row shows: the goods, prices,
// quantity and date (the amount may show "未结款" for an unsettled credit
// sale), its credit customer and settlement status, for a row of a month.
bool rowShowsLine(const RecordRow& row, const SaleLineRecord& line);

// The table row a list line shows: line 0 is the header (-1).
inline int rowOfListLine(const RecordTable& table, int line) { return line <= 0 ? -1 : table.rowCount() - line; }

}  // namespace tallyro
