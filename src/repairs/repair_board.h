// What the repair board and the order panel show of the orders, without a
// window: the row texts, the fee total and which orders fill a page of a
// panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "repairs/repair_store.h"

namespace tallyro {

inline constexpr int kBoardRows = 21;
// A page moves by 20 rows, so the last row of a full page is the first row
// of the next one.
inline constexpr int kBoardPageStep = 20;

// Where a row's date starts in either panel, and where the column after it
// (the name, the goods) starts: after the widest date, "12月31日" at the
// dates' 8 points (640 twips), and a digit's width of the board's 9 points
// clear of it, so that a date never reads on into the text beside it.
inline constexpr double kBoardDateLeft = 555;
inline constexpr double kBoardColumnAfterDate = 1290;

// A column of a board row, in twips within its panel.
struct BoardColumn {
    double left, width;
};

// The two panels' widths at the design size of the window (12000 twips):
// the repaired panel a little wider than the in-repair panel's share, so
// that a name of five characters, a mobile number and a fee of ten figures
// stand whole side by side.  A wider window gives each panel half of what
// it adds.
inline constexpr double kDesignWindowWidth = 12000;
inline constexpr double kRepairedPanelWidth = 5385;
inline constexpr double kInRepairPanelWidth = 6045;
struct BoardPanels {
    double repairedWidth, inRepairLeft, inRepairWidth;
};
BoardPanels boardPanels(double windowWidth);

// The widest text of each of the repaired panel's columns on a page (each
// at least its heading's width), in twips at the board's text size.
struct RepairedWidths {
    double name = 0, phone = 0, fee = 0;
};
struct RepairedColumns {
    BoardColumn name, phone, fee;
};
// Lays the name, phone and fee columns from `left` to `right`, `gap` apart
// at least: every text whole where the room allows it, the fee ending at
// `right` and the room to spare shared out between the two gaps.  Short of
// room, the name column narrows, down to `nameLeast`, and then the phone
// column, down to nothing; only a fee too wide for the least name narrows
// the name further.  The fee is never narrowed.  A text wider than its
// column is cut with "…".
RepairedColumns repairedColumns(double left, double right, double gap, RepairedWidths widths, double nameLeast);

// A stored date as the board shows it, "11月5日"; "" for a text that is no date.
std::string monthDayText(std::string_view storedDate);
// Calendar days from the registration date to `today`, then " 天" ("0 天"
// on the day of intake); "" for a text that is no date.
std::string daysInRepairText(std::string_view registrationDate, const Date& today);
// The fee column: handling fee plus repair fee, in shortest form.
std::string feeSumText(std::string_view repairFee, std::string_view handlingFee);

struct BoardPage {
    std::vector<int> slots;  // the table slots of the page's rows, at most 21
    bool full = false;       // 21 rows: a next page may follow
};

// The order panel's fee total: the two fees' numbers added, with at most 15
// significant digits; from 10^15 on in exponent form ("1E+15", "1.5E+16").
std::string feeTotalText(std::string_view repairFee, std::string_view handlingFee);

// The record index a board row keeps in a Tag; -1 for an empty Tag.
int recordIndexOf(std::string_view tag);

// The page of a panel: the orders of `state` (0 in repair, 1 repaired) in
// file order, from the (offset + 1)th on.
BoardPage boardPage(const RepairTable& table, int state, int offset);

}  // namespace tallyro
