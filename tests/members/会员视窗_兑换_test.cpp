// Redeeming goods rewards in the members window: opening the redemption
// panel from the member list, its listing and buttons, a redemption with
// both files written (and either write failing), the row highlight and
// closing; and a whole visit that sets the points up and redeems.
#include "frame/主视窗.h"
#include "reward_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::activateWindow;
using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::doubleClickItem;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using test::gbk;
using test::Member;
using test::Reward;

// The tests that fail a write also check that this text was not shown, so it stands for a
// redemption in which both files were stored.
constexpr const char* kRedeemed = "完成积点 商品兑换";

// Tests write the points table first, then open the window over a member. A click on a redeem
// button is judged by the messages, by both files on disk and by the panel's rows. Points left are
// the whole points earned by the spending, less those already redeemed.
class RedemptionTest : public test::RewardWindowTest {
protected:
    // The window over `members`, with the member at list line 1 (the last
    // in the file) double-clicked.
    会员视窗& openOn(const std::vector<Member>& members) {
        // Only the member file is written here; a test that needs rewards calls writeRewards
        // before this.
        writeMembers(members);
        会员视窗& w = open();
        doubleClickItem(w.现有客户清单, 1);
        return w;
    }
    // The redeemed points of the file's member `index`.
    std::string redeemedInFile(std::size_t index) {
        // Read from disk rather than from the window's table, so it proves what was stored. An
        // index past the last record gives "?", which matches no figure and fails the comparison.
        std::vector<MemberRecord> read;
        readMemberFile(read);
        return index < read.size() ? read[index].pointsRedeemed : "?";
    }
    // Gives points, goods name, stock and remark, in that order. `k` counts the rows of the
    // redemption panel, which can differ from the rows of the points table, as discounts are not
    // listed.
    static std::vector<std::string> shownRow(会员视窗& w, int k) {
        return {w.兑换字A[k].Caption(), w.兑换字B[k].Caption(), w.兑换字C[k].Caption(), w.兑换字D[k].Caption()};
    }
};

// ---- Opening and listing ----

TEST_F(RedemptionTest, ADoubleClickListsEveryGoodsRewardWithButtonsWhereTheMemberCanRedeem) {
    // The discount in table row 1 is skipped, so panel rows 0, 1 and 2 show table rows 0, 2 and 3.
    // The leading zero of "050" goes in the listing.
    writeRewards("100", {{"050", "兑换商品", "水杯", "2", "蓝"},
                         {"30", "打折优惠", "9", "0", ""},
                         {"7", "兑换商品", "毛巾", "0", ""},
                         {"90", "兑换商品", "背包", "3", ""}});
    会员视窗& w = openOn({{.spent = "5050", .name = "甲", .redeemed = "2"}});  // 50 earned, 48 left
    ASSERT_TRUE(w.兑换商品窗.Visible());
    EXPECT_FALSE(w.快速查询窗.Visible());
    EXPECT_EQ(shownRow(w, 0), (std::vector<std::string>{"50", "水杯", "2", "蓝"}));
    EXPECT_EQ(shownRow(w, 1), (std::vector<std::string>{"7", "毛巾", "0", ""}));
    EXPECT_EQ(shownRow(w, 2), (std::vector<std::string>{"90", "背包", "3", ""}));
    EXPECT_FALSE(w.确定兑换[0].Visible());  // 50 points, 48 left
    // Its price of 7 is well within the 48 points left, so the stock of 0 alone hides this button.
    EXPECT_FALSE(w.确定兑换[1].Visible());  // out of stock
    EXPECT_FALSE(w.确定兑换[2].Visible());
    // The panel has 17 fixed rows; those past the last goods reward must be blank and without a
    // button.
    for (int k = 3; k < 17; ++k) {
        EXPECT_EQ(shownRow(w, k), (std::vector<std::string>{"", "", "", ""})) << k;
        EXPECT_FALSE(w.确定兑换[k].Visible()) << k;
    }
    EXPECT_EQ(w.确定兑换[0].Caption(), "兑 换");
    EXPECT_FALSE(w.兑换商品窗.drawOps().empty());
}

