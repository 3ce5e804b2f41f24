// A stored order opened in the order panel, as the user meets it: the uses
// of the panel, completing an order from the in-repair panel, the fee total
// and the fee fields' key rules, and the frames and info box that follow the
// pointer over the board.
#include "repair_window_fixture.h"

#include <functional>

#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::doubleClickItem;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::pressKey;
using forms::testing::typeInto;
using test::Order;
using test::rewrittenLine;

// Tests here write their order file first and then open the window, so the board is built from
// known records. The helpers hold what several tests share: the sample files, the field order and
// the way to reach a collected order.
class RepairOpeningTest : public test::RepairWindowTest {
protected:
    // In file order: an order in repair, a repaired one, a collected one.
    void writeThreeOrders() {
        // The status is left at the default of Order, which the tests treat as in repair. Position
        // in the file matters: this becomes record 0, the repaired order record 1 and the
        // collected one record 2, and tests compare selectedRepair with these indexes.
        Order inRepair;
        inRepair.goods = "收音机";
        Order repaired;
        repaired.status = "1";
        repaired.customer = "李四";
        repaired.repaired = "2026年12月1日";
        repaired.repairFee = "30";
        repaired.handlingFee = "5.5";
        repaired.place = "二楼";
        // Copied after the repaired order is filled, so the two share date, fees and place and
        // differ in status and customer alone.
        Order collected = repaired;
        collected.status = "2";
        collected.customer = "张三";
        writeOrders({rewrittenLine(inRepair), rewrittenLine(repaired), rewrittenLine(collected)});
    }
    // Orders in repair numbered from 0: customer "客户i", goods "gi", fault "fi".
    void writeNumberedOrders(int count) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) {
            Order o;
            o.customer = "客户" + std::to_string(i);
            o.goods = "g" + std::to_string(i);
            o.fault = "f" + std::to_string(i);
            lines.push_back(rewrittenLine(o));
        }
        writeOrders(lines);
    }
    // The order here is the order of the digits in the enabled masks further down: eight fields
    // about the order as it came in, then the four that a completion fills. Moving a field means
    // moving its digit in each mask.
    static std::vector<forms::TextBox*> twelveFields(维修视窗& w) {
        return {&w.送修人, &w.电话, &w.购买日期, &w.送修商品, &w.商品金额, &w.故障现象,
                &w.备注,   &w.登记日期, &w.修好日期, &w.维修费, &w.手续费, &w.修理位置};
    }
    static std::vector<forms::CommandButton*> saveButtons(维修视窗& w) {
        return {&w.新增储存, &w.修好储存, &w.储存修改};
    }
    // The shown save button lying in front of the others; nullptr when none shows.
    static forms::CommandButton* buttonInFront(维修视窗& w) {
        // The highest zIndex among the visible buttons wins. Hidden buttons are skipped whatever
        // their depth, so a stale button left in front but invisible does not count.
        forms::CommandButton* front = nullptr;
        for (forms::CommandButton* button : saveButtons(w))
            if (button->Visible() && (!front || button->zIndex() > front->zIndex())) front = button;
        return front;
    }
    static void openCollectedOrder(维修视窗& w) {
        mouseUp(w.修好查询);
        // Fired by hand between the query and the double click, so that its handler has run before
        // a row of the list is picked.
        w.自动排列.fire();
        doubleClickItem(w.维修资料清单, 1);
    }
};

