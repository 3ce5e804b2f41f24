// The counter's keypad on a two-line sale: opening it on a line's quantity or
// deal-price box, typing, and OK confirming the entry on the line; the
// refusals of a quantity or a deal price that cannot be stored; where the
// panel stands.
#include <sstream>
#include <string>
#include <vector>

#include "../keypad/keypad_keys.h"
#include "counter_fixture.h"
#include "keypad/counter_keypad.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseMove;

class CounterKeypadTest : public test::CounterTest {
protected:
    // Two lines: 可乐 at 20 and 绿茶 at 15, as scanned.
    主视窗& twoLineSale() {
        writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"}, {"2", "饮料", "绿茶", "500ml", "15"}});
        主视窗& w = openInMode("0");
        scan(w, "1");
        scan(w, "2");
        return w;
    }
    // The window unloaded and the tables emptied, for the next row of a table.
    void startAfresh() {
        forms::testing::settle();
        test::resetSharedTables();
    }
    static forms::Label& key(主视窗& w, int index) { return w.counterKeypad->panel.数字按钮(index); }
    // Keys by their marks: digits, ".", "<" backspace, "C" clear, "OK".
    static void press(主视窗& w, const std::string& keys) {
        std::istringstream words(keys);
        for (std::string word; words >> word;) {
            if (word == "OK") click(key(w, 10), 60, 60);
            else if (word == "<") click(key(w, 12), 60, 60);
            else if (word == "C") click(key(w, 13), 60, 60);
            else
                for (char c : word) click(key(w, c == '.' ? 11 : c - '0'), 60, 60);
        }
    }
    static std::string marks(主视窗& w) {
        std::string all;
        for (int i = 0; i < 14; ++i) all += key(w, i).Tag();
        return all;
    }
};

struct LineCase {
    const char* name;
    bool quantity;            // the quantity box, else the deal-price box
    const char* before;       // the box's text before the click ("" keeps the sale's)
    const char* flag;         // the deal price's hand-price mark before
    const char* keys;
    const char* text;         // the box afterwards
    const char* stored;       // saleLineQuantities / saleLineAmounts of the line
    const char* flagAfter;
    bool open;                // the panel still shown
    bool priced;              // 金额计算 ran for the line
};

