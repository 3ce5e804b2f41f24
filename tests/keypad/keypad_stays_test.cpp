// A keypad while it serves one box: it stays where it opened and in front
// of whatever comes up meanwhile (a button its figure shows or hides, a
// panel, its cell widening as the digits come), so that a person's next
// press lands where the last one did; what came up under it is reached once
// it closes.  It closes when its box no longer shows.  Driven by the mouse
// at the keys' places on the windows, at both screen sizes.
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

class StockKeypadStaysTest : public test::AtEachScreen<test::StockEntryTest> {
protected:
    std::string stockFileText() const { return fromCodePage(folder.readBytes(kStockFile)); }
};

// A complete entry: clear empties the figure and the store button goes,
// the first digit brings it back.  The keypad stays, every press lands on
// the key it was aimed at, and the store button comes back clear of it.
TEST_P(StockKeypadStaysTest, ClearAndTheDigitsAfterItLandOnTheKeysPressed) {
    struct Case {
        forms::TextBox 库存管理::*box;
        const char* digits;
    };
    const Case cases[] = {{&库存管理::进货价, "9876543210"}, {&库存管理::库存数量, "9876"}};
    库存管理& w = openAdding();
    for (const Case& c : cases) {
        forms::TextBox& box = w.*c.box;
        SCOPED_TRACE(box.Name());
        fill(w);
        ASSERT_TRUE(w.商品储存.isShowing()) << "the entry is complete";
        forms::testing::activateWindow(w);
        click(box);
        ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
        test::pressKeypadWhereItShows(w, w.stockKeypad->panel, "C");
        EXPECT_EQ(box.Text(), "");
        EXPECT_FALSE(w.商品储存.isShowing()) << "the entry lacks the figure";
        test::pressKeypadWhereItShows(w, w.stockKeypad->panel, c.digits);
        EXPECT_EQ(box.Text(), c.digits);
        EXPECT_TRUE(w.商品储存.isShowing());
        test::expectKeypadCoversNone(w, w.数字框, {&w.商品储存, &box, &w.说明框});
        EXPECT_TRUE(box.hasFocus());
    }
}

// The price typed on the keypad, equals, and the keypad goes on to the
// quantity: its first digit completes the entry of a new item, and the
// store button and the sale-price panel come up.  The keypad opened clear
// of where they come up and stays in front, and the next digits go into
// the quantity; the figures typed are the ones stored.
TEST_P(StockKeypadStaysTest, TheSalePricePanelTheFirstDigitOpensTakesNoPress) {
    createFolder("\\出售资料");
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText("饼干");
    w.进货日期.setText("2008年1月1日");
    forms::testing::activateWindow(w);
    click(w.进货价);
    ASSERT_TRUE(w.数字框.Visible());
    test::pressKeypadWhereItShows(w, w.stockKeypad->panel, "1234.5");
    test::pressKeypad(w.stockKeypad->panel, "=");
    ASSERT_TRUE(w.数字框.Visible()) << "equals goes on to the empty quantity";
    ASSERT_EQ(w.keypadTarget, 2);
    ASSERT_FALSE(w.出售资料窗.isShowing());
    test::pressKeypadWhereItShows(w, w.stockKeypad->panel, "3");
    ASSERT_TRUE(w.商品储存.isShowing()) << "the entry is complete";
    ASSERT_TRUE(w.出售资料窗.isShowing()) << "a new item: its sale prices are asked for";
    EXPECT_TRUE(frontmostAtCentre(w.数字框));
    test::expectKeypadCoversNone(w, w.数字框, {&w.商品储存, &w.库存数量, &w.不足提示量, &w.说明框, &w.定价, &w.会员价,
                                              &w.优惠价, &w.税金, &w.多件数, &w.多件价});
    test::pressKeypadWhereItShows(w, w.stockKeypad->panel, "07");
    EXPECT_EQ(w.库存数量.Text(), "307");
    for (const forms::TextBox* price : {&w.定价, &w.会员价, &w.优惠价, &w.税金, &w.多件数, &w.多件价})
        EXPECT_EQ(price->Text(), "") << price->Name();
    test::pressKeypad(w.stockKeypad->panel, "=");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.进货价.Text(), "1234.5");
    EXPECT_TRUE(frontmostAtCentre(w.商品储存)) << "reached once the keypad closed";
    messages.expect("完成资料纪录");
    forms::testing::clickWhereShown(w.商品储存);
    EXPECT_NE(stockFileText().find("\"食品\",\"饼干\",\"\",\"2008年1月1日\",\"1234.5\",\"307\","), std::string::npos)
        << stockFileText();
}