TEST_F(RedemptionTest, SevenPointsLeftRedeemASevenPointRewardOnceAndTheButtonGoes) {
    writeRewards("100", {{"7", "兑换商品", "水杯", "2", ""}});
    // 1050 / 100 gives 10 whole points, less 3 redeemed leaves 7, exactly the price: having just
    // enough is enough. Afterwards 10 are redeemed and 0 left, so the button goes although one
    // piece remains.
    会员视窗& w = openOn({{.spent = "1050", .name = "甲", .redeemed = "3"}});
    ASSERT_TRUE(w.确定兑换[0].Visible());
    // Counting starts once the window is open, so reads made while opening it are left out.
    countRewardReads();
    messages.expect(kRedeemed);
    click(w.确定兑换[0]);
    // Taken straight after the click, before the checks below look at the files.
    const int reads = rewardReads();
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(redeemedInFile(0), "10");
    EXPECT_EQ(w.兑存量[0].Text(), "1");
    EXPECT_EQ(rewardLines()[0], "7,\"兑换商品\",\"水杯\",1,\"\",\"\",\"\",100,32");
    EXPECT_EQ(shownRow(w, 0), (std::vector<std::string>{"7", "水杯", "1", ""}));
    EXPECT_FALSE(w.确定兑换[0].Visible());
    EXPECT_TRUE(w.兑换商品窗.Visible());
    EXPECT_EQ(reads, 0);  // the counter is not told of a redemption
    // The member list is refreshed by this timer, not by the click itself, so the list is checked
    // only after the timers have run.
    ASSERT_TRUE(w.读取会员资料.Enabled());
    runTimers(w);
    EXPECT_NE(w.现有客户清单.List(1).find("10"), std::string::npos);
    EXPECT_EQ(w.selectedMember, 0);
}

