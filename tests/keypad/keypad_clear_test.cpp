// Every keypad of every window opened on each of its boxes, at both screen
// sizes, with a value typed: it leaves free the box it types into, the
// next control of the box's row, every button and the hint line.  After a
// click on one of its keys the keyboard types on into the box.
#include "../catalogue/catalogue_window_fixture.h"
#include "../counter/counter_fixture.h"
#include "../members/reward_window_fixture.h"
#include "../purchases/purchase_records_fixture.h"
#include "../repairs/repair_window_fixture.h"
#include "../stock/stock_entry_fixture.h"
#include "keypad/catalogue_keypad.h"
#include "platform/forms/list_scroll_bars.h"
#include "keypad/counter_keypad.h"
#include "keypad/member_keypad.h"
#include "keypad/purchase_keypad.h"
#include "keypad/repair_keypad.h"
#include "keypad/stock_keypad.h"
#include "keypad_fit.h"
#include "keypad_keys.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::rectOnWindow;
using forms::testing::WindowRect;
using test::KeypadBox;

WindowArea areaOf(const WindowRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// Opens the keypad with a click where the box shows: it leaves free what it
// left free before and each of the lists, their scroll bars with them.
void expectKeypadClearOfLists(const forms::Form& window, KeypadPanel& keypad, forms::TextBox& box,
                              const std::vector<const forms::Control*>& lists, const forms::Control* hintLine) {
    keypad.数字框.setVisible(false);
    const test::KeypadClearance clearance(window, keypad.数字框);
    for (const forms::Control* list : lists) ASSERT_TRUE(list->isShowing());
    forms::testing::clickWhereShown(box);
    ASSERT_TRUE(keypad.数字框.Visible()) << "the keypad opens";
    std::vector<const forms::Control*> free = lists;
    free.push_back(hintLine);
    clearance.expectFree(box, free);
}

// Members whose lines run wider than the member list, more than it shows.
std::vector<test::Member> manyWideMembers() {
    std::vector<test::Member> members;
    for (int k = 0; k < 60; ++k)
        members.push_back({.card = "C" + std::to_string(1000 + k), .spent = "1234567.89", .name = "欧阳青禾",
                           .phone = "0755-88886666", .address = "广东省深圳市南山区科技园北区青禾路一百二十八号"});
    return members;
}

class MemberKeypadClearTest : public test::AtEachScreen<test::RewardWindowTest> {};

TEST_P(MemberKeypadClearTest, OnThePointsPanelAndTheRewardTable) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    click(w.积分);
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"spending per point", &w.兑点金额, &w.储存累点, "200",
              {&w.兑点数[0], &w.优惠方式[0], &w.兑点数[1], &w.优惠方式[1]}},
             {"points of a goods row", &w.兑点数[0], &w.优惠方式[0], "200"},
             {"stock of a goods row", &w.兑存量[0], &w.兑备注[0], "99"},
             {"points of a discount row", &w.兑点数[1], &w.优惠方式[1], "200"},
             {"figure of a discount row", &w.兑商品[1], &w.兑存量[1], "95"},
             {"points of an empty row", &w.兑点数[5], &w.优惠方式[5], "200"},
             {"points of the last row", &w.兑点数[16], &w.优惠方式[16], "200"},
         })
        test::expectKeypadLeavesFree(w, w.memberKeypad->panel, opened, &w.说明框);
}

TEST_P(MemberKeypadClearTest, OnTheMemberForm) {
    writeMembers({{.card = "C1", .spent = "10", .name = "甲", .address = "台北市"}});
    会员视窗& w = open();
    forms::testing::clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"spending", &w.消费金额, &w.已兑点数, "12345678.9"},
             {"points redeemed", &w.已兑点数, nullptr, "1234567890", {&w.地址, &w.备注}},
         })
        test::expectKeypadLeavesFree(w, w.memberKeypad->panel, opened, &w.说明框);
}

// The member list beside the reward table holds more lines than it shows,
// wider than it.  The table and its headings leave no free place, so the
// keypad of a lower row opens beside the table over the list's lines (the
// table's own tests hold it there), but never over the list's scroll bars:
// at 800 x 600 the room left of the vertical bar is just the keypad's width.
TEST_P(MemberKeypadClearTest, OnTheRewardTableClearOfTheMemberListsScrollBars) {
    writeMembers(manyWideMembers());
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    ASSERT_TRUE(forms::testing::verticalScrollBarReachable(w.现有客户清单));
    ASSERT_GT(w.现有客户清单.horizontalExtent(), 0);
    click(w.积分);
    // The bars with the border beside them, along the list's right edge
    // and its foot.
    const WindowArea list = areaOf(rectOnWindow(w.现有客户清单));
    std::vector<WindowArea> bars;
    for (const forms::ListBarStrip& bar : forms::scrollBarsShown(w.现有客户清单))
        bars.push_back({list.left + bar.left, list.top + bar.top, bar.width, bar.height});
    ASSERT_EQ(bars.size(), 2u);
    for (int row = 9; row < kRewardRowCount; ++row) {
        SCOPED_TRACE(row);
        w.数字框.setVisible(false);
        const test::KeypadClearance clearance(w, w.数字框);
        forms::testing::clickWhereShown(w.兑点数[row]);
        ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
        clearance.expectFree(w.兑点数[row], {&w.优惠方式[row], &w.说明框});
        const WindowArea pad = areaOf(rectOnWindow(w.数字框));
        for (const WindowArea& bar : bars)
            EXPECT_FALSE(pad.meets(bar)) << "the bar at " << bar.left << ", " << bar.top << " under the keypad at "
                                         << pad.left << ", " << pad.top;
    }
}

