// The member area of the settlement: the three match lists filled from the
// member file and narrowed as the cashier types, the choice of a member,
// the key filters, closing the area, and the points discount a chosen
// member earns.
#include "frame/主视窗.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "counter/counter_keys.h"
#include "frame/window_frame.h"
#include "members/member_file.h"
#include "platform/forms/control_metrics.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// Whole numbers kept as a list item's data; one beyond 32 bits keeps 0.
std::int32_t itemDataOf(const std::string& text) {
    const int64_t value = roundHalfEven(numberOf(text));
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(value);
}

// The match lists in their panel: their design width, their inset from the
// panel's edges, and how far the panel lies over the settlement panel's
// outer outlines.
constexpr double kMemberListDesignWidth = 1860;
constexpr double kMemberListInset = 120;
constexpr double kMemberPanelOverlap = 45;

// Removing entries one by one moves every entry after them: past a few, the
// list is filled again with the entries kept.
constexpr int kFewRemoved = 64;

// Keeps entries `kept` (in order) with their data; the chosen entry stays
// chosen when kept, without being chosen again.
void keepEntries(forms::ListBox& list, const std::vector<int>& kept) {
    std::vector<std::pair<std::string, std::int32_t>> entries;
    entries.reserve(kept.size());
    int chosen = -1;
    for (int k : kept) {
        if (k == list.ListIndex()) chosen = static_cast<int>(entries.size());
        entries.emplace_back(list.List(k), list.ItemData(k));
    }
    list.Clear();
    for (auto& [text, data] : entries) {
        list.AddItem(std::move(text));
        list.setItemData(list.NewIndex(), data);
    }
    if (chosen < 0) return;
    std::function<void()> click = std::exchange(list.Click, nullptr);
    list.setListIndex(chosen);
    list.Click = std::move(click);
}

}  // namespace

// The discount labels speak only while a chosen member's discount applies
// to the sale on screen: whatever ends it comes through here.  Lines still
// holding a discount go back to their amounts, in step with the total.
void 主视窗::dropDiscount() {
    for (forms::Label* label : {&累积点数, &已兑换点, &享有折扣, &打折前金额}) label->setVisible(false);
    for (int i = 0; i < saleLineCount; ++i) {
        const auto line = static_cast<std::size_t>(i);
        saleLineAmounts[line] = saleDiscount.undiscounted(line, saleLineAmounts[line]);
        if (成交价.exists(i)) 成交价[i].setText(saleLineAmounts[line].text());
    }
    累积金额.setText(saleTotal.text());
    累积点数.setCaption("累积点数");
    享有折扣.setCaption("享有折扣");
}

// No member chosen or typed: a sale without one (on account, or the next
// sale) keeps none from an earlier choice, nor on its delivery note.
void 主视窗::clearMemberChoice() {
    dropDiscount();
    for (forms::ListBox* list : {&会卡清单, &姓名清单, &电话清单}) list->Clear();
    for (forms::TextBox* box : {&会员卡号, &会员姓名, &会员电话, &消费金额}) box->setText("");
}

void 主视窗::读取会员() {
    clearMemberChoice();
    std::vector<MemberRecord> members;
    const bool found = readMemberFile(members) != MemberFileStatus::Missing;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MemberRecord& m = members[i];
        会卡清单.AddItem(m.cardNumber);
        会卡清单.setItemData(会卡清单.NewIndex(), static_cast<std::int32_t>(i));
        姓名清单.AddItem(m.memberName);
        姓名清单.setItemData(姓名清单.NewIndex(), itemDataOf(m.pointsRedeemed));
        电话清单.AddItem(m.phone);
        电话清单.setItemData(电话清单.NewIndex(), itemDataOf(m.amountSpent));
    }
    placeMemberPanel();
    if (found) 查询窗.setVisible(true);
}

// The match lists take the width their widest entry needs (the panel keeps
// its design width for short ones), and the panel grows to the left of the
// settlement panel, as far as the window's frame: a cashier reads whole
// names to tell two alike apart.  Where the window has not that room, a
// list wider than it scrolls sideways to the end of its widest entry.  The
// lists fill anew as a box is emptied, and keep their width while the
// typing narrows them.
void 主视窗::placeMemberPanel() {
    constexpr double kLineRoom = forms::metrics::kListLineRoom * forms::kTwipsPerPixel;
    forms::ListBox* const lists[] = {&会卡清单, &姓名清单, &电话清单};
    double widest = 0;
    for (forms::ListBox* list : lists) widest = std::max(widest, list->widestLine());
    const double right = 结算框.Left() + kMemberPanelOverlap;
    const double room = right - kWindowFrameWidth - 2 * kMemberListInset;
    const double needed = std::ceil((widest + kLineRoom) / forms::kTwipsPerPixel) * forms::kTwipsPerPixel;
    const double width = std::max(kMemberListDesignWidth, std::min(needed, room));
    // A line as wide as the list's inside needs no scrolling.
    const int inside = static_cast<int>(width / forms::kTwipsPerPixel) - forms::metrics::kListLineRoom;
    for (forms::ListBox* list : lists) {
        list->setWidth(width);
        list->setHorizontalExtent(list->widestLine() + kLineRoom > width ? inside : 0);
    }
    查询窗.Move(right - width - 2 * kMemberListInset, 结算框.Top(), width + 2 * kMemberListInset,
               kSettlementPanelHeightWithMembers);
    查询窗.Cls();
    drawWindowFrame(查询窗, 查询窗.Width(), 查询窗.Height());
}

