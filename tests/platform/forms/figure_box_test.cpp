// A box that takes a figure knows the bound of the field it feeds: a figure
// past it is refused however it comes, with a message naming the box, and
// the box and what it fed hold what they held before the edit.
#include <functional>
#include <string>

#include "platform/forms/control_metrics.h"
#include "platform/forms/entry_edit.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;

class FigureForm : public Form {
public:
    TextBox quantity{this};
    TextBox fed{this};  // filled from the quantity's keys
    TextBox other{this};

    FigureForm() {
        Move(0, 0, 6000, 4000);
        quantity.Move(120, 120, 2400, 300);
        fed.Move(120, 600, 2400, 300);
        other.Move(120, 1080, 2400, 300);
        quantity.setFigureBound(FigureBound::whole16(), "补货数量");
        setFedBoxes(quantity, {&fed});
        quantity.Change = [this] { fed.setText("=" + quantity.Text()); };
    }
};

// Two boxes of a control array: the first as `design` makes it, the second
// loaded from it at run time.
class ArrayForm : public Form {
public:
    ControlArray<TextBox> cells{this};
    explicit ArrayForm(const std::function<void(TextBox&)>& design) {
        Move(0, 0, 6000, 4000);
        TextBox& first = cells.add(0);
        first.Move(120, 120, 1200, 300);
        design(first);
        cells.Load(1).Move(120, 600, 1200, 300);
    }
};

class FigureBoxTest : public FormsTest {
protected:
    FigureForm form;
    void SetUp() override {
        FormsTest::SetUp();
        form.Show();
        testing::activateWindow(form);
    }
    // The box holding `text`, its value accepted, then focused with the
    // caret at its end.
    void startFrom(const std::string& text) {
        form.quantity.setText(text);
        acceptEntry(form.quantity);
        form.quantity.SetFocus();
        form.quantity.setSelStart(static_cast<int>(text.size()));
    }
};

TEST_F(FigureBoxTest, KeysPastTheBoundAreRefusedAndTheEditPutBack) {
    startFrom("12");
    messages.expect("补货数量超出范围：最大 32767");
    testing::typeText(form, "3456");
    EXPECT_EQ(form.quantity.Text(), "12") << "the box as before the edit";
    EXPECT_EQ(form.fed.Text(), "=12") << "what it fed as before the edit";
    EXPECT_EQ(form.quantity.SelText(), "12") << "selected whole, typed over next";
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    testing::typeText(form, "30");
    EXPECT_EQ(form.quantity.Text(), "30");
}

TEST_F(FigureBoxTest, APastePastTheBoundIsRefusedToo) {
    startFrom("7");
    messages.expect("补货数量超出范围");
    testing::pasteWithKeys(form, "99999999999");
    EXPECT_EQ(form.quantity.Text(), "7");
    EXPECT_EQ(form.fed.Text(), "=7");
}

// A control typing for the person (the on-screen keypad) meets the same
// bound, and types no more characters than the keys would.
TEST_F(FigureBoxTest, TypingForThePersonMeetsTheBoundAndTheLength) {
    startFrom("5");
    messages.expect("补货数量超出范围");
    for (const char* digit : {"4", "3", "2", "1"}) {
        TypingForPerson typing(form.quantity);
        form.quantity.setSelText(digit);
    }
    EXPECT_EQ(form.quantity.Text(), "5");
    EXPECT_EQ(form.fed.Text(), "=5");
    {
        TypingForPerson typing(form.quantity);
        form.quantity.setSelText("8");
    }
    EXPECT_EQ(form.quantity.Text(), "8") << "the refused box is selected whole: the next key replaces it";

    form.other.setMaxLength(4);
    form.other.SetFocus();
    for (int i = 0; i < 6; ++i) {
        TypingForPerson typing(form.other);
        form.other.setSelText("9");
    }
    EXPECT_EQ(form.other.Text(), "9999") << "as many as its keys take";
}

