// A quantity or a deal price typed into a sale line and refused: the box
// and the line go back to what they held before the typing began, never to
// a part of the refused figure, and the sale paid afterwards is saved so.
// Every key is a real key event into the box a click chose.
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include "../keypad/keypad_keys.h"
#include "counter_fixture.h"
#include "keypad/counter_keypad.h"
#include "stores/sales_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::enterOnMessageBox;
using forms::testing::typeInto;
using forms::testing::typeText;

struct RefusalCase {
    const char* name;
    const char* price;     // the product's list price
    bool quantity;         // the quantity box, else the deal-price box
    const char* accepted;  // typed and confirmed with Enter first ("" none)
    const char* refused;   // then typed (Enter at its end confirms it)
    const char* message;
    const char* kept;       // the box, and the line's figure, afterwards
    const char* savedLine;  // the numbers of the saved line: cost, amount, quantity
    const char* paid;
    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class TypedRefusalTest : public test::CounterTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // One 可乐 at its price, scanned in barcode mode.
    主视窗& oneLineSale(const char* price) {
        writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐", .list = price}});
        主视窗& w = open({{2, "0"}});
        scan(w, "6901");
        return w;
    }
    // A click into the box, as a person chooses it, then the keys.
    static void typeIntoClicked(主视窗& w, forms::TextBox& box, const std::string& keys) {
        click(box, 150, 150);
        ASSERT_TRUE(box.hasFocus());
        box.selectAll();
        typeText(w, keys);
    }
    static std::string lineFigure(const 主视窗& w, bool quantity) {
        return quantity ? std::to_string(w.saleLineQuantities[0]) : w.saleLineAmounts[0].text();
    }
};

const RefusalCase kRefusals[] = {
    // Refused as typed, at the digit that passes what a line holds.
    {"QuantityOfFiveDigits", "10", true, "", "98765", "购买数量超出范围：最大 32767", "1", "5,10,1", "100"},
    {"QuantityAfterAConfirmedOne", "10", true, "5", "98765", "购买数量超出范围：最大 32767", "5", "5,50,5", "100"},
    // 32767 pieces at this price come to more than the figures hold: refused at Enter.
    {"QuantityPricedBeyondTheFigures", "900000000000", true, "", "32767\r", "购买数量超出范围", "1",
     "5,900000000000,1", "900000000000"},
    {"DealPriceOfSixteenDigits", "10", false, "", "1219326311126352", "成交金额超出范围", "10", "5,10,1", "100"},
    {"DealPriceAfterAConfirmedOne", "10", false, "8", "999999999999999", "成交金额超出范围", "8", "5,8,1", "100"},
};

TEST_P(TypedRefusalTest, TheBoxAndTheLineKeepTheirFigureFromBeforeAndTheSaleIsSavedSo) {
    const RefusalCase& c = GetParam();
    主视窗& w = oneLineSale(c.price);
    forms::TextBox& box = c.quantity ? w.购买量[0] : w.成交价[0];
    if (*c.accepted) typeIntoClicked(w, box, std::string(c.accepted) + "\r");
    messages.expect(c.message);
    typeIntoClicked(w, box, c.refused);
    enterOnMessageBox(w);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(box.Text(), c.kept);
    EXPECT_EQ(lineFigure(w, c.quantity), c.kept) << "the line keeps its figure";
    EXPECT_EQ(box.SelText(), c.kept) << "selected whole, the next key replaces it";

    typeInto(w.条码编号, "\r");  // the settlement
    ASSERT_TRUE(w.实收金额.hasFocus());
    EXPECT_EQ(w.交易数量.Caption(), c.quantity ? c.kept : "1");
    messages.expect("完成交易资料记录");
    typeText(w, std::string(c.paid) + "\r");
    const std::string saved = folder.readBytes(monthlySalesFile(2026, 12));
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 1);
    EXPECT_EQ(saved.find(test::gbk("\"6901\",\"饮料\",\"可乐\",\"\"," + std::string(c.savedLine) + ",")), 0u)
        << saved;
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// ---- Figures never confirmed ----

// What a box was left with, without Enter or the keypad's OK, never reaches
// the sale: the box and its line go back to the line's value, whichever way
// the box is left and whether keys or the keypad typed.  A full box refuses
// the next digit as a figure past its bound.
enum class Typing { Keys, Keypad, KeysThenKeypad };
enum class WayOut { Tab, ClickOnTheOtherLine, ClickOnTheSaleTable };

struct UnconfirmedCase {
    const char* name;
    bool quantity;  // line 1's quantity box, else its deal-price box
    Typing typing;
    const char* typed;     // digits; with KeysThenKeypad the first by keys, the rest on the keypad
    int refusals;          // messages on the way
    const char* refusal;   // their first words
    friend void PrintTo(const UnconfirmedCase& c, std::ostream* out) { *out << c.name; }
};