TEST_F(RepairOpeningTest, EachUseOfThePanelHasItsHeightFieldsButtonModeAndDelete) {
    // One row of the table: how to reach a use of the panel, and the state the panel must then be
    // in.
    struct Use {
        const char* name;
        std::function<void(维修视窗&)> open;
        double height;
        const char* enabled;  // the twelve fields: 1 enabled, 0 disabled, - not asked
        forms::CommandButton 维修视窗::*front;  // nullptr: no save button shows
        const char* mode;
        bool modifyShown;
        bool deleteEnabled;
    };
    // Reading a row: "completion" expects 000000001111, so the eight intake fields are locked and
    // the four completion fields open. "new" ends in four dashes because those fields are not
    // checked there. The height 3560 goes with a new order and with modifying one in repair, 5370
    // with the rest.
    const Use uses[] = {
        {"new", [](维修视窗& w) { mouseUp(w.新增维修); }, 3560, "11111111----", &维修视窗::新增储存, "7", false,
         false},
        {"view", [](维修视窗& w) { click(w.兑换字B[0]); }, 5370, "000000000000", nullptr, "2", true, true},
        {"completion", [](维修视窗& w) { click(w.送修字B[0]); }, 5370, "000000001111", &维修视窗::修好储存, "1",
         true, true},
        {"modify in repair",
         [](维修视窗& w) {
             // The order is first opened for completion at height 5370, then switched to
             // modifying. The row thus checks that the switch shrinks the panel and also unlocks
             // the first eight fields.
             click(w.送修字B[0]);
             mouseUp(w.修改);
         },
         3560, "111111111111", &维修视窗::储存修改, "1", true, true},
        {"modify repaired",
         [](维修视窗& w) {
             click(w.兑换字C[0]);
             mouseUp(w.修改);
         },
         5370, "111111111111", &维修视窗::储存修改, "2", true, true},
        {"modify collected",
         [](维修视窗& w) {
             openCollectedOrder(w);
             mouseUp(w.修改);
         },
         5370, "111111111111", &维修视窗::储存修改, "3", true, true},
    };
    writeThreeOrders();
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        // Each use starts from a freshly opened window and ends with closeWindow(), so no enabled
        // state, picture or mode carries over to the next row. None of the uses saves, so one file
        // serves them all.
        维修视窗& w = open();
        w.修改.setTag("7");  // a new order leaves the mode alone
        use.open(w);
        EXPECT_TRUE(w.新增维修窗.Visible());
        EXPECT_EQ(w.新增维修窗.Height(), use.height);
        // The corner moves with the panel's height: 3560 puts it at 3470, and 5370 at 5280. A
        // height changed alone would leave it behind.
        EXPECT_EQ(w.圆角[3].Top(), use.height - 90);
        const auto fields = twelveFields(w);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (use.enabled[i] == '-') continue;
            EXPECT_EQ(fields[i]->Enabled(), use.enabled[i] == '1') << "field " << i;
        }
        // The table names the button by a pointer to member, because the window it belongs to does
        // not exist until the loop opens it.
        forms::CommandButton* expected = use.front ? &(w.*use.front) : nullptr;
        EXPECT_EQ(buttonInFront(w), expected);
        // Only the modify button starts enabled: the others wait for their checks.
        if (expected) {
            EXPECT_EQ(expected->Enabled(), use.front == &维修视窗::储存修改);
        }
        EXPECT_EQ(w.修改.Tag(), use.mode);
        EXPECT_EQ(w.修改.Visible(), use.modifyShown);
        EXPECT_EQ(w.删除.Enabled(), use.deleteEnabled);
        // The picture is checked beside Enabled() because the two are separate properties and
        // could drift apart, leaving a button that looks usable but is not, or the reverse.
        EXPECT_TRUE(w.删除.Picture().sameAs(use.deleteEnabled ? w.删除图1.Picture() : w.删除灰.Picture()));
        for (forms::PictureBox* part : {&w.维修窗A, &w.修选窗A, &w.维修窗B, &w.修选窗B}) EXPECT_FALSE(part->Visible());
        closeWindow();
    }
}

TEST_F(RepairOpeningTest, AViewShowsTheWholeOrderAndItsFeeTotal) {
    writeThreeOrders();
    维修视窗& w = open();
    // Before an order is opened the caption is the bare label. Later it carries a number, 30 + 5.5
    // = 35.5 for this order.
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : ");
    click(w.兑换字A[0]);
    // Row 0 of the repaired board is record 1 of the file, since the order in repair comes before
    // it. The click must translate row to record.
    EXPECT_EQ(w.selectedRepair, 1);
    EXPECT_EQ(w.送修人.Text(), "李四");
    EXPECT_EQ(w.登记日期.Text(), "2026年11月5日");
    EXPECT_EQ(w.修好日期.Text(), "2026年12月1日");
    EXPECT_EQ(w.维修费.Text(), "30");
    EXPECT_EQ(w.手续费.Text(), "5.5");
    EXPECT_EQ(w.修理位置.Text(), "二楼");
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : 35.5");
    EXPECT_GT(w.新增维修窗.zIndex(), w.维修资料清单.zIndex());
}

