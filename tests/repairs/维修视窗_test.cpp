// The repairs window's frame and its orders' file as the user meets them:
// size, load, leave, the limits and the damaged lines of the file, write
// failures, and the handlers that change orders.
#include "repair_window_fixture.h"

#include "frame/主视窗.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::fileOf;
using test::gbk;
using test::Order;
using test::rewrittenLine;

// Works the repairs window through its controls and checks both what it shows and what it leaves
// in the orders' file. Opening the window with a file present enables the loader, which the tests
// run by hand; a change to an order rewrites the file and enables the loader again, so the board
// is current only after another run. Expected messages are queued, with their answers, before the
// action that shows them. Some tests set selectedRepair and the buttons directly instead of
// picking an order on the board.
class RepairWindowFrameTest : public test::RepairWindowTest {};

TEST_F(RepairWindowFrameTest, SizeFollowsTheScreenWidth) {
    struct Case { int pixels; double width, height, hintTop, leaveLeft; };
    // The two widths lie on either side of the switch to the larger layout, with the same screen
    // height. The exit button's place is listed because its distance to the right edge differs:
    // 1320 in the small window, 1350 in the large one.
    const Case cases[] = {{1023, 12000, 9000, 8610, 10680}, {1024, 15000, 10500, 10110, 13650}};
    for (const auto& c : cases) {
        // The width has to be set before the window opens, and the window is closed at the end of
        // each pass, so that the next size comes from a fresh load.
        forms::setScreenPixels(c.pixels, 768);
        维修视窗& w = open();
        EXPECT_EQ(w.Width(), c.width) << c.pixels;
        EXPECT_EQ(w.Height(), c.height) << c.pixels;
        EXPECT_EQ(w.Tag(), std::to_string(c.pixels));
        EXPECT_EQ(w.说明框.Top(), c.hintTop) << c.pixels;
        EXPECT_EQ(w.说明框.Width(), c.width - 90) << c.pixels;
        EXPECT_EQ(w.离开.Left(), c.leaveLeft) << c.pixels;
        EXPECT_EQ(w.维修资料清单.Height(), c.height - 2020) << c.pixels;
        EXPECT_EQ(w.维修资料清单.Width(), c.width - 480) << c.pixels;
        EXPECT_EQ(w.关闭清单.Left(), c.width - 540) << c.pixels;
        // The frame follows the size: its outermost outline first.
        ASSERT_FALSE(w.drawOps().empty());
        // The outline ends 15 units inside the window, at 11985 for a width of 12000.
        EXPECT_EQ(w.drawOps()[0].x2, c.width - 15);
        EXPECT_EQ(w.drawOps()[0].y2, c.height - 15);
        closeWindow();
    }
}

TEST_F(RepairWindowFrameTest, TheLoadPreparesPicturesPanelsAndPlaces) {
    维修视窗& w = open();
    // The state and the picture of a button are set separately, so the grey picture is checked
    // next to the disabled state.
    EXPECT_FALSE(w.修好查询.Enabled());
    EXPECT_TRUE(w.修好查询.Picture().sameAs(w.查询灰.Picture()));
    EXPECT_TRUE(w.删除.Picture().sameAs(w.删除灰.Picture()));
    EXPECT_TRUE(w.新增维修.Picture().sameAs(w.新增图1.Picture()));
    EXPECT_TRUE(w.数字框.Picture().sameAs(forms::图库::picture("数字图")));
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.新增维修窗.Left(), 240);
    EXPECT_EQ(w.新增维修窗.Top(), 1680);
    EXPECT_EQ(w.列印纸张.Left(), 60);
    EXPECT_EQ(w.列印纸张.Top(), 120);
    EXPECT_EQ(w.维修资料清单.Left(), 240);
    EXPECT_EQ(w.维修资料清单.Top(), 1560);
    EXPECT_FALSE(w.维修资料清单.Visible());
    for (forms::PictureBox* panel : {&w.维修窗A, &w.维修窗B}) {
        ASSERT_EQ(panel->drawOps().size(), 1u);
        EXPECT_EQ(panel->drawOps()[0].color, forms::rgb(0, 48, 166));
        EXPECT_EQ(panel->drawOps()[0].x2, panel->Width() - 15);
    }
    // The row areas must lie above the panels, or the panels would cover them.
    EXPECT_GT(w.修选窗A.zIndex(), w.维修窗A.zIndex());
    EXPECT_GT(w.修选窗B.zIndex(), w.维修窗B.zIndex());
    // The calendar's background is painted and today is picked for no field.
    ASSERT_FALSE(w.日期框.drawOps().empty());
    EXPECT_EQ(w.日期框.drawOps()[0].kind, forms::DrawOp::Kind::Picture);
    EXPECT_EQ(w.选择日期.Text(), "2026年12月12日");
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择 新增 修改 删除 功能 ");
}

