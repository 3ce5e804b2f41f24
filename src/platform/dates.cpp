/*
 * Does Gregorian calendar arithmetic and reads and writes dates as text. Day steps, differences
 * and weekdays go through a single day count, while month steps use a count of months. Parsing
 * checks that the date exists; the arithmetic takes its dates as valid and does not check the
 * range of its result.
 */
#include "platform/dates.h"

#include <algorithm>
#include <tuple>

#include "platform/services.h"

namespace tallyro {

namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days since 1 January of year 1 (proleptic Gregorian); a plain count for arithmetic.
long toDayNumber(const Date& d) {
    long y = d.year - 1;
    // Whole years before this one with their leap days: for 1 March 2024 they give 738885, and
    // January and February add 60.
    long days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < d.month; ++m) days += daysInMonth(d.year, m);
    return days + d.day - 1;
}

// Takes off blocks of 400, 100, 4 and 1 years, then months. The count must not be negative, since
// division truncates towards zero.
Date fromDayNumber(long n) {
    Date d;
    long y400 = n / 146097;
    n %= 146097;
    // The last day of a 400-year block, n = 146096, would divide to 4; the cap keeps it in the
    // block's last year. The cap on y1 does the same for day 1460 of four years.
    long y100 = std::min(n / 36524, 3L);
    n -= y100 * 36524;
    long y4 = n / 1461;
    n %= 1461;
    long y1 = std::min(n / 365, 3L);
    n -= y1 * 365;
    d.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    d.month = 1;
    while (n >= daysInMonth(d.year, d.month)) {
        n -= daysInMonth(d.year, d.month);
        ++d.month;
    }
    d.day = static_cast<int>(n) + 1;
    return d;
}

// Reads a whole number at pos, skipping blanks around it.
bool readNumber(std::string_view s, std::size_t& pos, int& value) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
    std::size_t start = pos;
    long v = 0;
    // Six digits at most, so the value fits an int; a seventh stays unread and fails the separator
    // or end check.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 6) {
        v = v * 10 + (s[pos] - '0');
        ++pos;
    }
    if (pos == start) return false;
    while (pos < s.size() && s[pos] == ' ') ++pos;
    value = static_cast<int>(v);
    return true;
}

bool readSeparator(std::string_view s, std::size_t& pos, std::string_view expected) {
    // An empty separator always matches, which serves the forms without a tail.
    if (s.substr(pos, expected.size()) != expected) return false;
    pos += expected.size();
    return true;
}

}  // namespace

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

std::string dateText(const Date& d) {
    return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) + "日";
}

std::optional<Date> parseDate(std::string_view text) {
    for (auto [sep1, sep2, tail] : {std::tuple<std::string_view, std::string_view, std::string_view>{"年", "月", "日"},
                                     {"/", "/", ""}, {"-", "-", ""}}) {
        std::size_t pos = 0;
        Date d;
        if (!readNumber(text, pos, d.year) || !readSeparator(text, pos, sep1)) continue;
        if (!readNumber(text, pos, d.month) || !readSeparator(text, pos, sep2)) continue;
        if (!readNumber(text, pos, d.day) || !readSeparator(text, pos, tail)) continue;
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos != text.size()) continue;
        if (isValidDate(d.year, d.month, d.day)) return d;
        // The text fitted this form to its end, so no other form is tried: "2023-2-29" is no date.
        return std::nullopt;
    }
    return std::nullopt;
}

bool isDate(std::string_view text) { return parseDate(text).has_value(); }

Date addDays(const Date& date, long days) { return fromDayNumber(toDayNumber(date) + days); }

Date addMonths(const Date& date, int months) {
    // Months count from zero so that the division carries the year: January 2024 less one is
    // 24287, which gives 2023 and December.
    long total = static_cast<long>(date.year) * 12 + (date.month - 1) + months;
    Date d;
    d.year = static_cast<int>(total / 12);
    d.month = static_cast<int>(total % 12) + 1;
    // 31 January plus one month becomes the last day of February, so two single steps may differ
    // from one step of two.
    d.day = std::min(date.day, daysInMonth(d.year, d.month));
    return d;
}

long daysBetween(const Date& from, const Date& to) { return toDayNumber(to) - toDayNumber(from); }

// Day 0, 1 January of year 1, was a Monday.
int weekday(const Date& date) { return static_cast<int>((toDayNumber(date) + 1) % 7); }

Date today() {
    // The clock is read once, so the three fields belong to the same moment even around midnight.
    DateTime t = now();
    return {t.year, t.month, t.day};
}

}  // namespace tallyro
