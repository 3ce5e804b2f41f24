// Every text of the members window whole, with the longest real values: the
// window tests' fit check on its main states at both window sizes, and the
// cuts it found.
#include "member_window_fixture.h"
#include "purchase_fixture.h"
#include "reward_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::describe;
using forms::testing::doubleClickItem;
using forms::testing::FitAllowance;
using forms::testing::fitFindings;
using forms::testing::fitFindingsOf;
using forms::testing::mouseMove;

constexpr const char* kLongestName = "欧阳司马诸葛上官东方";  // the name box takes ten characters
constexpr const char* kLongestDate = "2026年12月31日";

// Thirty members, the points table full and a month of the first member's
// purchases, every text as long as a real one runs.
class MemberFitTest : public RewardWindowTest {
protected:
    void writeLongest() {
        std::vector<Member> members;
        for (int i = 0; i < 30; ++i)
            members.push_back({.card = "M2026123100000" + std::to_string(i % 10), .date = kLongestDate,
                               .spent = "12345678.90", .name = kLongestName, .phone = "(02)2345-6789#123",
                               .birthday = "1990年12月31日", .address = "台北市大安区忠孝东路四段123号5楼",
                               .redeemed = "123456", .remark = "每月固定来店购买进口零食"});
        writeMembers(members);
        std::vector<Reward> rewards;
        for (int i = 0; i < kRewardRowCount; ++i)
            rewards.push_back({"99999", "兑换商品", "特级原味综合坚果礼盒装" + std::to_string(i % 10), "99999",
                               "限量供应每人一份"});
        writeRewards("100", rewards);
        std::vector<Sale> sales;
        for (int day = 1; day <= 31; ++day)
            sales.push_back({.category = "进口休闲零食", .name = "特级原味综合坚果礼盒装", .spec = "500克",
                             .amount = "12345678.90", .quantity = "999",
                             .date = "2026年12月" + std::to_string(day) + "日",
                             .member = std::string(kLongestDate) + kLongestName});
        writeSales(folder, 2026, 12, sales);
    }
    // The list lies under the panels that open over it: it shows whole
    // again when they close.
    static FitAllowance listUnderPanel(会员视窗& w) {
        return {&w.现有客户清单, "the panel opened over the list hides part of it until it closes"};
    }
    // The date lists drop over the entry panel and the purchase box, which
    // show whole again when a day is chosen.
    static std::vector<FitAllowance> underDateLists(会员视窗& w) {
        const char* why = "the date lists drop over it until a day is chosen";
        return {listUnderPanel(w), {&w.地址, why}, {&w.备注, why}, {&w.按钮说明, why}};
    }
};

TEST_F(MemberFitTest, TheOpenedWindowShowsEveryTextWhole) {
    auto& w = open();
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
}

TEST_F(MemberFitTest, TheSpendingBoxHoldsAnAmountOfElevenCharacters) {
    writeMembers({{.spent = "12345678.90", .name = kLongestName, .redeemed = "12345678"}});
    auto& w = open();
    clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    ASSERT_EQ(w.消费金额.Text(), "12345678.90");
    auto findings = fitFindingsOf(w, {&w.消费金额, &w.已兑点数, &w.栏位标签[6]});
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// The purchase box acts on a line of the purchase list, which the entry
// panel hides: it goes with it rather than lying over the panel's button.
TEST_F(MemberFitTest, TheEntryPanelOpensWithoutThePurchaseBoxOverIt) {
    writeLongest();
    auto& w = open();
    clickItem(w.现有客户清单, 1);
    clickItem(w.消费清单, 1);
    ASSERT_TRUE(w.删除或退货.Visible());
    click(w.修改会员);
    EXPECT_FALSE(w.删除或退货.Visible());
    EXPECT_TRUE(w.客户修改.Visible());
}

TEST_F(MemberFitTest, ThePurchaseTitleIsDrawnAtItsOwnSize) {
    auto& w = open();
    EXPECT_EQ(w.消费历史资料.Picture().width(), w.消费历史资料.Width());
    EXPECT_EQ(w.消费历史资料.Picture().height(), w.消费历史资料.Height());
}

// The print button lies below the member list, covering neither its last
// lines nor its scroll arrows.
TEST_F(MemberFitTest, ThePrintButtonLiesBelowTheListAtBothSizes) {
    for (int screenWidth : {1023, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, 1024);
        auto& w = open();
        EXPECT_GE(w.列印.Top(), w.现有客户清单.Top() + w.现有客户清单.Height());
        EXPECT_LE(w.列印.Top() + w.列印.Height(), w.说明框.Top());
        closeWindow();
    }
}

// Scrolled to its end, each line of the member list and of a member's
// purchases shows its last column whole.
TEST_F(MemberFitTest, TheListsScrolledToTheirEndsShowEveryLineWhole) {
    writeLongest();
    auto& w = open();
    clickItem(w.现有客户清单, 1);
    ASSERT_TRUE(w.消费清单.Visible());
    for (forms::ListBox* list : {&w.现有客户清单, &w.消费清单}) {
        ASSERT_GT(list->ListCount(), 1);
        for (int i : {0, 1, list->ListCount() - 1})
            EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(*list, i)) << list->List(i);
    }
}