// A box whose length keeps its figures within the bound (five digits for a
// 16-bit quantity) refuses a digit its full box cannot take, as a figure
// past the bound, by keys, a paste and a control typing for the person;
// without saying so it drops such digits without a word.  A line loaded at
// run time refuses as its design does.
TEST_F(FigureBoxTest, AFullBoxThatSaysSoRefusesTheNextDigit) {
    form.quantity.setMaxLength(5);
    form.other.setMaxLength(5);
    form.other.setFigureBound(FigureBound::whole16(), "数量");
    form.other.setText("1");
    acceptEntry(form.other);
    form.other.SetFocus();
    form.other.selectAll();
    testing::typeText(form, "1234567");
    EXPECT_EQ(form.other.Text(), "12345") << "dropped without a word";
    EXPECT_TRUE(messages.shown().empty());

    form.quantity.setRefusesPastLength(true);
    startFrom("1");
    form.quantity.selectAll();
    testing::typeText(form, "12345");
    EXPECT_EQ(form.quantity.Text(), "12345");
    messages.expect("补货数量超出范围：最大 32767");
    testing::typeText(form, "6");
    EXPECT_EQ(form.quantity.Text(), "1") << "the box as before the edit";
    EXPECT_EQ(form.fed.Text(), "=1");
    EXPECT_EQ(form.quantity.SelText(), "1");

    messages.expect("补货数量超出范围");
    testing::pasteWithKeys(form, "000001");
    EXPECT_EQ(form.quantity.Text(), "1");

    startFrom("00000");
    messages.expect("补货数量超出范围");
    {
        TypingForPerson typing(form.quantity);
        form.quantity.setSelText("0");
    }
    EXPECT_EQ(form.quantity.Text(), "00000");
    EXPECT_EQ(messages.shown().size(), 3u);

    ArrayForm arrayForm([](TextBox& first) {
        first.setMaxLength(2);
        first.setFigureBound(FigureBound::upTo(99), "折扣");
        first.setRefusesPastLength(true);
    });
    arrayForm.Show();
    testing::activateWindow(arrayForm);
    arrayForm.cells[1].SetFocus();
    messages.expect("折扣超出范围：最大 99");
    testing::typeText(arrayForm, "123");
    EXPECT_EQ(arrayForm.cells[1].Text(), "");
}

// What the program writes is not the person's figure: it is not checked
// (a value read from an older file shows as it is), and a put-back of such
// a value is no refusal of its own.
TEST_F(FigureBoxTest, TextSetByCodeIsNotChecked) {
    form.quantity.setText("99999999999");
    EXPECT_EQ(form.quantity.Text(), "99999999999");
    acceptEntry(form.quantity);
    form.quantity.SetFocus();
    form.quantity.setSelStart(11);
    messages.expect("补货数量超出范围");
    testing::typeText(form, "9");
    EXPECT_EQ(form.quantity.Text(), "99999999999");
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(FigureBoxTest, AnElementLoadedAtRunTimeKeepsTheBoundOfItsDesign) {
    ArrayForm arrayForm([](TextBox& first) { first.setFigureBound(FigureBound::amount(), "进货价"); });
    arrayForm.Show();
    ASSERT_TRUE(arrayForm.cells[1].figureBound().has_value());
    EXPECT_EQ(*arrayForm.cells[1].figureBound(), FigureBound::amount());
    EXPECT_EQ(arrayForm.cells[1].figureName(), "进货价");
}

// A figure box shows its whole figure: a figure too wide for it, typed or
// set, steps its text down, and the text comes back to the box's own size
// as the figure shortens; a size the window sets itself is the box's own
// from then on.
TEST_F(FigureBoxTest, AFigureTooWideForItsBoxStepsItsTextDownAndBackUp) {
    TextBox amount{&form};
    amount.Move(120, 1560, 1260, 300);
    amount.setFontSize(10);
    amount.setFigureBound(FigureBound::amount(), "消费金额");
    const double inner = amount.Width() - 2 * (metrics::kSunkenBorder + metrics::kEditMargin) * kTwipsPerPixel;
    const auto drawnWidth = [&] { return textWidth(amount.Font(), amount.Text()); };
    amount.setText("9999999999.99");
    EXPECT_LT(amount.FontSize(), 10);
    EXPECT_LE(drawnWidth(), inner) << "set by code at " << amount.FontSize();
    amount.setText("10");
    EXPECT_EQ(amount.FontSize(), 10) << "back at its own size";
    amount.SetFocus();
    amount.setSelStart(2);
    testing::typeText(form, "34567890.99");
    EXPECT_EQ(amount.Text(), "1034567890.99");
    EXPECT_LE(drawnWidth(), inner) << "typed, at " << amount.FontSize();
    amount.setText("");
    amount.setFontSize(12);
    amount.setText("1");
    EXPECT_EQ(amount.FontSize(), 12) << "the size the window set";
}

}  // namespace
}  // namespace tallyro::forms