TEST_P(MemberKeypadClearTest, AfterAKeyTheKeyboardTypesOn) {
    writeMembers({{.card = "C1", .spent = "10", .name = "甲"}});
    会员视窗& w = open();
    click(w.积分);
    test::expectTypingGoesOnAfterAKey(w, w.memberKeypad->panel, w.兑点金额);
    forms::testing::clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    test::expectTypingGoesOnAfterAKey(w, w.memberKeypad->panel, w.消费金额);
}

using RepairKeypadClearTest = test::AtEachScreen<test::RepairWindowTest>;

TEST_P(RepairKeypadClearTest, OnTheNewOrderAndTheOrderOpened) {
    维修视窗& w = openWithAnOrder();
    forms::testing::mouseUp(w.新增维修);
    test::expectKeypadLeavesFree(w, w.repairKeypad->panel,
                                 {"goods value", &w.商品金额, nullptr, "12345678.9", {&w.故障现象, &w.备注}},
                                 &w.说明框);

    维修视窗& again = openWithAnOrder();
    click(again.送修字B[0]);
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"repair fee", &again.维修费, &again.手续费, "1234567890"},
             {"handling fee", &again.手续费, nullptr, "1234567.89"},
         })
        test::expectKeypadLeavesFree(again, again.repairKeypad->panel, opened, &again.说明框);
}

TEST_P(RepairKeypadClearTest, AfterAKeyTheKeyboardTypesOn) {
    维修视窗& w = openWithAnOrder();
    forms::testing::mouseUp(w.新增维修);
    test::expectTypingGoesOnAfterAKey(w, w.repairKeypad->panel, w.商品金额);
}

class StockKeypadClearTest : public test::AtEachScreen<test::StockEntryTest> {};

TEST_P(StockKeypadClearTest, OnTheEntryFormAndItsSalePrices) {
    库存管理& w = openAdding();
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"purchase price", &w.进货价, &w.库存数量, "12345678.9"},
             {"quantity", &w.库存数量, &w.不足提示量, "99999"},
             {"low-stock level", &w.不足提示量, nullptr, "99999"},
         })
        test::expectKeypadLeavesFree(w, w.stockKeypad->panel, opened, &w.说明框);
    // The entry check hides the sale prices until the entry is complete.
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"list price", &w.定价, &w.会员价, "12345678.9"},
             {"member price", &w.会员价, &w.优惠价, "12345678.9"},
             {"offer price", &w.优惠价, &w.税金, "12345678.9"},
             {"tax", &w.税金, nullptr, "1234567.89"},
             {"multi-piece count", &w.多件数, &w.多件价, "3"},
             {"multi-piece price", &w.多件价, nullptr, "12345678.9"},
         }) {
        w.出售资料窗.setVisible(true);
        test::expectKeypadLeavesFree(w, w.stockKeypad->panel, opened, &w.说明框);
    }
}

TEST_P(StockKeypadClearTest, OnThePriceBounds) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    click(w.详细查询);
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"lower bound", &w.上下金额[0], nullptr, "12345678.9"},
             {"upper bound", &w.上下金额[1], nullptr, "12345678.9"},
         })
        test::expectKeypadLeavesFree(w, w.stockKeypad->panel, opened, &w.说明框);
}

// The captions of the query panel say what each box is for: the keypad
// on a price bound leaves them readable, the date rows' "起" and "止"
// beside it among them.
TEST_P(StockKeypadClearTest, OnThePriceBoundsTheQueryPanelsCaptionsStayReadable) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    click(w.详细查询);
    std::vector<const forms::Control*> captions;
    for (int i : w.查询说明.indices()) captions.push_back(&w.查询说明[i]);
    for (int bound : {0, 1}) {
        SCOPED_TRACE(bound);
        w.数字框.setVisible(false);
        click(w.上下金额[bound]);
        ASSERT_TRUE(w.数字框.Visible());
        test::expectKeypadCoversNone(w, w.数字框, captions);
    }
}

