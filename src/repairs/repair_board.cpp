#include "repairs/repair_board.h"

#include "platform/number.h"

namespace tallyro {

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
    return numberText(numberOf(handlingFee) + numberOf(repairFee));
}

int recordIndexOf(std::string_view tag) {
    return tag.empty() ? -1 : static_cast<int>(numberOf(tag));
}

BoardPage boardPage(const RepairTable& table, int state, int offset) {
    BoardPage page;
    int ordinal = 0;
    for (int slot = 0; slot < table.repairCount; ++slot) {
        if (repairState(table.repairRecords[static_cast<std::size_t>(slot)].repairStatus) != state) continue;
        if (++ordinal <= offset) continue;
        page.slots.push_back(slot);
        if (static_cast<int>(page.slots.size()) == kBoardRows) {
            page.full = true;
            break;
        }
    }
    return page;
}

}  // namespace tallyro
