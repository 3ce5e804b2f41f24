// The stock window's keypad, driven by clicks on the fields and the keys:
// where each field opens it, the equals key's rules on the eleven fields,
// the hand-over from the multi-piece count to its price, and the next empty
// entry field opened after equals.
#include <functional>
#include <string>
#include <vector>

#include "../keypad/keypad_keys.h"
#include "keypad/stock_keypad.h"
#include "platform/figure_bound.h"
#include "stock_entry_fixture.h"

namespace tallyro {
namespace {

using forms::TextBox;
using forms::testing::click;

constexpr const char* kPurchasePriceHint = "请输入 进货价 金额";

class StockKeypadTest : public test::StockEntryTest {
protected:
    // Adding, the sale-price panel shown, and every number field empty.
    库存管理& openForKeys() {
        库存管理& w = openAdding();
        w.出售资料窗.setVisible(true);
        return w;
    }
    static void press(库存管理& w, const std::string& keys) { test::pressKeypad(w.stockKeypad->panel, keys); }
    // A calculator left over from an earlier entry.
    static void dirtyCalculator(库存管理& w) {
        w.keypadCalculator.state = KeypadCalculator::kAfterOperator;
        w.keypadCalculator.accumulator = Currency::fromUnits(70000);
        w.keypadCalculator.pendingOperator = "乘";
    }
    static bool calculatorCleared(const 库存管理& w) {
        return w.keypadCalculator.state == 0 && w.keypadCalculator.accumulator == Currency{} &&
               w.keypadCalculator.pendingOperator.empty();
    }
};

struct OpenerCase {
    const char* name;
    std::function<TextBox&(库存管理&)> field;
    int target;
    // The control the person needs next on the field's row (none: nullptr).
    std::function<const forms::Control*(库存管理&)> next;
    const char* hint;
};

TEST_F(StockKeypadTest, EachFieldOpensTheKeypadClearOfItsRowWithAFreshCalculator) {
    const std::vector<OpenerCase> cases = {
        {"purchase price", [](库存管理& w) -> TextBox& { return w.进货价; }, 1,
         [](库存管理& w) -> const forms::Control* { return &w.库存数量; }, kPurchasePriceHint},
        {"quantity", [](库存管理& w) -> TextBox& { return w.库存数量; }, 2,
         [](库存管理& w) -> const forms::Control* { return &w.不足提示量; }, "请输入 库存数量"},
        {"low-stock level", [](库存管理& w) -> TextBox& { return w.不足提示量; }, 3,
         [](库存管理&) -> const forms::Control* { return nullptr; },
         "请输入 安全提示数量 (当库存数量少于 此设定 将会自动出现提示) 没输入表示不提醒"},
        {"list price", [](库存管理& w) -> TextBox& { return w.定价; }, 6,
         [](库存管理& w) -> const forms::Control* { return &w.会员价; }, "请输入 出售价"},
        {"member price", [](库存管理& w) -> TextBox& { return w.会员价; }, 7,
         [](库存管理& w) -> const forms::Control* { return &w.优惠价; },
         "注意! 会员价需要比，定价，优惠价，多件优待价，还要便宜，若无不需要输入"},
        {"offer price", [](库存管理& w) -> TextBox& { return w.优惠价; }, 8,
         [](库存管理& w) -> const forms::Control* { return &w.税金; },
         "注意! 商品没有优惠活动时请勿输入，若输入优惠价，结算时将会依照此金额结算"},
        {"tax", [](库存管理& w) -> TextBox& { return w.税金; }, 9,
         [](库存管理&) -> const forms::Control* { return nullptr; },
         "若出售商品需要加入税金计算，请单独输入，税金金额，以便结帐时，选择加入或不加入，税金计算"},
        {"multi-piece count", [](库存管理& w) -> TextBox& { return w.多件数; }, 10,
         [](库存管理& w) -> const forms::Control* { return &w.多件价; }, "请输入 须购买多少数量才有优惠"},
    };
    库存管理& w = openForKeys();
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.name);
        w.数字框.setVisible(false);
        w.历史清单框.setVisible(true);
        dirtyCalculator(w);
        TextBox& field = c.field(w);
        const test::KeypadClearance clearance(w, w.数字框);
        click(field);
        EXPECT_EQ(w.keypadTarget, c.target);
        EXPECT_TRUE(w.数字框.Visible());
        EXPECT_TRUE(calculatorCleared(w));
        EXPECT_FALSE(w.历史清单框.Visible());
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        EXPECT_TRUE(field.hasFocus());
        clearance.expectFree(field, {c.next(w), &w.说明框});
    }
}

TEST_F(StockKeypadTest, TheMultiPiecePriceOpensOnTheCountUntilACountIsThere) {
    库存管理& w = openForKeys();
    click(w.多件价);
    EXPECT_EQ(w.keypadTarget, 10);
    EXPECT_EQ(w.数字框.Left(), 2280);
    w.多件数.setText("3");
    click(w.多件价);
    EXPECT_EQ(w.keypadTarget, 11);
    EXPECT_EQ(w.数字框.Left(), 3600);
    EXPECT_EQ(w.数字框.Top(), 6720);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 购买 3件 优惠金额");
}