TEST_F(RepairOpeningTest, ARepairedRowWithoutItsCollectButtonOpensNothing) {
    writeThreeOrders();
    维修视窗& w = open();
    click(w.兑换字B[1]);  // an empty row
    EXPECT_FALSE(w.新增维修窗.Visible());
    // Row 0 does hold an order, so the hidden button is what makes the next click open nothing.
    // Column D is clicked this time, column B having been used for the empty row.
    w.确定取走[0].setVisible(false);
    click(w.兑换字D[0]);
    EXPECT_FALSE(w.新增维修窗.Visible());
    click(w.送修字B[1]);  // an empty in-repair row
    EXPECT_FALSE(w.新增维修窗.Visible());
}

TEST_F(RepairOpeningTest, AfterAViewTheCompletionFieldsOfAnOrderInRepairAreEmptyAndEditable) {
    writeThreeOrders();
    维修视窗& w = open();
    // The view comes first on purpose: it fills the four completion fields with the repaired
    // order's values and locks them. Opening the order in repair afterwards has to undo both.
    click(w.兑换字B[0]);
    click(w.关闭新增);
    click(w.送修字B[0]);
    EXPECT_EQ(w.selectedRepair, 0);
    EXPECT_EQ(w.送修商品.Text(), "收音机");
    for (forms::TextBox* field : {&w.修好日期, &w.维修费, &w.手续费, &w.修理位置}) {
        EXPECT_EQ(field->Text(), "");
        EXPECT_TRUE(field->Enabled());
    }
    typeInto(w.修理位置, "店内");
    EXPECT_EQ(w.修理位置.Text(), "店内");
    // Both fees are empty and count as zero. The place just typed plays no part in the total.
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : 0");
}

// An order opened from the board takes the keys: typing after the click
// fills the panel, and Space reaches nothing behind it (新增维修 there would
// empty the panel without a word).
TEST_F(RepairOpeningTest, KeysAfterOpeningAnOrderFromTheBoardStayInItsPanel) {
    writeThreeOrders();
    维修视窗& w = open();
    click(w.送修字B[0]);
    ASSERT_TRUE(w.新增维修窗.Visible());
    const forms::Control* focused = w.ActiveControl();
    ASSERT_NE(focused, nullptr);
    bool inPanel = false;
    // Walks from the focused control up through its parents. Focus may rest on a control nested in
    // the panel, so comparing the direct parent alone would not be enough.
    for (const forms::Control* c = focused; c; c = c->Parent()) inPanel = inPanel || c == &w.新增维修窗;
    EXPECT_TRUE(inPanel) << "the focus stayed behind the panel";
    EXPECT_TRUE(w.修好日期.hasFocus()) << "the first box to fill in, no button a Space would press";
    pressKey(w, forms::key::Space);
    EXPECT_TRUE(w.新增维修窗.Visible());
    EXPECT_EQ(w.送修商品.Text(), "收音机");
    EXPECT_EQ(w.selectedRepair, 0);
}

// The panel's picture buttons pressed where they show, as a person presses
// them: modify, the ticket's print button, delete and the panel's close.
TEST_F(RepairOpeningTest, RealPressesModifyPrintDeleteAndClose) {
    writeThreeOrders();
    维修视窗& w = open();
    click(w.送修字B[0]);
    EXPECT_TRUE(forms::testing::clickPictureButton(w.修改).changedWhileHeld);
    EXPECT_EQ(w.新增维修窗.Height(), 3560) << "the release came";
    EXPECT_TRUE(forms::testing::clickPictureButton(w.列印钮).changedWhileHeld);
    EXPECT_TRUE(w.列印纸张.Visible());
    // The sheet is put away directly, without its close button, so that the panel's own buttons
    // are in view again for the next real press.
    w.列印纸张.setVisible(false);
    EXPECT_TRUE(forms::testing::clickPictureButton(w.关闭新增).changedWhileHeld);
    EXPECT_FALSE(w.新增维修窗.Visible());
    click(w.送修字B[0]);
    // The order was reopened because closing the panel ends the previous choice. Answering No ends
    // the deletion at the question, and the single message counted below also shows that the
    // earlier presses raised none.
    messages.expect("", MsgAnswer::No);
    EXPECT_TRUE(forms::testing::clickPictureButton(w.删除).changedWhileHeld);
    EXPECT_EQ(messages.shown().size(), 1u) << "the release asks";
}

