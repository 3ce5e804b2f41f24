// The members window's points setup as the user works it: loading the
// points table into the grid, opening and closing the panel, the save button
// with its messages and the counter told of the new tiers, and the grid's
// key rules, row reactions, discount hint and hover frame.
#include <functional>
#include <string>
#include <vector>

#include "frame/主视窗.h"
#include "reward_window_fixture.h"

namespace tallyro {
namespace {

using forms::rgb;
using forms::testing::activateWindow;
using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::doubleClickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::gbk;
using test::Reward;

// Both texts serve twice: as part of the message expected after a save and as the whole hint
// caption left beneath it.
constexpr const char* kSaved = "完成兑换点数资料记录";
constexpr const char* kSchemeOff = "完成积分兑点 功能取消";

class PointsSetupTest : public test::RewardWindowTest {
protected:
    // The window with the points panel open.
    会员视窗& openPanel() {
        // The window is activated before the click because many tests ask which box has the focus.
        会员视窗& w = open();
        activateWindow(w);
        click(w.积分);
        return w;
    }
    static void expectEmptyRow(会员视窗& w, int row) {
        EXPECT_EQ(w.兑点数[row].Text(), "") << row;
        // The kind box of an empty row is hidden but keeps its placeholder text, which is also
        // what the file stores for a row without a kind.
        EXPECT_EQ(w.优惠方式[row].Text(), "优惠方式") << row;
        EXPECT_FALSE(w.优惠方式[row].Visible()) << row;
        EXPECT_EQ(w.兑商品[row].Text(), "") << row;
        EXPECT_EQ(w.兑存量[row].Text(), "") << row;
        EXPECT_EQ(w.兑备注[row].Text(), "") << row;
    }
};

// ---- Loading ----

TEST_F(PointsSetupTest, TheTableLoadsSetRowsAsStoredAndEveryOtherRowEmpty) {
    // A row counts as set when it has points, a kind and an item. Rows 2 to 5 each lack one: no
    // points, no points though the rest is filled in, no kind, no item. Row 6 is set, as a stock
    // of 0 is allowed.
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"},
                         {"50", "打折优惠", "9", "0", "会员日"},
                         {"0", "优惠方式", "", "0", ""},
                         {"0", "兑换商品", "毛巾", "5", "旧"},
                         {"20", "优惠方式", "伞", "1", ""},
                         {"30", "兑换商品", "", "1", ""},
                         {"40", "兑换商品", "笔", "0", ""}});
    会员视窗& w = open();
    EXPECT_EQ(w.兑点金额.Text(), "100");
    EXPECT_EQ(w.兑点数[0].Text(), "10");
    EXPECT_EQ(w.优惠方式[0].Text(), "兑换商品");
    EXPECT_TRUE(w.优惠方式[0].Visible());
    EXPECT_EQ(w.优惠方式[0].BackColor(), rgb(192, 255, 192));
    EXPECT_EQ(w.兑商品[0].Text(), "水杯");
    EXPECT_EQ(w.兑存量[0].Text(), "2");
    EXPECT_EQ(w.兑备注[0].Text(), "蓝色");
    for (forms::TextBox* box : {&w.兑商品[0], &w.兑存量[0], &w.兑备注[0]}) EXPECT_TRUE(box->Enabled());

    EXPECT_EQ(w.优惠方式[1].Text(), "打折优惠");
    EXPECT_EQ(w.优惠方式[1].BackColor(), rgb(255, 192, 192));
    EXPECT_EQ(w.兑商品[1].Text(), "9");
    // A discount has no stock, so its stored 0 is shown as an empty, disabled box, unlike the 0 of
    // goods in row 6.
    EXPECT_EQ(w.兑存量[1].Text(), "");
    EXPECT_FALSE(w.兑存量[1].Enabled());
    EXPECT_TRUE(w.兑备注[1].Enabled());
    EXPECT_EQ(w.兑备注[1].Text(), "会员日");

    for (int row = 2; row < 6; ++row) expectEmptyRow(w, row);
    EXPECT_EQ(w.兑存量[6].Text(), "0");  // no stock left shows as stored
    for (int row = 7; row < kRewardRowCount; ++row) expectEmptyRow(w, row);
    // The grid is filled when the window opens; the panel itself stays closed until it is asked
    // for.
    EXPECT_FALSE(w.兑换窗A.Visible());
}