// Typing on the keypad the user sees the box and can reach every other box
// and button of the entry form and of its sale-price panel.
TEST_F(StockKeypadTest, OnEveryFieldTheKeypadCoversNoBoxOrButtonOfTheEntryForm) {
    库存管理& w = openForKeys();
    w.多件数.setText("3");  // so that the multi-piece price opens on itself
    const std::vector<const forms::Control*> form = {
        &w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.进货日期, &w.进货价, &w.库存数量,
        &w.不足提示量, &w.生产日期, &w.保质期, &w.备注, &w.进货厂商, &w.商品储存, &w.商品修改,
        &w.清除表格, &w.定价, &w.会员价, &w.优惠价, &w.税金, &w.多件数, &w.多件价, &w.直接出售};
    const std::vector<std::pair<int, TextBox*>> fields = {{1, &w.进货价}, {2, &w.库存数量}, {3, &w.不足提示量},
                                                          {6, &w.定价},   {7, &w.会员价},   {8, &w.优惠价},
                                                          {9, &w.税金},   {10, &w.多件数},  {11, &w.多件价}};
    for (const auto& [target, field] : fields) {
        SCOPED_TRACE(target);
        w.数字框.setVisible(false);
        click(*field);
        ASSERT_EQ(w.keypadTarget, target);
        test::expectKeypadCoversNone(w, w.数字框, form);
    }
}

struct EqualsCase {
    const char* name;
    int target;
    const char* keys;  // pressed after the opener
    const char* text;  // the served field afterwards
};

