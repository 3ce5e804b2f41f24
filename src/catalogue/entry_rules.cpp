/*
 * Decides which keys an entry form takes and reads the texts its fields and boxes hold.
 * filterEntryKey judges one key code without seeing the field, so "3.2.1" can be typed into a
 * decimal field and is left for tidiedNumber to settle. The functions share no state and can be
 * called in any order.
 */
#include "catalogue/entry_rules.h"

#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/number.h"

namespace tallyro {

namespace {

constexpr int kDoubleQuote = 34;
constexpr int kCtrlV = 22;
constexpr int kFirstDeadlineYear = 2006;
constexpr int kYearsAhead = 6;

bool numberKey(int keyAscii, bool point) {
    if (keyAscii >= '0' && keyAscii <= '9') return true;
    if (point && keyAscii == '.') return true;
    return keyAscii == 13 || keyAscii == 8 || keyAscii == 9 || keyAscii == 27;
}

}  // namespace

void filterEntryKey(EntryKeys keys, int& keyAscii) {
    bool kept = true;
    switch (keys) {
        case EntryKeys::Text: kept = keyAscii != kDoubleQuote && keyAscii != kCtrlV; break;
        case EntryKeys::Remark: kept = keyAscii != kDoubleQuote; break;
        case EntryKeys::Digits: kept = numberKey(keyAscii, false); break;
        case EntryKeys::Decimal: kept = numberKey(keyAscii, true); break;
        case EntryKeys::None: kept = false; break;
    }
    if (!kept) keyAscii = 0;
}

std::string tidiedNumber(std::string_view text) { return numberText(numberOf(text)); }

// Two blanks already count as filled in.
bool isFilledIn(std::string_view text) { return !text.empty() && text != " "; }

// "2012年2月" has 7 characters and fails on length alone; "2012年2月5日" has 9 and goes on to the date
// test.
bool isCompleteDeadline(std::string_view text) { return charCount(text) > 8 && isDate(text); }

std::vector<std::string> deadlineYears(int currentYear) {
    std::vector<std::string> years;
    // For 2012 the list ends with "2018年"; a current year before 2000 gives an empty list.
    for (int year = kFirstDeadlineYear; year <= currentYear + kYearsAhead; ++year)
        years.push_back(std::to_string(year) + "年");
    return years;
}

std::vector<std::string> dayItems(std::string_view yearText, std::string_view monthText) {
    const double year = numberOf(yearText), month = numberOf(monthText);
    std::vector<std::string> days;
    // Checked while still doubles, so the casts below only see values that fit and daysInMonth
    // only gets a real month.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return days;
    const int last = daysInMonth(static_cast<int>(year), static_cast<int>(month));
    for (int day = 1; day <= last; ++day) days.push_back(std::to_string(day) + "日");
    return days;
}

}  // namespace tallyro
