// The columns of the yearly purchase table for figures of every width and
// the room of both window sizes.
#include "purchases/year_table_layout.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace tallyro {
namespace {

constexpr std::array<double, kYearTableColumns> kDesign = {1020, 770, 770, 770, 770, 770, 770,
                                                           770,  770, 770, 770, 770, 770, 960};
constexpr double kGap = 90;
constexpr double kDesignTotal = 11220;
constexpr double kRoom800 = 11325, kRoom1000 = 14325;  // at 800 and at 1000 pixels of window

// Columns of figures `characters` long, a character half an em wide; every
// heading as wide as "12月份" at 9 points.
YearTableMeasures measures(std::array<int, kYearTableColumns> characters) {
    return {kDesign, kGap, 9, 0.75, 7.5, [characters](int column, double size) {
                return std::max(540.0, characters[static_cast<std::size_t>(column)] * size * 10);
            }};
}

std::array<int, kYearTableColumns> figuresOf(int ordinary, std::initializer_list<std::pair<int, int>> wide) {
    std::array<int, kYearTableColumns> characters;
    characters.fill(ordinary);
    for (const auto& [column, length] : wide) characters[static_cast<std::size_t>(column)] = length;
    return characters;
}

double shownWidth(const YearTableColumns& columns) {
    double width = 0;
    for (int c = 0; c < kYearTableColumns; ++c)
        if (columns.shows(c)) width += columns.widths[static_cast<std::size_t>(c)];
    return width;
}

TEST(YearTableLayoutTest, FiguresThatFitInViewKeepTheColumnsAsLaidOut) {
    // Nine characters fit 770 twips less the gap at 7.5 points.
    for (double room : {kRoom800, kRoom1000}) {
        const YearTableColumns columns = layOutYearTable(measures(figuresOf(9, {{13, 11}})), room, 1);
        EXPECT_EQ(columns.widths, kDesign);
        EXPECT_FALSE(columns.scrolls());
        EXPECT_EQ(columns.firstMonth, 1);
        EXPECT_EQ(columns.lastMonth, 12);
    }
}

struct WideCase {
    std::string name;
    std::array<int, kYearTableColumns> characters;
    double room;
    bool scrolls;
};

// Every column holds its widest figure at the smallest size at least with
// the gap before it; the shown columns take no more than the room; every
// month is shown in some view.
TEST(YearTableLayoutTest, WideFiguresWidenTheirColumnsWithinTheRoomOrTheMonthsScroll) {
    const WideCase cases[] = {
        {"one wide month, roomy window", figuresOf(6, {{3, 13}}), kRoom1000, false},
        {"one wide month, narrow window", figuresOf(6, {{3, 13}}), kRoom800, false},
        {"the last two months and the year", figuresOf(6, {{11, 13}, {12, 13}, {13, 14}}), kRoom800, false},
        {"every month, roomy window", figuresOf(13, {{13, 14}}), kRoom1000, true},
        {"every month, narrow window", figuresOf(13, {{13, 14}}), kRoom800, true},
        {"eleven characters in every month, roomy window", figuresOf(11, {{13, 12}}), kRoom1000, false},
        {"eleven characters in every month, narrow window", figuresOf(11, {{13, 12}}), kRoom800, true},
        {"fifteen digits in every month, roomy window", figuresOf(15, {{13, 16}}), kRoom1000, true},
        {"fifteen digits in every month, narrow window", figuresOf(15, {{13, 16}}), kRoom800, true},
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const YearTableMeasures m = measures(c.characters);
        std::vector<bool> seen(kYearTableColumns, false);
        int lastFirst = 0;
        for (int first = 1; first <= 12; ++first) {
            const YearTableColumns columns = layOutYearTable(m, c.room, first);
            EXPECT_EQ(columns.scrolls(), c.scrolls);
            EXPECT_LE(shownWidth(columns), c.room);
            // Every month in view at 7.5 points or more; scrolled, at 9.
            const double size = c.scrolls ? 9 : 7.5;
            for (int col = 1; col < kYearTableColumns; ++col) {
                if (columns.shows(col)) {
                    EXPECT_GE(columns.widths[static_cast<std::size_t>(col)], m.needed(col, size) + kGap) << col;
                }
            }
            EXPECT_EQ(columns.widths[0], 1020);
            EXPECT_EQ(columns.firstMonth, std::min(first, columns.lastFirstMonth));
            for (int col = 0; col < kYearTableColumns; ++col)
                if (columns.shows(col)) seen[static_cast<std::size_t>(col)] = true;
            lastFirst = columns.lastFirstMonth;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kYearTableColumns);
        if (!c.scrolls) {
            EXPECT_EQ(lastFirst, 1);
        }
    }
}

// A wide month takes the room the window leaves beside the table where it
// has some, at the design size; in a narrow one the months of short
// figures give up only what it lacks.
TEST(YearTableLayoutTest, AWideMonthTakesTheRoomLeftBesideTheTableFirst) {
    const YearTableMeasures m = measures(figuresOf(6, {{3, 13}}));
    const YearTableColumns roomy = layOutYearTable(m, kRoom1000, 1);
    EXPECT_EQ(roomy.widths[3], 13 * 90 + kGap);
    EXPECT_EQ(roomy.widths[4], 770);
    EXPECT_EQ(roomy.widths[13], 960);

    const YearTableColumns narrow = layOutYearTable(m, kRoom800, 1);
    EXPECT_EQ(narrow.widths[3], 13 * 90 + kGap);
    EXPECT_LT(narrow.widths[4], 770);
    EXPECT_GT(shownWidth(narrow), kDesignTotal - 15);
}

// Where the window's room holds every month's figure at a size below the
// design's, each column holds it at that size whole, with its gap: a
// column a fraction of a pixel short would step its figure down again.
TEST(YearTableLayoutTest, WidenedColumnsHoldTheirFiguresAtTheSizeTheRoomAllows) {
    const YearTableMeasures m = measures(figuresOf(12, {{13, 13}}));
    const YearTableColumns columns = layOutYearTable(m, kRoom1000, 1);  // 12 x 7.5 points + gap: 990 each
    ASSERT_FALSE(columns.scrolls());
    for (int c = 1; c < kYearTableColumns; ++c)
        EXPECT_GE(columns.widths[static_cast<std::size_t>(c)], m.needed(c, 7.5) + kGap) << c;
}

// Eleven characters in every month (31112227.15) fit their columns as laid
// out only below 7.5 points: where the window's room holds them larger,
// the columns widen and the figures show larger, every month in view;
// where it does not, the months scroll at the table's 9 points rather than
// shrink to keep in view.
TEST(YearTableLayoutTest, ElevenCharacterMonthsShowLargerOrScroll) {
    const YearTableMeasures m = measures(figuresOf(11, {{13, 12}}));
    const YearTableColumns roomy = layOutYearTable(m, kRoom1000, 1);
    EXPECT_FALSE(roomy.scrolls());
    EXPECT_LE(shownWidth(roomy), kRoom1000);
    for (int c = 1; c < kYearTableColumns; ++c)
        EXPECT_GE(roomy.widths[static_cast<std::size_t>(c)], m.needed(c, 8.25) + kGap) << c;

    const YearTableColumns narrow = layOutYearTable(m, kRoom800, 1);
    EXPECT_TRUE(narrow.scrolls());
    EXPECT_LE(shownWidth(narrow), kRoom800);
    EXPECT_GE(narrow.lastMonth - narrow.firstMonth + 1, 8) << "most of the year in view";
    for (int c = 1; c < kYearTableColumns; ++c) {
        if (narrow.shows(c)) {
            EXPECT_GE(narrow.widths[static_cast<std::size_t>(c)], m.needed(c, 9) + kGap) << c;
        }
    }
}

// Scrolled, the months stand in equal columns, as many to a view as the
// room holds, and the views end with December.
TEST(YearTableLayoutTest, ScrolledMonthsStandInEqualColumnsUpToDecember) {
    const YearTableMeasures m = measures(figuresOf(13, {{13, 14}}));
    const YearTableColumns first = layOutYearTable(m, kRoom800, 1);
    ASSERT_TRUE(first.scrolls());
    const int perView = first.lastMonth - first.firstMonth + 1;
    EXPECT_EQ(first.lastFirstMonth, 12 - perView + 1);
    for (int c = 2; c <= 12; ++c) EXPECT_EQ(first.widths[static_cast<std::size_t>(c)], first.widths[1]);
    const YearTableColumns last = layOutYearTable(m, kRoom800, 12);
    EXPECT_EQ(last.firstMonth, first.lastFirstMonth);
    EXPECT_EQ(last.lastMonth, 12);
}

}  // namespace
}  // namespace tallyro