const UnconfirmedCase kUnconfirmed[] = {
    // Each digit past a full box is refused and the box goes back to 1,
    // selected: the next digit starts afresh.  Twenty figures meet three
    // refusals (at the 6th, at 78901 and at the 17th); 25 presses of 2
    // four (at the 6th, 12th, 18th and 24th).
    {"TwentyFiguresInTheQuantityByKeys", true, Typing::Keys, "12345678901234567890", 3, "购买数量超出范围：最大 32767"},
    {"TwentyFivePressesOfTwoOnTheKeypad", true, Typing::Keypad, "2222222222222222222222222", 4,
     "购买数量超出范围：最大 32767"},
    {"QuantityByKeys", true, Typing::Keys, "7", 0, ""},
    {"DealPriceByKeys", false, Typing::Keys, "77", 0, ""},
    {"DealPriceOnTheKeypad", false, Typing::Keypad, "77", 0, ""},
    {"DealPriceByKeysThenOnTheKeypad", false, Typing::KeysThenKeypad, "77", 0, ""},
};

class UnconfirmedFigureTest : public test::CounterTest {
protected:
    // Two lines: 可乐 at 43 and 绿茶 at 15, scanned in barcode mode, the
    // window in front.
    主视窗& twoLineSale() {
        writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐", .list = "43"},
                        {.barcode = "6902", .category = "饮料", .name = "绿茶", .list = "15"}});
        主视窗& w = open({{2, "0"}});
        w.Show();
        forms::testing::activateWindow(w);
        scan(w, "6901");
        scan(w, "6902");
        return w;
    }
    static void type(主视窗& w, Typing typing, const std::string& digits) {
        if (typing == Typing::Keypad) {
            test::pressKeypad(w.counterKeypad->panel, digits);
        } else if (typing == Typing::Keys) {
            typeText(w, digits);
        } else {
            typeText(w, digits.substr(0, 1));
            test::pressKeypad(w.counterKeypad->panel, digits.substr(1));
        }
    }
    static void leave(主视窗& w, WayOut way) {
        switch (way) {
        case WayOut::Tab: forms::testing::pressKey(w, forms::key::Tab); break;
        case WayOut::ClickOnTheOtherLine: forms::testing::clickWhereShown(w.购买量[1]); break;
        case WayOut::ClickOnTheSaleTable: {
            // Below the lines, where the table's area opens nothing.
            const forms::testing::WindowRect area = forms::testing::rectOnWindow(w.限制范围);
            forms::testing::clickAt(w, area.left + area.width / 2, area.top + area.height - 150);
            break;
        }
        }
    }
    // Paid with 100 by Enter in the barcode box and on the settlement panel:
    // the month's sales file as saved.
    std::string paidSale(主视窗& w) {
        forms::testing::clickWhereShown(w.条码编号);
        typeText(w, "\r");
        EXPECT_TRUE(w.实收金额.hasFocus()) << "the settlement panel takes the keys";
        messages.expect("完成交易资料记录");
        typeText(w, "100\r");
        return folder.readBytes(monthlySalesFile(2026, 12));
    }
};

class UnconfirmedFigureLeftTest : public UnconfirmedFigureTest,
                                  public ::testing::WithParamInterface<std::tuple<UnconfirmedCase, WayOut>> {};

TEST_P(UnconfirmedFigureLeftTest, TheBoxAndItsLineGoBackAndTheSaleSellsTheLine) {
    const auto& [c, way] = GetParam();
    主视窗& w = twoLineSale();
    forms::TextBox& box = c.quantity ? w.购买量[0] : w.成交价[0];
    forms::testing::clickWhereShown(box);
    ASSERT_TRUE(box.hasFocus());
    ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
    for (int k = 0; k < c.refusals; ++k) messages.expect(c.refusal);
    type(w, c.typing, c.typed);
    ASSERT_EQ(messages.shown().size(), static_cast<std::size_t>(c.refusals));
    leave(w, way);
    if (way == WayOut::ClickOnTheOtherLine) EXPECT_EQ(w.keypadRow, 1) << "the keypad moved to the other line";
    else EXPECT_FALSE(w.数字框.Visible()) << "the keypad closed";
    EXPECT_EQ(box.Text(), c.quantity ? "1" : "43") << "the line's value";
    EXPECT_EQ(w.saleLineQuantities[0], 1);
    EXPECT_EQ(w.saleLineAmounts[0].text(), "43");
    EXPECT_EQ(w.成交价[0].Tag(), "0") << "no price typed by hand";

    const std::string saved = paidSale(w);
    EXPECT_EQ(w.交易数量.Caption(), "2");
    EXPECT_EQ(w.累积金额.Text(), "58");
    EXPECT_EQ(saved.find(test::gbk("\"6901\",\"饮料\",\"可乐\",\"\",5,43,1,")), 0u) << saved;
    EXPECT_NE(saved.find(test::gbk("\"6902\",\"饮料\",\"绿茶\",\"\",5,15,1,")), std::string::npos) << saved;
}

