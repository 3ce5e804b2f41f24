// Pricing the lines in the window and editing their quantities and deal
// prices: the price rules through the boxes, the tax switch, the price
// choice, the boxes' keys, Enter, arrows and hints.
#include "counter_fixture.h"
#include "keypad/counter_keypad.h"
#include "platform/amounts.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseMove;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;

class PricingTest : public test::CounterTest {
protected:
    // 1 list 40 with a tax of 2; 2 list 40 with member price 30 and tax 2;
    // 3 three for 100 (list 40); 4 list 15, no tax.
    void SetUp() override {
        CounterTest::SetUp();
        writeCatalogue({{.barcode = "1", .category = "c", .name = "taxed", .list = "40", .tax = "2"},
                        {.barcode = "2", .category = "c", .name = "member", .list = "40", .member = "30", .tax = "2"},
                        {.barcode = "3", .category = "c", .name = "three", .list = "40", .multiCount = "3",
                         .multiPrice = "100"},
                        {.barcode = "4", .category = "c", .name = "plain", .list = "15"}});
    }
    // Types a quantity into line k's box and presses Enter.
    static void enterQuantity(主视窗& w, int k, const std::string& text) { typeInto(w.购买量[k], text + "\r"); }
    static void settle(主视窗& w) { forms::testing::mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600); }
};

TEST_F(PricingTest, AQuantityTypedWithEnterPricesTheLineAndReturnsToTheBarcodeBox) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "3");
    enterQuantity(w, 0, "3");
    EXPECT_EQ(w.成交价[0].Text(), "120");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "120");
    EXPECT_EQ(w.saleLineQuantities[0], 3);
    EXPECT_TRUE(w.条码编号.hasFocus());
    for (const auto& [q, amount] : std::vector<std::pair<std::string, std::string>>{
             {"3", "100"}, {"6", "200"}, {"7", "240"}, {"2", "80"}}) {
        enterQuantity(w, 1, q);
        EXPECT_EQ(w.成交价[1].Text(), amount) << q;
    }
}

TEST_F(PricingTest, TheMultiPieceAmountSetsTheLineOnlyFromItsCount) {
    主视窗& w = openInMode("0");
    scan(w, "3");
    w.currentLine = 0;
    w.购买量[0].setText("2");
    w.多件优待计算();
    EXPECT_EQ(w.saleLineAmounts[0].text(), "40") << "below the count: nothing done";
    w.购买量[0].setText("7");
    w.多件优待计算();
    EXPECT_EQ(w.saleLineAmounts[0].text(), "240");
    EXPECT_EQ(w.成交价[0].Text(), "40") << "the box is left to the pricing";
}

// A count without a group price: 150 pieces once went for nothing.
TEST_F(PricingTest, ACountWithoutAGroupPriceSellsAtTheListPrice) {
    writeCatalogue({{.barcode = "5", .category = "c", .name = "no price", .list = "40", .multiCount = "3"},
                    {.barcode = "6", .category = "c", .name = "price 0", .list = "40", .multiCount = "3",
                     .multiPrice = "0"}});
    主视窗& w = openInMode("0");
    scan(w, "5");
    scan(w, "6");
    enterQuantity(w, 0, "5");
    enterQuantity(w, 1, "150");
    EXPECT_EQ(w.成交价[0].Text(), "200");
    EXPECT_EQ(w.成交价[1].Text(), "6000");
    settle(w);
    EXPECT_EQ(w.累积金额.Text(), "6200");
}

TEST_F(PricingTest, AnEmptyOrZeroQuantityBecomesOne) {
    主视窗& w = openInMode("0");
    scan(w, "4");
    enterQuantity(w, 0, "5");
    for (const char* typed : {"", "0", "000"}) {
        w.购买量[0].setText("9");
        w.购买量[0].SetFocus();
        w.购买量[0].setText(typed);
        pressKey(w, forms::key::Return);
        EXPECT_EQ(w.购买量[0].Text(), "1") << typed;
        EXPECT_EQ(w.成交价[0].Text(), "15") << typed;
    }
}