TEST_F(PointsSetupTest, AnAmountOf0ShowsUntilThePanelOpensAndThenEmpty) {
    writeRewards("0", {});
    会员视窗& w = open();
    EXPECT_EQ(w.兑点金额.Text(), "0");
    // Opening the panel turns a stored 0 into an empty box. On saving, an empty amount means that
    // the points are off while a 0 is refused, so a table with the points off can be saved again
    // as it is.
    click(w.积分);
    EXPECT_EQ(w.兑点金额.Text(), "");
    EXPECT_TRUE(w.兑换窗A.Visible());
}

TEST_F(PointsSetupTest, AnEighteenLineFileLoadsSeventeenRowsAndItsLastLineIsLeftOut) {
    std::vector<Reward> rewards;
    // Seventeen rows fill the grid exactly, with points 1 to 17, so index 16 holds 17.
    for (int i = 1; i <= kRewardRowCount; ++i)
        rewards.push_back({std::to_string(i), "兑换商品", "礼" + std::to_string(i), "1", ""});
    writeRewards("100", rewards);
    // The extra line is given 7 as its amount where the others have 100. An amount still at 100
    // shows that the line is not read for that either.
    folder.writeBytes(kRewardFile, rewardBytes() + gbk(test::rewardLine({"99", "兑换商品", "多", "1", ""}, "7")));
    会员视窗& w = open();
    EXPECT_EQ(w.兑点数[16].Text(), "17");
    EXPECT_EQ(w.兑商品[16].Text(), "礼17");
    EXPECT_EQ(w.兑点金额.Text(), "100");
}

TEST_F(PointsSetupTest, WithoutATableTheGridIsEmptyAndThePointsAreOff) {
    writeMembers({{.spent = "1000", .name = "甲"}});
    会员视窗& w = open();
    EXPECT_EQ(w.兑点金额.Text(), "");
    for (int row = 0; row < kRewardRowCount; ++row) expectEmptyRow(w, row);
    // Without a table the earned points are an empty text, not 0, although the member has spent
    // 1000.
    EXPECT_EQ(w.memberTable.pointsEarned[0], "");
}

// ---- The panel ----

TEST_F(PointsSetupTest, ThePointsButtonTogglesThePanelAndItsCloseButtonBringsBackTheSearch) {
    writeMembers({{.name = "甲"}});
    会员视窗& w = open();
    // The keypad is shown first so that opening the panel has something to hide.
    w.数字框.setVisible(true);
    // The button shows picture 1 while it is pressed and goes back to picture 0 on the release,
    // and the release opens the panel.
    mouseDown(w.积分);
    EXPECT_TRUE(w.积分.Picture().sameAs(forms::图库::picture("积分图", 1)));
    mouseUp(w.积分);
    EXPECT_TRUE(w.积分.Picture().sameAs(forms::图库::picture("积分图", 0)));
    for (forms::Control* shown : std::initializer_list<forms::Control*>{&w.兑换窗A, &w.兑换窗B})
        EXPECT_TRUE(shown->Visible()) << shown->Name();
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&w.快速查询窗, &w.数字框, &w.新增客户窗})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入消费多少金额兑换一点");
    EXPECT_TRUE(w.兑点金额.hasFocus());
    // The grid's panel must hold drawing of its own once it is open, not just its boxes.
    ASSERT_FALSE(w.兑换窗B.drawOps().empty());

    // The button's second click closes both parts of the panel but leaves the search hidden; only
    // the panel's own close button, below, brings the search back.
    click(w.积分);
    for (forms::Control* hidden :
         std::initializer_list<forms::Control*>{&w.兑换窗A, &w.兑换窗B, &w.快速查询窗})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();

    click(w.积分);
    w.数字框.setVisible(true);
    click(w.关闭兑换);
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&w.兑换窗A, &w.兑换窗B, &w.数字框})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_TRUE(w.快速查询窗.Visible());
}