// A member file may hold names of twelve characters: the modify form shows
// the chosen member's name whole, and the fields beside it stay clear of it.
TEST_F(MemberFitTest, TheModifyFormShowsATwelveCharacterNameWhole) {
    for (int screenWidth : {1023, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, 1024);
        writeMembers({{.card = "M20261231000001", .spent = "12345678.90", .name = "欧阳中华国际贸易有限公司",
                       .phone = "(02)2345-6789#123", .redeemed = "12345678"}});
        auto& w = open();
        clickItem(w.现有客户清单, 1);
        click(w.修改会员);
        ASSERT_EQ(w.会员姓名.Text(), "欧阳中华国际贸易有限公司");
        std::vector<const forms::Control*> form = forms::testing::elementsOf({&w.栏位标签});
        for (const forms::Control* box : {&w.会员卡号, &w.登记日期, &w.消费金额, &w.已兑点数, &w.会员姓名, &w.电话,
                                          &w.生日, &w.地址, &w.备注})
            form.push_back(box);
        const auto findings = fitFindingsOf(w, form);
        EXPECT_TRUE(findings.empty()) << describe(findings);
        closeWindow();
    }
}

TEST_F(MemberFitTest, EveryStateShowsEveryTextWholeAtBothSizes) {
    for (int screenWidth : {1023, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, 1024);
        writeLongest();
        auto& w = open();
        EXPECT_TRUE(fitFindings(w).empty()) << "the list\n" << describe(fitFindings(w));
        clickItem(w.现有客户清单, 1);
        ASSERT_TRUE(w.消费清单.Visible());
        EXPECT_TRUE(fitFindings(w).empty()) << "the purchases\n" << describe(fitFindings(w));
        clickItem(w.消费清单, 1);
        ASSERT_TRUE(w.删除或退货.Visible());
        mouseMove(w.确定退货);
        EXPECT_TRUE(fitFindings(w).empty()) << "the delete or return box\n" << describe(fitFindings(w));
        click(w.修改会员);
        EXPECT_TRUE(fitFindings(w, {listUnderPanel(w)}).empty())
            << "the modify form\n" << describe(fitFindings(w, {listUnderPanel(w)}));
        click(w.生日);
        EXPECT_TRUE(fitFindings(w, underDateLists(w)).empty())
            << "the birthday picker\n" << describe(fitFindings(w, underDateLists(w)));
        click(w.新增会员);
        EXPECT_TRUE(fitFindings(w, {listUnderPanel(w)}).empty())
            << "the add form\n" << describe(fitFindings(w, {listUnderPanel(w)}));
        click(w.登记日期);
        EXPECT_TRUE(fitFindings(w, underDateLists(w)).empty())
            << "the registration picker\n" << describe(fitFindings(w, underDateLists(w)));
        click(w.积分);
        ASSERT_TRUE(w.兑换窗B.Visible());
        EXPECT_TRUE(fitFindings(w, {listUnderPanel(w)}).empty())
            << "the points setup\n" << describe(fitFindings(w, {listUnderPanel(w)}));
        click(w.关闭兑换);
        doubleClickItem(w.现有客户清单, 1);
        ASSERT_TRUE(w.兑换商品窗.Visible());
        EXPECT_TRUE(fitFindings(w, {listUnderPanel(w)}).empty())
            << "the rewards\n" << describe(fitFindings(w, {listUnderPanel(w)}));
        closeWindow();
    }
}

}  // namespace
}  // namespace tallyro::test