// Maximised as the program maximises it (an 800 x 600 screen always, a
// larger one on the person's click), the detailed query keeps its panes at
// their places and leaves room below them: the keypad on a price bound
// leaves the list's totals readable beside the box's captions and every box,
// opened there, with the largest value typed, and after the window grew
// while it was open.
TEST_P(StockKeypadClearTest, OnThePriceBoundsInTheMaximisedWindowTheTotalsStayReadable) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    const auto maximise = [&w] {
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        else if (w.WindowState() != forms::WindowState::Maximized) click(w.放大视窗);
        ASSERT_EQ(w.WindowState(), forms::WindowState::Maximized);
    };
    std::vector<const forms::Control*> readable = {&w.花费共计, &w.数量共计};
    for (int i : w.查询说明.indices()) readable.push_back(&w.查询说明[i]);
    maximise();
    click(w.详细查询);
    for (int bound : {0, 1}) {
        SCOPED_TRACE(bound);
        test::expectKeypadLeavesFree(w, w.stockKeypad->panel,
                                     {"price bound", &w.上下金额[bound], nullptr, "12345678.9", readable}, &w.说明框);
    }
    // Opened in the window as it opens, then maximised.
    reopen();
    库存管理& again = openList();
    click(again.详细查询);
    click(again.上下金额[0]);
    ASSERT_TRUE(again.数字框.Visible());
    if (again.最大化设定.Enabled()) again.最大化设定.fire();
    else click(again.放大视窗);
    ASSERT_TRUE(again.数字框.Visible());
    test::expectKeypadCoversNone(again, again.数字框, {&again.上下金额[0], &again.花费共计, &again.数量共计});
}

TEST_P(StockKeypadClearTest, AfterAKeyTheKeyboardTypesOn) {
    库存管理& w = openAdding();
    test::expectTypingGoesOnAfterAKey(w, w.stockKeypad->panel, w.不足提示量);
}

class CatalogueKeypadClearTest : public test::AtEachScreen<test::CatalogueWindowFixture> {};

TEST_P(CatalogueKeypadClearTest, OnTheEntryForm) {
    出售设定& w = openAddTab();
    w.卖出改窗.setVisible(true);
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"list price", &w.定价, &w.会员价, "12345678.9"},
             {"member price", &w.会员价, &w.优惠价, "12345678.9"},
             {"offer price", &w.优惠价, &w.税金, "12345678.9"},
             {"tax", &w.税金, &w.卖出数量, "12345.67"},
             {"sold quantity", &w.卖出数量, nullptr, "9999999"},
             {"multi-piece count", &w.多件数, &w.多件价, "3"},
             {"multi-piece price", &w.多件价, nullptr, "12345678.9"},
         })
        test::expectKeypadLeavesFree(w, w.catalogueKeypad->panel, opened, &w.说明框);
}

// The stock picker above the entry form holds more lines than it shows,
// wider than it: the keypad of the tax box on the add tab and of the sold
// quantity on the modify tab open clear of it and of its scroll bars.
TEST_P(CatalogueKeypadClearTest, ClearOfTheStockPickerAndItsScrollBars) {
    std::vector<test::StockItem> stock;
    for (int k = 0; k < 40; ++k)
        stock.push_back({.barcode = std::to_string(6902541331000 + k), .category = "饮料",
                         .name = "青禾低脂果酒礼盒十二瓶装", .spec = "750ml", .price = "1234567.89"});
    writeStock(stock);
    writeCatalogue({{.barcode = "6902541331000", .category = "饮料", .name = "青禾低脂果酒", .spec = "750ml",
                     .cost = "1234567.89", .list = "10", .sold = "5"}});
    出售设定& w = openAddTab();
    ASSERT_TRUE(forms::testing::verticalScrollBarReachable(w.库存清单));
    ASSERT_GT(w.库存清单.horizontalExtent(), 0);
    {
        SCOPED_TRACE("tax");
        expectKeypadClearOfLists(w, w.catalogueKeypad->panel, w.税金, {&w.库存清单}, &w.说明框);
    }
    showList(w);
    forms::testing::clickItem(w.查询清单, 1);
    click(w.功能选项[2]);
    w.恢复预设.fire();
    ASSERT_TRUE(forms::testing::verticalScrollBarReachable(w.库存清单));
    SCOPED_TRACE("sold quantity");
    expectKeypadClearOfLists(w, w.catalogueKeypad->panel, w.卖出数量, {&w.库存清单}, &w.说明框);
}

TEST_P(CatalogueKeypadClearTest, AfterAKeyTheKeyboardTypesOn) {
    出售设定& w = openAddTab();
    test::expectTypingGoesOnAfterAKey(w, w.catalogueKeypad->panel, w.税金);
}