// The points button and the panel's close button pressed where they show,
// as a person presses them: 积分 looks pressed while held, and each acts on
// the release.
TEST_F(PointsSetupTest, RealPressesOpenAndCloseThePointsPanel) {
    writeMembers({{.name = "甲"}});
    会员视窗& w = open();
    const auto look = forms::testing::clickPictureButton(w.积分);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(look.backAfterRelease);
    ASSERT_TRUE(w.兑换窗A.Visible());
    forms::testing::clickWhereShown(w.关闭兑换);
    EXPECT_FALSE(w.兑换窗A.Visible());
    EXPECT_TRUE(w.快速查询窗.Visible());
}

// After each save message the window gets the focus back (on a desktop it
// may come only with the next click, after that click is taken), and the
// list box it goes to must not choose its header line: that choice hides
// the points panel.  One click on 积分 then does what it does in that
// state: it opens the panel, and closes it where the save left it open.
TEST_F(PointsSetupTest, AfterEverySaveMessageOneClickOnThePointsButtonOpensOrClosesThePanel) {
    // This window takes the focus away from the members window, as a message box would, so that
    // giving it back can be tested.
    class OtherWindow : public forms::Form {};
    // One way to reach a save message. The flag tells whether the next click on 积分 should leave
    // the panel open: true where the save left it closed, false where it was still open.
    struct Flow {
        std::string name;
        std::function<void(会员视窗&)> save;
        bool panelOpenAfterClick;
    };
    const std::vector<Flow> flows = {
        {"new member", [&](会员视窗& w) {
             click(w.新增会员);
             typeInto(w.会员姓名, "乙");
             messages.expect("完成新增会员客户资料");
             click(w.客户储存);
         }, true},
        {"modify", [&](会员视窗& w) {
             clickItem(w.现有客户清单, 1);
             click(w.修改会员);
             typeInto(w.电话, "1");
             messages.expect("完成会员客户资料修改");
             click(w.客户修改);
         }, true},
        {"delete", [&](会员视窗& w) {
             clickItem(w.现有客户清单, 1);
             messages.expect("确定删除", MsgAnswer::Yes);
             click(w.删除);
         }, true},
        {"export", [&](会员视窗& w) {
             messages.expect("完成记忆载入");
             click(w.转至Excel);
         }, true},
        {"redemption", [&](会员视窗& w) {
             // 丙 has spent 500, which at 100 a point gives 5 points, enough for the first reward
             // at 1 point.
             doubleClickItem(w.现有客户清单, 1);
             messages.expect("完成积点 商品兑换");
             click(w.确定兑换[0]);
         }, true},
        {"points", [&](会员视窗& w) {
             // This save leaves the panel open, so the click that follows closes it.
             click(w.积分);
             messages.expect(kSaved);
             click(w.储存累点);
         }, false},
    };
    // Every flow runs twice: with the focus back before the click, and with the focus arriving
    // only after it.
    for (bool focusBeforeClick : {true, false}) {
        for (const Flow& flow : flows) {
            const std::string at = flow.name + (focusBeforeClick ? ", focus before the click" : ", focus after it");
            // Both files are written anew for each round, because the flows add, delete and change
            // members and use up stock and points.
            writeRewards("100", {{"1", "兑换商品", "水杯", "50", ""}});
            writeMembers({{.spent = "1000", .name = "甲"}, {.spent = "500", .name = "丙"}});
            会员视窗& w = open();
            activateWindow(w);
            flow.save(w);
            // The reload a save has started must be over before the focus returns, so that the
            // list is already refilled when it takes the focus.
            runTimers(w);
            OtherWindow& box = forms::the<OtherWindow>();  // where the message box had the focus
            box.Show();
            activateWindow(box);
            if (focusBeforeClick) activateWindow(w);
            click(w.积分);
            if (!focusBeforeClick) activateWindow(w);
            EXPECT_EQ(w.兑换窗A.Visible(), flow.panelOpenAfterClick) << at;
            EXPECT_EQ(w.兑换窗B.Visible(), flow.panelOpenAfterClick) << at;
            EXPECT_EQ(w.操纵说明1.Caption(), "请输入消费多少金额兑换一点") << at;
            // No line may be chosen afterwards, the header included, since choosing the header
            // would hide the panel again.
            EXPECT_EQ(w.现有客户清单.ListIndex(), -1) << at;
            // Both windows are closed so that the next round starts without this one's focus,
            // panel or list.
            forms::unload<OtherWindow>();
            closeWindow();
        }
    }
}

