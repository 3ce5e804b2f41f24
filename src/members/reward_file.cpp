/*
 * Turns the points table's code-page bytes into RewardRow texts and back. Reading picks six of the
 * nine items by position and leaves numbers as text; writing lays out every line afresh, so the
 * item order must match in both directions.
 */
#include "members/reward_file.h"

#include <array>

#include "members/member_file.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

// The items a reader takes, by their place on the line (from 0).
constexpr std::array<std::size_t, 6> kItemsRead = {0, 1, 2, 3, 6, 7};

RewardRow rowOf(const std::vector<std::string_view>& items) {
    RewardRow row;
    // These pointers run parallel to kItemsRead: k = 4 puts item 6 into rewardRemark, k = 5 puts
    // item 7 into amountPerPoint. Reordering one array alone would mix up the fields.
    std::array<std::string*, 6> fields = {&row.pointsNeeded, &row.rewardType,   &row.rewardItem,
                                          &row.rewardStock,  &row.rewardRemark, &row.amountPerPoint};
    for (std::size_t k = 0; k < kItemsRead.size(); ++k)
        if (kItemsRead[k] < items.size()) *fields[k] = fromCodePage(items[kItemsRead[k]]);
    return row;
}

}  // namespace

std::optional<std::vector<RewardRow>> readRewardFile() {
    std::string bytes;
    if (!fileExists(kRewardFile) || !readFileBytes(kRewardFile, bytes)) return std::nullopt;
    std::vector<RewardRow> rows;
    forEachRecordLine(bytes, [&](std::string_view, const std::vector<std::string_view>& items, bool) {
        // Stored before the count is tested, so the 17th row is kept and then stops the walk.
        rows.push_back(rowOf(items));
        return rows.size() < static_cast<std::size_t>(kRewardRowCount);
    });
    return rows;
}

bool writeRewardFile(std::span<const RewardRow> rows, std::string_view amountPerPoint) {
    const double amount = numberOf(amountPerPoint);
    std::string text;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRewardRowCount); ++i) {
        // A missing row has empty points and stock, which numberOf turns into 0.
        const RewardRow row = i < rows.size() ? rows[i] : RewardRow{.rewardType = kNoRewardKind};
        text += recordLine({N(numberOf(row.pointsNeeded)), T(row.rewardType), T(row.rewardItem),
                            N(numberOf(row.rewardStock)), T(""), T(""), T(row.rewardRemark), N(amount),
                            I(kRewardFormatMark)});
        text += "\r\n";
    }
    if (!folderExists(kMemberFolder)) createFolder(kMemberFolder);
    return replaceFileContent(kRewardFile, toCodePage(text));
}

}  // namespace tallyro
