/*
 * Works out the board's geometry, its row texts and the choice of orders for a page, without
 * drawing anything. The layout functions are pure arithmetic on widths, and the text functions go
 * from stored text through a parsed number or date back to display text. Paging scans the table in
 * slot order and returns slot numbers rather than copies of orders.
 */
#include "repairs/repair_board.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/amounts.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// 15 significant digits in scientific form, as sign, digits and exponent.
struct Scientific {
    bool negative = false;
    std::string digits;  // without trailing zeros, at least one
    int exponent = 0;
};

// The value must be finite, since the text of an infinity or NaN has no exponent part to find.
// 1.5e16 prints as "1.50000000000000e+16" and comes out as digits "15" with exponent 16.
Scientific scientific(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const std::string s(buf);
    const std::size_t e = s.find('e');
    Scientific out;
    out.negative = s[0] == '-';
    for (std::size_t k = 0; k < e; ++k)
        if (s[k] >= '0' && s[k] <= '9') out.digits.push_back(s[k]);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    out.exponent = std::atoi(s.c_str() + e + 1);
    return out;
}

// "1E+15", "-2.5E+20".
std::string exponentText(const Scientific& n) {
    std::string out = n.negative ? "-" : "";
    out += n.digits[0];
    if (n.digits.size() > 1) out += "." + n.digits.substr(1);
    std::string power = std::to_string(n.exponent);
    if (power.size() < 2) power.insert(0, "0");
    // The plus sign is fixed, so this serves only exponents of zero or more; feeTotalText calls it
    // from 15 up.
    return out + "E+" + power;
}

}  // namespace

BoardPanels boardPanels(double windowWidth) {
    // The gap between the two panels and their margins stay as designed.
    constexpr double kPanelGap = 105;
    constexpr double kRepairedLeft = 240;
    // A window narrower than the design adds nothing, so the panels never shrink. At 14000 twips
    // half is 1000: the panels become 6385 and 7045 wide, and the second starts at 240 + 6385 +
    // 105 = 6730.
    const double half = std::max(0.0, windowWidth - kDesignWindowWidth) / 2;
    const double repaired = kRepairedPanelWidth + half;
    return {repaired, kRepairedLeft + repaired + kPanelGap, kInRepairPanelWidth + half};
}

RepairedColumns repairedColumns(double left, double right, double gap, RepairedWidths widths, double nameLeast) {
    const double room = right - left - 2 * gap;
    const double spare = room - widths.name - widths.phone - widths.fee;
    double name = widths.name, phone = widths.phone;
    double spareGap = 0;
    if (spare >= 0) {
        // Only this half is added explicitly. The other half appears between phone and fee because
        // the fee is placed from the right edge.
        spareGap = spare / 2;
    } else {
        // With room 900, widths 400, 300 and 300 and a least name of 200, the name gets max(200,
        // 900 - 600) = 300 and the phone keeps its 300. The phone gives way only once the name is
        // at its least.
        name = std::max(std::min(nameLeast, widths.name), room - widths.phone - widths.fee);
        name = std::max(0.0, std::min(name, room - widths.fee));  // the fee first, whatever it leaves
        phone = std::max(0.0, std::min(widths.phone, room - name - widths.fee));
    }
    RepairedColumns columns;
    columns.name = {left, name};
    columns.phone = {left + name + gap + spareGap, phone};
    columns.fee = {right - widths.fee, widths.fee};
    return columns;
}

std::string monthDayText(std::string_view storedDate) {
    const auto date = parseDate(storedDate);
    if (!date) return {};
    return std::to_string(date->month) + "月" + std::to_string(date->day) + "日";
}

std::string daysInRepairText(std::string_view registrationDate, const Date& today) {
    const auto date = parseDate(registrationDate);
    if (!date) return {};
    return std::to_string(daysBetween(*date, today)) + " 天";
}

std::string feeSumText(std::string_view repairFee, std::string_view handlingFee) {
    // The sum goes through heldSum and has no exponent form, unlike feeTotalText, which adds the
    // plain numbers.
    return numberText(heldSum(numberOf(handlingFee), numberOf(repairFee)));
}

std::string feeTotalText(std::string_view repairFee, std::string_view handlingFee) {
    const double total = numberOf(repairFee) + numberOf(handlingFee);
    if (!std::isfinite(total)) return "0";  // a typed "1E999" is no amount
    // Catches negative zero too, which compares equal to 0.
    if (total == 0) return "0";
    // Decided on the value as rounded to 15 digits, so 999999999999999.9 is 1E+15.
    const Scientific n = scientific(total);
    return n.exponent >= 15 ? exponentText(n) : numberText(total);
}

int recordIndexOf(std::string_view tag) {
    // An empty tag would convert to 0, which is a real record index, so it is answered before the
    // conversion.
    return tag.empty() ? -1 : static_cast<int>(numberOf(tag));
}

BoardPage boardPage(const RepairTable& table, int state, int offset) {
    BoardPage page;
    int ordinal = 0;
    for (int slot = 0; slot < table.repairCount; ++slot) {
        if (repairState(table.repairRecords[static_cast<std::size_t>(slot)].repairStatus) != state) continue;
        // The ordinal counts only orders of the wanted state. With offset 20 the first twenty
        // matches are passed over and the page begins with the 21st.
        if (++ordinal <= offset) continue;
        page.slots.push_back(slot);
        if (static_cast<int>(page.slots.size()) == kBoardRows) {
            // Set as soon as 21 rows are found, without looking for a 22nd. With exactly 21 orders
            // the page after a step of 20 holds just the last of them again.
            page.full = true;
            break;
        }
    }
    return page;
}

}  // namespace tallyro
