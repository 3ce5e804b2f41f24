// A keypad while it is open: a button, panel or box that comes up under it
// moves it clear, it stays in front of the panel its box lies on, and it
// closes when its box no longer shows.  Driven by clicks on the windows'
// controls and on the keypads' keys, at both screen sizes.
#include "../purchases/purchase_records_fixture.h"
#include "../stock/stock_entry_fixture.h"
#include "keypad/purchase_keypad.h"
#include "keypad/stock_keypad.h"
#include "keypad_fit.h"
#include "keypad_keys.h"
#include "platform/codepage.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::frontmostAtCentre;

class StockKeypadKeptClearTest : public test::AtEachScreen<test::StockEntryTest> {
protected:
    std::string stockFileText() const { return fromCodePage(folder.readBytes(kStockFile)); }
};

// The price typed on the keypad, equals, and the keypad goes on to the
// quantity: its first digit completes the entry, and the store button and
// the sale-price panel come up under the keypad's place.  The keypad moves
// clear of them; the figures typed whole are the ones stored.
TEST_P(StockKeypadKeptClearTest, TheStoreButtonThatComesUpWhileTypingStaysFreeAndTheFiguresAreStored) {
    createFolder("\\出售资料");
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText("饼干");
    w.进货日期.setText("2008年1月1日");
    click(w.进货价);
    ASSERT_TRUE(w.数字框.Visible());
    test::pressKeypad(w.stockKeypad->panel, "1234.5 =");
    ASSERT_TRUE(w.数字框.Visible()) << "equals goes on to the empty quantity";
    ASSERT_EQ(w.keypadTarget, 2);
    ASSERT_FALSE(w.商品储存.Visible());
    test::pressKeypad(w.stockKeypad->panel, "3");
    ASSERT_TRUE(w.商品储存.isShowing()) << "the entry is complete";
    const std::vector<const forms::Control*> needed = {&w.商品储存, &w.库存数量, &w.不足提示量, &w.说明框,
                                                       &w.定价,     &w.会员价,   &w.优惠价,     &w.税金};
    test::expectKeypadCoversNone(w, w.数字框, needed);
    test::pressKeypad(w.stockKeypad->panel, "0");
    test::expectKeypadCoversNone(w, w.数字框, needed);
    test::pressKeypad(w.stockKeypad->panel, "=");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.进货价.Text(), "1234.5");
    EXPECT_EQ(w.库存数量.Text(), "30");
    messages.expect("完成资料纪录");
    click(w.商品储存);
    EXPECT_NE(stockFileText().find("\"食品\",\"饼干\",\"\",\"2008年1月1日\",\"1234.5\",\"30\","), std::string::npos)
        << stockFileText();
}

// The list price's first digit offers the direct sale: its button comes up
// beside the price boxes, and the keypad moves off it.
TEST_P(StockKeypadKeptClearTest, TheDirectSaleButtonThatComesUpAfterTheFirstDigitStaysFree) {
    库存管理& w = openAdding();
    fill(w);
    ASSERT_TRUE(w.出售资料窗.isShowing());
    click(w.定价);
    ASSERT_TRUE(w.数字框.Visible());
    ASSERT_FALSE(w.直接出售.Visible());
    test::pressKeypad(w.stockKeypad->panel, "8");
    ASSERT_TRUE(w.直接出售.isShowing());
    test::expectKeypadCoversNone(w, w.数字框, {&w.直接出售, &w.定价, &w.会员价, &w.商品储存, &w.说明框});
    test::pressKeypad(w.stockKeypad->panel, ".5");
    test::expectKeypadCoversNone(w, w.数字框, {&w.直接出售, &w.定价, &w.会员价, &w.商品储存, &w.说明框});
    EXPECT_EQ(w.定价.Text(), "8.5");
}

INSTANTIATE_TEST_SUITE_P(Screens, StockKeypadKeptClearTest, test::bothScreens(), test::screenName);

