// The daily transaction list: a month's sale lines, or one day's, of every
// kind, cash only or on account only, with a running total, listed newest
// first in the columns a user ticks and copied to a spreadsheet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_rows.h"

namespace tallyro {

inline constexpr int kDailyColumns = 9;
// The captions of the column boxes and the list's header texts.
extern const std::array<const char*, kDailyColumns> kDailyColumnCaptions;
extern const std::array<const char*, kDailyColumns> kDailyHeaders;

enum class DailyKind { All, Cash, OnAccount };

using DailyColumns = std::array<bool, kDailyColumns>;

// One listed line's cells: barcode, category, name, spec, cost, amount,
// quantity, sale date and the running total, held in one text.
class DailyRow {
public:
    std::string_view cell(int column) const {
        const std::size_t c = static_cast<std::size_t>(column);
        return std::string_view(text_).substr(ends_[c], ends_[c + 1] - ends_[c]);
    }
    // The cell's width in code-page bytes.
    std::size_t width(int column) const { return widths_[static_cast<std::size_t>(column)]; }
    // Cells are added in column order, each with its width.
    std::string& text() { return text_; }
    void endCell(int column, std::size_t width) {
        const std::size_t c = static_cast<std::size_t>(column);
        ends_[c + 1] = static_cast<std::uint32_t>(text_.size());
        widths_[c] = static_cast<std::uint32_t>(width);
    }

private:
    std::string text_;
    std::array<std::uint32_t, kDailyColumns + 1> ends_{};
    std::array<std::uint32_t, kDailyColumns> widths_{};
};

struct DailyTable {
    std::vector<DailyRow> rows;  // file order
    void clear() { rows.clear(); }
};

// The month's lines that pass the filters into `table` (emptied first):
// `day` 0 for the whole month, else only lines whose sale date is a date
// with that day of the month.  Under All a credit sale left unsettled gets
// " (月结)" after its amount.  Reading stops at a line of the wrong item
// count (Damaged, the rows before it kept).  Of more than
// kMostRecordRows lines that pass, the newest whole days that fit are kept
// (Full), their running total starting with the oldest kept.
RecordReading readDailyRows(int year, int month, int day, DailyKind kind, DailyTable& table);

// The list's lines: the header of the ticked columns first, then the rows
// newest first; every ticked column but the total padded with blanks to its
// widest cell + 2 code-page bytes.
std::vector<std::string> dailyListLines(const DailyTable& table, const DailyColumns& ticked);

// The spreadsheet text: the same header and rows, each cell followed by a
// tab and each line by CR LF.
std::string dailyExport(const DailyTable& table, const DailyColumns& ticked);

}  // namespace tallyro