TEST_F(CounterKeypadTest, KeysAndOkOnALine) {
    const std::vector<LineCase> cases = {
        {"quantity 52", true, "", "0", "5 2 OK", "52", "52", "0", false, true},
        {"quantity typed, no OK yet", true, "", "0", "5 2", "52", "1", "0", true, false},
        {"quantity cleared", true, "", "0", "C OK", "1", "1", "0", false, true},
        {"quantity 00", true, "", "0", "0 0 OK", "1", "1", "0", false, true},
        {"quantity backspaced empty", true, "", "0", "< OK", "1", "1", "0", false, true},
        {"the point on a quantity", true, "", "0", ". .", "1", "1", "0", true, false},
        {"quantity 32767", true, "", "0", "32767 OK", "32767", "32767", "0", false, true},
        {"price 120 kept", false, "120", "0", "< 0 OK", "120", "120", "0", false, false},
        {"price changed to 12.50", false, "", "0", "C 12.50 OK", "12.5", "12.5", "1", false, false},
        {"price left as it is", false, "", "0", "OK", "15", "15", "0", false, false},
        {"price emptied", false, "", "0", "C OK", "0", "0", "1", false, false},
        {"price 1.23456", false, "1.23456", "0", "OK", "1.2346", "1.2346", "0", false, false},
        {"price 3.2.1", false, "3.2.1", "0", "OK", "3.2", "3.2", "1", false, false},
        {"price with two points typed", false, "", "0", "C 1.2. OK", "1.2", "1.2", "1", false, false},
        {"backspace keeps the hand-price mark", false, "", "1", "<", "1", "15", "1", true, false},
        {"a second point is taken", false, "", "0", "C 1.2.", "1.2.", "15", "0", true, false},
    };
    for (const LineCase& c : cases) {
        主视窗& w = twoLineSale();
        forms::TextBox& q = w.购买量[1];
        forms::TextBox& p = w.成交价[1];
        forms::TextBox& box = c.quantity ? q : p;
        if (*c.before) box.setText(c.before);
        p.setTag(c.flag);
        click(box, 150, 150);
        ASSERT_TRUE(w.数字框.Visible()) << c.name;
        mouseMove(key(w, 5), 0, 0, 60, 60);
        // 金额计算 shows itself by writing the line's amount over this.
        w.currentLine = 0;
        if (c.quantity) p.setText("x");
        w.成交价[0].setText("x");
        press(w, c.keys);
        EXPECT_EQ(box.Text(), c.text) << c.name;
        const std::string stored = c.quantity ? std::to_string(w.saleLineQuantities[1]) : w.saleLineAmounts[1].text();
        EXPECT_EQ(stored, c.stored) << c.name;
        EXPECT_EQ(p.Tag(), c.flagAfter) << c.name;
        EXPECT_EQ(w.数字框.Visible(), c.open) << c.name;
        EXPECT_EQ(marks(w), "00000000000000") << c.name;
        EXPECT_EQ(w.成交价[0].Text(), "x") << c.name << ": line 0 untouched";
        if (c.priced) {
            EXPECT_EQ(w.currentLine, 1) << c.name;
            EXPECT_EQ(p.Text(), w.saleLineAmounts[1].text()) << c.name;
        } else {
            EXPECT_EQ(w.currentLine, 0) << c.name;
            if (c.quantity) {
                EXPECT_EQ(p.Text(), "x") << c.name;
            }
        }
        EXPECT_EQ(w.keypadTarget, c.quantity ? 1 : 2) << c.name;
        EXPECT_EQ(w.keypadRow, 1) << c.name;
        startAfresh();
    }
}

// Refused at the key that passes 32767, before OK.
TEST_F(CounterKeypadTest, AQuantityOver32767IsRefusedAndTheKeypadStaysOpen) {
    主视窗& w = twoLineSale();
    click(w.购买量[1], 150, 150);
    press(w, "3");
    w.currentLine = 0;
    w.成交价[1].setText("x");
    messages.expect("购买数量超出范围：最大 32767");
    press(w, "2768");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w.购买量[1].Text(), "1") << "back to the line's quantity";
    EXPECT_EQ(w.saleLineQuantities[1], 1);
    EXPECT_EQ(w.成交价[1].Text(), "x") << "no pricing";
    EXPECT_EQ(w.currentLine, 0);
    EXPECT_TRUE(w.数字框.Visible());
    messages.expect("购买数量超出范围：最大 32767");
    press(w, "C 99999");
    EXPECT_EQ(w.购买量[1].Text(), "1");
    press(w, "C 40 OK");
    EXPECT_EQ(w.saleLineQuantities[1], 40);
    EXPECT_FALSE(w.数字框.Visible());
}

TEST_F(CounterKeypadTest, ADealPriceBeyondTheCurrencyRangeIsRefused) {
    主视窗& w = twoLineSale();
    click(w.成交价[1], 150, 150);
    messages.expect("成交金额超出范围");
    press(w, "C 1000000000000000");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(w.成交价[1].Text(), "15") << "back to the line's amount";
    EXPECT_EQ(w.saleLineAmounts[1].text(), "15");
    EXPECT_EQ(w.成交价[1].Tag(), "0");
    EXPECT_TRUE(w.数字框.Visible());
    press(w, "C 900000000000000 OK");
    EXPECT_EQ(w.saleLineAmounts[1].text(), "900000000000000");
    EXPECT_EQ(w.成交价[1].Tag(), "1");
}