TEST_F(RepairWindowFrameTest, WithoutTheFileNothingLoadsAndThePanelsShowEmpty) {
    // The loader is not run here: with no file it stays disabled, so the panels must become
    // visible through the load of the window itself.
    维修视窗& w = forms::the<维修视窗>();
    EXPECT_FALSE(w.读取会员资料.Enabled());
    for (forms::PictureBox* part : {&w.维修窗A, &w.修选窗A, &w.维修窗B, &w.修选窗B}) EXPECT_TRUE(part->Visible());
    EXPECT_EQ(filledRows(inRepairRows(w)), 0);
    // Opening the window must not create the folder; the first append does that.
    EXPECT_FALSE(folder.exists("\\维修资料"));
}

TEST_F(RepairWindowFrameTest, LeavingAlwaysAsksForTheCounterReloadAndReopeningStartsEmpty) {
    writeOrders({rewrittenLine(Order{})});
    主视窗& main = start();
    // The main window is put in the opposite state first, hidden and with its reload off, so the
    // checks after leaving show that the exit set both.
    main.读取档案.setEnabled(false);
    main.setVisible(false);
    维修视窗& w = open();
    mouseUp(w.新增维修);
    forms::testing::typeInto(w.送修人, "张三");
    click(w.离开);
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(main.读取档案.Enabled());
    EXPECT_FALSE(forms::isLoaded<维修视窗>());
    forms::testing::settle();

    // The name typed before leaving was never saved. The reopened window must show an empty field
    // and a closed panel, while the one order on the board comes from the file.
    维修视窗& again = open();
    EXPECT_EQ(again.送修人.Text(), "");
    EXPECT_FALSE(again.新增维修窗.Visible());
    EXPECT_EQ(filledRows(inRepairRows(again)), 1);
}

TEST_F(RepairWindowFrameTest, TheHintLineAndTheExitButtonFollowThePointer) {
    维修视窗& w = open();
    mouseMove(w.离开);
    EXPECT_EQ(w.操纵说明1.Caption(), "离开 : 维修记录功能");
    EXPECT_EQ(w.操纵说明2.Caption(), "离开 : 维修记录功能");
    // The tag records that the hover picture is in place. This is why the second move, with the
    // tag already at 1, leaves the emptied picture alone.
    EXPECT_EQ(w.离开.Tag(), "1");
    EXPECT_TRUE(w.离开.Picture().sameAs(forms::图库::picture("离开图", 1)));
    w.离开.setPicture(forms::Picture());
    mouseMove(w.离开);  // the hover picture is given once
    EXPECT_TRUE(w.离开.Picture().isEmpty());
    // Leaves a caption and an emptied picture behind, so that the move over the bare window has
    // something to clear and to restore.
    w.查询[0].setCaption("手机");
    w.转至Excel.setPicture(forms::Picture());
    mouseMove(w, 0, 0, 6000, 8200);
    EXPECT_EQ(w.操纵说明1.Caption(), "");
    EXPECT_EQ(w.操纵说明2.Caption(), "");
    EXPECT_EQ(w.查询[0].Caption(), "");
    EXPECT_EQ(w.离开.Tag(), "0");
    EXPECT_TRUE(w.离开.Picture().sameAs(forms::图库::picture("离开图", 0)));
    EXPECT_TRUE(w.转至Excel.Picture().sameAs(forms::图库::picture("Excel_凸")));
}

// ---- The loader ----

TEST_F(RepairWindowFrameTest, AnEmptyFileLoadsNoOrderAndStillShowsTheBoard) {
    folder.writeBytes(kRepairFile, "");
    维修视窗& w = forms::the<维修视窗>();
    w.Show();
    // An empty file still enables the loader, unlike a missing one; the loader must then switch
    // itself off and show the panels without any order to fill in.
    ASSERT_TRUE(w.读取会员资料.Enabled());
    w.修选窗A.setTag("40");  // a fill of the board would set it back to "0"
    w.读取会员资料.fire();
    EXPECT_FALSE(w.读取会员资料.Enabled());
    EXPECT_EQ(w.repairTable.repairCount, 0);
    EXPECT_EQ(w.修选窗A.Tag(), "40");
    for (forms::PictureBox* part : {&w.维修窗A, &w.修选窗A, &w.维修窗B, &w.修选窗B}) EXPECT_TRUE(part->Visible());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RepairWindowFrameTest, NineHundredNinetyNineOrdersAllLoadWithTheLimitHintAndMessage) {
    writeOrders(test::ordersOf(999, "0", "g"));
    // The limit is announced at exactly 999 orders, when nothing has been left out yet, because
    // the table has no room for another.
    messages.expect(kRepairLimitMessage);
    维修视窗& w = open();
    EXPECT_EQ(w.repairTable.repairCount, 999);
    EXPECT_EQ(w.操纵说明1.Caption(), kRepairLimitHint);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(w.送修字B[0].Text(), "g1");
}