// Five digits fill the quantity box; a sixth is a figure past what a line
// holds, refused as 32768 is: the box goes back to its quantity.
TEST_F(PricingTest, AQuantityBoxTakesFiveDigitsOnly) {
    主视窗& w = openInMode("0");
    scan(w, "4");
    typeInto(w.购买量[0], "2a-.x3\r");
    EXPECT_EQ(w.购买量[0].Text(), "23");
    typeInto(w.购买量[0], "12345");  // Enter sent the focus to the barcode box
    EXPECT_EQ(w.购买量[0].Text(), "12345");
    messages.expect("购买数量超出范围：最大 32767");
    typeText(w, "6");
    EXPECT_EQ(w.购买量[0].Text(), "23");
    EXPECT_EQ(w.saleLineQuantities[0], 23);
    w.成交价[0].setText("");
    typeInto(w.成交价[0], "1a.5-");
    EXPECT_EQ(w.成交价[0].Text(), "1.5");
}

// Refused at the key that passes 32767, before Enter.
TEST_F(PricingTest, AQuantityOver32767IsRefusedAsTypedAndNothingIsPriced) {
    主视窗& w = openInMode("0");
    scan(w, "3");
    enterQuantity(w, 0, "4");
    ASSERT_EQ(w.成交价[0].Text(), "140");
    messages.expect("购买数量超出范围：最大 32767");
    typeInto(w.购买量[0], "40000");
    // No part of the refused quantity stays: not 4000, the digits the line
    // could hold, but the 4 from before the typing.
    EXPECT_EQ(w.saleLineQuantities[0], 4);
    EXPECT_EQ(w.购买量[0].Text(), "4") << "back to the quantity from before the typing";
    EXPECT_EQ(w.成交价[0].Text(), "140") << "nothing priced";
    EXPECT_EQ(w.saleLineAmounts[0].text(), "140");
    EXPECT_TRUE(w.购买量[0].hasFocus());
}

// A typed quantity that prices the line beyond what a stored figure holds
// (fifteen digits) is refused, and so is such a deal price; the line keeps
// its quantity and amount, and nothing is written.
TEST_F(PricingTest, AnAmountBeyondTheFiguresIsRefusedInTheBoxTyped) {
    writeCatalogue({{.barcode = "9", .category = "c", .name = "dear", .list = "12345678901.2345"}});
    const std::string stockBefore = folder.readBytes(kStockFile);
    主视窗& w = openInMode("0");
    scan(w, "9");
    ASSERT_EQ(w.saleLineAmounts[0].text(), "12345678901.2345");

    // x 11 is 135802467913.5795: sixteen digits.
    messages.expect(amountBeyondFiguresMessage("购买数量"));
    enterQuantity(w, 0, "11");
    EXPECT_EQ(w.saleLineQuantities[0], 1);
    EXPECT_EQ(w.购买量[0].Text(), "1");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "12345678901.2345");
    EXPECT_TRUE(w.购买量[0].hasFocus());
    enterQuantity(w, 0, "10");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "123456789012.345") << "fifteen digits are held";

    // Refused at its sixteenth figure: the line and the box keep the amount
    // from before the typing, not the digits of it the figures could hold.
    messages.expect(amountBeyondFiguresMessage("成交金额"));
    typeInto(w.成交价[0], "1234567890123.456");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "123456789012.345");
    EXPECT_EQ(w.成交价[0].Text(), "123456789012.345");

    // 1234567890 typed as the deal price, then 98765 as the quantity: the
    // box refuses its fifth digit, more than a line holds.
    w.成交价[0].setText("");
    typeInto(w.成交价[0], "1234567890\r");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "1234567890");
    messages.expect("购买数量超出范围：最大 32767");
    typeInto(w.购买量[0], "98765");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "1234567890");

    ASSERT_EQ(messages.shown().size(), 3u);
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_NE(messages.shown()[k].text.find("922337203685477"), std::string::npos) << k;
    EXPECT_EQ(folder.readBytes(kStockFile), stockBefore);
    EXPECT_FALSE(folder.exists("\\出售资料\\2026年12月出售记录.bat"));
}

