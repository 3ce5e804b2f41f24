// A row of figures laid along a line: apart by the gap, within the row's
// ends, each as near its wish as the others allow.
#include "frame/figure_row.h"

#include <gtest/gtest.h>

namespace tallyro {
namespace {

TEST(SpreadFigures, FiguresThatStandApartStayWhereTheyWish) {
    EXPECT_EQ(spreadFigures({{100, 50}, {200, 50}, {400, 100}}, 45, 0, 1000), (std::vector<double>{100, 200, 400}));
    EXPECT_TRUE(spreadFigures({}, 45, 0, 1000).empty());
}

TEST(SpreadFigures, TwoThatCrowdEachOtherMoveApartAlike) {
    // 900 wide, wished 720 apart: 225 short of the gap, each gives half.
    EXPECT_EQ(spreadFigures({{1000, 900}, {1720, 900}}, 45, 0, 10000), (std::vector<double>{887.5, 1832.5}));
}

TEST(SpreadFigures, AFigureBetweenTwoThatStandApartIsPushedAsFarAsItMust) {
    // The middle one is pushed left by the wide one after it, and so pushes
    // the first; the last keeps its place.
    const auto lefts = spreadFigures({{0, 100}, {200, 300}, {450, 100}, {2000, 50}}, 50, -1000, 5000);
    ASSERT_EQ(lefts.size(), 4u);
    EXPECT_GE(lefts[1], lefts[0] + 100 + 50);
    EXPECT_GE(lefts[2], lefts[1] + 300 + 50);
    EXPECT_EQ(lefts[3], 2000);
    // The three crowded ones keep the mean of their wishes.
    EXPECT_DOUBLE_EQ((lefts[0] + lefts[1] + lefts[2]) / 3, (0.0 + 200 + 450) / 3);
}

TEST(SpreadFigures, TheRowsEndsHoldItsFigures) {
    EXPECT_EQ(spreadFigures({{-50, 100}, {300, 100}}, 45, 0, 1000), (std::vector<double>{0, 300}));
    EXPECT_EQ(spreadFigures({{700, 100}, {950, 100}}, 45, 0, 1000), (std::vector<double>{700, 900}));
    EXPECT_EQ(spreadFigures({{800, 100}, {950, 100}}, 45, 0, 1000), (std::vector<double>{755, 900}));
    // Too wide for its room: from its left end on.
    EXPECT_EQ(spreadFigures({{500, 600}, {500, 600}}, 45, 0, 1000), (std::vector<double>{0, 645}));
}

}  // namespace
}  // namespace tallyro
