// The settlement panel: opening it on a sale, the totals and the change,
// the banknote buttons, the keys of the amount received, payment on
// account with the credit customers, the banknote set kept in the
// settings, dragging and hints.
#include "counter_fixture.h"
#include "monthend/credit_customer_file.h"
#include "platform/amounts.h"
#include "platform/dates.h"
#include "stores/sales_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::doubleClick;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::pressKey;
using forms::testing::typeInto;

// Each test starts from a two-product catalogue, opens the counter, scans lines and then presses
// the right button on the sale table, which opens the panel and totals the sale. The expected
// amounts below all follow from the catalogue written for the test.
class SettlementTest : public test::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        // Most figures in these tests rest on these two list prices: one of each makes 120, and
        // three of the first with one of the second make 160.
        writeCatalogue({{.barcode = "1", .category = "c", .name = "可乐", .list = "20"},
                        {.barcode = "2", .category = "c", .name = "绿茶", .list = "100"}});
    }
    // A sale of 可乐 x 1 and 绿茶 x 1, total 120, with the panel open.
    主视窗& openSale(std::map<int, std::string> elements = {{2, "0"}}) {
        // A map given by the caller replaces the default whole, so a test that sets element 4, the
        // banknote set, has to repeat element 2, the input mode, or scanning is not set up.
        主视窗& w = open(elements);
        scan(w, "1");
        scan(w, "2");
        settle(w);
        return w;
    }
    // The press alone opens the panel, with no release sent. Called again on an open panel, it
    // counts and totals the lines anew, which several tests use after changing a quantity.
    static void settle(主视窗& w) { mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600); }
    // Call this before the panel is opened, since the on-account choice is offered only when the
    // file is there by then. The names run from 客户0 to 客户(count - 1).
    void writeCustomers(int count) {
        std::string file;
        for (int i = 0; i < count; ++i)
            file += "\"客户" + std::to_string(i) + "\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n";
        folder.writeBytes(kCreditCustomerFile, test::gbk(file));
    }
};