TEST_F(RepairWindowFrameTest, PastNineHundredNinetyNineOrdersTheRestIsKeptAndTheAppendRefused) {
    std::vector<std::string> lines = test::ordersOf(998, "0", "g");
    Order repaired;
    repaired.status = "1";
    repaired.goods = "ready";
    lines.push_back(rewrittenLine(repaired));
    Order last;
    last.goods = "the thousandth";
    lines.push_back(rewrittenLine(last));
    writeOrders(lines);
    messages.expect(kRepairLimitMessage);
    维修视窗& w = open();
    ASSERT_EQ(w.repairTable.repairCount, 999);

    messages.expect("ready", MsgAnswer::Yes).expect("完成维修商品取走记录");
    // Row 0 of the repaired panel is record 998, since the orders before it are still in repair.
    // The click asks first and reports completion after the rewrite.
    click(w.确定取走[0]);
    repaired.status = "2";
    lines[998] = rewrittenLine(repaired);
    EXPECT_EQ(fileBytes(), fileOf(lines));  // line 1000 as it was

    // The limit message comes with each load that fills the table, so it is queued again for the
    // reload.
    messages.expect(kRepairLimitMessage);
    runLoader(w);
    mouseUp(w.新增维修);
    // The four required fields are filled, so the refusal can only come from the full table.
    forms::testing::typeInto(w.送修人, "张三");
    forms::testing::typeInto(w.电话, "139");
    forms::testing::typeInto(w.送修商品, "收音机");
    forms::testing::typeInto(w.故障现象, "无声");
    messages.expect(kRepairFullNotSavedMessage);
    click(w.新增储存);
    EXPECT_NE(messages.shown().back().text.find("这笔维修资料没有储存"), std::string::npos);
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(fileBytes(), fileOf(lines));
    // The panel stays open with what was typed, and no reload is asked for, because the file did
    // not change.
    EXPECT_TRUE(w.新增维修窗.Visible());
    EXPECT_FALSE(w.读取会员资料.Enabled());
}

TEST_F(RepairWindowFrameTest, ADamagedLineIsReportedOncePerOpeningAndSurvivesRewrites) {
    Order repaired;
    repaired.status = "1";
    repaired.goods = "ready";
    const std::string damaged = "\"0\",\"fourteen\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",30";
    std::vector<std::string> lines = {rewrittenLine(Order{}), damaged, rewrittenLine(repaired)};
    writeOrders(lines);
    const char* report = "维修记录档案第 2 行资料格式错误，已保留在档案中，无法显示";
    messages.expect(report);
    维修视窗& w = open();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, report);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(w.repairTable.repairCount, 2);
    // The two orders go to different panels by status: 手机 with status 0 to the one in repair, the
    // order with status 1 to row 0 of the repaired one.
    EXPECT_EQ(w.送修字B[0].Text(), "手机");
    EXPECT_EQ(w.兑换字B[0].Caption(), "王小明");

    messages.expect("ready", MsgAnswer::Yes).expect("完成维修商品取走记录");
    click(w.确定取走[0]);
    // Nothing is queued for this reload. The report is remembered for as long as the window is
    // open, so closing and opening it again brings the message back.
    runLoader(w);  // no second report in this opening
    repaired.status = "2";
    EXPECT_EQ(fileBytes(), fileOf({rewrittenLine(Order{}), damaged, rewrittenLine(repaired)}));

    closeWindow();
    messages.expect(report);
    open();
}

TEST_F(RepairWindowFrameTest, AFailedRewriteShowsNoCompletionAndTheBoardShowsTheFile) {
    Order repaired;
    repaired.status = "1";
    repaired.goods = "ready";
    writeOrders({rewrittenLine(repaired)});
    const std::string before = fileBytes();
    维修视窗& w = open();
    // The fault is set after the load, so it strikes the rewrite that follows the click on the
    // pickup button.
    setWriteFaultForTests([](std::string_view) { return true; });

    messages.expect("ready", MsgAnswer::Yes).expect("无法写入档案");
    click(w.确定取走[0]);
    EXPECT_EQ(fileBytes(), before);
    // The loader is enabled after a failure as well. Reading the file again puts the board back to
    // what is stored, here status 1 with the pickup button still visible.
    EXPECT_TRUE(w.读取会员资料.Enabled());
    runLoader(w);
    EXPECT_EQ(w.repairTable.repairRecords[0].repairStatus, "1");
    EXPECT_TRUE(w.确定取走[0].Visible());

    // Sets by hand what opening an order would: the chosen record, the visible panel and the
    // enabled delete button.
    w.selectedRepair = 0;
    w.新增维修窗.setVisible(true);
    w.删除.setEnabled(true);
    messages.expect("确定删除 ready 的维修资料吗 ?", MsgAnswer::Yes).expect("无法写入档案");
    click(w.删除);
    // A failed delete closes the panel and disables the button just as a successful one would;
    // only the message tells the difference.
    EXPECT_FALSE(w.新增维修窗.Visible());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_TRUE(w.读取会员资料.Enabled());
    setWriteFaultForTests({});
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(messages.anyShownContaining("完成"));
}

