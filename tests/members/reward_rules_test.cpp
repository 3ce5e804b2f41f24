// The points table's rules without a window: set rows, the tidying before a
// save, the discount hint, the rewards a member may redeem, and where the
// pointer lets go of the grid's frame and the redemption highlight.
#include "members/reward_rules.h"

#include <gtest/gtest.h>

namespace tallyro {
namespace {

// Points of "0" count like empty ones, and the kind "优惠方式" counts as no choice. Stock has no say:
// the discount with "0" is still set.
TEST(RewardRules, AStoredRowIsSetOnlyWithPointsAKindAndAnItem) {
    const struct {
        RewardRow row;
        bool set;
    } cases[] = {
        {{"10", "兑换商品", "水杯", "2", "", "100"}, true},
        {{"50", "打折优惠", "9", "0", "", "100"}, true},
        {{"0", "兑换商品", "水杯", "2", "备", "100"}, false},
        {{"", "打折优惠", "9", "", "", "100"}, false},
        {{"10", "优惠方式", "水杯", "2", "", "100"}, false},
        {{"10", "兑换商品", "", "2", "", "100"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSetRewardRow(c.row), c.set) << c.row.pointsNeeded << c.row.rewardType << c.row.rewardItem;
        const RewardRow shown = shownRewardRow(c.row);
        if (c.set) {
            EXPECT_EQ(shown, c.row);
        } else {
            // An unset row is blanked as a whole, so even the remark "备" goes and the kind falls
            // back to "优惠方式". Only the amount per point survives, since it belongs to the whole
            // table.
            EXPECT_EQ(shown, (RewardRow{"", "优惠方式", "", "", "", "100"}));
        }
    }
}

// A discount's figure must lie above 0 and below 100, so "0", "100" and an empty one clear the
// row. Clearing keeps the chosen kind. Only the discount's figure is rewritten as a number: "08"
// becomes "8", while points of "05" stay as typed.
TEST(RewardRules, TidyingEmptiesIncompleteRowsAndWritesTheFigureAsItsNumber) {
    const struct {
        RewardRow before, after;
    } cases[] = {
        {{"100", "打折优惠", "08", "", "", ""}, {"100", "打折优惠", "8", "", "", ""}},
        {{"100", "打折优惠", "95", "", "x", ""}, {"100", "打折优惠", "95", "", "x", ""}},
        {{"100", "打折优惠", "0", "", "x", ""}, {"", "打折优惠", "", "", "", ""}},
        {{"100", "打折优惠", "100", "", "", ""}, {"", "打折优惠", "", "", "", ""}},
        {{"100", "打折优惠", "", "", "", ""}, {"", "打折优惠", "", "", "", ""}},
        {{"100", "优惠方式", "杯", "3", "r", ""}, {"", "优惠方式", "", "", "", ""}},
        {{"0", "兑换商品", "杯", "3", "r", ""}, {"", "兑换商品", "", "", "", ""}},
        {{"5", "兑换商品", "", "3", "r", ""}, {"", "兑换商品", "", "", "", ""}},
        {{"5", "兑换商品", "杯", "", "", ""}, {"5", "兑换商品", "杯", "", "", ""}},  // stock written as 0
        {{"05", "兑换商品", "杯", "2", "", ""}, {"05", "兑换商品", "杯", "2", "", ""}},
    };
    for (const auto& c : cases) {
        // The tidying changes the row in place, so it works on a copy and the message below can
        // still name the row as it was.
        RewardRow row = c.before;
        tidyRewardRow(row);
        EXPECT_EQ(row, c.after) << c.before.pointsNeeded << " " << c.before.rewardType << " " << c.before.rewardItem;
    }
}

TEST(RewardRules, TheDiscountHintSaysWhat100CostsAfterTheFigure) {
    // A single digit stands for tens and two digits stand as they are: "8" gives 80, "88" gives
    // 88, and "5" and "50" both give 50.
    for (auto [figure, amount] : {std::pair{"8", "80"}, {"95", "95"}, {"88", "88"}, {"5", "50"}, {"50", "50"}})
        EXPECT_EQ(discountHint(figure),
                  std::string(" 打 ") + figure + " 折后、计算方式如下: 100元 = " + amount + "元");
}

TEST(RewardRules, AvailablePointsAreEarnedLessRedeemedWithEmptyAsZero) {
    EXPECT_EQ(availablePoints("10", "3"), 7);
    EXPECT_EQ(availablePoints("", ""), 0);
    // The result is not held at zero: nothing earned and 2 redeemed gives -2.
    EXPECT_EQ(availablePoints("", "2"), -2);
}

TEST(RewardRules, OnlyGoodsRewardsWithPointsAndAnItemAreListedAndRedeemableWithinPointsAndStock) {
    std::vector<RewardRow> rows = {
        {"050", "兑换商品", "水杯", "2", "蓝", ""},  // listed, redeemable
        {"30", "打折优惠", "9", "", "", ""},         // a discount: never
        {"0", "兑换商品", "毛巾", "4", "", ""},       // no points: not listed
        {"20", "兑换商品", "", "4", "", ""},         // no goods: not listed
        {"7", "优惠方式", "雨伞", "1", "", ""},       // no kind chosen: listed
        {"60", "兑换商品", "背包", "5", "", ""},      // beyond the points
        {"10", "兑换商品", "笔", "0", "", ""},        // out of stock
        {"10", "兑换商品", "笔", "-1", "", ""},
    };
    // Rows 1, 2 and 3 drop out, for being a discount, having no points and having no item. That
    // leaves rows 0, 4, 5, 6 and 7.
    const std::vector<ListedReward> listed = listedRewards(rows, 50);
    ASSERT_EQ(listed.size(), 5u);
    const struct {
        int row;
        const char *points, *item, *stock;
        bool redeemable;
    } expected[] = {{0, "50", "水杯", "2", true},
                    {4, "7", "雨伞", "1", true},
                    {5, "60", "背包", "5", false},
                    {6, "10", "笔", "0", false},
                    {7, "10", "笔", "-1", false}};
    for (std::size_t k = 0; k < listed.size(); ++k) {
        EXPECT_EQ(listed[k].rewardRow, expected[k].row) << k;
        EXPECT_EQ(listed[k].points, expected[k].points) << k;
        EXPECT_EQ(listed[k].item, expected[k].item) << k;
        EXPECT_EQ(listed[k].stock, expected[k].stock) << k;
        EXPECT_EQ(listed[k].redeemable, expected[k].redeemable) << k;
    }
    EXPECT_EQ(listed[0].remark, "蓝");
    EXPECT_TRUE(listedRewards(std::vector<RewardRow>(17, RewardRow{"", "优惠方式"}), 100).empty());
}

TEST(RewardRules, TheGridsMarginsLetGoOfTheFrame) {
    // The margins are strips with both ends open, not everything outside the grid. At y 600 the
    // frame lets go from x 1201 to 2399 and from 9501 to 9699, yet 9700 counts as over again.
    // Downwards the strip runs from 6646 to 6839.
    const struct {
        double x, y;
        bool over;
    } points[] = {
        {240, 500, true},    {239, 600, false},  {600, 499, false}, {9500, 600, true},  {9501, 600, false},
        {9699, 600, false},  {9700, 600, true},  {600, 6645, true}, {600, 6646, false}, {600, 6839, false},
        {600, 6840, true},   {1200, 600, true},  {1201, 600, false}, {2399, 600, false}, {2400, 600, true},
        {5000, 3000, true},
    };
    for (const auto& p : points) EXPECT_EQ(overRewardGrid(p.x, p.y), p.over) << p.x << "," << p.y;
}

TEST(RewardRules, TheRedemptionRowsLieBetweenTheirLinesAndTheMarginsLetGoOfTheHighlight) {
    EXPECT_EQ(redemptionLineY(0), 645);
    EXPECT_EQ(redemptionLineY(17), 645 + 360 * 17);
    const struct {
        double y;
        int row;
    } bands[] = {{645, -1}, {646, 0}, {1004, 0}, {1005, -1}, {1006, 1}, {6764, 16}, {6765, -1}, {100, -1}};
    // A point exactly on a line belongs to no row: 1004 is still row 0, 1005 gives -1 and 1006 is
    // row 1. Callers must expect -1 between two rows as well as outside them.
    for (const auto& b : bands) EXPECT_EQ(redemptionRowAt(b.y), b.row) << b.y;
    // The strips work as in the grid: x from 9001 to 9239 and y from 6781 to 6959 let go, and the
    // points just past them, 9240 and 6960, count as inside again.
    const struct {
        double x, y;
        bool inside;
    } points[] = {
        {240, 660, true},   {239, 700, false},  {600, 659, false},  {9000, 700, true},  {9001, 700, false},
        {9239, 700, false}, {9240, 700, true},  {600, 6780, true},  {600, 6781, false}, {600, 6959, false},
        {600, 6960, true},
    };
    for (const auto& p : points) EXPECT_EQ(insideRedemptionRows(p.x, p.y), p.inside) << p.x << "," << p.y;
}

}  // namespace
}  // namespace tallyro
