/*
 * Decides what counts as a reward, normalises rows for the grid and for saving, and works out what
 * a member can redeem, all from the arguments alone. isSetRewardRow is the shared test behind
 * showing and tidying, while the redemption list applies a different one. The pointer tests are
 * plain geometry on fixed coordinates.
 */
#include "members/reward_rules.h"

#include "counter/points_discount.h"
#include "platform/amounts.h"
#include "platform/number.h"

namespace tallyro {

namespace {

void emptyRewardRow(RewardRow& row) {
    row.pointsNeeded.clear();
    row.rewardItem.clear();
    row.rewardStock.clear();
    row.rewardRemark.clear();
}

constexpr int kRedemptionRows = 17;

}  // namespace

bool isSetRewardRow(const RewardRow& row) {
    return numberOf(row.pointsNeeded) != 0 && row.rewardType != kNoRewardKind && !row.rewardItem.empty();
}

RewardRow shownRewardRow(const RewardRow& stored) {
    if (isSetRewardRow(stored)) return stored;
    return {.rewardType = kNoRewardKind, .amountPerPoint = stored.amountPerPoint};
}

void tidyRewardRow(RewardRow& row) {
    if (!isSetRewardRow(row)) emptyRewardRow(row);
    if (row.rewardType != kDiscountReward) return;
    const double figure = numberOf(row.rewardItem);
    row.rewardItem = numberText(figure);
    // Runs after the figure's text is rewritten: "08" stays as "8", but "0.5" or "100" clears the
    // points, stock and remark as well.
    if (figure < 1 || figure >= 100) emptyRewardRow(row);
}

std::string discountHint(std::string_view figure) {
    const double after = 100 * discountFactor(numberOf(figure));
    return " 打 " + std::string(figure) + " 折后、计算方式如下: 100元 = " + numberText(after) + "元";
}

double availablePoints(std::string_view pointsEarned, std::string_view pointsRedeemed) {
    return heldDifference(numberOf(pointsEarned), numberOf(pointsRedeemed));
}

std::vector<ListedReward> listedRewards(std::span<const RewardRow> rows, double available) {
    std::vector<ListedReward> listed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RewardRow& row = rows[i];
        const double points = numberOf(row.pointsNeeded);
        if (row.rewardItem.empty() || row.rewardType == kDiscountReward || points == 0) continue;
        const double stock = numberOf(row.rewardStock);
        // The table index is kept because skipped rows shift the list: with row 1 a discount, row
        // 2 may be listed second. Points equal to the balance are enough.
        listed.push_back({.rewardRow = static_cast<int>(i),
                          .points = numberText(points),
                          .item = row.rewardItem,
                          .stock = numberText(stock),
                          .remark = row.rewardRemark,
                          .redeemable = stock > 0 && points <= available});
    }
    return listed;
}

bool overRewardGrid(double x, double y) {
    return x >= 240 && y >= 500 && (x <= 9500 || x >= 9700) && (y <= 6645 || y >= 6840) && (x <= 1200 || x >= 2400);
}

double redemptionLineY(int line) { return 645 + 360.0 * line; }

int redemptionRowAt(double y) {
    // Both bounds are strict: y = 1100 lies between 1005 and 1365 and gives row 1, while 1005
    // itself gives -1.
    for (int n = 0; n < kRedemptionRows; ++n)
        if (y > redemptionLineY(n) && y < redemptionLineY(n + 1)) return n;
    return -1;
}

bool insideRedemptionRows(double x, double y) {
    // Ask redemptionRowAt first: y = 650 is in row 0 yet fails here, and 1005 is on a line yet
    // passes.
    return x >= 240 && y >= 660 && (x <= 9000 || x >= 9240) && (y <= 6780 || y >= 6960);
}

}  // namespace tallyro