TEST_F(PointsSetupTest, TheSaveAndCloseButtonsShowTheirHoverFacesOnlyUnderThePointer) {
    会员视窗& w = openPanel();
    // The two buttons have no picture of their own at rest; the hover picture is loaded under the
    // pointer and taken away again.
    EXPECT_TRUE(w.储存累点.Picture().isEmpty());
    mouseMove(w.储存累点);
    EXPECT_TRUE(shows(w.储存累点, "磁片图"));
    mouseMove(w.关闭兑换);
    EXPECT_TRUE(shows(w.关闭兑换, "关闭亮"));
    // The press itself clears the lit picture, before the pointer has left the button.
    mouseDown(w.关闭兑换);
    EXPECT_TRUE(w.关闭兑换.Picture().isEmpty());
    mouseMove(w.储存累点);
    // A move over the panel clears both buttons, so the panel has to handle the pointer for them.
    mouseMove(w.兑换窗A, 0, 0, 200, 200);
    EXPECT_TRUE(w.储存累点.Picture().isEmpty());
    EXPECT_TRUE(w.关闭兑换.Picture().isEmpty());
}

TEST_F(PointsSetupTest, TheAmountBoxTakesDigitsOnlyAndItsClickGivesTheWarningHint) {
    会员视窗& w = openPanel();
    // The letter, the point and the quote are dropped one by one and the digits around them stay,
    // which leaves 1005.
    typeInto(w.兑点金额, "1a0.0\"5");
    EXPECT_EQ(w.兑点金额.Text(), "1005");
    click(w.兑点金额);
    EXPECT_EQ(w.操纵说明1.Caption(), "注意! 输入好的、换点金额请勿随意改变");
    EXPECT_EQ(w.兑点金额.MaxLength(), 25);
}

// ---- Saving ----

TEST_F(PointsSetupTest, SavingTidiesTheRowsOnScreenAndWritesSeventeenLines) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}});
    会员视窗& w = openPanel();
    // The rows stand for one case each: row 1 has a figure with a leading zero, row 2 a discount
    // of 100, row 3 no kind and row 4 no stock. Item 0 of the kind list is goods and item 1 a
    // discount.
    w.兑点数[1].setText("100");
    chooseItem(w.优惠方式[1], 1);
    w.兑商品[1].setText("08");
    w.兑点数[2].setText("30");
    chooseItem(w.优惠方式[2], 1);
    w.兑商品[2].setText("100");
    w.兑备注[2].setText("太多");
    w.兑点数[3].setText("7");  // no kind chosen
    w.兑点数[4].setText("5");
    chooseItem(w.优惠方式[4], 0);
    w.兑商品[4].setText("笔");  // no stock
    w.兑存量[0].setText("");
    // The leading zero is tidied away, so the file gets 2.
    w.兑存量[0].setText("02");
    messages.expect(kSaved);
    click(w.储存累点);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Information);
    EXPECT_EQ(w.操纵说明1.Caption(), kSaved);

    EXPECT_EQ(w.兑商品[1].Text(), "8");
    // A discount of 100 is no discount, so the row loses its points, item and remark. Its kind
    // stays on screen and goes into the file with 0 points, and such a row loads as empty.
    EXPECT_EQ(w.兑点数[2].Text(), "");
    EXPECT_EQ(w.兑备注[2].Text(), "");
    EXPECT_EQ(w.优惠方式[2].Text(), "打折优惠");
    EXPECT_EQ(w.兑点数[3].Text(), "");
    // Each line holds the points, kind, item, stock, two empty texts and the remark, and then the
    // amount, which is repeated on every line of the table.
    std::string expected = "10,\"兑换商品\",\"水杯\",2,\"\",\"\",\"蓝色\",100,32\r\n"
                           "100,\"打折优惠\",\"8\",0,\"\",\"\",\"\",100,32\r\n"
                           "0,\"打折优惠\",\"\",0,\"\",\"\",\"\",100,32\r\n"
                           "0,\"优惠方式\",\"\",0,\"\",\"\",\"\",100,32\r\n"
                           "5,\"兑换商品\",\"笔\",0,\"\",\"\",\"\",100,32\r\n";
    // Rows without an entry are written too, so the file has seventeen lines however few rewards
    // there are.
    for (int i = 5; i < kRewardRowCount; ++i) expected += "0,\"优惠方式\",\"\",0,\"\",\"\",\"\",100,32\r\n";
    EXPECT_EQ(rewardBytes(), gbk(expected));

    closeWindow();
    会员视窗& again = open();
    // Row 4 was saved with an empty stock box; the file holds 0 for it, and that is what shows
    // after the window is opened again.
    EXPECT_EQ(again.兑存量[4].Text(), "0");
}