TEST_F(PricingTest, ATypedDealPriceSetsTheFlagOnlyWhenItChangesAndIsKeptByPricing) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    enterQuantity(w, 0, "3");
    click(w.成交价[0], 150, 150);
    typeInto(w.成交价[0], "120\r");
    EXPECT_EQ(w.成交价[0].Tag(), "0") << "the same value keeps the flag";
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_TRUE(w.成交价[0].hasFocus()) << "the focus stays";

    w.条码编号.SetFocus();  // a click that gives the box the focus selects its text
    click(w.成交价[0], 150, 150);
    typeInto(w.成交价[0], "100\r");
    EXPECT_EQ(w.成交价[0].Tag(), "1");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "100");
    enterQuantity(w, 0, "5");
    EXPECT_EQ(w.成交价[0].Text(), "100") << "a typed amount is no longer priced";

    w.条码编号.SetFocus();
    click(w.成交价[0], 150, 150);
    typeInto(w.成交价[0], "12.50\r");
    EXPECT_EQ(w.成交价[0].Text(), "12.5");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "12.5");
}

TEST_F(PricingTest, ATypedDealPriceIsInTheSaleAtEveryKeyRelease) {
    主视窗& w = openInMode("0");
    scan(w, "4");
    typeInto(w.成交价[0], "9");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "9");
    EXPECT_EQ(w.成交价[0].Tag(), "0") << "the flag follows only at Enter";
    typeText(w, ".5");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "9.5");
}

TEST_F(PricingTest, ArrowsMoveBetweenTheBoxesWithinTheTable) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "4");
    w.购买量[0].SetFocus();
    pressKey(w, forms::key::Up);
    EXPECT_TRUE(w.购买量[0].hasFocus()) << "no line above the first";
    pressKey(w, forms::key::Down);
    EXPECT_TRUE(w.购买量[1].hasFocus());
    pressKey(w, forms::key::Down);
    EXPECT_TRUE(w.购买量[1].hasFocus()) << "no line below the last";
    pressKey(w, forms::key::Right);
    EXPECT_TRUE(w.成交价[1].hasFocus());
    pressKey(w, forms::key::Right);
    EXPECT_TRUE(w.成交价[1].hasFocus());
    pressKey(w, forms::key::Up);
    EXPECT_TRUE(w.成交价[0].hasFocus());
    pressKey(w, forms::key::Left);
    EXPECT_TRUE(w.购买量[0].hasFocus());
    pressKey(w, forms::key::Left);
    EXPECT_TRUE(w.条码编号.hasFocus()) << "in barcode mode";
}

TEST_F(PricingTest, HoveringADealPriceShowsTheCostExceptWhileTheKeypadShows) {
    writeCatalogue({{.barcode = "1", .category = "c", .name = "n", .list = "40", .cost = "12.5"}});
    主视窗& w = openInMode("0");
    scan(w, "1");
    mouseMove(w.成交价[0]);
    EXPECT_EQ(w.进货价.Caption(), "12.5");
    EXPECT_EQ(w.操纵说明1.Caption(), "若商品有议价可在此修改成交金额   注意!修改后的金额若要恢复定价需要删除重新建立");
    click(w.购买量[0], 150, 150);
    ASSERT_TRUE(w.数字框.Visible());
    mouseMove(w.成交价[0]);
    EXPECT_EQ(w.进货价.Caption(), "");
}

// The cost hint stands at the right end of the status strip, whole,
// whatever its text.
TEST_F(PricingTest, TheCostHintShowsWholeInsideTheStatusStrip) {
    writeCatalogue({{.barcode = "1", .category = "c", .name = "n", .list = "40", .cost = "12345678.1234"},
                    {.barcode = "2", .category = "c", .name = "m", .list = "40", .cost = "5"}});
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "2");
    for (int line : {0, 1, 0}) {
        mouseMove(w.成交价[line]);
        ASSERT_FALSE(w.进货价.Caption().empty());
        EXPECT_GE(w.进货价.Width(), forms::textWidth(w.进货价.Font(), w.进货价.Caption())) << line;
        EXPECT_EQ(w.进货价.Left() + w.进货价.Width(), w.说明框.Width() - 60) << line;
    }
}