// ---- Orders changed from the window ----

TEST_F(RepairWindowFrameTest, MarkingRepairedStoresTheCompletionAndReloads) {
    writeOrders({rewrittenLine(Order{})});
    维修视窗& w = open();
    w.selectedRepair = 0;
    w.修好日期.setText("2026年12月12日");
    // The date alone does not enable saving; setting the place does so at once, without a further
    // step.
    EXPECT_FALSE(w.修好储存.Enabled());
    w.修理位置.setText("二楼");
    EXPECT_TRUE(w.修好储存.Enabled());
    w.维修费.setText("12.50");
    // The number box, the delete button and the panel are switched on first, so the checks below
    // show that saving and the reload switch them off.
    w.数字框.setVisible(true);
    w.删除.setEnabled(true);
    w.新增维修窗.setVisible(true);
    messages.expect("完成商品维修完成记录");
    click(w.修好储存);
    EXPECT_EQ(messages.shown()[0].title, "完成提示");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.删除.Enabled());
    ASSERT_TRUE(w.读取会员资料.Enabled());
    Order repaired;
    repaired.status = "1";
    repaired.repaired = "2026年12月12日";
    repaired.repairFee = "12.5";
    // The handling fee was never typed and is stored as 0, and the typed 12.50 as 12.5.
    repaired.handlingFee = "0";
    repaired.place = "二楼";
    EXPECT_EQ(fileBytes(), fileOf({rewrittenLine(repaired)}));
    runLoader(w);
    EXPECT_FALSE(w.新增维修窗.Visible());
    // The board shows the repaired date without its year.
    EXPECT_EQ(w.兑换字A[0].Caption(), "12月12日");
    EXPECT_EQ(w.兑换字D[0].Caption(), "12.5");
}

TEST_F(RepairWindowFrameTest, DeletingTheOnlyOrderEmptiesTheFileAndTheBoard) {
    writeOrders({rewrittenLine(Order{})});
    维修视窗& w = open();
    w.selectedRepair = 0;
    mouseUp(w.新增维修);  // the panel covers the board, as an open order does
    w.删除.setEnabled(true);
    messages.expect("确定删除 手机 的维修资料吗 ?", MsgAnswer::No);
    click(w.删除);
    EXPECT_EQ(fileBytes(), fileOf({rewrittenLine(Order{})}));
    // Answering No must leave the button enabled and the order chosen, because the second click
    // deletes the same order.
    EXPECT_TRUE(w.删除.Enabled());

    messages.expect("确定删除 手机 的维修资料吗 ?", MsgAnswer::Yes).expect("完成资料移除");
    click(w.删除);
    EXPECT_EQ(messages.shown().back().title, "删除完成提示");
    EXPECT_EQ(fileBytes(), "");
    runLoader(w);
    // The load finds no orders, yet it has to clear the row of the deleted one and bring back the
    // panels that the intake panel had covered.
    EXPECT_EQ(filledRows(inRepairRows(w)), 0);
    for (forms::PictureBox* part : {&w.维修窗A, &w.修选窗A, &w.维修窗B, &w.修选窗B}) EXPECT_TRUE(part->Visible());
}

TEST_F(RepairWindowFrameTest, StoringAModificationFollowsTheModeInTheModifyButton) {
    writeOrders({rewrittenLine(Order{})});
    维修视窗& w = open();
    w.selectedRepair = 0;
    // The tag of the modify button carries the mode; "1" is the one that changes an order still in
    // repair.
    w.修改.setTag("1");
    w.送修人.setText("李四");
    w.电话.setText("139");
    w.送修商品.setText("电脑");
    w.故障现象.setText("蓝屏");
    w.登记日期.setText("2026年12月12日");
    EXPECT_TRUE(w.储存修改.Enabled());
    messages.expect("完成修改记录");
    click(w.储存修改);
    EXPECT_EQ(messages.shown()[0].title, "完成修改提示");
    runLoader(w);
    const RepairRecord& order = w.repairTable.repairRecords[0];
    EXPECT_EQ(order.customerName, "李四");
    EXPECT_EQ(order.goods, "电脑");
    // The date typed above is not taken over: in mode 1 the stored registration date stays. The
    // record is checked after a reload, so these values come from the file.
    EXPECT_EQ(order.registrationDate, "2026年11月5日");
    EXPECT_EQ(order.repairStatus, "0");
}

}  // namespace
}  // namespace tallyro