TEST_F(PointsSetupTest, AnEmptyAmountSwitchesThePointsOffOnEveryLine) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", ""}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = openPanel();
    w.兑点金额.setText("");
    // Two messages come in this order: the warning that the scheme will be cancelled, then the
    // notice that it is off.
    messages.expect("没有输入 兑换金额 将会取消此积点功能").expect(kSchemeOff);
    click(w.储存累点);
    EXPECT_EQ(messages.shown()[0].title, "取消 积分功能 提示!");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(w.操纵说明1.Caption(), kSchemeOff);
    const std::vector<std::string> lines = rewardLines();
    ASSERT_EQ(lines.size(), 17u);
    // The amount stands on every line, so switching off has to write 0 on all seventeen. The
    // rewards themselves stay in the file.
    for (const std::string& line : lines) EXPECT_TRUE(line.ends_with(",0,32")) << line;
    // The counter reads the table again after this save as well, so it learns that the points are
    // off.
    EXPECT_EQ(forms::the<主视窗>().兑点金额.Text(), "0");  // no discount at the counter
}

TEST_F(PointsSetupTest, AnAmountOf0IsRefusedAndNothingWritten) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", ""}});
    const std::string before = rewardBytes();
    会员视窗& w = openPanel();
    // Row 0 is emptied so that the file would differ if the refused save wrote anything.
    w.兑点数[0].setText("");
    w.兑点金额.setText("0");
    countRewardReads();
    messages.expect("请输入 消费多少金额 可兑换一点");
    click(w.储存累点);
    EXPECT_EQ(messages.shown().back().title, "金额错误 提示!");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_TRUE(w.兑点金额.hasFocus());
    EXPECT_EQ(rewardBytes(), before);
    // The counter would read the table if it were told of a save, so no read means that it was not
    // told.
    EXPECT_EQ(rewardReads(), 0);
}

TEST_F(PointsSetupTest, ASaveTellsTheCounterOnceAndItsTiersFollowTheNewTable) {
    writeRewards("100", {{"10", "打折优惠", "9", "0", ""}});
    writeMembers({{.spent = "1000", .name = "甲"}});
    主视窗& counter = forms::the<主视窗>();
    // The counter loads the old table first; its one tier then shows whether the save really
    // replaced what it had.
    counter.读取点数折扣();
    ASSERT_EQ(counter.discountTierCount, 1);
    会员视窗& w = openPanel();
    w.兑点金额.setText("50");
    w.兑点数[1].setText("20");
    chooseItem(w.优惠方式[1], 1);
    w.兑商品[1].setText("85");
    // Counting starts only now, after the counter and the window have done their own loading, so
    // the single read below belongs to the save.
    countRewardReads();
    messages.expect(kSaved);
    click(w.储存累点);
    EXPECT_EQ(rewardReads(), 1);
    EXPECT_EQ(counter.兑点金额.Text(), "50");
    ASSERT_EQ(counter.discountTierCount, 2);
    // A tier is a pair of texts, the points needed and the discount figure, in the order of the
    // grid's rows.
    EXPECT_EQ(counter.discountTiers[0], (std::array<std::string, 2>{"10", "9"}));
    EXPECT_EQ(counter.discountTiers[1], (std::array<std::string, 2>{"20", "85"}));
    ASSERT_TRUE(w.读取会员资料.Enabled());
    runTimers(w);
    // 1000 spent at 50 a point gives 20, where the old amount of 100 gave 10. The figure is worked
    // out again on the reload, so the timers have to run first.
    EXPECT_EQ(w.memberTable.pointsEarned[0], "20");  // earned with the new amount
}