TEST_F(RepairOpeningTest, ModifyingAnOrderInRepairShrinksThePanelWithTheModifyButtonInFront) {
    writeThreeOrders();
    维修视窗& w = open();
    click(w.送修字B[0]);
    // The button has a picture for the pointer resting on it, index 1, and one for being held
    // down, index 2.
    mouseMove(w.修改);
    EXPECT_TRUE(w.修改.Picture().sameAs(w.修改图[1].Picture()));
    forms::testing::mouseDown(w.修改);
    EXPECT_TRUE(w.修改.Picture().sameAs(w.修改图[2].Picture()));
    mouseUp(w.修改);
    EXPECT_TRUE(w.修改.Picture().sameAs(w.修改图[2].Picture()));  // until the pointer moves on
    EXPECT_EQ(w.新增维修窗.Height(), 3560);
    EXPECT_GT(w.储存修改.zIndex(), w.修好储存.zIndex());
    typeInto(w.送修人, "赵六");
    messages.expect("完成修改记录");
    click(w.储存修改);
    runLoader(w);
    // Read from the table after the loader has run, so it is the stored order that is checked. The
    // name changed while the status stayed at "0": modifying does not complete an order.
    EXPECT_EQ(w.repairTable.repairRecords[0].customerName, "赵六");
    EXPECT_EQ(w.repairTable.repairRecords[0].repairStatus, "0");
}

// The saved order leaves the panel with the reload: nothing is chosen any
// more, so 删除 is off and a click on it offers nothing.
TEST_F(RepairOpeningTest, AfterAModificationIsSavedNoOrderIsChosen) {
    writeThreeOrders();
    维修视窗& w = open();
    click(w.送修字B[0]);
    ASSERT_TRUE(w.删除.Enabled());
    click(w.修改);
    typeInto(w.送修人, "赵六");
    messages.expect("完成修改记录");
    click(w.储存修改);
    runLoader(w);
    EXPECT_FALSE(w.新增维修窗.Visible());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_TRUE(w.删除.Picture().sameAs(w.删除灰.Picture()));
    // The list of messages still holds the one about the saved modification, so the test compares
    // counts before and after the click instead of expecting an empty list.
    const std::size_t shown = messages.shown().size();
    w.删除.setEnabled(true);  // even reached, it offers no order for deletion
    click(w.删除);
    EXPECT_EQ(messages.shown().size(), shown);
}