TEST_F(PricingTest, TheKeypadsOkOnAQuantityPricesTheLine) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    click(w.购买量[0], 150, 150);
    click(w.counterKeypad->panel.数字按钮(3), 60, 60);
    click(w.counterKeypad->panel.数字按钮(10), 60, 60);
    EXPECT_EQ(w.购买量[0].Text(), "3");
    EXPECT_EQ(w.成交价[0].Text(), "120");
    EXPECT_EQ(w.saleLineAmounts[0].text(), "120");
    EXPECT_FALSE(w.数字框.Visible());
}

TEST_F(PricingTest, TheTaxSwitchPricesTheTaxedLinesOnly) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "4");
    enterQuantity(w, 0, "3");
    w.saleLineAmounts[1] = Currency::fromText("7");  // stale: pricing has not run on it
    ASSERT_TRUE(w.含税选择.Visible());
    EXPECT_TRUE(w.含税选择.Picture().sameAs(w.税金图[0].Picture()));
    w.数字框.setVisible(true);
    click(w.含税选择);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.含税状况.Value(), 1);
    EXPECT_TRUE(w.含税选择.Picture().sameAs(w.税金图[1].Picture()));
    EXPECT_EQ(w.成交价[0].Text(), "126");
    EXPECT_EQ(w.saleLineAmounts[1].text(), "7") << "a line without a tax is not priced again";
    forms::testing::doubleClick(w.含税选择);
    EXPECT_EQ(w.含税状况.Value(), 1) << "each press of a double click toggles";
    click(w.含税选择);
    EXPECT_EQ(w.成交价[0].Text(), "120");
}

TEST_F(PricingTest, MemberPriceWithCashOpensTheMemberAreaAndOnAccountDoesNot) {
    主视窗& w = openInMode("0");
    scan(w, "2");
    enterQuantity(w, 0, "3");
    click(w.含税选择);
    EXPECT_EQ(w.成交价[0].Text(), "126");
    settle(w);
    click(w.结算选择[1]);
    EXPECT_TRUE(w.计算方式[1].Value());
    EXPECT_EQ(w.成交价[0].Text(), "90") << "member price, no tax";
    EXPECT_EQ(w.累积金额.Text(), "90");
    EXPECT_NE(w.memberMode, 0);
    EXPECT_TRUE(w.查询窗.Visible());
    EXPECT_EQ(w.结算框.Height(), 6465);
    EXPECT_EQ(w.查询窗.Left(), w.结算框.Left() - w.查询窗.Width() + 45);
    EXPECT_TRUE(w.结算选择[1].Picture().sameAs(forms::图库::picture("会员价Y")));

    click(w.结算选择[0]);
    EXPECT_EQ(w.成交价[0].Text(), "126");
    w.memberMode = 0;
    w.查询窗.setVisible(false);
    folder.writeBytes("\\月结资料\\月结客户.bat", test::gbk("\"大华\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
    settle(w);
    click(w.收费选择[1]);
    click(w.结算选择[1]);
    EXPECT_EQ(w.成交价[0].Text(), "90");
    EXPECT_EQ(w.memberMode, 0);
    EXPECT_FALSE(w.查询窗.Visible());
}

TEST_F(PricingTest, AMemberPriceOfZeroFollowsTheFixedRulesWithTheTax) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    click(w.含税选择);
    settle(w);
    click(w.结算选择[1]);
    EXPECT_EQ(w.成交价[0].Text(), "42");
}

TEST_F(PricingTest, ClearingTheSaleSelectsFixedPriceAndTurnsTheTaxOff) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    click(w.含税选择);
    settle(w);
    w.实收金额.setText("50");
    click(w.结算选择[1]);
    click(w.清除表格);
    EXPECT_TRUE(w.计算方式[0].Value());
    EXPECT_EQ(w.含税状况.Value(), 0);
    EXPECT_FALSE(w.含税选择.Visible());
    EXPECT_EQ(w.实收金额.Text(), "0");
    EXPECT_EQ(w.memberMode, 0);
    EXPECT_TRUE(w.结算选择[0].Picture().sameAs(forms::图库::picture("固定价Y")));
    EXPECT_FALSE(w.结算框.Visible());
    EXPECT_FALSE(w.查询窗.Visible());
}

}  // namespace
}  // namespace tallyro