TEST_F(PointsSetupTest, AFailedSaveKeepsTheOldTableAndTheCounterIsNotTold) {
    writeRewards("100", {{"10", "打折优惠", "9", "0", ""}});
    const std::string before = rewardBytes();
    主视窗& counter = forms::the<主视窗>();
    counter.读取点数折扣();
    会员视窗& w = openPanel();
    w.兑点金额.setText("50");
    countRewardReads();
    // Only the writing of the rewards file fails. The error message names that file, and the
    // success message and the counter's reading must both be left out.
    setWriteFaultForTests([](std::string_view path) { return path == kRewardFile; });
    messages.expect("积分优惠.bat");
    click(w.储存累点);
    EXPECT_FALSE(messages.anyShownContaining(kSaved));
    EXPECT_EQ(rewardBytes(), before);
    EXPECT_EQ(rewardReads(), 0);
    // The counter goes on with the amount that is still in the file, not with the 50 left on the
    // screen.
    EXPECT_EQ(counter.兑点金额.Text(), "100");
    EXPECT_NE(w.操纵说明1.Caption(), kSaved);
}

// ---- The grid ----

TEST_F(PointsSetupTest, KeyFiltersOfTheGridsBoxes) {
    会员视窗& w = openPanel();
    // Points come before the kind, because a row's kind box is shown only once the row has points.
    w.兑点数[0].setText("1");
    chooseItem(w.优惠方式[0], 0);  // goods
    w.兑点数[1].setText("1");
    chooseItem(w.优惠方式[1], 1);  // discount
    // The item box has two key rules, chosen by its row's kind: goods take a name with letters, a
    // discount takes digits only. Row 0 is goods and row 1 a discount, so the same box type
    // appears with both.
    const struct {
        forms::TextBox* box;
        const char* typed;
        const char* kept;
    } cases[] = {
        {&w.兑点数[2], "8.5", "85"},           {&w.兑点数[3], "a1\"2", "12"},
        {&w.兑商品[0], "ab\"c1", "abc1"},      {&w.兑商品[1], "a9\"5.", "95"},
        {&w.兑存量[0], "3x.4", "34"},          {&w.兑备注[0], "a\"b 1.", "ab 1."},
        {&w.兑备注[1], "\"", ""},
    };
    for (const auto& c : cases) {
        c.box->setText("");
        typeInto(*c.box, c.typed);
        EXPECT_EQ(c.box->Text(), c.kept) << c.box->Name() << " " << c.typed;
    }
    // The kind box takes no typing; its text can only come from the list.
    typeInto(w.优惠方式[0], "打折");
    EXPECT_EQ(w.优惠方式[0].Text(), "兑换商品");
}

