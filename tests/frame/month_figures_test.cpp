// A month chart's table row fitted: each figure as large as the room
// between the row's rules lets it show, in its column, in its neighbours'
// room or on two staggered lines, whichever shows the row largest.
#include <gtest/gtest.h>

#include <string>

#include "frame/window_frame.h"
#include "support/forms/forms_testing.h"
#include "support/forms/month_figures_check.h"

namespace tallyro {
namespace {

using forms::testing::monthFigureFaults;

constexpr double kDesignSize = 9, kGap = 45;
// A sales chart's columns as the window lays them out, the chart area
// widened as far as an 800 x 600 screen allows.
constexpr double kFirstLeft = 1215, kStep = 720, kTotalLeft = 10185, kTotalRight = 10740;
constexpr double kBarsEnd = 2430;

class MonthFiguresTest : public forms::testing::ShownFormTest {
protected:
    forms::PictureBox area{&form};
    forms::ControlArray<forms::Image> bars{&area};
    forms::ControlArray<forms::Label> figures{&area};
    forms::Label title{&area, "收入金额"};
    forms::Label heading{&area, "共计"};

    void SetUp() override {
        ShownFormTest::SetUp();
        form.Move(0, 0, 12000, 6000);
        area.Move(0, 0, 11000, 4000);
        for (int m = 1; m <= 12; ++m) bars.add(m).Move(1080 + kStep * (m - 1), 2235, 465, 105);
        for (int m = 0; m <= 12; ++m) {
            forms::Label& figure = figures.add(m);
            figure.setFontName("宋体");
            figure.setFontSize(kDesignSize);
            figure.setAutoSize(true);
        }
        for (forms::Label* label : {&title, &heading}) {
            label->setFontName("宋体");
            label->setAutoSize(true);
        }
        heading.Move(9960, 2280);
    }
    // The row with every month's figure `month` and the total `total`,
    // its title and figures at `top`, fitted to the room between rules.
    void fitRow(const std::string& month, const std::string& total, double top, double roomTop, double roomBottom) {
        title.Move(0, top);
        figures[0].setCaption(total);
        figures[0].Move(kTotalLeft, top);
        for (int m = 1; m <= 12; ++m) {
            figures[m].setCaption(month);
            figures[m].Move(kFirstLeft + kStep * (m - 1), top);
        }
        fitMonthFigures({figures, bars, title, heading, top, kFirstLeft, kStep, kTotalLeft, kTotalRight, roomTop, roomBottom},
                        kDesignSize, kGap);
    }
    double smallestMonthSize() const {
        double smallest = kDesignSize;
        for (int m = 1; m <= 12; ++m) smallest = std::min(smallest, figures[m].FontSize());
        return smallest;
    }
    // The total within the row's room and the chart, clear of every month.
    void expectTotalInItsRoom(double roomTop, double roomBottom) const {
        const forms::Label& total = figures[0];
        const double width = forms::textWidth(total.Font(), total.Caption());
        EXPECT_GE(total.Top(), roomTop);
        EXPECT_LE(total.Top() + forms::textHeight(total.Font(), total.Caption()), roomBottom);
        EXPECT_LE(total.Left() + width, kTotalRight + 1e-6);
    }
};

TEST_F(MonthFiguresTest, ElevenDigitMonthsShowAsLargeAsTheRowsRoomLets) {
    struct Case {
        const char* name;
        double top, roomTop, roomBottom;
        double monthsAtLeast, total;
    };
    const Case cases[] = {
        // Two lines at the design size fit: the months stagger at 9 points,
        // the total beside the last month of a line.
        {"a room for two lines at the design size", 2565, 2475, 2850, 9, 9},
        // Two lines of 11 pixels fit, not one figure of 9 points in its
        // column; the total is as high as its line.
        {"a room of 22 pixels", 2550, kBarsEnd, 2760, 8.25, 8.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fitRow("12345678900", "148148146800", c.top, c.roomTop, c.roomBottom);
        EXPECT_GE(smallestMonthSize(), c.monthsAtLeast);
        EXPECT_DOUBLE_EQ(figures[0].FontSize(), c.total);
        for (const std::string& fault : monthFigureFaults(figures, bars, c.roomTop, c.roomBottom))
            ADD_FAILURE() << fault;
        expectTotalInItsRoom(c.roomTop, c.roomBottom);
        EXPECT_GE(figures[0].Top(), heading.Top() + heading.Height()) << "the total runs into its heading";
    }
}

TEST_F(MonthFiguresTest, FiguresThatFitTheirColumnsStayThereAtTheDesignSize) {
    fitRow("12345.5", "148146", 2550, kBarsEnd, 2760);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(figures[m].FontSize(), kDesignSize) << m;
        EXPECT_DOUBLE_EQ(figures[m].Left(), kFirstLeft + kStep * (m - 1)) << m;
        EXPECT_DOUBLE_EQ(figures[m].Top(), 2550) << m;
    }
    EXPECT_DOUBLE_EQ(figures[0].Left(), kTotalLeft);
    EXPECT_DOUBLE_EQ(figures[0].FontSize(), kDesignSize);
}

// A row with no room for two lines keeps one line and steps down, no
// further than its figures read at.
TEST_F(MonthFiguresTest, ARowOneLineHighStepsItsFiguresDown) {
    constexpr double kRoomBottom = kBarsEnd + 210;  // 14 pixels
    fitRow("123456789", "1481481468", kBarsEnd + 15, kBarsEnd, kRoomBottom);
    EXPECT_LT(smallestMonthSize(), kDesignSize);
    for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(figures[m].Top(), kBarsEnd + 15) << m;
    for (const std::string& fault : monthFigureFaults(figures, bars, kBarsEnd, kRoomBottom)) ADD_FAILURE() << fault;
}

// A total too long for the totals column: the months end earlier to make
// it room, staggering where that shows them larger, rather than leave the
// total alone smaller than they are; where they cannot without showing no
// larger than it, it steps down and they keep their size.
TEST_F(MonthFiguresTest, ALongTotalStepsDownOnlyWhereItsMonthsCannotMakeItRoom) {
    struct Case {
        const char* month;
        const char* total;
        double top, roomBottom;
        double months, totalSize;
    };
    const Case cases[] = {
        // Short months in their columns would leave it 7.5 points; staggered
        // at 8.25 they leave it room for 8.25.
        {"12345.5", "148148146800", 2550, 2760, 8.25, 8.25},
        // Ten figures below zero a month, staggered, and the year's total of
        // sixteen characters after November's on the upper line.
        {"-9999999999.99", "-119999999999.88", 2565, 2850, 9, 9},
        // With no room for two lines, the months keep 9 points in their
        // columns: ending earlier would bring them down to the total's size.
        {"12345.5", "14814814.68", kBarsEnd + 15, 2640, 9, 8.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + " a month, " + c.total + " a year");
        fitRow(c.month, c.total, c.top, kBarsEnd, c.roomBottom);
        EXPECT_DOUBLE_EQ(smallestMonthSize(), c.months);
        EXPECT_DOUBLE_EQ(figures[0].FontSize(), c.totalSize);
        for (const std::string& fault : monthFigureFaults(figures, bars, kBarsEnd, c.roomBottom)) ADD_FAILURE() << fault;
        expectTotalInItsRoom(kBarsEnd, c.roomBottom);
    }
}

}  // namespace
}  // namespace tallyro