// After a refusal the box holds its value selected whole, as when it was
// opened: the next key replaces it instead of joining it.
TEST_F(CounterKeypadTest, AfterARefusalTheNextKeyReplacesTheValue) {
    主视窗& w = twoLineSale();
    click(w.购买量[0], 150, 150);
    messages.expect("购买数量超出范围：最大 32767");
    press(w, "40000");
    EXPECT_EQ(w.购买量[0].Text(), "1");
    EXPECT_EQ(w.购买量[0].SelText(), "1");
    press(w, "3 OK");
    EXPECT_EQ(w.购买量[0].Text(), "3");
    EXPECT_EQ(w.saleLineQuantities[0], 3);
    EXPECT_EQ(w.saleLineAmounts[0].text(), "60") << "priced for 3";

    click(w.成交价[1], 150, 150);
    messages.expect("成交金额超出范围");
    press(w, "C 1000000000000000");
    EXPECT_EQ(w.成交价[1].SelText(), "15");
    press(w, "9 OK");
    EXPECT_EQ(w.saleLineAmounts[1].text(), "9");
}

TEST_F(CounterKeypadTest, ThePriceBeforeEditReadsWhatIsNoNumberAsZero) {
    struct Case {
        const char* text;
        const char* price;
    };
    const std::vector<Case> cases = {
        {"120", "120"}, {" 12.5 ", "12.5"}, {"", "0"}, {"abc", "0"}, {"1.2.", "0"}, {"12345678901234567890", "0"},
    };
    主视窗& w = twoLineSale();
    for (const Case& c : cases) {
        w.priceBeforeEdit = Currency::fromText("7");
        w.成交价[0].setText(c.text);
        click(w.成交价[0], 150, 150);
        EXPECT_EQ(w.priceBeforeEdit.text(), c.price) << c.text;
        EXPECT_EQ(w.keypadTarget, 2);
        EXPECT_EQ(programEnd.count(), 0);
        click(w.条码编号);
    }
}

TEST_F(CounterKeypadTest, AClickOnAnEmptiedDealPriceKeepsTheProgramRunning) {
    主视窗& w = twoLineSale();
    click(w.成交价[0], 150, 150);
    press(w, "C");
    click(w.成交价[0], 150, 150);
    EXPECT_EQ(w.priceBeforeEdit.text(), "0");
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_TRUE(w.数字框.Visible());
    press(w, "OK");
    EXPECT_EQ(w.成交价[0].Text(), "0");
    EXPECT_EQ(w.成交价[0].Tag(), "0") << "0 was the price before editing";
}

TEST_F(CounterKeypadTest, OpeningHidesThePopUpsAndSelectsTheBox) {
    主视窗& w = twoLineSale();
    for (forms::PictureBox* panel : {&w.商品清单框, &w.规格清单框, &w.出售清单框, &w.结算框, &w.查询窗})
        panel->setVisible(true);
    click(w.购买量[0], 150, 150);
    for (forms::PictureBox* panel : {&w.商品清单框, &w.规格清单框, &w.出售清单框, &w.结算框, &w.查询窗})
        EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(w.keypadTarget, 1);
    EXPECT_EQ(w.keypadRow, 0);
    EXPECT_EQ(w.购买量[0].SelStart(), 0);
    EXPECT_EQ(w.购买量[0].SelLength(), 1);
    EXPECT_TRUE(w.数字框.Visible());
    EXPECT_GT(w.数字框.zIndex(), w.限制范围.zIndex());
    EXPECT_EQ(w.数字框.Width(), 1860);
    EXPECT_EQ(w.数字框.Height(), 1725);
    EXPECT_EQ(w.数字框.BackColor(), forms::rgb(128, 128, 255));
    EXPECT_EQ(w.数字框.Picture().height(), 1725) << "数字图";
}

struct PlaceCase {
    const char* name;
    int lines, line;
    bool scrolled;
    bool clamped;
};

