/*
 * Checks the calendar functions on fixed dates: date text, arithmetic in days and months, weekdays
 * and the current day. parseDate() and isDate() are run on the same texts and must agree on which
 * are dates. Only the last test touches shared state, the program clock, which it sets before
 * reading.
 */
#include <gtest/gtest.h>

#include "platform/dates.h"
#include "platform/services.h"

namespace tallyro {
namespace {

TEST(Dates, TextHasUnpaddedMonthAndDay) {
    EXPECT_EQ(dateText({2009, 3, 8}), "2009年3月8日");
    EXPECT_EQ(dateText({2026, 12, 31}), "2026年12月31日");
}

TEST(Dates, ParsesStoredAndCommonForms) {
    struct Case { const char* text; bool ok; Date date; };
    // Refused are days the calendar lacks, a missing day, and a full date with a character after
    // it.
    const Case cases[] = {
        {"2009年3月8日", true, {2009, 3, 8}},   {"2009年03月08日", true, {2009, 3, 8}},
        {"2024/2/29", true, {2024, 2, 29}},     {"2023-12-1", true, {2023, 12, 1}},
        {"2023年2月29日", false, {}},           {"2009年13月1日", false, {}},
        {"2009年3月", false, {}},               {"", false, {}},
        {"abc", false, {}},                     {"2009年3月8日x", false, {}},
    };
    for (const auto& c : cases) {
        auto d = parseDate(c.text);
        EXPECT_EQ(d.has_value(), c.ok) << c.text;
        // A failed EXPECT_EQ does not end the test, so d is checked again before it is read.
        if (c.ok && d) {
            EXPECT_EQ(*d, c.date) << c.text;
        }
        EXPECT_EQ(isDate(c.text), c.ok) << c.text;
    }
}

TEST(Dates, AddsDaysAcrossMonthsAndYears) {
    EXPECT_EQ(addDays({2024, 2, 28}, 1), (Date{2024, 2, 29}));
    EXPECT_EQ(addDays({2023, 12, 31}, 1), (Date{2024, 1, 1}));
    EXPECT_EQ(addDays({2024, 3, 1}, -1), (Date{2024, 2, 29}));
    EXPECT_EQ(addDays({2000, 1, 1}, 366), (Date{2001, 1, 1}));
    EXPECT_EQ(daysBetween({2024, 1, 1}, {2025, 1, 1}), 366);
    EXPECT_EQ(daysBetween({2025, 1, 1}, {2024, 12, 31}), -1);
}

TEST(Dates, AddingMonthsClampsToTheMonthEnd) {
    EXPECT_EQ(addMonths({2024, 1, 31}, 1), (Date{2024, 2, 29}));
    EXPECT_EQ(addMonths({2023, 1, 31}, 1), (Date{2023, 2, 28}));
    EXPECT_EQ(addMonths({2023, 3, 31}, -1), (Date{2023, 2, 28}));
    EXPECT_EQ(addMonths({2023, 11, 15}, 3), (Date{2024, 2, 15}));
    // Crosses two year ends: twelve months back is January 2022, one more December 2021.
    EXPECT_EQ(addMonths({2023, 1, 15}, -13), (Date{2021, 12, 15}));
}

TEST(Dates, WeekdayCountsFromSunday) {
    struct Case { Date date; int weekday; };
    // Sunday is 0 and Saturday 6; 1 March 1900 also depends on 1900 having no 29 February.
    const Case cases[] = {{{2015, 2, 1}, 0},   {{2023, 7, 1}, 6},   {{2024, 2, 29}, 4},
                          {{2000, 1, 1}, 6},   {{1900, 3, 1}, 4},   {{2026, 12, 12}, 6},
                          {{2016, 2, 1}, 1},   {{1, 1, 1}, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(weekday(c.date), c.weekday) << dateText(c.date);
}

TEST(Dates, TodayFollowsTheProgramClock) {
    setClock([] { return DateTime{2011, 7, 4, 9, 30, 0, 0}; });
    EXPECT_EQ(today(), (Date{2011, 7, 4}));
    EXPECT_DOUBLE_EQ(secondsSinceMidnight(), 9 * 3600 + 30 * 60);
    // The clock outlives this test, so the fixed one is replaced before later tests read it.
    setClock({});
}

}  // namespace
}  // namespace tallyro