TEST_F(RepairOpeningTest, CompletingAnOrderEndToEnd) {
    writeThreeOrders();
    维修视窗& w = open();
    click(w.送修字B[0]);
    click(w.修好日期);
    EXPECT_TRUE(w.日期框.Visible());
    // The sums come to 5955 from the top and 2190 from the left. dateTarget 3 then marks 修好日期 as
    // the box that receives the day picked.
    EXPECT_EQ(w.日期框.Top(), 3930 + 1680 + 225 + 120);
    EXPECT_EQ(w.日期框.Left(), 2190 + 240 - 240);
    EXPECT_EQ(w.dateTarget, 3);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入: 修好日期 以便查询未取走日期");
    // The test stops here if the calendar is laid out differently, since the click below relies on
    // this cell. December 2026 begins on a Tuesday: with Sunday as cell 0 the 1st falls in cell 2
    // and the 10th in cell 11.
    ASSERT_EQ(w.日期字[11].Caption(), "10");
    click(w.日期字[11]);
    EXPECT_EQ(w.修好日期.Text(), "2026年12月10日");
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_FALSE(w.修好储存.Enabled());  // the place is still missing

    click(w.修理位置);
    typeInto(w.修理位置, "二楼");
    EXPECT_TRUE(w.修好储存.Enabled());
    // The repair fee takes no point, so the cents go into the handling fee.
    typeInto(w.手续费, "12.50");
    // The typed 12.50 is shown as a number, without its trailing zero, and the empty repair fee
    // adds nothing.
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : 12.5");
    messages.expect("完成商品维修完成记录");
    click(w.修好储存);
    // The expected record starts from the same defaults as the stored one and changes just the
    // fields a completion writes. A completion that disturbed any other field would fail the
    // comparison. The empty repair fee is stored as "0" and 12.50 as 12.5.
    Order inRepair;
    inRepair.goods = "收音机";
    inRepair.status = "1";
    inRepair.repaired = "2026年12月10日";
    inRepair.repairFee = "0";
    inRepair.handlingFee = "12.5";
    inRepair.place = "二楼";
    // Compares the first line of the file, its line end included, in the file's GBK bytes. The
    // order must therefore keep its place as record 0. This comes before runLoader, as the click
    // itself writes the file and the loader then refreshes the board.
    EXPECT_EQ(test::gbk(rewrittenLine(inRepair)) + "\r\n", fileBytes().substr(0, fileBytes().find("\r\n") + 2));
    runLoader(w);
    EXPECT_FALSE(w.新增维修窗.Visible());
    EXPECT_EQ(filledRows(inRepairRows(w)), 0);
    // The completed order has left the in-repair rows and heads the repaired ones. Its date
    // appears without the year, and its fee is the sum 0 + 12.5.
    EXPECT_EQ(w.兑换字A[0].Caption(), "12月10日");
    EXPECT_EQ(w.兑换字D[0].Caption(), "12.5");
}

// After 已修好 and its message the keys go where they go after 储存修改
// and its message: never to 离开, where the next Space or Enter would
// leave the window.
TEST_F(RepairOpeningTest, AfterACompletionAndItsMessageTheFocusGoesWhereAModificationSendsIt) {
    // Runs one whole path with its own file and window and returns the name of the control that
    // ends up with the focus. The file is rewritten on each call because the first run changes the
    // order.
    const auto keysAfter = [this](bool completion) {
        writeThreeOrders();
        维修视窗& w = open();
        forms::testing::activateWindow(w);
        click(w.送修字B[0]);
        if (completion) {
            click(w.修好日期);
            click(w.今天);
            click(w.修理位置);
            typeInto(w.修理位置, "二楼");
            messages.expect("完成商品维修完成记录");
            click(w.修好储存);
        } else {
            click(w.修改);
            typeInto(w.送修人, "赵六");
            messages.expect("完成修改记录");
            click(w.储存修改);
        }
        runLoader(w);
        EXPECT_TRUE(forms::testing::focusShownInFront(w));
        // The name is taken before Space is typed, because the key may move the focus or, in the
        // failing case, unload the window.
        const std::string name = forms::testing::describeControl(w.ActiveControl());
        forms::testing::typeAsTheSystemDoes(w, " ");
        EXPECT_TRUE(forms::isLoaded<维修视窗>()) << "Space on " << name << " left the window";
        closeWindow();
        return name;
    };
    // The modification gives the reference and the completion is compared with it, so the test
    // does not fix which control gets the focus, except that it may not be 离开.
    const std::string afterModification = keysAfter(false);
    const std::string afterCompletion = keysAfter(true);
    EXPECT_EQ(afterCompletion, afterModification);
    EXPECT_EQ(afterCompletion.find("离开"), std::string::npos) << afterCompletion;
}

