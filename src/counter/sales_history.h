// The recent sales of one item, read from the monthly sales files for the
// returns panel: which months a period reads, which lines match the item,
// the rows kept with the file and line they came from, and the list lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "stores/sales_file.h"

namespace tallyro {

// The period options, in their order on the panel.
namespace historyPeriod {
inline constexpr int sevenDays = 0;
inline constexpr int thisMonth = 1;
inline constexpr int threeMonths = 2;
inline constexpr int thisYear = 3;
inline constexpr int lastYear = 4;
}  // namespace historyPeriod

struct YearMonth {
    int year = 0, month = 0;
    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

// The months a period reads, oldest first; none for any other period.
std::vector<YearMonth> monthsOfPeriod(int period, const Date& today);

// "2025年3月": the start of a month file's name.
std::string monthPrefixOf(const YearMonth& month);
// The year and month of such a prefix; nothing when it is not one.
std::optional<YearMonth> parseMonthPrefix(std::string_view prefix);

// The item the history is read for (the first line of the sale) and how it
// is matched: in list mode by category, name and spec joined; in the other
// modes by category and barcode.  With sevenDaysOf set only lines dated
// that day or the seven days before it are taken.
struct HistoryItem {
    std::string barcode, category, productName, spec;
    bool byJoinedName = false;
    std::optional<Date> sevenDaysOf = std::nullopt;
};

// One matching line: seven texts of the sale line, its 0-based place in
// its month's file, and that file's year and month.
struct HistoryRow {
    std::string saleDate, barcode, category, productName, spec, quantity, lineAmount;
    long fileLine = 0;
    int year = 0, month = 0;
};

inline constexpr int kHistoryLimit = 31000;
inline constexpr const char* kHistoryLimitMessage =
    "非常抱歉! 本软体最多只能读取 31000 项交易资料，现在读取资料已满";
inline constexpr const char* kHistoryNotFound = "查无近期 相同消费资料";

// How reading a month ended.  Full: the table reached kHistoryLimit rows;
// Damaged or Unreadable: the file stopped the reading (the rows before the
// damage are kept).
enum class HistoryLoad { Read, Missing, Full, Damaged, Unreadable };

class SalesHistory {
public:
    void clear() { rows_.clear(); }
    // Appends the month's matching lines; every line of the file counts
    // for fileLine, matching or not.  The file is read as it stands and
    // only the lines kept are decoded.
    HistoryLoad load(const YearMonth& month, const HistoryItem& item);

    const std::vector<HistoryRow>& rows() const { return rows_; }
    int count() const { return static_cast<int>(rows_.size()); }

    // The list: the header first, then the rows newest first (the row read
    // last directly under the header), columns aligned by byte width.
    std::vector<std::string> listLines() const;
    // The row that list line `index` shows; -1 for the header or outside.
    int rowOfListLine(int index) const;

private:
    std::vector<HistoryRow> rows_;
};


}  // namespace tallyro