// Where the design's place, lifted to the window's bottom edge, would
// cover the hint line, the keypad opens where it covers nothing the person
// needs.
TEST_F(CounterKeypadTest, ThePanelStandsLeftOfTheBoxWithinTheWindowOrWhereItLeavesTheLineFree) {
    const std::vector<PlaceCase> cases = {
        {"line 0", 2, 0, false, false},
        {"the lowest line is lifted", 14, 13, false, true},
        {"a line of the scrolled table", 30, 25, true, false},
    };
    for (const PlaceCase& c : cases) {
        writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"}});
        主视窗& w = openInMode("0");
        for (int i = 0; i < c.lines; ++i) w.增加出售商品(0);
        w.今天出售记录();
        if (c.scrolled) forms::testing::dragThumb(w.卷轴上下, w.卷轴上下.Max());
        forms::TextBox& box = w.购买量[c.line];
        const double below = w.限制范围.Top() + w.出售表格.Top() + box.Top() - 800;
        const test::KeypadClearance clearance(w, w.数字框);
        click(box, 150, 150);
        EXPECT_EQ(below + 1725 > w.Height(), c.clamped) << c.name;
        if (c.clamped) {
            SCOPED_TRACE(c.name);
            clearance.expectFree(box, {&w.成交价[c.line], &w.移除商品[c.line], &w.说明框});
        } else {
            EXPECT_EQ(w.数字框.Top(), below) << c.name;
            EXPECT_EQ(w.数字框.Left(), w.限制范围.Left() + box.Left() - 1860 - 120) << c.name;
        }
        if (c.scrolled) {
            EXPECT_LT(w.出售表格.Top(), 0) << c.name;
        }
        startAfresh();
    }
}

// Opened by a real click on a line's price or quantity box, the keypad
// covers neither that box nor the line's other box or its remove mark.
TEST_F(CounterKeypadTest, TheKeypadCoversNothingOfTheLineItTypesInto) {
    using forms::testing::rectOnWindow;
    const std::vector<std::pair<const char*, bool>> cases = {{"price", false}, {"quantity", true}};
    for (const auto& [name, quantity] : cases) {
        主视窗& w = twoLineSale();
        w.Show();
        for (int line : {0, 1}) {
            forms::TextBox& box = quantity ? w.购买量[line] : w.成交价[line];
            const forms::testing::WindowRect at = rectOnWindow(box);
            forms::testing::clickAt(w, at.left + at.width / 2, at.top + at.height / 2);
            ASSERT_TRUE(w.数字框.Visible()) << name << " " << line;
            const forms::testing::WindowRect keypad = rectOnWindow(w.数字框);
            EXPECT_TRUE(keypad.left >= 0 && keypad.top >= 0 && keypad.left + keypad.width <= w.Width() &&
                        keypad.top + keypad.height <= w.Height())
                << name << " " << line;
            for (forms::Control* other : {static_cast<forms::Control*>(&w.购买量[line]),
                                          static_cast<forms::Control*>(&w.成交价[line]),
                                          static_cast<forms::Control*>(&w.移除商品[line])}) {
                ASSERT_TRUE(other->Visible());
                EXPECT_FALSE(keypad.meets(rectOnWindow(*other))) << name << " " << line;
            }
            press(w, "OK");
        }
        startAfresh();
    }
}