// After a completion the board is drawn again without that order in
// repair: the hint line and the info box say nothing more of it.
TEST_F(RepairOpeningTest, AfterACompletionTheHintLineAndInfoBoxKeepNothingOfTheOrder) {
    writeThreeOrders();
    维修视窗& w = open();
    // Rows are 300 high, so a pointer at 150 is in the middle of row 0 and fills the info box with
    // that order.
    mouseMove(w.送修区, 0, 0, 600, 150);  // over the first row
    ASSERT_EQ(w.查询[0].Caption(), "收音机");
    const std::string fault = w.查询[1].Caption();
    click(w.送修字B[0]);
    click(w.修好日期);
    click(w.今天);
    click(w.修理位置);
    typeInto(w.修理位置, "二楼");
    // This click puts a fee hint into the hint line, which gives the reload something to clear.
    // Without it the check after the save could pass on a line that never changed.
    click(w.维修费);
    ASSERT_EQ(w.操纵说明1.Caption(), "请输入维修金额费用");
    messages.expect("完成商品维修完成记录");
    click(w.修好储存);
    runLoader(w);
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择 新增 修改 删除 功能 ");
    EXPECT_EQ(w.操纵说明2.Caption(), w.操纵说明1.Caption());
    EXPECT_EQ(w.查询[0].Caption(), "");
    EXPECT_EQ(w.查询[1].Caption(), "");
    mouseMove(w.已修区, 0, 0, 600, 150);  // the repaired order's row now
    EXPECT_EQ(w.查询[1].Caption(), "二楼") << "the box follows the pointer again";
}

TEST_F(RepairOpeningTest, TheFeeTotalFollowsBothFeeFields) {
    writeThreeOrders();
    维修视窗& w = open();
    click(w.送修字B[0]);
    struct Case { const char* repairFee; const char* handlingFee; const char* caption; };
    // An empty fee counts as 0, and text counts by its leading number, so "3abc" adds 3. The
    // fifteen-digit fee must appear with all its digits, neither rounded nor in exponent form.
    const Case cases[] = {
        {"100", "0.5", "总金额 : 100.5"},
        {"", "", "总金额 : 0"},
        {"", "3abc", "总金额 : 3"},
        {"922337203685477", "", "总金额 : 922337203685477"},
    };
    for (const auto& c : cases) {
        // Both boxes are emptied first, because typing adds to what a box holds and the previous
        // case would otherwise leak into this total.
        w.维修费.setText("");
        w.手续费.setText("");
        if (*c.repairFee) typeInto(w.维修费, c.repairFee);
        if (*c.handlingFee) typeInto(w.手续费, c.handlingFee);
        EXPECT_EQ(w.维修总额.Caption(), c.caption) << c.repairFee << " + " << c.handlingFee;
    }
    // Only a change recomputes it.
    w.维修总额.setCaption("总金额 : ?");
    // Setting the same text again is not a change, so the marker caption has to survive. A
    // recomputation would replace the question mark with a number.
    w.手续费.setText(w.手续费.Text());
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : ?");
}

TEST_F(RepairOpeningTest, FeeFieldsKeepTheirKeyRulesAndEveryKeyHidesTheKeypad) {
    writeThreeOrders();
    维修视窗& w = open();
    click(w.送修字B[0]);
    struct Case { forms::TextBox 维修视窗::*field; const char* typed; const char* kept; };
    // The repair fee keeps digits alone, so 1.5 becomes 15 and the mixed text leaves nothing. The
    // handling fee accepts the point and even letters, which the total then has to cope with.
    const Case cases[] = {
        {&维修视窗::维修费, "1.5", "15"},  {&维修视窗::维修费, "a中\"", ""},
        {&维修视窗::手续费, "1.5", "1.5"}, {&维修视窗::手续费, "ab", "ab"},
    };
    for (const auto& c : cases) {
        forms::TextBox& field = w.*c.field;
        field.setText("");
        // Shown again for each case, so a keypad hidden by the previous one cannot pass for this
        // one. The second case shows that a refused key hides it too.
        w.数字框.setVisible(true);
        typeInto(field, c.typed);
        EXPECT_EQ(field.Text(), c.kept) << c.typed;
        EXPECT_FALSE(w.数字框.Visible()) << c.typed;
    }
    w.维修费.setText("15");
    w.数字框.setVisible(true);
    w.维修费.SetFocus();
    // The caret is set behind the 5, so Back removes that digit and leaves "1".
    w.维修费.setSelStart(2);
    pressKey(w, forms::key::Back);
    EXPECT_EQ(w.维修费.Text(), "1");
    EXPECT_FALSE(w.数字框.Visible());

    // The clicks hide the pop-ups, set the hint and open the keypad afresh.
    w.日期框.setVisible(true);
    click(w.维修费);
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_TRUE(w.数字框.Visible());
    EXPECT_EQ(w.keypadTarget, "3");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入维修金额费用");
    click(w.手续费);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入维修手续费用");
    w.日期框.setVisible(true);
    click(w.修理位置);
    EXPECT_FALSE(w.日期框.Visible());
    // Clicking the place closes the calendar but sets no hint of its own, so the line still shows
    // the text from the handling fee.
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入维修手续费用");
}