TEST_F(PointsSetupTest, ChoosingAKindColoursTheRowAndStartsItsItemAfresh) {
    会员视窗& w = openPanel();
    typeInto(w.兑点数[0], "5");
    EXPECT_TRUE(w.优惠方式[0].Visible());
    EXPECT_EQ(w.优惠方式[0].Text(), "优惠方式");
    // Points alone do not open the item box: until a kind is chosen it is not known which key rule
    // applies.
    EXPECT_FALSE(w.兑商品[0].Enabled());
    chooseItem(w.优惠方式[0], 0);
    EXPECT_EQ(w.优惠方式[0].BackColor(), rgb(192, 255, 192));
    EXPECT_TRUE(w.兑存量[0].Enabled());
    EXPECT_TRUE(w.兑商品[0].hasFocus());
    // The frame's tag is the row followed by a column letter: A for the points, B for the item, C
    // for the stock and D for the remark.
    EXPECT_EQ(w.位置框.Tag(), "0B");
    EXPECT_TRUE(w.位置框.Visible());
    // The frame is a little larger when a choice places it than when the pointer does: here it is
    // 3360 wide and 60 above the box, under the pointer 3315 and 45.
    EXPECT_EQ(w.位置框.Left(), 2415);
    EXPECT_EQ(w.位置框.Width(), 3360);
    EXPECT_EQ(w.位置框.Top(), w.兑商品[0].Top() - 60);
    typeInto(w.兑商品[0], "水杯");
    typeInto(w.兑存量[0], "5");

    // Changing the kind empties the item as well as the stock, since a goods name would make no
    // sense as a discount figure.
    chooseItem(w.优惠方式[0], 1);
    EXPECT_EQ(w.优惠方式[0].BackColor(), rgb(255, 192, 192));
    EXPECT_EQ(w.兑存量[0].Text(), "");
    EXPECT_FALSE(w.兑存量[0].Enabled());
    EXPECT_EQ(w.兑商品[0].Text(), "");
    typeInto(w.兑商品[0], "9");

    // Choosing the kind that is already set also empties the item, so the row reacts to the choice
    // and not to a change of text.
    chooseItem(w.优惠方式[0], 1);  // the same kind again
    EXPECT_EQ(w.兑商品[0].Text(), "");

    chooseItem(w.优惠方式[0], 0);
    EXPECT_TRUE(w.兑存量[0].Enabled());
    EXPECT_EQ(w.兑存量[0].Text(), "");

    w.数字框.setVisible(true);
    click(w.兑商品[0]);  // a goods row's name box hides the keypad
    EXPECT_FALSE(w.数字框.Visible());
    w.数字框.setVisible(true);
    click(w.兑备注[0]);
    EXPECT_FALSE(w.数字框.Visible());

    typeInto(w.兑备注[0], "r");
    // Removing the points clears the item and the remark with them. Only the kind keeps its text,
    // but its box is hidden.
    w.兑点数[0].setText("");
    EXPECT_FALSE(w.优惠方式[0].Visible());
    EXPECT_EQ(w.优惠方式[0].Text(), "兑换商品");  // caption and colour stay
    EXPECT_EQ(w.兑商品[0].Text(), "");
    EXPECT_EQ(w.兑备注[0].Text(), "");
}

TEST_F(PointsSetupTest, ADiscountFigureHintsWhat100CostsAfterIt) {
    会员视窗& w = openPanel();
    w.兑点数[0].setText("10");
    chooseItem(w.优惠方式[0], 1);
    // A single digit counts tenths and two digits count hundredths: 8 leaves 80 of 100, while 95
    // leaves 95.
    for (auto [figure, amount] : {std::pair{"8", "80"}, {"95", "95"}, {"88", "88"}}) {
        w.兑商品[0].setText("");
        typeInto(w.兑商品[0], figure);
        EXPECT_EQ(w.操纵说明1.Caption(),
                  std::string(" 打 ") + figure + " 折后、计算方式如下: 100元 = " + amount + "元");
    }
    w.兑点数[1].setText("10");
    chooseItem(w.优惠方式[1], 0);
    // The caption still holds the last discount hint, so it is emptied to show that a goods name
    // sets none.
    w.操纵说明1.setCaption("");
    typeInto(w.兑商品[1], "8");
    EXPECT_EQ(w.操纵说明1.Caption(), "");  // a goods name gives no discount hint
}

