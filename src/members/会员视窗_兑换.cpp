// Redeeming goods rewards: a double click on a member lists every goods
// reward of the reward table, with a redeem button where the reward is in
// stock and within the member's points; redeeming books the points to the
// member, takes one piece from the reward's stock and saves both files.
#include "members/会员视窗.h"

#include "members/reward_rules.h"
#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

using forms::rgb;

namespace {

// Display rows run from 0 to 16; the labels, the buttons and the refill in 可兑换商品 all count to
// this, so they must change together.
constexpr int kDisplayRows = 17;
constexpr double kRedemptionWidth = 10320;
// Lies outside the row numbers 0 to 16, so the tag comparison in highlightRedemptionRow cannot
// match it and the next row pointed at is drawn.
constexpr const char* kNoHighlight = "100";
constexpr const char* kStockNotSaved =
    "会员的兑换点数已经记录，但兑换商品的库存量未能储存，请检查档案后在 [积分] 中重新储存兑换点数资料";

// Hands back the label it was given, so that a caller can chain an alignment onto a freshly added
// one.
forms::Label& rowLabel(forms::Label& label, double left, double top, double width) {
    label.Move(left, top, width, 240);
    label.setBackStyle(0);
    label.setFontName("宋体");
    label.setFontSize(10.5);
    label.setForeColor(rgb(0, 0, 128));
    return label;
}

}  // namespace

void 会员视窗::createRedemptionPanel() {
    兑换商品窗.Move(240, 660, kRedemptionWidth, 7080);
    兑换商品窗.setBackColor(rgb(222, 230, 255));
    兑换商品窗.setVisible(false);
    const struct {
        double left, width;
        const char* caption;
    } columns[] = {{360, 1080, "点 数"},
                   {1560, 3600, "可   兑   换   商   品"},
                   {5280, 1080, "库存量"},
                   {6480, 2400, "备      注"},
                   {9300, 780, "兑 换"}};
    for (int c = 0; c < 5; ++c) {
        forms::Label& heading = rowLabel(兑换栏名.add(c), columns[c].left, 360, columns[c].width);
        heading.setCaption(columns[c].caption);
        heading.setAlignment(forms::Alignment::Center);
        heading.setFontBold(true);
    }
    for (int n = 0; n <= kDisplayRows; ++n) {
        forms::Line& line = 上下线.add(n);
        line.setPoints(240, redemptionLineY(n), 9000, redemptionLineY(n));
        line.setBorderColor(rgb(128, 128, 255));
    }
    for (int k = 0; k < kDisplayRows; ++k) {
        const double top = redemptionLineY(k) + 75;
        rowLabel(兑换字A.add(k), columns[0].left, top, columns[0].width).setAlignment(forms::Alignment::Center);
        rowLabel(兑换字B.add(k), columns[1].left, top, columns[1].width);
        rowLabel(兑换字C.add(k), columns[2].left, top, columns[2].width).setAlignment(forms::Alignment::Center);
        rowLabel(兑换字D.add(k), columns[3].left, top, columns[3].width);
        forms::CommandButton& redeem = 确定兑换.add(k);
        redeem.setCaption("兑 换");
        // The button column starts at 9300, to the right of where the lines end at 9000.
        redeem.Move(columns[4].left, redemptionLineY(k) + 30, columns[4].width, 300);
        redeem.setVisible(false);
    }
    亮起框.Move(240, redemptionLineY(0) + 30, 8760, 315);
    亮起框.setBorderColor(rgb(255, 0, 0));
    亮起框.setTag(kNoHighlight);
    亮起框.setVisible(false);
    关闭兑换B.Move(kRedemptionWidth - 360, 45, 300, 300);
}

void 会员视窗::wireRedemptionPanel() {
    现有客户清单.DblClick = [this] { 现有客户清单_DblClick(); };
    确定兑换.Click = [this](int i) { 确定兑换_Click(i); };
    确定兑换.MouseMove = [this](int i, int b, int s, double x, double y) { 确定兑换_MouseMove(i, b, s, x, y); };
    兑换商品窗.MouseMove = [this](int b, int s, double x, double y) { 兑换商品窗_MouseMove(b, s, x, y); };
    关闭兑换B.MouseUp = [this](int b, int s, double x, double y) { 关闭兑换B_MouseUp(b, s, x, y); };
}

// The list's own click has chosen the member already.
void 会员视窗::现有客户清单_DblClick() {
    if (pointsFeatureOn(兑点金额.Text()) && 现有客户清单.ListIndex() > 0) 可兑换商品();
}

