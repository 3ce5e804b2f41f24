// A keypad that closes without its OK key: where only OK carries the figure
// beyond the box (a sale line at the counter, the purchase grid's cell), the
// box goes back to its text from before the keypad's edit, so box and line
// agree and the sale paid afterwards is saved with the line as it stood.
// In every other window the box is the value the window saves, and what the
// keypad typed stays there by Tab, Shift+Tab or a click elsewhere, as typed
// keys do.  A keypad whose OK key was pressed leaves the confirmed value.
#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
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
#include "stores/sales_file.h"

namespace tallyro {
namespace {

using forms::testing::click;

// How the focus leaves the box: a key with its shift mask, or a click on
// `elsewhere`.
struct Leaving {
    const char* name;
    int key = 0;
    int shift = 0;
    forms::Control* elsewhere = nullptr;
};

std::vector<Leaving> everyWayOut(forms::Control& elsewhere) {
    return {{"Tab", forms::key::Tab},
            {"Shift+Tab", forms::key::Tab, forms::kShiftMask},
            {"a click elsewhere", 0, 0, &elsewhere}};
}

void leave(forms::Form& window, const Leaving& way) {
    if (way.elsewhere) click(*way.elsewhere);
    else forms::testing::pressKey(window, way.key, way.shift);
}

// Opens the keypad on the emptied box with a click and types `keys` on it,
// then leaves the box: the keypad closes and the box keeps what was typed,
// and the keypad's keys reach it no more.  Opened again, C, `keys` and OK,
// then left: the box keeps what OK confirmed.  (Each round starts empty, so
// the box's length and bound never refuse the keys.)
void expectKeptUnconfirmedOrConfirmed(forms::Form& window, KeypadPanel& keypad, forms::TextBox& box,
                                      const std::string& keys, const Leaving& way) {
    SCOPED_TRACE(box.Name() + "(" + std::to_string(box.Index()) + "), " + way.name);
    forms::testing::activateWindow(window);
    box.setText("");
    click(box);
    ASSERT_TRUE(keypad.数字框.Visible()) << "the keypad opens";
    const std::string before = box.Text();
    test::pressKeypad(keypad, keys);
    const std::string typed = box.Text();
    ASSERT_NE(typed, before) << "the keys typed";
    leave(window, way);
    ASSERT_FALSE(box.hasFocus()) << "the focus left the box";
    EXPECT_FALSE(keypad.数字框.Visible()) << "the keypad closes";
    EXPECT_EQ(box.Text(), typed) << "what was typed stays, as typed keys do";

    forms::testing::activateWindow(window);
    click(box);
    ASSERT_TRUE(keypad.数字框.Visible()) << "the keypad opens again";
    test::pressKeypad(keypad, "C " + keys + " =");
    const std::string confirmed = box.Text();
    if (box.hasFocus()) leave(window, way);
    EXPECT_EQ(box.Text(), confirmed) << "what OK confirmed stays";
}

void expectKeptOnEveryWayOut(forms::Form& window, KeypadPanel& keypad, const std::vector<forms::TextBox*>& boxes,
                             const std::string& keys, forms::Control& elsewhere) {
    for (forms::TextBox* box : boxes)
        for (const Leaving& way : everyWayOut(elsewhere))
            expectKeptUnconfirmedOrConfirmed(window, keypad, *box, keys, way);
}

// Keys on the keypad, then Enter in the box and Tab: Enter confirmed them.
void expectEnterConfirms(forms::Form& window, KeypadPanel& keypad, forms::TextBox& box, const std::string& keys) {
    SCOPED_TRACE(box.Name());
    forms::testing::activateWindow(window);
    click(box);
    ASSERT_TRUE(keypad.数字框.Visible()) << "the keypad opens";
    test::pressKeypad(keypad, "C " + keys);
    forms::testing::typeText(window, "\r");
    if (box.hasFocus()) forms::testing::pressKey(window, forms::key::Tab);
    ASSERT_FALSE(box.hasFocus());
    EXPECT_EQ(box.Text(), keys);
}

// ---- The windows besides the counter ----

class StockKeypadLeavingTest : public test::AtEachScreen<test::StockEntryTest> {};

TEST_P(StockKeypadLeavingTest, TheEntryForm) {
    库存管理& w = openAdding();
    expectKeptOnEveryWayOut(w, w.stockKeypad->panel, {&w.进货价, &w.库存数量, &w.不足提示量}, "34", w.商品名称);
}

TEST_P(StockKeypadLeavingTest, TheSalePricePanel) {
    库存管理& w = openAdding();
    for (forms::TextBox* box : {&w.定价, &w.税金})
        for (const Leaving& way : everyWayOut(w.商品名称)) {
            w.出售资料窗.setVisible(true);  // the entry check after OK hides it, the item being no new one
            expectKeptUnconfirmedOrConfirmed(w, w.stockKeypad->panel, *box, "12", way);
        }
}

TEST_P(StockKeypadLeavingTest, ThePriceBounds) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    click(w.详细查询);
    expectKeptOnEveryWayOut(w, w.stockKeypad->panel, {&w.上下金额[0]}, "12", w.查询清单);
}

TEST_P(StockKeypadLeavingTest, EnterConfirmsTheKeys) {
    库存管理& w = openAdding();
    expectEnterConfirms(w, w.stockKeypad->panel, w.库存数量, "34");
}

class CatalogueKeypadLeavingTest : public test::AtEachScreen<test::CatalogueWindowFixture> {};

TEST_P(CatalogueKeypadLeavingTest, EnterConfirmsTheKeys) {
    出售设定& w = openAddTab();
    expectEnterConfirms(w, w.catalogueKeypad->panel, w.会员价, "12");
}

TEST_P(CatalogueKeypadLeavingTest, TheEntryForm) {
    出售设定& w = openAddTab();
    expectKeptOnEveryWayOut(w, w.catalogueKeypad->panel, {&w.定价, &w.会员价, &w.税金}, "12", w.库存清单);
}

class MemberKeypadLeavingTest : public test::AtEachScreen<test::RewardWindowTest> {};

TEST_P(MemberKeypadLeavingTest, TheMemberForm) {
    writeMembers({{.card = "C1", .spent = "10", .name = "甲", .address = "台北市"}});
    会员视窗& w = open();
    forms::testing::clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    expectKeptOnEveryWayOut(w, w.memberKeypad->panel, {&w.消费金额, &w.已兑点数}, "12", w.会员姓名);
}

TEST_P(MemberKeypadLeavingTest, EnterConfirmsTheKeys) {
    writeMembers({{.card = "C1", .spent = "10", .name = "甲", .address = "台北市"}});
    会员视窗& w = open();
    forms::testing::clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    expectEnterConfirms(w, w.memberKeypad->panel, w.消费金额, "12");
}

TEST_P(MemberKeypadLeavingTest, ThePointsPanelAndTheRewardTable) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    click(w.积分);
    expectKeptOnEveryWayOut(w, w.memberKeypad->panel, {&w.兑点金额, &w.兑点数[0], &w.兑存量[0], &w.兑商品[1]}, "12",
                               w.兑备注[0]);
}