// ---- Pointer tracking ----

TEST_F(RepairOpeningTest, TheInRepairFrameFollowsThePointerRowByRow) {
    writeNumberedOrders(6);
    维修视窗& w = open();
    EXPECT_EQ(w.送修区.Tag(), "99");
    EXPECT_EQ(w.位置框.Tag(), "0");
    // The row is the pointer's height divided by 300: 930 gives row 3. The frame's top is 510 + 3
    // * 300 = 1410.
    mouseMove(w.送修区, 0, 0, 600, 3 * 300 + 30);
    EXPECT_TRUE(w.位置框.Visible());
    EXPECT_EQ(w.位置框.Top(), 1410);
    EXPECT_EQ(w.位置框.Tag(), "3");
    EXPECT_EQ(w.送修区.Tag(), "3");
    EXPECT_EQ(w.查询[0].Caption(), "g3");
    EXPECT_EQ(w.查询[1].Caption(), "f3");
    EXPECT_EQ(w.文字说明[1].Caption(), "故障现象");
    EXPECT_EQ(w.操纵说明1.Caption(), "若送修商品修好、可点击(送修商品)完成修好记录");
    // 1490 is close to the lower edge of row 4 and must still count as row 4, with the frame at
    // 510 + 4 * 300 = 1710.
    mouseMove(w.送修区, 0, 0, 600, 4 * 300 + 290);
    EXPECT_EQ(w.位置框.Top(), 1710);
    EXPECT_EQ(w.查询[0].Caption(), "g4");
    mouseMove(w.送修区, 0, 0, 600, 21 * 300 + 5);  // below the last row
    EXPECT_FALSE(w.位置框.Visible());
    // The area's Tag records the row under the pointer even where no frame is shown, here 6305 /
    // 300 = 21.
    EXPECT_EQ(w.送修区.Tag(), "21");

    w.亮起框.setVisible(true);
    mouseMove(w.送修区, 0, 0, 600, 30);
    EXPECT_FALSE(w.亮起框.Visible());
    w.B窗下选.setPicture(w.下图[1].Picture());
    mouseMove(w.维修窗B, 0, 0, 60, 60);
    // On the surrounding window the tracking starts over: 99 stands for no row in the area's Tag,
    // while the frame's own Tag returns to 0.
    EXPECT_EQ(w.送修区.Tag(), "99");
    EXPECT_FALSE(w.位置框.Visible());
    EXPECT_EQ(w.位置框.Tag(), "0");
    EXPECT_TRUE(w.B窗下选.Picture().sameAs(w.下图[0].Picture()));
    // The caption is set to the repaired side's wording by hand, to show that a move over 维修窗B
    // restores it even when no row was being tracked.
    w.文字说明[1].setCaption("修理位置");
    mouseMove(w.维修窗B, 0, 0, 60, 60);
    EXPECT_EQ(w.文字说明[1].Caption(), "故障现象");
}

