// A keypad types only into the box that shows the focus.  In every window
// that carries one, at both screen sizes: Tab, Shift+Tab and a click
// elsewhere take the focus from its box and close it, and a panel opened
// over it closes it; its keys, pressed after that, reach neither the box
// it was opened on nor the box that has the focus.
#include <string>
#include <vector>

#include "../catalogue/catalogue_window_fixture.h"
#include "../counter/counter_fixture.h"
#include "../members/reward_window_fixture.h"
#include "../purchases/purchase_records_fixture.h"
#include "../repairs/repair_window_fixture.h"
#include "../stock/stock_entry_fixture.h"
#include "keypad/catalogue_keypad.h"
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

// How the focus leaves the box: the key, or a click on `elsewhere`.
struct Leaving {
    const char* name;
    int shift = -1;  // Tab with this shift mask; -1: the click
    forms::Control* elsewhere = nullptr;
};

std::vector<Leaving> everyWayOut(forms::Control& elsewhere) {
    return {{"Tab", 0}, {"Shift+Tab", forms::kShiftMask}, {"a click elsewhere", -1, &elsewhere}};
}

void leave(forms::Form& window, const Leaving& way) {
    if (way.shift >= 0) forms::testing::pressKey(window, forms::key::Tab, way.shift);
    else click(*way.elsewhere);
}

std::string textOf(const forms::Control* control) {
    const auto* box = dynamic_cast<const forms::TextBox*>(control);
    return box ? box->Text() : "";
}

// Opens the keypad on the box with a click, types `keys` on it and leaves
// the box: the keypad closes, and 5, 5 and key 10 pressed then change
// neither the box nor the control that has the focus.
void expectClosesOnLeaving(forms::Form& window, KeypadPanel& keypad, forms::TextBox& box, const std::string& keys,
                           const Leaving& way) {
    SCOPED_TRACE(way.name);
    forms::testing::activateWindow(window);
    click(box);
    ASSERT_TRUE(keypad.数字框.Visible()) << "the keypad opens";
    test::pressKeypad(keypad, "C " + keys);
    ASSERT_TRUE(box.hasFocus());
    leave(window, way);
    ASSERT_FALSE(box.hasFocus()) << "the focus left the box";
    EXPECT_FALSE(keypad.数字框.Visible()) << "the keypad closes";
    const std::string left = box.Text();
    const forms::Control* focused = window.ActiveControl();
    const std::string focusedText = textOf(focused);
    test::pressKeypad(keypad, "5 5 =");
    EXPECT_EQ(box.Text(), left) << "the keys reach the box left";
    EXPECT_EQ(window.ActiveControl(), focused);
    EXPECT_EQ(textOf(focused), focusedText) << "the keys reach the box with the focus";
}

void expectClosesOnEveryWayOut(forms::Form& window, KeypadPanel& keypad, forms::TextBox& box,
                               const std::string& keys, forms::Control& elsewhere) {
    for (const Leaving& way : everyWayOut(elsewhere)) expectClosesOnLeaving(window, keypad, box, keys, way);
}

// The pointer goes in a straight line from the box's middle to the middle
// of the keypad's key 5 and presses it there, as a person reaches the
// keypad: whatever it passes over on its way, the key types into the box.
void expectKeyReachedFromTheBox(forms::Form& window, KeypadPanel& keypad, forms::TextBox& box) {
    SCOPED_TRACE(box.Name() + "(" + std::to_string(box.Index()) + ")");
    forms::testing::activateWindow(window);
    forms::testing::clickWhereShown(box);
    ASSERT_TRUE(keypad.数字框.Visible()) << "the keypad opens";
    test::pressKeypad(keypad, "C");
    const forms::testing::WindowRect from = forms::testing::rectOnWindow(box);
    const forms::testing::WindowRect to = forms::testing::rectOnWindow(keypad.数字按钮(5));
    const double x0 = from.left + from.width / 2, y0 = from.top + from.height / 2;
    const double x1 = to.left + to.width / 2, y1 = to.top + to.height / 2;
    constexpr int kSteps = 60;
    for (int step = 0; step <= kSteps; ++step)
        forms::testing::mouseMoveAt(window, x0 + (x1 - x0) * step / kSteps, y0 + (y1 - y0) * step / kSteps);
    forms::testing::mouseDownAt(window, x1, y1);
    forms::testing::mouseUpAt(window, x1, y1);
    EXPECT_TRUE(keypad.数字框.Visible());
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.Text(), "5");
}