using RepairKeypadLeavingTest = test::AtEachScreen<test::RepairWindowTest>;

TEST_P(RepairKeypadLeavingTest, TheNewOrderAndTheOrderOpened) {
    维修视窗& w = openWithAnOrder();
    forms::testing::mouseUp(w.新增维修);
    expectKeptOnEveryWayOut(w, w.repairKeypad->panel, {&w.商品金额}, "12", w.送修人);
    维修视窗& again = openWithAnOrder();
    click(again.送修字B[0]);
    expectKeptOnEveryWayOut(again, again.repairKeypad->panel, {&again.维修费, &again.手续费}, "12", again.修理位置);
}

class PurchaseKeypadLeavingTest : public test::AtEachScreen<test::PurchaseRecordsWindowTest> {};

TEST_P(PurchaseKeypadLeavingTest, TheEditDialog) {
    writeMonth(2026, 3, test::recordLine("甲厂", "2026年3月1日", "10", "3", "30"));
    进货商窗& w = open();
    pickYear(w);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    expectKeptOnEveryWayOut(w, w.purchaseKeypad->panel, {&w.改进价, &w.改数量}, "12", w.改日期);
}

// The grid's price cell: a click elsewhere ends the editor's edit, and the
// cell keeps its price; OK writes the price typed into the cell.
TEST_P(PurchaseKeypadLeavingTest, TheEntryGridsPriceCell) {
    进货商窗& w = openEntry();
    test::PurchaseWindowTest::fillGrid(w, 3);
    const auto cell = [&w] { return w.entryGrid[2][entryColumn::purchasePrice]; };
    const std::string before = cell();
    forms::testing::activateWindow(w);
    clickCell(w, 2, entryColumn::purchasePrice);
    ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
    const std::string editorBefore = w.修改区.Text();
    test::pressKeypad(w.purchaseKeypad->panel, "C 77");
    click(w.进货厂商2);
    EXPECT_FALSE(w.数字框.Visible()) << "the keypad closes";
    EXPECT_EQ(w.修改区.Text(), editorBefore);
    EXPECT_EQ(cell(), before);

    clickCell(w, 2, entryColumn::purchasePrice);
    ASSERT_TRUE(w.数字框.Visible());
    test::pressKeypad(w.purchaseKeypad->panel, "C 77 =");
    click(w.进货厂商2);
    EXPECT_EQ(cell(), "77");
}