TEST_F(PointsSetupTest, TheHoverFrameFollowsThePointerAndTakesTheFocusWithIt) {
    会员视窗& w = openPanel();
    w.兑点数[2].setText("10");
    chooseItem(w.优惠方式[2], 0);
    w.兑商品[2].setText("水杯");
    EXPECT_EQ(w.位置框.Tag(), "2B");  // framed by the choice of its kind
    w.兑点数[0].SetFocus();
    // The tag already says 2B, so the move counts as staying in the same box and the focus is left
    // in the points.
    mouseMove(w.兑商品[2]);
    EXPECT_TRUE(w.兑点数[0].hasFocus());  // the frame was there already
    // Passing over the gap between the columns resets the tag, so that the next move onto the same
    // box counts as a fresh arrival.
    mouseMove(w.兑换窗B, 0, 0, 1500, 1000);
    mouseMove(w.兑商品[2]);
    EXPECT_EQ(w.位置框.Tag(), "2B");
    EXPECT_TRUE(w.位置框.Visible());
    EXPECT_EQ(w.位置框.Left(), 2430);
    EXPECT_EQ(w.位置框.Width(), 3315);
    EXPECT_EQ(w.位置框.Top(), w.兑商品[2].Top() - 45);
    EXPECT_TRUE(w.兑商品[2].hasFocus());
    // The arrival selects the whole text: 水杯 is two characters.
    EXPECT_EQ(w.兑商品[2].SelLength(), 2);
    EXPECT_EQ(w.操纵说明1.Caption(), "请在此输入、兑换商品名称");

    mouseMove(w.兑存量[2]);
    EXPECT_EQ(w.位置框.Tag(), "2C");
    EXPECT_EQ(w.位置框.Left(), 5790);
    EXPECT_TRUE(w.兑存量[2].hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请在此输入、兑换商品库存量");
    mouseMove(w.兑备注[2]);
    EXPECT_EQ(w.位置框.Tag(), "2D");
    EXPECT_EQ(w.位置框.Top(), w.兑备注[2].Top() - 75);
    EXPECT_EQ(w.位置框.Width(), 2715);
    // Row 5 has no points yet, but its points box is framed and focused all the same, as that is
    // where a row begins.
    mouseMove(w.兑点数[5]);
    EXPECT_EQ(w.位置框.Tag(), "5A");
    EXPECT_EQ(w.位置框.Left(), 270);
    EXPECT_EQ(w.位置框.Width(), 915);
    EXPECT_TRUE(w.兑点数[5].hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请在此输入、需多少点数才有、优待");

    // Over the same box again nothing moves: the focus given elsewhere stays.
    w.兑点数[6].SetFocus();
    mouseMove(w.兑点数[5]);
    EXPECT_TRUE(w.兑点数[6].hasFocus());

    mouseMove(w.兑换窗B, 0, 0, 1500, 1000);  // between the points and the goods columns
    EXPECT_EQ(w.位置框.Tag(), "N");
    EXPECT_FALSE(w.位置框.Visible());
    mouseMove(w.兑点数[5]);
    mouseMove(w.兑换窗B, 0, 0, 3000, 1000);  // over the grid: the frame stays
    EXPECT_EQ(w.位置框.Tag(), "5A");
    mouseMove(w.兑换窗B, 0, 0, 9550, 1000);  // between the remarks column and the panel's edge
    EXPECT_EQ(w.位置框.Tag(), "N");
}

// The panel lies over the member list; right of it the list shows as it
// was, with nothing painted over it.
TEST_F(PointsSetupTest, OpeningThePanelPaintsNothingOverTheMemberListBesideIt) {
    writeMembers({{.card = "A1", .name = "甲"}, {.card = "B2", .name = "乙"}});
    会员视窗& w = open();
    const forms::testing::WindowRect list = forms::testing::rectOnWindow(w.现有客户清单);
    // The strip compared runs from the panel's right edge to the list's right edge, the part of
    // the list that stays in view beside the panel.
    const double from = w.兑换窗B.Left() + w.兑换窗B.Width(), to = list.left + list.width;
    // The picture is taken before the click, so that whatever differs afterwards comes from
    // opening the panel.
    const forms::Picture before = forms::testing::shownPicture(w);
    click(w.积分);
    const forms::Picture after = forms::testing::shownPicture(w);
    // The differences are counted and checked once, so a fault gives one message with its extent
    // and not one for every point.
    int changed = 0;
    for (double y = w.兑换窗B.Top(); y < w.兑换窗B.Top() + w.兑换窗B.Height(); y += 15)
        for (double x = from; x < to; x += 15)
            if (after.pixel(x, y) != before.pixel(x, y)) ++changed;
    EXPECT_EQ(changed, 0) << "pixels painted over the member list";
}

TEST_F(PointsSetupTest, TheMemberCountsShadowFollowsIt) {
    会员视窗& w = open();
    // Only the front label is set; its shadow has to copy the caption by itself, or the two texts
    // would be seen apart.
    w.总项数.setCaption("现有会员 9 个");
    EXPECT_EQ(w.总项数2.Caption(), "现有会员 9 个");
}

}  // namespace
}  // namespace tallyro