// Serves both the opening double click and the refresh after a redemption, so it refills every
// display row from the current reward table and points each time.
void 会员视窗::可兑换商品() {
    std::vector<RewardRow> rows;
    for (int row = 0; row < kRewardRowCount; ++row) rows.push_back(rewardRowOnScreen(row));
    double available = 0;
    if (isMemberRow(selectedMember)) {
        const auto member = static_cast<std::size_t>(selectedMember);
        available = availablePoints(memberTable.pointsEarned[member], memberTable.rows[member].pointsRedeemed);
    }
    const std::vector<ListedReward> listed = listedRewards(rows, available);
    // Entry k is the reward table row behind display row k. The list is rebuilt together with the
    // captions, because a click finds its reward through it.
    listedRewardRows.clear();
    // Runs over all the display rows, not just the used ones, so that a shorter list leaves no
    // rewards or buttons from the one before.
    for (int k = 0; k < kDisplayRows; ++k) {
        const bool used = k < static_cast<int>(listed.size());
        const ListedReward shown = used ? listed[static_cast<std::size_t>(k)] : ListedReward{};
        兑换字A[k].setCaption(shown.points);
        兑换字B[k].setCaption(shown.item);
        兑换字C[k].setCaption(shown.stock);
        兑换字D[k].setCaption(shown.remark);
        确定兑换[k].setVisible(used && shown.redeemable);
        if (used) listedRewardRows.push_back(shown.rewardRow);
    }
    // With nothing to list, the panel keeps the visibility it had; its rows and listedRewardRows
    // are already reset.
    if (listed.empty()) return;
    hidePurchaseHistory();
    新增客户窗.setVisible(false);
    drawPanelOutline(兑换商品窗);
    兑换商品窗.ZOrder(0);
    兑换商品窗.setVisible(true);
    快速查询窗.setVisible(false);
}

// The member file first: when it cannot be written nothing else changes.
// Only the reward row the display row came from loses a piece.
void 会员视窗::确定兑换_Click(int index) {
    if (index < 0 || index >= static_cast<int>(listedRewardRows.size()) || !isMemberRow(selectedMember)) return;
    const int rewardRow = listedRewardRows[static_cast<std::size_t>(index)];
    // The price is the one shown in the clicked row, so it must be read before 可兑换商品 refills the
    // captions.
    const double points = numberOf(兑换字A[index].Caption());
    MemberRecord& member = memberTable.rows[static_cast<std::size_t>(selectedMember)];
    // This changes the record in memory ahead of the write: 120 points redeemed plus a reward of
    // 50 gives 170. If the write fails, the reload below replaces the change with what the file
    // holds.
    member.pointsRedeemed = numberText(numberOf(member.pointsRedeemed) + points);
    if (!覆盖会员客户档案()) {
        reloadMembers();
        return;
    }
    // The count is lowered in the reward table's own box, 5 becoming 4, before the table is saved.
    兑存量[rewardRow].setText(numberText(numberOf(兑存量[rewardRow].Text()) - 1));
    const bool stockSaved = 积点档案存档();
    // The points stay booked when only this second save fails; the message says so, and the
    // completion notice at the end is left out.
    if (!stockSaved) showCritical(kStockNotSaved, "错误提示");
    if (fileExists(kMemberFile)) reloadMembers();
    // Lists again with the reduced points and stock, so buttons for rewards now out of reach are
    // gone before the completion message appears.
    可兑换商品();
    if (stockSaved) showInformation("完成积点 商品兑换", "完成提示");
}

// ---- The row highlight ----

void 会员视窗::highlightRedemptionRow(int row) {
    // Mouse moves arrive in a stream; the tag holds the framed row, so moves within that row
    // change nothing.
    if (亮起框.Tag() == std::to_string(row)) return;
    亮起框.setTop(上下线[row].Y1() + 30);
    亮起框.setTag(std::to_string(row));
    亮起框.setVisible(true);
}

// Moves over a button are reported to the button, not the panel, and its index is already the
// display row.
void 会员视窗::确定兑换_MouseMove(int index, int, int, double, double) { highlightRedemptionRow(index); }

void 会员视窗::兑换商品窗_MouseMove(int, int, double x, double y) {
    // Three outcomes: on a row the frame moves there, between rows but inside their area it stays
    // as it is, and outside the area it goes.
    const int row = redemptionRowAt(y);
    if (row >= 0) {
        highlightRedemptionRow(row);
    } else if (!insideRedemptionRows(x, y)) {
        // The tag has to be reset along with hiding; otherwise returning to the same row would
        // match the old tag and leave the frame hidden.
        亮起框.setTag(kNoHighlight);
        亮起框.setVisible(false);
    }
}

// Undoes the swap made by 可兑换商品, which hides 快速查询窗 while the rewards are shown. The member's
// choice and the listed rows are left untouched.
void 会员视窗::关闭兑换B_MouseUp(int, int, double, double) {
    兑换商品窗.setVisible(false);
    快速查询窗.setVisible(true);
}

}  // namespace tallyro