// On a touch screen lines come by pictures while the keypad is open on a
// line, and the table scrolls: the keypad stays beside the box it types
// into, with what was typed, or closes once that box is out of view.  It is
// never left over other lines while its keys go to a line nobody sees.
TEST_F(CounterKeypadTest, TheKeypadStaysBesideItsBoxOrCloses) {
    using forms::testing::clickWhereShown;
    using forms::testing::rectOnWindow;
    Product short_{"1", "c", "可乐", "600ml", "20"}, long_{"2", "c", "一二三四五六七八九十一二", "600ml", "1234567.89"};
    short_.picture = "a.png";
    long_.picture = "b.png";
    writeCatalogue({short_, long_});
    主视窗& w = openInMode("2");
    w.Show();
    for (int i = 0; i < 3; ++i) clickWhereShown(w.图形框[1]);
    forms::TextBox& box = w.购买量[1];
    clickWhereShown(box);
    ASSERT_TRUE(w.数字框.Visible());
    press(w, "5");

    const auto besideItsBox = [&](const std::string& when) {
        if (!w.数字框.Visible()) return;
        const forms::testing::WindowRect keypad = rectOnWindow(w.数字框), at = rectOnWindow(box),
                                         area = rectOnWindow(w.限制范围);
        EXPECT_TRUE(at.top >= area.top && at.top + at.height <= area.top + area.height)
            << when << ": the keypad types into a box out of view";
        const forms::testing::WindowRect near{at.left - 300, at.top - 300, at.width + 600, at.height + 600};
        EXPECT_TRUE(keypad.meets(near) && !keypad.meets(at)) << when << ": the keypad is not beside its box";
        for (int k = 0; k < w.saleLineCount; ++k) {
            if (k == 1) continue;
            for (forms::Control* other : {static_cast<forms::Control*>(&w.购买量[k]),
                                          static_cast<forms::Control*>(&w.成交价[k])})
                if (rectOnWindow(*other).meets(area) && keypad.meets(rectOnWindow(*other)))
                    ADD_FAILURE() << when << ": the keypad lies over line " << k << "'s box";
        }
    };
    clickWhereShown(w.图形框[2]);  // a long name and amount widen the columns
    besideItsBox("a wider line came");
    ASSERT_TRUE(w.数字框.Visible());
    EXPECT_EQ(box.Text(), "5") << "what was typed stays";
    for (int i = 0; i < 30; ++i) {
        clickWhereShown(w.图形框[1]);
        besideItsBox("line " + std::to_string(w.saleLineCount) + " came");
    }
    ASSERT_TRUE(w.数字框.Visible());
    press(w, "7 OK");
    EXPECT_EQ(w.saleLineQuantities[1], 57);

    clickWhereShown(box);
    ASSERT_TRUE(w.数字框.Visible());
    for (int value = 1; value <= w.卷轴上下.Max(); ++value) {
        forms::testing::dragThumb(w.卷轴上下, value);
        besideItsBox("scrolled to " + std::to_string(value));
    }
    EXPECT_FALSE(w.数字框.Visible()) << "its box is out of view";
    EXPECT_EQ(box.Text(), "57");
}

TEST_F(CounterKeypadTest, OkWithNoBoxOnlyHides) {
    主视窗& w = twoLineSale();
    click(w.购买量[1], 150, 150);
    press(w, "7");
    w.keypadTarget = 0;
    w.currentLine = 0;
    w.成交价[1].setText("x");
    press(w, "3 . < C OK");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.购买量[1].Text(), "7");
    EXPECT_EQ(w.成交价[1].Text(), "x");
    EXPECT_EQ(w.saleLineQuantities[1], 1);
    EXPECT_EQ(w.currentLine, 0);
}

TEST_F(CounterKeypadTest, RealClicksTypeAQuantityAndConfirmIt) {
    主视窗& w = twoLineSale();
    w.Show();
    forms::TextBox& q = w.购买量[0];
    ASSERT_EQ(q.Text(), "1");
    const auto centre = [](const forms::Control& c, double left, double top) {
        return std::pair{left + c.Left() + c.Width() / 2, top + c.Top() + c.Height() / 2};
    };
    auto [qx, qy] = centre(q, w.限制范围.Left() + w.出售表格.Left(), w.限制范围.Top() + w.出售表格.Top());
    forms::testing::clickAt(w, qx, qy);
    ASSERT_TRUE(w.数字框.Visible());
    for (int k : {5, 2, 10}) {
        auto [x, y] = centre(key(w, k), w.数字框.Left(), w.数字框.Top());
        forms::testing::clickAt(w, x, y);
    }
    EXPECT_EQ(q.Text(), "52");
    EXPECT_EQ(w.saleLineQuantities[0], 52);
    EXPECT_FALSE(w.数字框.Visible());
}

}  // namespace
}  // namespace tallyro