TEST_F(SettlementTest, OpeningPricesAndTotalsTheSale) {
    主视窗& w = openSale();
    ASSERT_TRUE(w.结算框.Visible());
    EXPECT_EQ(w.结算框.Width(), 9525);
    EXPECT_EQ(w.结算框.Height(), 5505);
    EXPECT_EQ(w.结算框.Top(), 720);
    // The panel stands 360 units in from the window's right edge, so the expected left follows the
    // window's width.
    EXPECT_EQ(w.结算框.Left(), w.Width() - 9525 - 360);
    EXPECT_EQ(w.交易数量.Caption(), "2");
    EXPECT_EQ(w.交易数量2.Caption(), "2");
    EXPECT_EQ(w.累积金额.Text(), "120");
    EXPECT_EQ(w.saleTotal.text(), "120");
    // Nothing has been received yet, and the change reads 0 here, not the -120 that emptying the
    // amount box gives later.
    EXPECT_EQ(w.找零金额.Text(), "0");
    EXPECT_TRUE(w.实收金额.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入或选择，实收金额，按下键盘 [Enter] 完成交易记录");
    EXPECT_FALSE(w.收费选择[1].Visible()) << "no credit-customer file";

    // setText puts the text in without key presses, so the filter on typed keys does not stop the
    // letters. The line then adds nothing to the count, which falls from 2 to 1.
    w.购买量[1].setText("abc");
    settle(w);
    EXPECT_EQ(w.交易数量.Caption(), "1") << "a quantity that is no number counts 0 items";
}

TEST_F(SettlementTest, AQuantityTypedBeyondALineIsRefusedBeforeSettling) {
    主视窗& w = openSale();
    // The message comes up during the typing, so it must be expected first. 9999 still fits under
    // 32767 and 99999 does not, yet the box returns to 1 and not to 9999.
    messages.expect("购买数量超出范围：最大 32767");
    typeInto(w.购买量[1], "99999");  // refused at its fifth digit: the line keeps its quantity
    settle(w);
    EXPECT_EQ(w.购买量[1].Text(), "1") << "the quantity from before the typing";
    EXPECT_EQ(w.交易数量.Caption(), "2");
    EXPECT_EQ(w.累积金额.Text(), "120");
}

// Each line is held, but their sum is beyond what a figure holds: the sale
// is not settled at a total that reads as another number (or as 0).
TEST_F(SettlementTest, ASaleWhoseTotalIsBeyondTheFiguresIsNotSettled) {
    // Each price is below the largest figure, 922337203685477, but the two together make
    // 1800000000000000, which is above it.
    writeCatalogue({{.barcode = "1", .category = "c", .name = "dear", .list = "900000000000000"},
                    {.barcode = "2", .category = "c", .name = "dearer", .list = "900000000000000"}});
    // openSale is not used here because it would settle the sale before the refusal message is
    // expected.
    主视窗& w = open({{2, "0"}});
    scan(w, "1");
    scan(w, "2");
    // The second line was accepted by itself, so the refusal that follows can only come from the
    // sum.
    ASSERT_EQ(w.saleLineAmounts[1].text(), "900000000000000");
    messages.expect(amountBeyondFiguresMessage("累积金额"));
    settle(w);
    EXPECT_FALSE(w.结算框.Visible()) << "the sale stays open to be changed";
    EXPECT_EQ(w.saleLineCount, 2);
}

TEST_F(SettlementTest, BanknotesOfTheRenminbiSetAndEnterSaves) {
    主视窗& w = openSale({{2, "0"}, {4, "2"}});
    ASSERT_TRUE(w.金额切换[1].Value());
    EXPECT_TRUE(w.人民币.Visible());
    EXPECT_FALSE(w.台币.Visible());
    // The two buttons add up to exactly the total of 120, the smallest amount with which Enter
    // saves the sale.
    click(w.金额选择CN[0]);
    click(w.金额选择CN[2]);
    EXPECT_EQ(w.实收金额.Text(), "120");
    EXPECT_EQ(w.找零金额.Text(), "0");
    // The Return below is sent to the window and not to a named box, so the presses on the
    // banknotes must have left the focus here.
    EXPECT_TRUE(w.实收金额.hasFocus());
    messages.expect("完成交易资料记录");
    pressKey(w, forms::key::Return);
    EXPECT_EQ(w.saleLineCount, 0) << "saved and cleared";
    EXPECT_TRUE(folder.exists(monthlySalesFile(today().year, today().month)));
}

TEST_F(SettlementTest, SmallNotesAddExactlyAndTheClearButtonEmpties) {
    主视窗& w = openSale({{2, "0"}, {4, "2"}});
    // In binary floating point 0.1 + 0.2 gives 0.30000000000000004. The box must read 0.3, and the
    // change 0.3 - 120 = -119.7.
    click(w.金额选择CN[9]);
    click(w.金额选择CN[8]);
    EXPECT_EQ(w.实收金额.Text(), "0.3");
    EXPECT_EQ(w.找零金额.Text(), "-119.7");
    click(w.金额选择CN[kClearButton]);
    EXPECT_EQ(w.实收金额.Text(), "");
    EXPECT_EQ(w.找零金额.Text(), "-120");
    // A double click brings two releases, so from the emptied box this button's 50 is added twice.
    doubleClick(w.金额选择CN[1]);
    EXPECT_EQ(w.实收金额.Text(), "100") << "each release adds once";
}

TEST_F(SettlementTest, AButtonShowsItsPressedPictureUntilReleased) {
    主视窗& w = openSale({{2, "0"}, {4, "1"}});
    // The press only swaps in the sunken picture; the raised one returns with the release. The 200
    // received then leaves 200 - 120 = 80 as change.
    mouseDown(w.金额选择TW[3]);
    EXPECT_TRUE(w.金额选择TW[3].Picture().sameAs(w.台币图凹[3].Picture()));
    mouseUp(w.金额选择TW[3]);
    EXPECT_TRUE(w.金额选择TW[3].Picture().sameAs(w.台币图凸[3].Picture()));
    EXPECT_EQ(w.实收金额.Text(), "200");
    EXPECT_EQ(w.找零金额.Text(), "80");
}

TEST_F(SettlementTest, TheAmountReceivedTakesDigitsAndThePointAndEscEmptiesIt) {
    主视窗& w = openSale();
    // The letter, the minus and the comma are dropped, leaving 12.5, so the change is 12.5 - 120 =
    // -107.5.
    typeInto(w.实收金额, "1a-,2.5");
    EXPECT_EQ(w.实收金额.Text(), "12.5");
    EXPECT_EQ(w.找零金额.Text(), "-107.5");
    pressKey(w, forms::key::Escape);
    EXPECT_EQ(w.实收金额.Text(), "");
}

TEST_F(SettlementTest, AfterASaleTheAmountTypedReplacesTheZeroLeftInTheBox) {
    主视窗& w = openSale();
    messages.expect("完成交易资料记录");
    typeInto(w.实收金额, "120\r");
    ASSERT_EQ(w.实收金额.Text(), "0");
    scan(w, "1");
    settle(w);
    // The text goes to whatever has the focus, without clearing the box first. It reads 20 only if
    // the 0 left from the last sale was selected when the panel opened; otherwise the 0 would stay
    // beside the new digits.
    forms::testing::typeText(w, "20");
    EXPECT_EQ(w.实收金额.Text(), "20");
}

TEST_F(SettlementTest, EnterWithNothingOrTooLittleOnlyHints) {
    主视窗& w = openSale();
    // An amount of 0 counts as nothing entered, while 119.9 is just 0.1 short of the total. Both
    // must keep the two lines and write no sales file.
    w.实收金额.setText("0");
    pressKey(w, forms::key::Return);
    EXPECT_EQ(w.saleLineCount, 2);
    w.实收金额.setText("119.9");
    pressKey(w, forms::key::Return);
    EXPECT_EQ(w.saleLineCount, 2);
    EXPECT_EQ(w.操纵说明1.Caption(), "实收金额 不足无法结算");
    EXPECT_FALSE(folder.exists(monthlySalesFile(today().year, today().month)));
}

TEST_F(SettlementTest, OpeningAgainKeepsTheAmountAndShowsTheNewChange) {
    主视窗& w = openSale();
    typeInto(w.实收金额, "200");
    EXPECT_EQ(w.找零金额.Text(), "80");
    // This Enter belongs to the quantity box, so it prices the line and does not save the sale.
    // The total becomes 3 x 20 + 100 = 160, and the 200 kept in the box leaves 40.
    typeInto(w.购买量[0], "3\r");
    settle(w);
    EXPECT_EQ(w.累积金额.Text(), "160");
    EXPECT_EQ(w.实收金额.Text(), "200");
    EXPECT_EQ(w.找零金额.Text(), "40");
    mouseDown(w.结算框, forms::kRightButton);
    EXPECT_EQ(w.找零金额.Text(), "40");
}

TEST_F(SettlementTest, OnAccountIsOfferedOnlyWithCreditCustomersAndListsThem) {
    writeCustomers(3);
    主视窗& w = openSale();
    ASSERT_TRUE(w.收费选择[1].Visible());
    EXPECT_EQ(w.收费选择[1].Top(), 180);
    // An amount is put in first so that the check for an empty box below shows that choosing on
    // account clears it.
    w.实收金额.setText("50");
    click(w.收费选择[1]);
    EXPECT_TRUE(w.收费方式[1].Value());
    EXPECT_TRUE(w.月结客户.Visible());
    EXPECT_FALSE(w.金额选窗.Visible());
    EXPECT_FALSE(w.找零金额.Visible());
    EXPECT_TRUE(w.结算框.Picture().sameAs(forms::图库::picture("月结图示")));
    EXPECT_TRUE(w.收费选择[1].Picture().sameAs(forms::图库::picture("月结记帐Y")));
    EXPECT_EQ(w.实收金额.Text(), "");
    EXPECT_TRUE(w.creditUnsettled);
    EXPECT_TRUE(w.客户结帐[0].Visible());
    EXPECT_TRUE(w.客户结帐[0].Picture().sameAs(w.结帐图[0].Picture()));
    ASSERT_EQ(w.月结客户.ListCount(), 3);
    EXPECT_EQ(w.月结客户.List(0), "客户0");
    mouseMove(w.结算框, 0, 0, 3000, 3000);
    EXPECT_EQ(w.操纵说明1.Caption(), "清单中选择，月结客户 后，按下键盘 [Enter]，或，[点击清单二下]，完成交易记录");

    // Item -1 stands for a double click that hits no customer. Both ways of completing the sale,
    // this and Enter, must do nothing until one is chosen.
    forms::testing::doubleClickItem(w.月结客户, -1);
    pressKey(w, forms::key::Return);
    EXPECT_EQ(w.saleLineCount, 2) << "no customer chosen: nothing happens";

    click(w.客户结帐[1]);
    EXPECT_FALSE(w.creditUnsettled);
    EXPECT_TRUE(w.客户结帐[1].Picture().sameAs(w.结帐图[1].Picture()));
    click(w.收费选择[0]);
    EXPECT_TRUE(w.金额选窗.Visible());
    EXPECT_FALSE(w.月结客户.Visible());
    EXPECT_EQ(w.月结客户.ListCount(), 0);
    EXPECT_FALSE(w.客户结帐[0].Visible());
}

TEST_F(SettlementTest, TheCreditCustomersStopAt32500WithTheMessage) {
    // The message is expected in both rounds: a file of exactly 32500 customers brings it up too,
    // not only one that goes beyond.
    for (int count : {32500, 32501}) {
        writeCustomers(count);
        主视窗& w = openSale();
        messages.expect("最多只能读取 32500 项客户资料");
        click(w.收费选择[1]);
        EXPECT_EQ(w.月结客户.ListCount(), 32500) << count;
        EXPECT_EQ(messages.shown().back().title, "错误提示");
        EXPECT_EQ(w.操纵说明1.Caption(), kCreditCustomerLimitMessage);
        forms::testing::settle();
        test::resetSharedTables();
    }
}

TEST_F(SettlementTest, ACustomerFileGoneBeforeTheChoiceLeavesTheListEmpty) {
    writeCustomers(1);
    主视窗& w = openSale();
    // The file was there when the panel opened, so the choice is still offered. The list is read
    // only at the click, which must cope with the file being gone.
    std::remove(folder.abs(kCreditCustomerFile).c_str());
    click(w.收费选择[1]);
    EXPECT_EQ(w.月结客户.ListCount(), 0);
    EXPECT_EQ(w.操纵说明1.Caption(), "查无月结客户资料 请至 [月结功能] 中，建立客户资料");
}

TEST_F(SettlementTest, TheBanknoteSetIsWrittenAtOnceAndKeptAcrossARestart) {
    主视窗& w = openSale({{2, "0"}, {4, "1"}});
    EXPECT_TRUE(w.台币.Visible());
    click(w.金额切换[1]);
    EXPECT_TRUE(w.人民币.Visible());
    EXPECT_FALSE(w.台币.Visible());
    EXPECT_EQ(settings[settingsElement::banknoteSet], "2");
    // Unloading, settling the events and resetting the shared tables, in this order, stands in for
    // ending the program. The old window is not used after this.
    w.Unload();
    forms::testing::settle();
    test::resetSharedTables();
    // No settings are passed to this start, so the 2 can only come from what the click wrote.
    主视窗& again = start();
    EXPECT_EQ(settings[settingsElement::banknoteSet], "2");
    EXPECT_TRUE(again.金额切换[1].Value());
    EXPECT_TRUE(again.人民币.Visible());
}

TEST_F(SettlementTest, ThePanelIsDraggedAndItsCloseButtonHidesIt) {
    主视窗& w = openSale();
    const double left = w.结算框.Left(), top = w.结算框.Top();
    mouseDown(w.结算框, forms::kLeftButton, 0, 300, 300);
    // The panel moves by the pointer's distance from where it was pressed: 450 - 300 = 150 across
    // and 360 - 300 = 60 down.
    mouseMove(w.结算框, forms::kLeftButton, 0, 450, 360);
    EXPECT_EQ(w.结算框.Left(), left + 150);
    EXPECT_EQ(w.结算框.Top(), top + 60);
    mouseMove(w.结算框, 0, 0, 3000, 3000);
    EXPECT_TRUE(w.关闭视窗[1].Picture().sameAs(forms::图库::picture("关闭暗")));
    click(w.关闭视窗[1]);
    EXPECT_FALSE(w.结算框.Visible());
}

TEST_F(SettlementTest, HintsOverTheChoices) {
    // Without a customer file the on-account choice is hidden, and there would be nothing to hover
    // over.
    writeCustomers(1);
    主视窗& w = openSale();
    mouseMove(w.收费选择[1]);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击滑鼠，选择 月节记帐");
    mouseMove(w.结算选择[1]);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击滑鼠，选择 会员价 金额交易");
    mouseMove(w.金额切换[0]);
    EXPECT_EQ(w.操纵说明1.Caption(), "切换、金额按钮、提供更多的金额选择");
}

}  // namespace
}  // namespace tallyro