std::string leftCaseName(const ::testing::TestParamInfo<std::tuple<UnconfirmedCase, WayOut>>& info) {
    static const char* const ways[] = {"Tab", "ClickOnTheOtherLine", "ClickOnTheSaleTable"};
    return std::string(std::get<0>(info.param).name) + "_" + ways[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Boxes, UnconfirmedFigureLeftTest,
                         ::testing::Combine(::testing::ValuesIn(kUnconfirmed),
                                            ::testing::Values(WayOut::Tab, WayOut::ClickOnTheOtherLine,
                                                              WayOut::ClickOnTheSaleTable)),
                         leftCaseName);

// A press on the tax switch while a quantity typed is not yet confirmed
// prices the line as it stands: left afterwards, box and line show one
// piece and its taxed price, never the price of the typed quantity.
TEST_F(UnconfirmedFigureTest, TheTaxSwitchPricesTheLineNotAnUnconfirmedQuantity) {
    for (const Typing typing : {Typing::Keys, Typing::Keypad}) {
        SCOPED_TRACE(typing == Typing::Keys ? "keys" : "keypad");
        writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐", .list = "40", .tax = "2"}});
        主视窗& w = open({{2, "0"}});
        w.Show();
        forms::testing::activateWindow(w);
        scan(w, "6901");
        forms::testing::clickWhereShown(w.购买量[0]);
        type(w, typing, "5");
        forms::testing::click(w.含税选择);
        ASSERT_EQ(w.含税状况.Value(), 1);
        leave(w, WayOut::ClickOnTheSaleTable);
        EXPECT_EQ(w.购买量[0].Text(), "1");
        EXPECT_EQ(w.saleLineQuantities[0], 1);
        EXPECT_EQ(w.成交价[0].Text(), "42");
        EXPECT_EQ(w.saleLineAmounts[0].text(), "42");
        forms::testing::settle();
        test::resetSharedTables();
    }
}

// The first digit past the full quantity box is refused as 32768 is: a
// message, and the box and the line as before the typing.
TEST_F(UnconfirmedFigureTest, ADigitPastAFullQuantityBoxIsRefused) {
    for (const Typing typing : {Typing::Keys, Typing::Keypad}) {
        SCOPED_TRACE(typing == Typing::Keys ? "keys" : "keypad");
        主视窗& w = twoLineSale();
        forms::testing::clickWhereShown(w.购买量[0]);
        const std::size_t before = messages.shown().size();
        type(w, typing, "12345");
        EXPECT_EQ(w.购买量[0].Text(), "12345");
        ASSERT_EQ(messages.shown().size(), before);
        messages.expect("购买数量超出范围：最大 32767");
        type(w, typing, "6");
        ASSERT_EQ(messages.shown().size(), before + 1);
        EXPECT_EQ(messages.shown().back().title, "错误提示");
        EXPECT_EQ(w.购买量[0].Text(), "1");
        EXPECT_EQ(w.购买量[0].SelText(), "1") << "selected whole, the next digit replaces it";
        EXPECT_EQ(w.saleLineQuantities[0], 1);
        EXPECT_EQ(w.成交价[0].Text(), "43");
        EXPECT_TRUE(w.购买量[0].hasFocus());
        forms::testing::settle();
        test::resetSharedTables();
    }
}

// An amount typed, left by Tab, then a figure past the bound typed into the
// box again: the refusal puts back the line's value, not what was typed
// before and never confirmed.
TEST_F(UnconfirmedFigureTest, ALaterRefusalPutsBackTheLinesValue) {
    for (const Typing typing : {Typing::Keys, Typing::Keypad, Typing::KeysThenKeypad}) {
        主视窗& w = twoLineSale();
        forms::testing::clickWhereShown(w.成交价[0]);
        type(w, typing, "77");
        forms::testing::pressKey(w, forms::key::Tab);
        forms::testing::clickWhereShown(w.成交价[0]);
        ASSERT_TRUE(w.成交价[0].hasFocus());
        messages.expect("成交金额超出范围");
        type(w, Typing::Keys, "1000000000000000");
        EXPECT_EQ(w.成交价[0].Text(), "43");
        EXPECT_EQ(w.saleLineAmounts[0].text(), "43");
        forms::testing::settle();
        test::resetSharedTables();
    }
}

}  // namespace
}  // namespace tallyro