// An empty box lists every member again; otherwise the members whose entry
// in this box's list does not begin with the box's text leave all three lists.
void 主视窗::memberBox_KeyUp(forms::TextBox& box, forms::ListBox& list) {
    const std::string& text = box.Text();
    if (text.empty()) {
        读取会员();
        return;
    }
    std::vector<int> kept;
    for (int k = 0; k < list.ListCount(); ++k)
        if (list.List(k).starts_with(text)) kept.push_back(k);
    const bool wasChosen = memberChosen();
    const int removed = list.ListCount() - static_cast<int>(kept.size());
    if (removed <= kFewRemoved) {
        for (int k = list.ListCount() - 1; k >= 0; --k) {
            if (list.List(k).starts_with(text)) continue;
            for (forms::ListBox* other : {&会卡清单, &姓名清单, &电话清单}) other->RemoveItem(k);
        }
    } else {
        for (forms::ListBox* other : {&会卡清单, &姓名清单, &电话清单}) keepEntries(*other, kept);
    }
    // The chosen member left the lists: the sale goes to a new member, at
    // no member's discount.
    if (wasChosen && !memberChosen()) dropDiscount();
}

// A member chosen from a list, as the save tells a known member from a new one.
bool 主视窗::memberChosen() const {
    return 会卡清单.ListIndex() >= 0 || 姓名清单.ListIndex() >= 0 || 电话清单.ListIndex() >= 0;
}

void 主视窗::chooseMember(forms::ListBox& list) {
    const int k = list.ListIndex();
    if (k < 0) return;
    会员卡号.setText(会卡清单.List(k));
    会员姓名.setText(姓名清单.List(k));
    已兑换点.setCaption("已兑换点 : " + std::to_string(姓名清单.ItemData(k)));
    会员电话.setText(电话清单.List(k));
    消费金额.setText(std::to_string(电话清单.ItemData(k)));
    会员卡号.setTag(std::to_string(会卡清单.ItemData(k)));
    查询窗.setVisible(false);
    实收金额.SetFocus();
    if (numberOf(兑点金额.Text()) != 0) 打折计算();
}

void 主视窗::会员卡号_KeyPress(int& keyAscii) {
    const bool allowed = isDigitKey(keyAscii) || (keyAscii >= 'A' && keyAscii <= 'Z');
    if (!isEditingKey(keyAscii) && !allowed) keyAscii = 0;
}

void 主视窗::会员姓名_KeyPress(int& keyAscii) {
    if (keyAscii == 34 || keyAscii == 22) keyAscii = 0;
    if (keyAscii == 13) 实收金额.SetFocus();
}

void 主视窗::会员电话_KeyPress(int& keyAscii) {
    const bool allowed =
        isDigitKey(keyAscii) || keyAscii == '-' || keyAscii == ' ' || keyAscii == '(' || keyAscii == ')';
    if (!isEditingKey(keyAscii) && !allowed) keyAscii = 0;
    if (keyAscii == 13) 实收金额.SetFocus();
}

// The member boxes and a discount already applied stay as they are.
void 主视窗::关闭会员3_MouseMove(int, int, double, double) {
    memberMode = 0;
    frameSettlementPanel(kSettlementPanelHeight);
    查询窗.setVisible(false);
    关闭会员3.setVisible(false);
    关闭会员1.setVisible(true);
}

// ---- The points discount ----

// Each choice discounts the lines as the settlement priced them and the
// total before any discount, so choosing again never multiplies twice.
void 主视窗::打折计算() {
    累积点数.setTag("0");
    累积点数.setCaption("累积点数 : 0");
    const int64_t points = pointsEarned(numberOf(消费金额.Text()), numberOf(兑点金额.Text()));
    累积点数.setTag(std::to_string(points));
    累积点数.setCaption("累积点数 : " + 累积点数.Tag());
    享有折扣.setTag("0");
    const TierChoice tier = winningTier(
        std::span<const DiscountTier>(discountTiers.data(), static_cast<std::size_t>(discountTierCount)), points);
    if (tier.outOfRange) {
        showCritical("执行折扣计算时候发生错误，请查看出售金额是否正确", "折扣计算错误 提示!");
        return;
    }
    const bool discounted = numberOf(tier.figure) != 0;
    if (!discounted) 享有折扣.setCaption("享有折扣 : 无");
    double factor = 1;  // without a tier the lines and the total go back to their base
    if (discounted) {
        享有折扣.setCaption("享有折扣 : " + tier.figure + "折");
        享有折扣.setTag("0." + tier.figure);
        factor = discountFactor(numberOf(tier.figure));
        打折前金额.setCaption("打折前金额 : " + saleTotal.text());
        打折前金额.setTag(saleTotal.text());
    }
    累积金额.setText(numberText(saleTotal.value() * factor));
    const std::vector<Currency> amounts = saleDiscount.apply(factor);
    for (std::size_t i = 0; i < amounts.size() && i < static_cast<std::size_t>(saleLineCount); ++i) {
        saleLineAmounts[i] = amounts[i];
        const int line = static_cast<int>(i);
        if (成交价.exists(line)) 成交价[line].setText(amounts[i].text());
    }
    if (!discounted) return;
    fitDiscountLabels();
    for (forms::Label* label : {&累积点数, &已兑换点, &享有折扣, &打折前金额}) label->setVisible(true);
}

// The two columns of the discount labels: the left one up to the right one,
// the right one up to the banknote buttons; a long figure steps its label's
// text size down.
void 主视窗::fitDiscountLabels() {
    constexpr double kDesignSize = 11, kGap = 60;
    for (forms::Label* label : {&累积点数, &享有折扣})
        fitCaptionSize(*label, kDesignSize, 已兑换点.Left() - label->Left() - kGap);
    for (forms::Label* label : {&已兑换点, &打折前金额})
        fitCaptionSize(*label, kDesignSize, 金额选窗.Left() - label->Left() - kGap);
}

}  // namespace tallyro