class PurchaseKeypadClearTest : public test::AtEachScreen<test::PurchaseRecordsWindowTest> {};

TEST_P(PurchaseKeypadClearTest, OnTheEditDialog) {
    writeMonth(2026, 3, test::recordLine("甲厂", "2026年3月1日", "10", "3", "30"));
    进货商窗& w = open();
    pickYear(w);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"purchase price", &w.改进价, nullptr, "12345678.9"},
             {"quantity", &w.改数量, nullptr, "99999"},
         })
        test::expectKeypadLeavesFree(w, w.purchaseKeypad->panel, opened, nullptr);
}

TEST_P(PurchaseKeypadClearTest, AfterAKeyTheKeyboardTypesOn) {
    writeMonth(2026, 3, test::recordLine("甲厂", "2026年3月1日", "10", "3", "30"));
    进货商窗& w = open();
    pickYear(w);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    test::expectTypingGoesOnAfterAKey(w, w.purchaseKeypad->panel, w.改进价);
}

// A cell's editor on a row of the entry grid, near its top and far down.
TEST_P(PurchaseKeypadClearTest, OnTheEntryGrid) {
    for (int row : {1, 2, 300}) {
        for (int column : {entryColumn::purchasePrice, entryColumn::quantity}) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
            进货商窗& w = openEntry();
            test::PurchaseWindowTest::fillGrid(w, 300);
            const test::KeypadClearance clearance(w, w.数字框);
            clickCell(w, row, column);
            ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
            test::pressKeypad(w.purchaseKeypad->panel, "C 1234567");
            // The row's other cells, the next among them, are drawn on the
            // grid: the row is kept free across the grid's width.
            clearance.expectFree(w.修改框, {});
            const WindowRect editor = rectOnWindow(w.修改框), grid = rectOnWindow(w.限制范围);
            EXPECT_FALSE(rectOnWindow(w.数字框).meets({grid.left, editor.top, grid.width, editor.height}))
                << "the row";
            reopen();
        }
    }
}

// A price or quantity cell takes its figures from the keypad only: after a
// click on a key the editor keeps the focus, and a digit typed on the
// keyboard then presses its key on the keypad, as before the click.
TEST_P(PurchaseKeypadClearTest, AfterAKeyOnAGridCellTheEditorKeepsTheFocus) {
    进货商窗& w = openEntry();
    test::PurchaseWindowTest::fillGrid(w, 3);
    forms::testing::activateWindow(w);
    clickCell(w, 2, entryColumn::purchasePrice);
    ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
    test::pressKeypad(w.purchaseKeypad->panel, "C");
    forms::testing::systemClick(w.purchaseKeypad->panel.数字按钮(5), 60, 60);
    forms::testing::typeText(w, "7");
    EXPECT_EQ(w.修改区.Text(), "57");
    EXPECT_TRUE(w.修改区.hasFocus());
}

class CounterKeypadClearTest : public test::AtEachScreen<test::CounterTest> {};

TEST_P(CounterKeypadClearTest, OnTheLinesOfASale) {
    writeCatalogue({{"6902541331848", "饮料", "青禾低脂果酒", "750ml", "10.5"},
                    {"6900007331036", "日用品", "丰收特惠剃须刀", "盒装", "6.2"}});
    主视窗& w = openInMode("0");
    scan(w, "6902541331848");
    scan(w, "6900007331036");
    // The other line's boxes and the barcode box stay free too: the empty
    // part of the sale table leaves room enough.
    const std::vector<const forms::Control*> besideFirst = {&w.购买量[1], &w.成交价[1], &w.条码编号};
    const std::vector<const forms::Control*> besideSecond = {&w.购买量[0], &w.成交价[0], &w.条码编号};
    for (const KeypadBox& opened : std::vector<KeypadBox>{
             {"first quantity", &w.购买量[0], &w.成交价[0], "99", besideFirst},
             {"first deal price", &w.成交价[0], nullptr, "12345.6", besideFirst},
             {"second quantity", &w.购买量[1], &w.成交价[1], "99", besideSecond},
             {"second deal price", &w.成交价[1], nullptr, "12345.6", besideSecond},
         })
        test::expectKeypadLeavesFree(w, w.counterKeypad->panel, opened, &w.说明框);
}

TEST_P(CounterKeypadClearTest, AfterAKeyTheKeyboardTypesOn) {
    writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"}});
    主视窗& w = openInMode("0");
    scan(w, "1");
    test::expectTypingGoesOnAfterAKey(w, w.counterKeypad->panel, w.购买量[0]);
}

INSTANTIATE_TEST_SUITE_P(Screens, MemberKeypadClearTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, RepairKeypadClearTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, StockKeypadClearTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, CatalogueKeypadClearTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, PurchaseKeypadClearTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, CounterKeypadClearTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