// ---- Stock ----

class StockKeypadFocusTest : public test::AtEachScreen<test::StockEntryTest> {};

TEST_P(StockKeypadFocusTest, TheEntryFormsBoxes) {
    库存管理& w = openAdding();
    for (forms::TextBox* box : {&w.进货价, &w.库存数量, &w.不足提示量}) {
        SCOPED_TRACE(box->Name());
        expectClosesOnEveryWayOut(w, w.stockKeypad->panel, *box, "34", w.商品名称);
    }
}

TEST_P(StockKeypadFocusTest, TheSalePricePanel) {
    库存管理& w = openAdding();
    w.出售资料窗.setVisible(true);
    for (forms::TextBox* box : {&w.定价, &w.税金}) {
        SCOPED_TRACE(box->Name());
        expectClosesOnEveryWayOut(w, w.stockKeypad->panel, *box, "12", w.商品名称);
    }
}

TEST_P(StockKeypadFocusTest, ThePriceBounds) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    click(w.详细查询);
    expectClosesOnEveryWayOut(w, w.stockKeypad->panel, w.上下金额[0], "12", w.查询清单);
}

TEST_P(StockKeypadFocusTest, APersonReachesItsKeysFromTheBox) {
    库存管理& w = openAdding();
    for (forms::TextBox* box : {&w.进货价, &w.库存数量, &w.不足提示量})
        expectKeyReachedFromTheBox(w, w.stockKeypad->panel, *box);
}

// ---- Catalogue ----

class CatalogueKeypadFocusTest : public test::AtEachScreen<test::CatalogueWindowFixture> {};

TEST_P(CatalogueKeypadFocusTest, TheEntryFormsBoxes) {
    出售设定& w = openAddTab();
    for (forms::TextBox* box : {&w.定价, &w.税金, &w.多件数}) {
        SCOPED_TRACE(box->Name());
        expectClosesOnEveryWayOut(w, w.catalogueKeypad->panel, *box, "12", w.库存清单);
    }
}

TEST_P(CatalogueKeypadFocusTest, APersonReachesItsKeysFromTheBox) {
    出售设定& w = openAddTab();
    for (forms::TextBox* box : {&w.定价, &w.会员价, &w.税金, &w.多件数})
        expectKeyReachedFromTheBox(w, w.catalogueKeypad->panel, *box);
}

// ---- Members ----

class MemberKeypadFocusTest : public test::AtEachScreen<test::RewardWindowTest> {};

TEST_P(MemberKeypadFocusTest, TheMemberForm) {
    writeMembers({{.card = "C1", .spent = "10", .name = "甲", .address = "台北市"}});
    会员视窗& w = open();
    forms::testing::clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    for (forms::TextBox* box : {&w.消费金额, &w.已兑点数}) {
        SCOPED_TRACE(box->Name());
        expectClosesOnEveryWayOut(w, w.memberKeypad->panel, *box, "12", w.会员姓名);
    }
}

TEST_P(MemberKeypadFocusTest, ThePointsPanelAndTheRewardTable) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    click(w.积分);
    for (forms::TextBox* box : {&w.兑点金额, &w.兑点数[0], &w.兑存量[0], &w.兑商品[1]}) {
        SCOPED_TRACE(box->Name() + std::to_string(box->Index()));
        expectClosesOnEveryWayOut(w, w.memberKeypad->panel, *box, "12", w.兑备注[0]);
    }
}