// Only the purchase date is missing after these, so equals closes the keypad
// and opens the date picker; the served field is checked.
TEST_F(StockKeypadTest, EqualsMakesTheFieldAWholeNumberOrAnAmount) {
    const std::vector<EqualsCase> cases = {
        {"price 10/3", 1, "10 除 3 =", "3.3333"},
        {"quantity 10/3", 2, "10 除 3 =", "3"},
        {"quantity 10/4", 2, "10 除 4 =", "2"},
        {"quantity 14/4", 2, "14 除 4 =", "4"},
        {"operator just pressed", 1, "5 加 =", "5"},
        {"divided by zero", 8, "5 除 0 =", "0"},
        {"the largest amount", 6, "1000000 乘 922337203 =", "922337203000000"},
        {"1 + 2 x 4", 6, "1 加 2 乘 4 =", "12"},
        {"two points", 6, "1.2.3 =", "1.2"},
        {"leading zeros", 6, "0050 =", "50"},
        {"empty stays empty", 9, "=", ""},
        {"point refused on the quantity", 2, "1.5 =", "15"},
        {"point refused on the low-stock level", 3, "2.5 =", "25"},
    };
    for (const EqualsCase& c : cases) {
        SCOPED_TRACE(c.name);
        库存管理& w = openForKeys();
        TextBox* fields[] = {nullptr, &w.进货价, &w.库存数量, &w.不足提示量, nullptr, nullptr,
                             &w.定价, &w.会员价, &w.优惠价, &w.税金};
        click(*fields[c.target]);
        press(w, c.keys);
        EXPECT_EQ(fields[c.target]->Text(), c.text);
        EXPECT_EQ(w.keypadTarget, 0);
        EXPECT_FALSE(w.数字框.Visible());
        EXPECT_TRUE(w.日期选项[0].Visible()) << "the empty purchase date opens next";
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_F(StockKeypadTest, EqualsTidiesEveryFieldButLeavesNumbersAlone) {
    库存管理& w = openForKeys();
    w.定价.setText("8.8.8");
    w.税金.setText("12");
    w.多件价.setText("3abc");
    w.上下金额[1].setText("x");
    w.进货日期.setText("2024年3月5日");
    click(w.进货价);
    press(w, "5 =");
    EXPECT_EQ(w.定价.Text(), "8.8");
    EXPECT_EQ(w.税金.Text(), "12");
    EXPECT_EQ(w.多件价.Text(), "3");
    EXPECT_EQ(w.上下金额[1].Text(), "0");
}

TEST_F(StockKeypadTest, AFreshCountWithoutItsPriceMovesTheKeypadToThePrice) {
    库存管理& w = openForKeys();
    click(w.多件数);
    w.商品储存.setVisible(true);  // the entry check would hide it
    press(w, "3");
    w.stockKeypad->panel.数字按钮(5).setTag("1");
    press(w, "=");
    EXPECT_EQ(w.keypadTarget, 11);
    EXPECT_TRUE(w.数字框.Visible());
    EXPECT_EQ(w.数字框.Left(), 3600);
    EXPECT_EQ(w.数字框.Top(), 6720);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 购买 3件 优惠金额");
    EXPECT_EQ(w.stockKeypad->panel.数字按钮(5).Tag(), "1") << "the press ended before the marks";
    EXPECT_TRUE(w.商品储存.Visible()) << "no entry check";
    EXPECT_FALSE(w.日期选项[0].Visible());
}

TEST_F(StockKeypadTest, ACountThatNeedsNoHandOverClosesTheKeypad) {
    struct Case {
        const char* name;
        const char* keys;
        const char* price;
        const char* count;
    };
    const Case cases[] = {
        {"7/2 stays an amount, price filled", "7 除 2 =", "20", "3.5"},
        {"count 0", "0 =", "", "0"},
        {"count emptied", "C =", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        库存管理& w = openForKeys();
        w.多件价.setText(c.price);
        click(w.多件数);
        press(w, c.keys);
        EXPECT_EQ(w.多件数.Text(), c.count);
        EXPECT_EQ(w.keypadTarget, 0);
        EXPECT_FALSE(w.数字框.Visible());
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_F(StockKeypadTest, ClearOnTheCountEmptiesItsPriceToo) {
    库存管理& w = openForKeys();
    w.多件数.setText("3");
    w.多件价.setText("20");
    click(w.多件数);
    press(w, "C");
    EXPECT_EQ(w.多件数.Text(), "");
    EXPECT_EQ(w.多件价.Text(), "");
    click(w.定价);
    w.会员价.setText("9");
    press(w, "5 C");
    EXPECT_EQ(w.定价.Text(), "");
    EXPECT_EQ(w.会员价.Text(), "9");
}

TEST_F(StockKeypadTest, AfterEqualsTheFirstEmptyOfDatePriceAndQuantityOpens) {
    库存管理& w = openForKeys();
    w.进货日期.setText("2024年3月5日");
    click(w.税金);
    press(w, "2 =");
    EXPECT_EQ(w.keypadTarget, 1) << "the purchase price opens";
    EXPECT_TRUE(w.数字框.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), kPurchasePriceHint);
    EXPECT_TRUE(w.进货价.hasFocus());

    const test::KeypadClearance clearance(w, w.数字框);
    press(w, "1 0 除 3 =");
    EXPECT_EQ(w.进货价.Text(), "3.3333");
    EXPECT_EQ(w.keypadTarget, 2) << "then the quantity";
    clearance.expectFree(w.库存数量, {&w.不足提示量, &w.说明框});

    press(w, "5 =");
    EXPECT_EQ(w.库存数量.Text(), "5");
    EXPECT_EQ(w.keypadTarget, 0);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(test::keypadMarks(w.stockKeypad->panel), std::string(18, '0'));
}

TEST_F(StockKeypadTest, APriceBoundOpensBesideTheQueryPanelAndItsEqualsGoesOnLikeAnEntryField) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    click(w.详细查询);
    const std::string hint = w.操纵说明1.Caption();
    dirtyCalculator(w);
    click(w.上下金额[1]);
    EXPECT_EQ(w.keypadTarget, 5);
    // The design's place would cover the query panel's supplier and date
    // boxes, and beside the panel lie the stock list and the quick-pick
    // lists: it opens at the nearest place clear of them all.
    test::expectKeypadCoversNone(w, w.数字框, {&w.查询清单, &w.快选种类, &w.快选名称, &w.上下金额[0], &w.上下金额[1]});
    EXPECT_TRUE(w.数字框.Visible());
    EXPECT_TRUE(calculatorCleared(w));
    EXPECT_EQ(w.操纵说明1.Caption(), hint);

    // The entry form is hidden: the purchase price, next after the date,
    // cannot take the focus, so the keypad stays closed.
    w.进货日期.setText("2024年3月5日");
    press(w, "C 1 2 . 5 6 7 8 9 =");
    EXPECT_EQ(w.上下金额[1].Text(), "12.5679");
    EXPECT_EQ(w.keypadTarget, 0);
    EXPECT_FALSE(w.数字框.Visible());
}

// Opened on a price bound of the detailed query, the keypad leaves the
// query panel's other boxes and buttons free.
TEST_F(StockKeypadTest, OnAPriceBoundTheKeypadCoversNoBoxOrButtonOfTheQueryPanel) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    click(w.详细查询);
    for (int bound : {0, 1}) {
        SCOPED_TRACE(bound);
        w.数字框.setVisible(false);
        click(w.上下金额[bound]);
        ASSERT_EQ(w.keypadTarget, bound + 4);
        std::vector<const forms::Control*> panel;
        for (const forms::Control* control : w.查询视窗.Controls())
            if (dynamic_cast<const forms::TextBox*>(control) || dynamic_cast<const forms::ComboBox*>(control) ||
                dynamic_cast<const forms::OptionButton*>(control) ||
                dynamic_cast<const forms::CommandButton*>(control))
                panel.push_back(control);
        test::expectKeypadCoversNone(w, w.数字框, panel);
    }
}

// A result past the largest amount is refused as a figure typed past it is:
// the message names the box, which holds what it held before the edit.
TEST_F(StockKeypadTest, AResultPastTheLargestAmountIsRefused) {
    库存管理& w = openForKeys();
    click(w.定价);
    messages.expect(FigureBound::amount().refusal("定价"));
    press(w, "1000000 乘 1000000000 =");
    EXPECT_EQ(w.定价.Text(), "");
}

}  // namespace
}  // namespace tallyro