class PurchaseGridKeypadKeptTest : public test::AtEachScreen<test::PurchaseRecordsWindowTest> {};

// 查询库存 takes the entry panel away with the cell's editor: the keypad
// goes with them, and is not found behind the panel when it comes back.
TEST_P(PurchaseGridKeypadKeptTest, TheKeypadGoesWithTheEntryPanelAndIsNotLeftBehindIt) {
    setStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2026年3月5日", .price = "2",
               .quantity = "10"}});
    进货商窗& w = openEntry();
    test::PurchaseWindowTest::fillGrid(w, 3);
    clickCell(w, 1, entryColumn::purchasePrice);
    ASSERT_TRUE(w.数字框.Visible());
    test::pressKeypad(w.purchaseKeypad->panel, "5");
    click(w.查询库存);
    ASSERT_FALSE(w.新进货窗.isShowing());
    ASSERT_TRUE(w.修改排列窗.isShowing());
    EXPECT_FALSE(w.数字框.Visible()) << "the keypad of a cell that no longer shows";
    click(w.新增进货钮);
    ASSERT_TRUE(w.新进货窗.isShowing());
    EXPECT_FALSE(w.数字框.Visible() && !frontmostAtCentre(w.数字框)) << "a keypad behind the entry panel";
    EXPECT_FALSE(w.数字框.Visible() && !w.修改区.isShowing()) << "a keypad without its cell's editor";
}

// 新增进货 pressed again while a cell is typed into brings the entry panel
// to the front: the keypad stays open on the cell, in front of the panel.
TEST_P(PurchaseGridKeypadKeptTest, TheKeypadStaysInFrontOfTheEntryPanelBroughtToTheFront) {
    进货商窗& w = openEntry();
    test::PurchaseWindowTest::fillGrid(w, 3);
    clickCell(w, 2, entryColumn::quantity);
    ASSERT_TRUE(w.数字框.Visible());
    click(w.新增进货钮);
    ASSERT_TRUE(w.修改区.isShowing());
    EXPECT_TRUE(frontmostAtCentre(w.数字框));
    test::pressKeypad(w.purchaseKeypad->panel, "30 =");
    EXPECT_EQ(cell(w, 2, entryColumn::quantity), "30");
}

// The record edit dialog lies on the records panel beside the monthly
// table, whose lines list the month's purchases by supplier.  On a large
// screen a strip right of the records panel is free: the keypad opens there
// rather than over those lines.
TEST_P(PurchaseGridKeypadKeptTest, TheRecordEditsKeypadLeavesTheMonthlyTableReadableWhereThereIsRoom) {
    std::string march;
    for (int k = 1; k <= 12; ++k)
        march += test::recordLine("厂商" + std::to_string(k), "2026年3月" + std::to_string(k) + "日", "10", "3", "30");
    writeMonth(2026, 3, march);
    进货商窗& w = open();
    pickYear(w);
    click(w.查询月份[3]);
    ASSERT_GT(w.月进货表.Height(), 8 * 240) << "a line for each supplier";
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    ASSERT_TRUE(w.修改窗.isShowing());
    ASSERT_TRUE(w.月进货表.isShowing());
    const bool roomRightOfTheRecords =
        w.Width() - (w.查档案区.Left() + w.查档案区.Width()) >= w.数字框.Width() + 2 * kKeypadGap;
    for (forms::TextBox* box : {&w.改进价, &w.改数量}) {
        w.数字框.setVisible(false);
        click(*box);
        ASSERT_TRUE(w.数字框.Visible());
        if (roomRightOfTheRecords) test::expectKeypadCoversNone(w, w.数字框, {box, &w.月进货表, &w.年进货表下});
        test::pressKeypad(w.purchaseKeypad->panel, "C 30 =");
        EXPECT_EQ(box->Text(), "30");
    }
    EXPECT_EQ(roomRightOfTheRecords, GetParam().width == 1280);
}

INSTANTIATE_TEST_SUITE_P(Screens, PurchaseGridKeypadKeptTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