INSTANTIATE_TEST_SUITE_P(Screens, StockKeypadLeavingTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, CatalogueKeypadLeavingTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, MemberKeypadLeavingTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, RepairKeypadLeavingTest, test::bothScreens(), test::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, PurchaseKeypadLeavingTest, test::bothScreens(), test::screenName);

// ---- The counter: the sale saved ----

struct CounterCase {
    const char* name;
    bool quantity;          // the quantity box, else the deal-price box
    const char* keys;       // typed on the keypad, "=" for OK
    const char* left;       // the box afterwards
    const char* savedLine;  // the numbers of the saved line: cost, amount, quantity
    const char* sold;       // 交易数量 on the settlement panel
    friend void PrintTo(const CounterCase& c, std::ostream* out) { *out << c.name; }
};

const CounterCase kCounterCases[] = {
    {"QuantityTypedNotConfirmed", true, "5", "1", "5,10,1", "1"},
    {"QuantityConfirmed", true, "5 =", "5", "5,50,5", "5"},
    {"DealPriceTypedNotConfirmed", false, "8", "10", "5,10,1", "1"},
    {"DealPriceConfirmed", false, "8 =", "8", "5,8,1", "1"},
};

// Each way out, then the settlement by Enter in the barcode box; Esc
// leaves the keypad open, and the click in the barcode box closes it.
const char* const kCounterWaysOut[] = {"Tab", "Shift+Tab", "a click in the barcode box", "Esc"};

// A sale of one line (可乐 at `list`), the counter window in front.
class CounterLineTest : public test::CounterTest {
protected:
    主视窗& saleOfOneLine(const std::string& list) {
        writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐", .list = list}});
        主视窗& w = open({{2, "0"}});
        scan(w, "6901");
        forms::testing::activateWindow(w);
        return w;
    }
};

class CounterKeypadPutBackTest
    : public CounterLineTest,
      public ::testing::WithParamInterface<std::tuple<CounterCase, const char*>> {};

TEST_P(CounterKeypadPutBackTest, TheSaleIsSavedAsTheLineStood) {
    const auto& [c, way] = GetParam();
    主视窗& w = saleOfOneLine("10");
    forms::TextBox& box = c.quantity ? w.购买量[0] : w.成交价[0];
    click(box);
    ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
    test::pressKeypad(w.counterKeypad->panel, c.keys);
    const std::string how = way;
    if (how == "Tab") forms::testing::pressKey(w, forms::key::Tab);
    if (how == "Shift+Tab") forms::testing::pressKey(w, forms::key::Tab, forms::kShiftMask);
    if (how == "Esc") {
        const bool open = w.数字框.Visible();
        forms::testing::pressKey(w, forms::key::Escape);
        EXPECT_EQ(w.数字框.Visible(), open) << "Esc leaves the keypad as it was";
    }
    if (how == "a click in the barcode box" || how == "Esc") click(w.条码编号);
    forms::testing::typeInto(w.条码编号, "\r");  // the settlement
    ASSERT_TRUE(w.结算框.Visible()) << "the settlement panel opens";
    EXPECT_FALSE(w.数字框.Visible()) << "the keypad is closed";
    EXPECT_EQ(box.Text(), c.left);
    EXPECT_EQ(w.交易数量.Caption(), c.sold);
    ASSERT_TRUE(w.实收金额.hasFocus());
    messages.expect("完成交易资料记录");
    forms::testing::typeText(w, "100\r");
    const std::string saved = folder.readBytes(monthlySalesFile(2026, 12));
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 1);
    EXPECT_EQ(saved.find(test::gbk("\"6901\",\"饮料\",\"可乐\",\"\"," + std::string(c.savedLine) + ",")), 0u)
        << saved;
}

INSTANTIATE_TEST_SUITE_P(Lines, CounterKeypadPutBackTest,
                         ::testing::Combine(::testing::ValuesIn(kCounterCases), ::testing::ValuesIn(kCounterWaysOut)),
                         [](const ::testing::TestParamInfo<std::tuple<CounterCase, const char*>>& info) {
                             std::string name = std::string(std::get<0>(info.param).name) + "_" +
                                                std::get<1>(info.param);
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(
                                 static_cast<unsigned char>(ch)); }, '_');
                             return name;
                         });

// Keys on the keypad and on the keyboard mixed in one box, then Tab: keys
// are no more confirmed than the keypad's, so the box and the line go back
// to the line's quantity, whichever typed first.  Enter in the box confirms
// the keypad's keys as OK does.
struct MixedCase {
    const char* name;
    std::vector<std::pair<char, std::string>> steps;  // 'p': keypad keys, 'k': typed on the keyboard
    const char* left;                                  // the quantity box afterwards
    const char* savedLine;
};

class CounterMixedKeysTest : public CounterLineTest, public ::testing::WithParamInterface<MixedCase> {};

