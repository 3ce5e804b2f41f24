// A box that takes a figure knows the bound of the field it feeds: a figure
// past it is refused however it comes, with a message naming the box, and
// the box and what it fed hold what they held before the edit.
#include <string>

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
    class ArrayForm : public Form {
    public:
        ControlArray<TextBox> cells{this};
        ArrayForm() {
            Move(0, 0, 6000, 4000);
            TextBox& first = cells.add(0);
            first.Move(120, 120, 1200, 300);
            first.setFigureBound(FigureBound::amount(), "进货价");
            cells.Load(1).Move(120, 600, 1200, 300);
        }
    } arrayForm;
    arrayForm.Show();
    ASSERT_TRUE(arrayForm.cells[1].figureBound().has_value());
    EXPECT_EQ(*arrayForm.cells[1].figureBound(), FigureBound::amount());
    EXPECT_EQ(arrayForm.cells[1].figureName(), "进货价");
}

}  // namespace
}  // namespace tallyro::forms
