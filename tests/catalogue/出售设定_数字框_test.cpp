// The catalogue window's keypad, driven by clicks on the entry form's fields
// and the keys: where each field opens it, the equals key's form for each
// field, the tidy pass, the hand-over from the multi-piece count to its
// price, and the entry check run inside the press.
#include <functional>
#include <string>
#include <vector>

#include "../keypad/keypad_keys.h"
#include "catalogue_window_fixture.h"
#include "keypad/catalogue_keypad.h"
#include "platform/services.h"

namespace tallyro {
namespace {

using forms::TextBox;
using forms::testing::click;

constexpr const char* kCountHint = "请输入 须购买多少数量才有优惠";

class CatalogueKeypadTest : public test::CatalogueWindowFixture {
protected:
    // The add tab with an empty form; the sold quantity's panel shown.
    出售设定& openForKeys() {
        出售设定& w = openAddTab();
        w.卖出改窗.setVisible(true);
        return w;
    }
    static void press(出售设定& w, const std::string& keys) { test::pressKeypad(w.catalogueKeypad->panel, keys); }
    static bool calculatorCleared(const 出售设定& w) {
        return w.keypadCalculator.state == 0 && w.keypadCalculator.accumulator == Currency{} &&
               w.keypadCalculator.pendingOperator.empty();
    }
    // The entry form's boxes and buttons.
    static std::vector<const forms::Control*> entryForm(出售设定& w) {
        return {&w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.定价, &w.会员价, &w.优惠价,
                &w.税金,     &w.多件数,   &w.多件价,   &w.出售期限, &w.备注, &w.图档名称, &w.卖出数量,
                &w.商品修改, &w.商品储存, &w.预设清除, &w.商品取消, &w.读档};
    }
    static TextBox& fieldOf(出售设定& w, int target) {
        switch (target) {
            case 3: return w.定价;
            case 5: return w.会员价;
            case 6: return w.优惠价;
            case 7: return w.卖出数量;
            case 8: return w.多件数;
            case 9: return w.多件价;
            default: return w.税金;
        }
    }
};

TEST_F(CatalogueKeypadTest, EachFieldOpensTheKeypadNearItWithAFreshCalculator) {
    // Below and left of the field it would cover the next row of boxes,
    // and below the form it would leave the window: it opens at the free
    // place nearest the field (window twips): left of the price row, the
    // gap above the multi-piece caption, for the prices on the left and
    // the count; for the offer price and the tax, the stock picker above
    // the form taking the room up there, right of the remark box, over the
    // form's right edge.
    struct Case {
        int target;
        const char* hint;
        double left, top;
    };
    const Case cases[] = {
        {3, "请输入 出售价", 3390, 5550},
        {5, "注意! 会员价需要比，定价，优惠价，多件优待价，还要便宜，若无不需要输入", 3390, 5550},
        {6, "注意! 商品没有优惠活动时请勿输入，若输入优惠价，结算时将会依照此金额结算", 11115, 6960},
        {8, kCountHint, 3390, 5550},
        {10, "若出售商品需要加入税金计算，请单独输入，税金金额，以便结帐时，选择加入或不加入，税金计算", 11115,
         6960},
    };
    出售设定& w = openForKeys();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        w.数字框.setVisible(false);
        w.日期选项[1].setVisible(true);
        w.keypadCalculator.state = KeypadCalculator::kAfterOperator;
        w.keypadCalculator.pendingOperator = "除";
        TextBox& field = fieldOf(w, c.target);
        click(field);
        EXPECT_EQ(w.keypadTarget, c.target);
        EXPECT_TRUE(w.数字框.Visible());
        EXPECT_FALSE(w.日期选项[1].Visible());
        EXPECT_TRUE(calculatorCleared(w));
        EXPECT_TRUE(field.hasFocus());
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        EXPECT_EQ(w.数字框.Top(), c.top);
        EXPECT_EQ(w.数字框.Left(), c.left);
    }
}

TEST_F(CatalogueKeypadTest, TheSoldQuantityAddsItsPanelButNotItsOwnLeft) {
    出售设定& w = openForKeys();
    w.卖出数量.setLeft(600);
    click(w.卖出数量);
    EXPECT_EQ(w.keypadTarget, 7);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入要修改的 卖出数量");
    // Below and left of the box it would cover the form's buttons; right of
    // the box, centred on it, lies nearer than right of the form.
    const forms::testing::WindowRect box = forms::testing::rectOnWindow(w.卖出数量);
    EXPECT_EQ(w.数字框.Top(), box.top + (box.height - w.数字框.Height()) / 2);
    EXPECT_EQ(w.数字框.Left(), box.left + box.width + 60);

    // With nothing under it, the design's place.
    for (forms::Control* below : std::initializer_list<forms::Control*>{
             &w.出售期限, &w.备注, &w.图档名称, &w.读档, &w.预设清除, &w.商品取消, &w.商品储存, &w.商品修改})
        below->setVisible(false);
    click(w.卖出数量);
    EXPECT_EQ(w.数字框.Top(), w.卖出改窗.Top() + w.建立表.Top() + w.增加.Top() + w.卖出数量.Top() + 360);
    EXPECT_EQ(w.数字框.Left(), w.卖出改窗.Left() + w.建立表.Left() + w.增加.Left() - 360);
}

// Typing on the keypad the user sees the box and can reach every other one.
TEST_F(CatalogueKeypadTest, OnEveryFieldTheKeypadCoversNoBoxOrButtonOfTheEntryForm) {
    出售设定& w = openForKeys();
    w.多件数.setText("3");  // so that the multi-piece price opens on itself
    for (int target : {3, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(target);
        w.数字框.setVisible(false);
        click(fieldOf(w, target));
        ASSERT_EQ(w.keypadTarget, target);
        test::expectKeypadCoversNone(w, w.数字框, entryForm(w));
    }
}

// On an 800 x 600 screen no place beside the sold quantity is wholly free:
// the keypad takes the one that covers the fewest, above the form, where it
// leaves every box and button of the form free and the entry panel's close
// button still reachable at its right end.
TEST_F(CatalogueKeypadTest, OnASmallScreenTheKeypadCoversNoBoxOrButtonOfTheEntryForm) {
    struct SmallScreen {
        SmallScreen() { forms::setScreenPixels(800, 600); }
        ~SmallScreen() { forms::resetScreenPixels(); }
    } screen;
    出售设定& w = openForKeys();
    if (w.最大化设定.Enabled()) w.最大化设定.fire();
    w.多件数.setText("3");
    for (int target : {3, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(target);
        w.数字框.setVisible(false);
        click(fieldOf(w, target));
        ASSERT_EQ(w.keypadTarget, target);
        test::expectKeypadCoversNone(w, w.数字框, entryForm(w));
        const forms::testing::WindowRect pad = forms::testing::rectOnWindow(w.数字框);
        const forms::testing::WindowRect close = forms::testing::rectOnWindow(w.关闭视窗[1]);
        EXPECT_LT(pad.left + pad.width, close.left + close.width) << "the close button's right end is free";
    }
}

// Closing the entry panel takes its keypad and date box with it, as a tab
// change does: they are not left over nothing they could type into.
TEST_F(CatalogueKeypadTest, ThePanelsCloseButtonHidesTheKeypadAndTheDateBox) {
    出售设定& w = openForKeys();
    click(w.定价);
    ASSERT_TRUE(w.数字框.Visible());
    click(w.关闭视窗[1]);
    EXPECT_FALSE(w.增加.Visible());
    EXPECT_FALSE(w.数字框.Visible());
    click(w.功能选项[1]);
    w.恢复预设.fire();
    click(w.出售期限);
    ASSERT_TRUE(w.日期选项[1].isShowing());
    click(w.关闭视窗[1]);
    EXPECT_FALSE(w.日期选项[1].Visible());
}

struct EqualsCase {
    const char* name;
    int target;
    const char* before;  // the field's text before the opener
    const char* keys;
    const char* text;
};

TEST_F(CatalogueKeypadTest, EqualsBringsEachFieldToItsForm) {
    const std::vector<EqualsCase> cases = {
        {"list price 10/3", 3, "", "10 除 3 =", "3.3333"},
        {"sold 10/3", 7, "", "10 除 3 =", "3"},
        {"sold 10/4", 7, "", "10 除 4 =", "2"},
        {"sold 14/4", 7, "", "14 除 4 =", "4"},
        {"member price after an operator", 5, "", "5 加 =", "5"},
        {"member price 0050", 5, "", "0050 =", "50"},
        {"member price 1.2.3", 5, "", "1.2.3 =", "1.2"},
        {"multi-piece price 1.2.3", 9, "", "1.2.3 =", "1.2"},
        {"tax 12abc, not a number as a whole", 10, "12abc", "=", "12"},
        {"offer divided by zero", 6, "", "5 除 0 =", "0"},
        {"empty member price", 5, "", "=", ""},
        {"no point on the sold quantity", 7, "", "1.5 =", "15"},
        {"sold 2147483647, the largest held", 7, "", "2147483647 =", "2147483647"},
    };
    for (const EqualsCase& c : cases) {
        SCOPED_TRACE(c.name);
        出售设定& w = openForKeys();
        w.多件数.setText(c.target == 9 ? "3" : "");
        TextBox& field = fieldOf(w, c.target);
        field.setText(c.before);
        click(field);
        press(w, c.keys);
        EXPECT_EQ(field.Text(), c.text);
        EXPECT_EQ(w.keypadTarget, 0);
        EXPECT_FALSE(w.数字框.Visible());
        reopen();
    }
}

TEST_F(CatalogueKeypadTest, TheCountGoesToTheNearestWholeNumber) {
    struct Case {
        const char* keys;
        const char* count;
    };
    for (const Case& c : {Case{"5 除 2 =", "2"}, Case{"7 除 2 =", "4"}, Case{"1 . 5 =", "15"}}) {
        SCOPED_TRACE(c.keys);
        出售设定& w = openForKeys();
        w.多件价.setText("20");
        click(w.多件数);
        press(w, c.keys);
        EXPECT_EQ(w.多件数.Text(), c.count);
        EXPECT_FALSE(w.数字框.Visible());
        reopen();
    }
}

TEST_F(CatalogueKeypadTest, EqualsTidiesTheOtherFieldsButLeavesNumbersAlone) {
    出售设定& w = openForKeys();
    w.多件数.setText("3");
    w.会员价.setText("8.8.8");
    w.税金.setText("12");
    click(w.多件价);
    press(w, "2 0 =");
    EXPECT_EQ(w.会员价.Text(), "8.8");
    EXPECT_EQ(w.税金.Text(), "12");
    EXPECT_EQ(w.多件价.Text(), "20");
}

TEST_F(CatalogueKeypadTest, ACountWithoutItsPriceMovesTheKeypadToThePriceWhateverItHolds) {
    for (const char* count : {"3", "0"}) {
        SCOPED_TRACE(count);
        出售设定& w = openForKeys();
        click(w.多件数);
        press(w, count);
        w.catalogueKeypad->panel.数字按钮(4).setTag("1");
        w.商品储存.setVisible(true);  // the entry check would hide it
        press(w, "=");
        EXPECT_EQ(w.keypadTarget, 9);
        EXPECT_TRUE(w.数字框.Visible());
        // Where the keypad opens on the multi-piece price: the nearest free
        // place, left of the price row.
        EXPECT_EQ(w.数字框.Left(), forms::testing::rectOnWindow(w.定价).left - 60 - w.数字框.Width());
        EXPECT_EQ(w.操纵说明1.Caption(), std::string("请输入 购买 ") + count + "件 优惠金额");
        EXPECT_EQ(w.catalogueKeypad->panel.数字按钮(4).Tag(), "1") << "the press ended before the marks";
        EXPECT_TRUE(w.商品储存.Visible()) << "no entry check";
        reopen();
    }
}

TEST_F(CatalogueKeypadTest, AnEmptyCountWithoutItsPriceStaysOnTheCount) {
    出售设定& w = openForKeys();
    click(w.多件数);
    w.keypadCalculator.state = KeypadCalculator::kAfterOperator;  // nothing to compute
    w.keypadCalculator.pendingOperator = "加";
    press(w, "=");
    EXPECT_EQ(w.keypadTarget, 8);
    EXPECT_TRUE(w.数字框.Visible());
    EXPECT_TRUE(calculatorCleared(w));
    EXPECT_EQ(w.操纵说明1.Caption(), kCountHint);
}

TEST_F(CatalogueKeypadTest, ACountWithItsPriceClosesAndRunsTheEntryCheck) {
    出售设定& w = openForKeys();
    w.多件价.setText("20");
    click(w.多件数);
    press(w, "3 =");
    EXPECT_EQ(w.keypadTarget, 0);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入出售品 种类") << "the entry check prompts";
    EXPECT_EQ(test::keypadMarks(w.catalogueKeypad->panel), std::string(18, '0'));
}

TEST_F(CatalogueKeypadTest, ACountOfOneIsRefusedByTheEntryCheckInsideEquals) {
    出售设定& w = openForKeys();
    w.物品类别.setText("饮料");
    w.商品名称.setText("可乐");
    w.定价.setText("5");
    w.多件价.setText("20");
    click(w.多件数);
    messages.expect("优惠数量需购买数件以上才能设定");
    press(w, "1 =");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().back().title, "优惠数量问题");
    EXPECT_EQ(w.多件数.Text(), "");
    EXPECT_EQ(w.多件价.Text(), "");
    EXPECT_FALSE(w.数字框.Visible());
}

// With a count waiting for its price, the keypad still types a whole list
// price: the entry check asks for the multi-piece price in the hint, and its
// equals key takes the keypad there.
TEST_F(CatalogueKeypadTest, AListPriceIsTypedWholeBeforeTheKeypadMovesToTheMultiPiecePrice) {
    出售设定& w = openForKeys();
    w.物品类别.setText("饮料");
    w.商品名称.setText("可乐");
    w.多件数.setText("3");
    click(w.定价);
    ASSERT_EQ(w.keypadTarget, 3);
    press(w, "1 2 . 5");
    EXPECT_EQ(w.定价.Text(), "12.5");
    EXPECT_EQ(w.keypadTarget, 3) << "the keypad stays on the list price while it is typed";
    EXPECT_EQ(w.ActiveControl(), &w.定价);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 购买 3件 优惠金额");
    press(w, "=");
    EXPECT_EQ(w.keypadTarget, 9) << "the list price's entry check opened the multi-piece price";
    EXPECT_EQ(w.ActiveControl(), &w.多件价);
    press(w, "2 0 =");
    EXPECT_EQ(w.多件价.Text(), "20");
    EXPECT_EQ(w.定价.Text(), "12.5");
    EXPECT_FALSE(w.数字框.Visible());
}

TEST_F(CatalogueKeypadTest, ThePointAndClearOnTheCount) {
    出售设定& w = openForKeys();
    w.多件价.setText("20");
    click(w.多件数);
    press(w, "2 . C");
    EXPECT_EQ(w.多件数.Text(), "");
    EXPECT_EQ(w.多件价.Text(), "20") << "clear empties the count alone";
    click(w.卖出数量);
    press(w, "4 .");
    EXPECT_EQ(w.卖出数量.Text(), "4");
}

}  // namespace
}  // namespace tallyro