TEST_F(RepairOpeningTest, TheRepairedHighlightShowsGoodsAndPlaceOfItsRow) {
    writeThreeOrders();
    维修视窗& w = open();
    EXPECT_EQ(w.已修区.Tag(), "99");
    // The in-repair frame is shown by hand as if the pointer had just left that board. Entering
    // the repaired area must take it away, so that one board at a time is marked.
    w.位置框.setVisible(true);
    mouseMove(w.已修区, 0, 0, 600, 30);
    EXPECT_FALSE(w.位置框.Visible());
    EXPECT_TRUE(w.亮起框.Visible());
    EXPECT_EQ(w.亮起框.Top(), 495);
    EXPECT_EQ(w.已修区.Tag(), "0");
    EXPECT_EQ(w.查询[0].Caption(), "手机");
    EXPECT_EQ(w.查询[1].Caption(), "二楼");
    EXPECT_EQ(w.文字说明[1].Caption(), "修理位置");
    EXPECT_EQ(w.操纵说明1.Caption(), "指向送修商敏、显示维修资料");
    mouseMove(w.已修区, 0, 0, 600, 2 * 300 + 30);  // an empty row
    // An empty row is still highlighted, at 495 + 2 * 300 = 1095, but the info box is cleared
    // instead of keeping the previous row's goods and place.
    EXPECT_EQ(w.亮起框.Top(), 1095);
    EXPECT_EQ(w.查询[0].Caption(), "");
    EXPECT_EQ(w.查询[1].Caption(), "");
    w.A窗上选.setPicture(w.上图[1].Picture());
    mouseMove(w.维修窗A, 0, 0, 60, 60);
    EXPECT_EQ(w.已修区.Tag(), "99");
    EXPECT_FALSE(w.亮起框.Visible());
    EXPECT_EQ(w.文字说明[1].Caption(), "修理位置");
    EXPECT_TRUE(w.A窗上选.Picture().sameAs(w.上图[0].Picture()));
}

TEST_F(RepairOpeningTest, AGoodsBoxOpensItsOwnRowWhateverRowTheFrameMarks) {
    writeNumberedOrders(7);
    维修视窗& w = open();
    // The frame now marks row 3 while the click goes to row 5. A handler that took its row from
    // the frame's Tag would open 客户3.
    mouseMove(w.送修区, 0, 0, 600, 3 * 300 + 30);
    ASSERT_EQ(w.位置框.Tag(), "3");
    click(w.送修字B[5]);
    EXPECT_EQ(w.selectedRepair, 5);
    EXPECT_EQ(w.送修人.Text(), "客户5");
    EXPECT_EQ(w.送修商品.Text(), "g5");
    // The keypad's close key leaves no row in the frame's Tag.
    click(w.关闭新增);
    // The Tag is not a number here, so opening an order must not depend on converting it.
    w.位置框.setTag("N");
    click(w.送修字B[2]);
    EXPECT_EQ(w.送修人.Text(), "客户2");
}

TEST_F(RepairOpeningTest, OrdersPastRecordIndexTwoHundredFiftyFiveOpenAndShow) {
    // The 290 collected orders take records 0 to 289, which places the two orders of interest at
    // 290 and 291. Held in a single byte, 290 would wrap to 34 and open a different order.
    std::vector<std::string> lines = test::ordersOf(290, "2", "old");
    Order inRepair;
    inRepair.goods = "g290";
    Order repaired;
    repaired.status = "1";
    repaired.goods = "g291";
    repaired.place = "三楼";
    repaired.repaired = "2026年12月2日";
    lines.push_back(rewrittenLine(inRepair));
    lines.push_back(rewrittenLine(repaired));
    writeOrders(lines);
    维修视窗& w = open();
    // The Tag of row 0 carries the record index, not the row number.
    EXPECT_EQ(w.送修字A[0].Tag(), "290");
    mouseMove(w.已修区, 0, 0, 600, 30);
    EXPECT_EQ(w.查询[0].Caption(), "g291");
    EXPECT_EQ(w.查询[1].Caption(), "三楼");
    click(w.送修字B[0]);
    EXPECT_EQ(w.selectedRepair, 290);
    EXPECT_EQ(w.送修商品.Text(), "g290");
    click(w.关闭新增);
    click(w.兑换字B[0]);
    EXPECT_EQ(w.selectedRepair, 291);
    EXPECT_EQ(w.送修商品.Text(), "g291");
    EXPECT_EQ(w.修理位置.Text(), "三楼");
}

}  // namespace
}  // namespace tallyro
