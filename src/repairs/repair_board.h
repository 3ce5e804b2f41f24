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

// The repaired panel's name, phone and fee columns, in twips within the panel.
struct BoardColumn {
    double left, width;
};
inline constexpr BoardColumn kNameColumn{1500, 1050};
inline constexpr BoardColumn kPhoneColumn{2595, 1000};
inline constexpr BoardColumn kFeeColumn{3630, 450};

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