// The reward table gives the focus to the box under the pointer: on the
// way to the keypad the pointer crosses none of the other boxes.
TEST_P(MemberKeypadFocusTest, APersonReachesItsKeysFromTheBox) {
    writeMembers({{.card = "C1", .spent = "10", .name = "甲", .address = "台北市"}});
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    click(w.积分);
    for (forms::TextBox* box : {&w.兑点金额, &w.兑点数[0], &w.兑存量[0], &w.兑商品[1], &w.兑点数[5], &w.兑点数[9],
                                &w.兑点数[16]})
        expectKeyReachedFromTheBox(w, w.memberKeypad->panel, *box);
    forms::testing::clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    for (forms::TextBox* box : {&w.消费金额, &w.已兑点数}) expectKeyReachedFromTheBox(w, w.memberKeypad->panel, *box);
}

// ---- Repairs ----

using RepairKeypadFocusTest = test::AtEachScreen<test::RepairWindowTest>;

TEST_P(RepairKeypadFocusTest, TheNewOrder) {
    维修视窗& w = openWithAnOrder();
    forms::testing::mouseUp(w.新增维修);
    expectClosesOnEveryWayOut(w, w.repairKeypad->panel, w.商品金额, "12", w.送修人);
}

TEST_P(RepairKeypadFocusTest, TheOrderOpened) {
    维修视窗& w = openWithAnOrder();
    click(w.送修字B[0]);
    for (forms::TextBox* box : {&w.维修费, &w.手续费}) {
        SCOPED_TRACE(box->Name());
        expectClosesOnEveryWayOut(w, w.repairKeypad->panel, *box, "12", w.修理位置);
    }
}

TEST_P(RepairKeypadFocusTest, APersonReachesItsKeysFromTheBox) {
    维修视窗& w = openWithAnOrder();
    forms::testing::mouseUp(w.新增维修);
    expectKeyReachedFromTheBox(w, w.repairKeypad->panel, w.商品金额);
    维修视窗& again = openWithAnOrder();
    click(again.送修字B[0]);
    for (forms::TextBox* box : {&again.维修费, &again.手续费}) expectKeyReachedFromTheBox(again, again.repairKeypad->panel, *box);
}

// ---- Purchases ----

class PurchaseKeypadFocusTest : public test::AtEachScreen<test::PurchaseRecordsWindowTest> {};

TEST_P(PurchaseKeypadFocusTest, TheEditDialog) {
    writeMonth(2026, 3, test::recordLine("甲厂", "2026年3月1日", "10", "3", "30"));
    进货商窗& w = open();
    pickYear(w);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    for (forms::TextBox* box : {&w.改进价, &w.改数量}) {
        SCOPED_TRACE(box->Name());
        expectClosesOnEveryWayOut(w, w.purchaseKeypad->panel, *box, "12", w.改日期);
    }
}

TEST_P(PurchaseKeypadFocusTest, APersonReachesItsKeysFromTheBox) {
    writeMonth(2026, 3, test::recordLine("甲厂", "2026年3月1日", "10", "3", "30"));
    进货商窗& w = open();
    pickYear(w);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    for (forms::TextBox* box : {&w.改进价, &w.改数量}) expectKeyReachedFromTheBox(w, w.purchaseKeypad->panel, *box);
}

// The grid's price cell: its editor takes the keypad only, and Tab ends its
// edit; a click elsewhere takes the focus from it.
TEST_P(PurchaseKeypadFocusTest, TheEntryGridsPriceCell) {
    进货商窗& w = openEntry();
    test::PurchaseWindowTest::fillGrid(w, 3);
    forms::testing::activateWindow(w);
    clickCell(w, 2, entryColumn::purchasePrice);
    ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
    test::pressKeypad(w.purchaseKeypad->panel, "C 12");
    click(w.进货厂商2);
    ASSERT_FALSE(w.修改区.hasFocus());
    EXPECT_FALSE(w.数字框.Visible()) << "the keypad closes";
    const std::string left = w.修改区.Text(), supplier = w.进货厂商2.Text();
    test::pressKeypad(w.purchaseKeypad->panel, "5 5 =");
    EXPECT_EQ(w.修改区.Text(), left);
    EXPECT_EQ(w.进货厂商2.Text(), supplier);
}

