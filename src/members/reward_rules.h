// The rules of the points table without a window: which stored rows are
// set, how a row is tidied before it is saved, the discount hint, which
// goods rewards a member may redeem, and where the pointer counts as over
// the reward grid or over a row of the redemption panel.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "members/reward_file.h"

namespace tallyro {

// A stored row is a set reward when its points are not 0, a kind is chosen
// and its goods or figure is given.
bool isSetRewardRow(const RewardRow& row);

// A stored row as the grid shows it: a row that is not set loses its
// points, item, stock and remark and shows no kind.
RewardRow shownRewardRow(const RewardRow& stored);

// Tidies a row of the grid before it is written.  A row without points, an
// item or a kind loses its points, item, stock and remark; a discount's
// figure becomes the text of its number ("08" gives "8", nothing gives
// "0"), and a figure below 1 or from 100 on empties the row the same way.
// The kind always stays.
void tidyRewardRow(RewardRow& row);

// The hint a discount figure gives: what 100 costs after it.
std::string discountHint(std::string_view figure);

// A member's points not yet redeemed; an empty text counts as 0.
double availablePoints(std::string_view pointsEarned, std::string_view pointsRedeemed);

// A goods reward as the redemption panel lists it.
struct ListedReward {
    int rewardRow = 0;   // the table row it comes from
    std::string points{};  // the texts of the numbers: "050" shows as "50"
    std::string item{};
    std::string stock{};
    std::string remark{};
    bool redeemable = false;  // in stock and within the member's points
};

// The rewards a member may look at, in table order: every row with an item
// and points that is not a discount (a row with no kind chosen is listed).
std::vector<ListedReward> listedRewards(std::span<const RewardRow> rows, double available);

// ---- Where the pointer is (twips, in the panel) ----

// Over the reward grid's boxes, rather than in the margins around and
// between its columns, where the hover frame is let go.
bool overRewardGrid(double x, double y);

// The redemption panel's row lines: line n at 645 + 360 n, n from 0 to 17;
// display row k lies between lines k and k + 1.
double redemptionLineY(int line);
// The display row whose band holds y (strictly between its lines); -1 when none.
int redemptionRowAt(double y);
// Outside every band, whether the pointer is still inside the panel's rows
// (the highlight stays) rather than in its margins (it is let go).
bool insideRedemptionRows(double x, double y);

}  // namespace tallyro
