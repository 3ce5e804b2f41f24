// The points table "\会员资料\积分优惠.bat": how much spending earns one
// point, and up to seventeen rewards, each either goods a member takes for
// points or a discount tier the counter grants once a member's points reach
// its threshold.  Always 17 lines, nine items each, format mark 32.  The
// members window edits and rewrites it; the counter reads its tiers.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

inline constexpr const char* kRewardFile = "\\会员资料\\积分优惠.bat";
inline constexpr int kRewardRowCount = 17;
inline constexpr int kRewardFieldCount = 9;
inline constexpr int kRewardFormatMark = 32;

// The reward kinds, and what a row's kind selector shows while none is chosen.
inline constexpr const char* kGoodsReward = "兑换商品";
inline constexpr const char* kDiscountReward = "打折优惠";
inline constexpr const char* kNoRewardKind = "优惠方式";

// One line of the table, its items as texts.  Items 5 and 6 are reserved
// (always written empty) and item 9 is the format mark: no reader uses them.
struct RewardRow {
    std::string pointsNeeded{};    // 1 points of a goods reward, threshold of a tier; 0 on an empty row
    std::string rewardType{};      // 2 kGoodsReward, kDiscountReward or kNoRewardKind
    std::string rewardItem{};      // 3 the goods' name, or the discount figure (8 is 80 % of the price)
    std::string rewardStock{};     // 4 pieces of the goods left to give out
    std::string rewardRemark{};    // 7
    std::string amountPerPoint{};  // 8 the same on every line; 0 switches the points off

    friend bool operator==(const RewardRow&, const RewardRow&) = default;
};

// The rows of the file in order, at most kRewardRowCount: lines past the
// 17th are left unread, and items missing from a short line read as empty.
// Nothing when the file is missing or cannot be read.
std::optional<std::vector<RewardRow>> readRewardFile();

// Rewrites the file whole, through the atomic replace, from `rows` (a
// missing row is written as an empty one): the points, the stock and the
// amount per point as the bare numbers their texts begin with, the other
// items as texts (a double quote left out: the format has no escape for it).
// Every line carries `amountPerPoint`.  The folder is made when missing.
// False after a message naming the file; the old file is then untouched.
bool writeRewardFile(std::span<const RewardRow> rows, std::string_view amountPerPoint);

}  // namespace tallyro