// ---- Counter ----

class CounterKeypadFocusTest : public test::AtEachScreen<test::CounterTest> {};

TEST_P(CounterKeypadFocusTest, TheLinesBoxes) {
    writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"}, {"2", "饮料", "雪碧", "600ml", "30"}});
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "2");
    for (forms::TextBox* box : {&w.购买量[0], &w.成交价[0], &w.购买量[1], &w.成交价[1]}) {
        SCOPED_TRACE(box->Name() + std::to_string(box->Index()));
        expectClosesOnEveryWayOut(w, w.counterKeypad->panel, *box, "3", w.条码编号);
    }
}

TEST_P(CounterKeypadFocusTest, APersonReachesItsKeysFromTheBox) {
    writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"}, {"2", "饮料", "雪碧", "600ml", "30"}});
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "2");
    for (forms::TextBox* box : {&w.购买量[0], &w.成交价[0], &w.购买量[1], &w.成交价[1]})
        expectKeyReachedFromTheBox(w, w.counterKeypad->panel, *box);
}

// A sale of 25 lines scrolled to its end: the keypad opened on the last
// line's amount, Esc, a click in the barcode box and Enter there, which
// opens the settlement panel over the sale table.  The keypad is gone, and
// its keys change neither the line nor the total settled.
TEST_P(CounterKeypadFocusTest, TheSettlementPanelOpensWithoutIt) {
    writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"}});
    主视窗& w = openInMode("0");
    for (int line = 0; line < 25; ++line) scan(w, "1");
    ASSERT_TRUE(w.成交价.exists(24));
    forms::testing::activateWindow(w);
    if (w.卷轴上下.isShowing()) forms::testing::dragThumb(w.卷轴上下, w.卷轴上下.Max());
    forms::testing::clickWhereShown(w.成交价[24]);
    ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
    forms::testing::pressKey(w, forms::key::Escape);
    click(w.条码编号);
    EXPECT_FALSE(w.数字框.Visible()) << "the keypad closes";
    forms::testing::typeText(w, "\r");
    ASSERT_TRUE(w.结算框.Visible()) << "the settlement panel opens";
    EXPECT_FALSE(w.数字框.Visible()) << "the keypad stays closed";
    const std::string total = w.累积金额.Text(), amount = w.成交价[24].Text();
    test::pressKeypad(w.counterKeypad->panel, "5 5 =");
    EXPECT_EQ(w.成交价[24].Text(), amount);
    EXPECT_EQ(w.累积金额.Text(), total);
}

// A click in the barcode box, its keys then typed on the keypad: the line's
// quantity keeps its value.
TEST_P(CounterKeypadFocusTest, AClickInTheBarcodeBoxLeavesTheQuantityAlone) {
    writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"}});
    主视窗& w = openInMode("0");
    scan(w, "1");
    forms::testing::activateWindow(w);
    click(w.购买量[0]);
    ASSERT_TRUE(w.数字框.Visible());
    click(w.条码编号);
    EXPECT_FALSE(w.数字框.Visible()) << "the keypad closes";
    test::pressKeypad(w.counterKeypad->panel, "3 2");
    EXPECT_EQ(w.购买量[0].Text(), "1");
    EXPECT_TRUE(w.条码编号.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Screens, StockKeypadFocusTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, CatalogueKeypadFocusTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, MemberKeypadFocusTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, RepairKeypadFocusTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, PurchaseKeypadFocusTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, CounterKeypadFocusTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
