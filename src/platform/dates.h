// Dates as the data files store them: "2009年3月8日", month and day unpadded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallyro {

struct Date {
    int year = 2000, month = 1, day = 1;
    friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

bool isValidDate(int year, int month, int day);
int daysInMonth(int year, int month);

// "2009年3月8日".
std::string dateText(const Date& date);
// Reads "2009年3月8日" (also "2009/3/8" and "2009-3-8"; blanks around the
// numbers are allowed).  Nothing when the text is not a real date.
std::optional<Date> parseDate(std::string_view text);
bool isDate(std::string_view text);

Date addDays(const Date& date, long days);
// Adds months; a day past the new month's end becomes its last day
// (31 January plus one month is 28 or 29 February).
Date addMonths(const Date& date, int months);
// Days from `from` to `to` (negative when `to` is earlier).
long daysBetween(const Date& from, const Date& to);
// The day of the week, 0 for Sunday to 6 for Saturday.
int weekday(const Date& date);

// Today by the program's clock (see services.h).
Date today();

}  // namespace tallyro