TEST_F(RedemptionTest, TheLastPieceLeavesStock0Stored) {
    writeRewards("100", {{"5", "兑换商品", "伞", "1", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲"}});
    messages.expect(kRedeemed);
    click(w.确定兑换[0]);
    EXPECT_EQ(w.兑换字C[0].Caption(), "0");
    // 5 of the 10 points are still left, enough for another piece, so it is the empty stock that
    // hides the button.
    EXPECT_FALSE(w.确定兑换[0].Visible());
    EXPECT_EQ(rewardLines()[0], "5,\"兑换商品\",\"伞\",0,\"\",\"\",\"\",100,32");
    EXPECT_EQ(redeemedInFile(0), "5");
}

// Points, name and stock are the same in both rows, so the piece can only be taken from the right
// one by its table row, not by comparing values.
TEST_F(RedemptionTest, OfTwoEqualRewardsOnlyTheOneListedOnTheRowLosesAPiece) {
    writeRewards("100", {{"5", "兑换商品", "伞", "3", ""}, {"5", "兑换商品", "伞", "3", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲"}});
    messages.expect(kRedeemed);
    click(w.确定兑换[1]);
    EXPECT_EQ(w.兑存量[0].Text(), "3");
    EXPECT_EQ(w.兑存量[1].Text(), "2");
    const std::vector<std::string> lines = rewardLines();
    EXPECT_EQ(lines[0], "5,\"兑换商品\",\"伞\",3,\"\",\"\",\"\",100,32");
    EXPECT_EQ(lines[1], "5,\"兑换商品\",\"伞\",2,\"\",\"\",\"\",100,32");
}

TEST_F(RedemptionTest, WithThePointsOffOrNoGoodsRewardTheDoubleClickDoesNothing) {
    // An amount per point of 0 switches the points off, even with a goods reward in stock.
    writeRewards("0", {{"5", "兑换商品", "伞", "3", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲"}});
    EXPECT_FALSE(w.兑换商品窗.Visible());
    closeWindow();

    writeRewards("100", {{"5", "打折优惠", "9", "0", ""}});
    会员视窗& again = openOn({{.spent = "1000", .name = "甲"}});
    EXPECT_FALSE(again.兑换商品窗.Visible());
    doubleClickItem(again.现有客户清单, 0);  // the header line
    EXPECT_FALSE(again.兑换商品窗.Visible());
}

TEST_F(RedemptionTest, AMemberWithoutEarnedPointsSeesTheRewardsWithoutButtons) {
    writeRewards("100", {{"1", "兑换商品", "糖", "9", ""}});
    // Plain division would give 100 / 100 = 1 point, just the price of the reward. Spending must
    // exceed the amount before a point counts, so no button shows.
    会员视窗& w = openOn({{.spent = "100", .name = "甲"}});  // spending not above one point's amount
    ASSERT_TRUE(w.兑换商品窗.Visible());
    EXPECT_EQ(w.兑换字B[0].Caption(), "糖");
    EXPECT_FALSE(w.确定兑换[0].Visible());
}

TEST_F(RedemptionTest, TheMemberFileIsWrittenBeforeThePointsTable) {
    writeRewards("100", {{"5", "兑换商品", "伞", "3", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲"}});
    std::vector<std::string> written;
    // The fault hook serves as a recorder here: it notes each path in order and returns false,
    // which lets the write go ahead.
    setWriteFaultForTests([&](std::string_view path) {
        written.emplace_back(path);
        return false;
    });
    messages.expect(kRedeemed);
    click(w.确定兑换[0]);
    EXPECT_EQ(written, (std::vector<std::string>{kMemberFile, kRewardFile}));
}

TEST_F(RedemptionTest, WhenTheMemberFileFailsNothingElseChangesAndTheMembersAreReadAgain) {
    writeRewards("100", {{"5", "兑换商品", "伞", "3", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲", .redeemed = "1"}});
    const std::string members = fileBytes(), rewards = rewardBytes();
    // Returning true makes the write of that path fail. The hook is set after the window is open
    // and the file bytes are kept for comparison.
    setWriteFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("会员客户.bat");
    click(w.确定兑换[0]);
    EXPECT_FALSE(messages.anyShownContaining(kRedeemed));
    EXPECT_EQ(fileBytes(), members);
    EXPECT_EQ(rewardBytes(), rewards);
    EXPECT_EQ(w.兑存量[0].Text(), "3");
    ASSERT_TRUE(w.读取会员资料.Enabled());
    runTimers(w);
    // The reload takes the record from the unchanged file, so the count is 1 again and not 1 + 5 =
    // 6.
    EXPECT_EQ(w.memberTable.rows[0].pointsRedeemed, "1");
}

TEST_F(RedemptionTest, WhenThePointsTableFailsTheUserHearsThePointsAreBookedButNotTheStock) {
    writeRewards("100", {{"5", "兑换商品", "伞", "3", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲"}});
    const std::string rewards = rewardBytes();
    setWriteFaultForTests([](std::string_view path) { return path == kRewardFile; });
    messages.expect("积分优惠.bat").expect("库存量未能储存");
    click(w.确定兑换[0]);
    EXPECT_FALSE(messages.anyShownContaining(kRedeemed));
    // The member file was written first and is not rolled back: the 5 points stay booked. The
    // table on disk keeps stock 3 while the panel shows 2.
    EXPECT_EQ(redeemedInFile(0), "5");
    EXPECT_EQ(rewardBytes(), rewards);
    EXPECT_EQ(w.兑换字C[0].Caption(), "2");  // the piece was handed out
}

// ---- The highlight and closing ----

TEST_F(RedemptionTest, TheHighlightFollowsTheButtonsAndTheBandsAndLetsGoInTheMargins) {
    writeRewards("100", {{"5", "兑换商品", "伞", "3", ""}, {"6", "兑换商品", "笔", "3", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲"}});
    // Tag "100" means no row is lit; the rows use "0" to "16".
    EXPECT_EQ(w.亮起框.Tag(), "100");
    EXPECT_FALSE(w.亮起框.Visible());
    mouseMove(w.确定兑换[1]);
    EXPECT_EQ(w.亮起框.Tag(), "1");
    EXPECT_EQ(w.亮起框.Top(), w.上下线[1].Y1() + 30);
    EXPECT_TRUE(w.亮起框.Visible());
    // Row k's band begins at 645 + 360 * k, so row 4 runs from 2085 to 2445 and row 16 ends at
    // 6765. The moves run in order and share state: the second lies exactly on a line and keeps
    // the "4" set by the first.
    const struct {
        double x, y;
        const char* tag;
    } moves[] = {
        {3000, 645 + 360 * 4 + 100, "4"},   // over row 4's band
        {3000, 645 + 360 * 4, "4"},         // on a line, inside the rows: kept
        {9100, 645 + 360 * 4, "100"},       // the strip before the buttons
        {3000, 645 + 360 * 16 + 1, "16"},
        {3000, 6800, "100"},                // below the last row
        {3000, 7000, "100"},
        {100, 645 + 360 * 2 + 1, "2"},      // the band counts first
        {3000, 500, "100"},
    };
    for (const auto& m : moves) {
        mouseMove(w.兑换商品窗, 0, 0, m.x, m.y);
        EXPECT_EQ(w.亮起框.Tag(), m.tag) << m.x << "," << m.y;
        EXPECT_EQ(w.亮起框.Visible(), std::string(m.tag) != "100") << m.x << "," << m.y;
    }
    // The last move of the table let the frame go, so this one lights it afresh and shows that its
    // position follows the row.
    mouseMove(w.兑换商品窗, 0, 0, 3000, 645 + 360 * 3 + 10);
    EXPECT_EQ(w.亮起框.Top(), w.上下线[3].Y1() + 30);
}

TEST_F(RedemptionTest, TheCloseButtonHidesThePanelAndBringsBackTheSearch) {
    writeRewards("100", {{"5", "兑换商品", "伞", "3", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲"}});
    ASSERT_TRUE(w.兑换商品窗.Visible());
    mouseUp(w.关闭兑换B);
    EXPECT_FALSE(w.兑换商品窗.Visible());
    EXPECT_TRUE(w.快速查询窗.Visible());
    EXPECT_TRUE(shows(w.关闭兑换B, "关闭暗"));
}

TEST_F(RedemptionTest, TheListsHintInvitesTheDoubleClickWhileThePointsAreOn) {
    writeRewards("100", {{"5", "兑换商品", "伞", "3", ""}});
    会员视窗& w = openOn({{.spent = "1000", .name = "甲"}});
    mouseMove(w.现有客户清单);
    EXPECT_EQ(w.操纵说明1.Caption(), "滑鼠点击会员二下，可进行积点兑换商品");
}

// ---- A whole visit ----

TEST_F(RedemptionTest, SettingThePointsUpAndRedeemingAsAUserWould) {
    writeMembers({{.card = "A1", .spent = "1000", .name = "甲"}});
    会员视窗& w = open();
    activateWindow(w);
    click(w.积分);
    typeInto(w.兑点金额, "100");
    // Moving the pointer over a box gives it the focus; typeText sends its keys to the window, so
    // they land in the box last pointed at.
    mouseMove(w.兑点数[0]);
    forms::testing::typeText(w, "10");
    chooseItem(w.优惠方式[0], 0);
    typeInto(w.兑商品[0], "水杯");
    mouseMove(w.兑存量[0]);
    forms::testing::typeText(w, "2");
    mouseMove(w.兑点数[1]);
    forms::testing::typeText(w, "50");
    // Item 0 is a goods reward and item 1 a discount, as the saved lines below show.
    chooseItem(w.优惠方式[1], 1);
    forms::testing::typeText(w, "9");  // the figure box took the focus
    mouseMove(w.储存累点);
    messages.expect("完成兑换点数资料记录");
    click(w.储存累点);
    const std::vector<std::string> lines = rewardLines();
    // All 17 rows are stored, the empty ones too.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "10,\"兑换商品\",\"水杯\",2,\"\",\"\",\"\",100,32");
    EXPECT_EQ(lines[1], "50,\"打折优惠\",\"9\",0,\"\",\"\",\"\",100,32");
    // Saving the setup passes the table on to the main window: one discount tier and the new
    // amount per point.
    EXPECT_EQ(forms::the<主视窗>().discountTierCount, 1);
    EXPECT_EQ(forms::the<主视窗>().兑点金额.Text(), "100");

    runTimers(w);
    // 1000 / 100 = 10 points under the amount just saved, exactly the price of the cup redeemed
    // below.
    EXPECT_EQ(w.memberTable.pointsEarned[0], "10");
    click(w.积分);  // closes the setup
    doubleClickItem(w.现有客户清单, 1);
    ASSERT_TRUE(w.兑换商品窗.Visible());
    ASSERT_TRUE(w.确定兑换[0].Visible());
    messages.expect("完成积点 商品兑换");
    click(w.确定兑换[0]);
    EXPECT_EQ(w.兑换字C[0].Caption(), "1");
    runTimers(w);
    // The redeemed points are the eighth field, now "10"; the comparison is of bytes, so the GBK
    // encoding and the line end count too.
    EXPECT_EQ(fileBytes(),
              gbk("\"A1\",\"2026年1月2日\",\"1000\",\"甲\",\"\",\"\",\"\",\"10\",0,0,\"\"\r\n"));
    EXPECT_EQ(rewardLines()[0], "10,\"兑换商品\",\"水杯\",1,\"\",\"\",\"\",100,32");
    EXPECT_EQ(w.memberTable.rows[0].pointsRedeemed, "10");
}

}  // namespace
}  // namespace tallyro