// The list price's first digit offers the direct sale: its button comes up
// beside the price boxes, clear of the keypad, which stays.
TEST_P(StockKeypadStaysTest, TheDirectSaleButtonTheFirstDigitShowsIsReachedOnceTheKeypadCloses) {
    库存管理& w = openAdding();
    fill(w);
    ASSERT_TRUE(w.出售资料窗.isShowing());
    forms::testing::activateWindow(w);
    click(w.定价);
    ASSERT_TRUE(w.数字框.Visible());
    ASSERT_FALSE(w.直接出售.Visible());
    test::pressKeypadWhereItShows(w, w.stockKeypad->panel, "8");
    ASSERT_TRUE(w.直接出售.isShowing());
    test::expectKeypadCoversNone(w, w.数字框, {&w.直接出售, &w.定价, &w.会员价, &w.商品储存, &w.说明框});
    test::pressKeypadWhereItShows(w, w.stockKeypad->panel, ".5");
    EXPECT_EQ(w.定价.Text(), "8.5");
    test::pressKeypad(w.stockKeypad->panel, "=");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_TRUE(frontmostAtCentre(w.直接出售));
}

INSTANTIATE_TEST_SUITE_P(Screens, StockKeypadStaysTest, test::bothScreens(), test::screenName);

class PurchaseGridKeypadStaysTest : public test::AtEachScreen<test::PurchaseRecordsWindowTest> {};

// The cell's editor widens as the digits come: the keypad stays where it
// opened, every press lands, and equals writes the figure into the cell.
TEST_P(PurchaseGridKeypadStaysTest, TheEditorWideningAsTheDigitsComeLeavesTheKeypadWhereItIs) {
    struct Case {
        int row, column;
        const char* digits;
    };
    const Case cases[] = {{1, entryColumn::purchasePrice, "9876543210"}, {3, entryColumn::quantity, "987654321"}};
    进货商窗& w = openEntry();
    test::PurchaseWindowTest::fillGrid(w, 3);
    forms::testing::activateWindow(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        clickCell(w, c.row, c.column);
        ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
        const double editorWidth = w.修改区.Width();
        test::pressKeypadWhereItShows(w, w.purchaseKeypad->panel, "C " + std::string(c.digits));
        EXPECT_EQ(w.修改区.Text(), c.digits);
        EXPECT_GT(w.修改区.Width(), editorWidth) << "the editor widened";
        test::pressKeypad(w.purchaseKeypad->panel, "=");
        EXPECT_FALSE(w.数字框.Visible());
        EXPECT_EQ(cell(w, c.row, c.column), c.digits);
    }
}

// 查询库存 takes the entry panel away with the cell's editor: the keypad
// goes with them, and is not found behind the panel when it comes back.
TEST_P(PurchaseGridKeypadStaysTest, TheKeypadGoesWithTheEntryPanelAndIsNotLeftBehindIt) {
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
// to the front: the keypad stays open on the cell, in front of the panel,
// where it was.
TEST_P(PurchaseGridKeypadStaysTest, TheKeypadStaysInFrontOfTheEntryPanelBroughtToTheFront) {
    进货商窗& w = openEntry();
    test::PurchaseWindowTest::fillGrid(w, 3);
    clickCell(w, 2, entryColumn::quantity);
    ASSERT_TRUE(w.数字框.Visible());
    const forms::testing::WindowRect opened = forms::testing::rectOnWindow(w.数字框);
    click(w.新增进货钮);
    ASSERT_TRUE(w.修改区.isShowing());
    EXPECT_TRUE(frontmostAtCentre(w.数字框));
    EXPECT_EQ(forms::testing::rectOnWindow(w.数字框).left, opened.left);
    EXPECT_EQ(forms::testing::rectOnWindow(w.数字框).top, opened.top);
    test::pressKeypad(w.purchaseKeypad->panel, "30 =");
    EXPECT_EQ(cell(w, 2, entryColumn::quantity), "30");
}

// The record edit dialog lies on the records panel beside the monthly
// table, whose lines list the month's purchases by supplier.  On a large
// screen a strip right of the records panel is free: the keypad opens there
// rather than over those lines.
TEST_P(PurchaseGridKeypadStaysTest, TheRecordEditsKeypadLeavesTheMonthlyTableReadableWhereThereIsRoom) {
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

INSTANTIATE_TEST_SUITE_P(Screens, PurchaseGridKeypadStaysTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