TEST_P(CounterMixedKeysTest, TheBoxTheLineAndTheSavedSaleAgree) {
    const MixedCase& c = GetParam();
    主视窗& w = saleOfOneLine("10");
    click(w.购买量[0]);
    ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
    for (const auto& [how, keys] : c.steps) {
        if (how == 'p') test::pressKeypad(w.counterKeypad->panel, keys);
        else forms::testing::typeText(w, keys);
    }
    if (w.购买量[0].hasFocus()) forms::testing::pressKey(w, forms::key::Tab);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.购买量[0].Text(), c.left);
    EXPECT_EQ(std::to_string(w.saleLineQuantities[0]), c.left) << "the line agrees with the box";
    forms::testing::typeInto(w.条码编号, "\r");
    ASSERT_TRUE(w.实收金额.hasFocus());
    messages.expect("完成交易资料记录");
    forms::testing::typeText(w, "1000\r");
    const std::string saved = folder.readBytes(monthlySalesFile(2026, 12));
    EXPECT_EQ(saved.find(test::gbk("\"6901\",\"饮料\",\"可乐\",\"\"," + std::string(c.savedLine) + ",")), 0u)
        << saved;
}

const MixedCase kMixedCases[] = {
    {"KeypadThenKeyboard", {{'p', "2"}, {'k', "0"}}, "1", "5,10,1"},
    {"KeyboardThenKeypad", {{'k', "3"}, {'p', "4"}}, "1", "5,10,1"},
    {"KeypadThenEnter", {{'p', "5"}, {'k', "\r"}}, "5", "5,50,5"},
};

INSTANTIATE_TEST_SUITE_P(Steps, CounterMixedKeysTest, ::testing::ValuesIn(kMixedCases),
                         [](const ::testing::TestParamInfo<MixedCase>& info) { return info.param.name; });

// A figure refused at the key that passes its box's bound (beyond 32767
// pieces, a deal price beyond the figures), or at OK or Enter (a quantity
// that prices the line beyond the figures).  The
// box shows the line's value again, and the sale paid afterwards is saved
// with the line as it stood.
struct RefusedCase {
    const char* name;
    bool quantity;          // the quantity box, else the deal-price box
    const char* list;       // the product's list price
    const char* typed;      // the refused figure
    bool refusedAtKey;      // at the key past the box's bound, else at OK or Enter
    const char* message;    // the refusal's first words
    const char* left;       // the box afterwards: the line's value
    const char* savedLine;  // cost, amount, quantity of the saved line
};

const RefusedCase kRefusedCases[] = {
    {"QuantityOver32767", true, "10", "40000", true, "购买数量超出范围：最大 32767", "1", "5,10,1"},
    {"QuantityBeyondTheFigures", true, "100000000000000", "37", false, "购买数量超出范围", "1",
     "5,100000000000000,1"},
    {"DealPriceBeyondTheFigures", false, "10", "1000000000000000", true, "成交金额超出范围", "10", "5,10,1"},
};

class CounterRefusedFigureTest : public CounterLineTest,
                                 public ::testing::WithParamInterface<std::tuple<RefusedCase, bool>> {};

TEST_P(CounterRefusedFigureTest, TheBoxShowsTheLinesValueAndTheSaleSellsIt) {
    const auto& [c, byKeypad] = GetParam();
    主视窗& w = saleOfOneLine(c.list);
    forms::TextBox& box = c.quantity ? w.购买量[0] : w.成交价[0];
    click(box);
    ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
    messages.expect(c.message);
    if (byKeypad) test::pressKeypad(w.counterKeypad->panel, std::string("C ") + c.typed + " =");
    else forms::testing::typeText(w, std::string(c.typed) + (c.refusedAtKey ? "" : "\r"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(box.Text(), c.left) << "the line's value";
    EXPECT_TRUE(box.hasFocus());
    click(w.条码编号);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(box.Text(), c.left);
    forms::testing::typeInto(w.条码编号, "\r");  // the settlement
    ASSERT_TRUE(w.结算框.Visible()) << "the settlement panel opens";
    EXPECT_EQ(w.交易数量.Caption(), "1");
    ASSERT_TRUE(w.实收金额.hasFocus());
    messages.expect("完成交易资料记录");
    forms::testing::typeText(w, std::string(c.list) + "\r");
    const std::string saved = folder.readBytes(monthlySalesFile(2026, 12));
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 1);
    EXPECT_EQ(saved.find(test::gbk("\"6901\",\"饮料\",\"可乐\",\"\"," + std::string(c.savedLine) + ",")), 0u)
        << saved;
}

INSTANTIATE_TEST_SUITE_P(Lines, CounterRefusedFigureTest,
                         ::testing::Combine(::testing::ValuesIn(kRefusedCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<RefusedCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_ByKeypad" : "_ByKeys");
                         });

}  // namespace
}  // namespace tallyro
