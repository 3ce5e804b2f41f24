// Text boxes as the windows assume them: text set by code leaves the caret at
// the start, a press that gives a box the focus keeps the selection its
// GotFocus made, and a box keeps its selection when it loses the focus but
// shows it only while it has the focus.
#include <ostream>
#include <string>

#include "platform/forms/entry_edit.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::click;
using testing::FormsTest;

class BoxForm : public Form {
public:
    TextBox selecting{this};  // its GotFocus selects the whole text
    TextBox plain{this};      // no GotFocus of its own
    PictureBox panel{this};
    int gotFocus = 0;

    BoxForm() {
        Move(0, 0, 6000, 4000);
        selecting.Move(120, 120, 2400, 300);
        plain.Move(120, 600, 2400, 300);
        panel.Move(3000, 120, 1800, 1800);
        selecting.GotFocus = [this] {
            ++gotFocus;
            selecting.setSelStart(0);
            selecting.setSelLength(static_cast<int>(selecting.Text().size()));
        };
    }
};

class TextBoxTest : public FormsTest {
protected:
    BoxForm form;
    void SetUp() override {
        FormsTest::SetUp();
        form.Show();
    }
};

struct Selection {
    int start, length;
    friend bool operator==(const Selection&, const Selection&) = default;
    friend void PrintTo(const Selection& s, std::ostream* out) { *out << "{" << s.start << ", " << s.length << "}"; }
};
Selection selectionOf(const TextBox& box) { return {box.SelStart(), box.SelLength()}; }

bool samePixels(const Picture& a, const Picture& b) {
    if (a.widthPixels() != b.widthPixels() || a.heightPixels() != b.heightPixels()) return false;
    for (int y = 0; y < a.heightPixels(); ++y)
        for (int x = 0; x < a.widthPixels(); ++x)
            if (a.pixel(x * kTwipsPerPixel, y * kTwipsPerPixel) != b.pixel(x * kTwipsPerPixel, y * kTwipsPerPixel))
                return false;
    return true;
}

TEST_F(TextBoxTest, TextSetByCodeLeavesTheCaretAtTheStart) {
    struct Case {
        const char* before;
        int caret;
        const char* text;
    };
    const Case cases[] = {{"", 0, "12"}, {"123", 3, "4567"}, {"9", 1, "条码"}, {"abc", 1, "x"}};
    for (const auto& c : cases) {
        form.plain.setText(c.before);
        form.plain.setSelStart(c.caret);
        form.plain.setText(c.text);
        EXPECT_EQ(selectionOf(form.plain), (Selection{0, 0})) << c.text;
    }
    // Inserting over the selection still leaves the caret behind the insertion.
    form.plain.setText("125");
    form.plain.setSelStart(3);
    form.plain.setSelText("0");
    EXPECT_EQ(form.plain.Text(), "1250");
    EXPECT_EQ(selectionOf(form.plain), (Selection{4, 0}));
}

// Pressed in an active window the system gives the focus before the press
// arrives; in an inactive one the press itself moves it.
class PressTest : public TextBoxTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        TextBoxTest::SetUp();
        if (GetParam()) testing::activateWindow(form);
    }
};

INSTANTIATE_TEST_SUITE_P(Window, PressTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Active" : "Inactive"; });

TEST_P(PressTest, APressThatGivesTheFocusKeepsTheSelectionGotFocusMade) {
    form.selecting.setText("120");
    form.plain.SetFocus();
    form.gotFocus = 0;
    click(form.selecting, 1500, 150);
    EXPECT_EQ(form.gotFocus, 1);
    EXPECT_EQ(selectionOf(form.selecting), (Selection{0, 3}));
    // The second click, on a box that has the focus, places the caret.
    click(form.selecting, 2300, 150);
    EXPECT_EQ(form.gotFocus, 1);
    EXPECT_EQ(selectionOf(form.selecting), (Selection{3, 0}));
    click(form.selecting, 5, 150);
    EXPECT_EQ(selectionOf(form.selecting), (Selection{0, 0}));
}

TEST_P(PressTest, WithoutAGotFocusSelectionThePressPlacesTheCaret) {
    form.plain.setText("4567");
    form.plain.setSelStart(1);
    form.plain.setSelLength(2);
    form.selecting.SetFocus();
    click(form.plain, 2300, 150);
    EXPECT_EQ(selectionOf(form.plain), (Selection{4, 0}));
}

// A touch on the panel's empty spot leaves the focus, and the selection,
// in the box; the window taking the focus leaves the box its selection.
TEST_P(PressTest, ABoxKeepsItsSelectionWhenATouchOnThePanelAndWhenTheFocusLeavesIt) {
    form.selecting.setText("3456");
    click(form.selecting, 1500, 150);
    form.selecting.setSelStart(1);
    form.selecting.setSelLength(2);
    click(form.panel, 900, 900);
    EXPECT_EQ(form.ActiveControl(), &form.selecting);
    EXPECT_EQ(selectionOf(form.selecting), (Selection{1, 2}));
    form.focusItself();
    EXPECT_EQ(selectionOf(form.selecting), (Selection{1, 2}));
    form.selecting.setSelText("9");
    EXPECT_EQ(form.selecting.Text(), "396");
    // Back in the box by a press, GotFocus selects the whole text again.
    click(form.selecting, 300, 150);
    EXPECT_EQ(selectionOf(form.selecting), (Selection{0, 3}));
}

}  // namespace
}  // namespace tallyro::forms

namespace tallyro::forms {
namespace {

// A box keeps its selection when the focus leaves it, but only the box that
// has the focus shows one: no box the person has left keeps a highlight or
// a caret.
TEST_F(TextBoxTest, OnlyTheBoxWithTheFocusShowsItsSelection) {
    TextBox lines(&form);
    lines.setMultiLine(true);
    lines.Move(120, 1080, 2400, 600);
    testing::activateWindow(form);
    for (TextBox* box : {&form.plain, &lines}) {
        box->setText("8888");
        box->SetFocus();
        box->setSelStart(0);
        box->setSelLength(4);
        const Picture focused = testing::shownPicture(*box);
        form.selecting.SetFocus();
        EXPECT_EQ(selectionOf(*box), (Selection{0, 4})) << "the selection stays";
        const Picture left = testing::shownPicture(*box);
        box->setSelLength(0);
        const Picture plain = testing::shownPicture(*box);
        EXPECT_TRUE(samePixels(left, plain)) << "nothing shows in a box the focus has left";
        box->setTextSelected("8888");
        EXPECT_TRUE(samePixels(testing::shownPicture(*box), plain)) << "nor a selection made there by code";
        box->setEnabled(false);
        box->setSelLength(0);
        const Picture disabled = testing::shownPicture(*box);
        box->selectAll();
        EXPECT_TRUE(samePixels(testing::shownPicture(*box), disabled)) << "nor one in a disabled box";
        EXPECT_FALSE(samePixels(focused, plain)) << "the focused box shows its selection";
    }
}

}  // namespace
}  // namespace tallyro::forms

namespace tallyro::forms {
namespace {

// A password box masks each letter with the character it names, not with a
// mark of the system's choosing: it shows what a box holding that many of
// the character as plain text shows.
TEST_F(TextBoxTest, APasswordBoxShowsItsOwnPasswordCharacterForEachLetter) {
    struct Case {
        const char* mask;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"*", "ab3", "***"}, {"#", "密码", "##"}};
    for (const Case& c : cases) {
        form.plain.setPasswordChar(c.mask);
        form.plain.setText("");
        testing::typeInto(form.plain, c.typed);
        ASSERT_EQ(form.plain.Text(), c.typed) << c.mask;
        form.selecting.setText(c.shown);
        form.panel.SetFocus();  // no caret in the pictures
        EXPECT_TRUE(samePixels(testing::shownPicture(form.plain), testing::shownPicture(form.selecting)))
            << c.typed << " masked with " << c.mask;
        form.plain.SetFocus();
    }
}

}  // namespace
}  // namespace tallyro::forms

namespace tallyro::forms {
namespace {

// A disabled box can be neither typed in nor scrolled: a text too long for
// it shows cut with "…", as a box holding the cut text shows it, while the
// box keeps its whole text and shows it again, to be typed in, once enabled.
TEST_F(TextBoxTest, ADisabledBoxShowsATooLongTextCutWithAnEllipsis) {
    const std::string name = "欧阳一二三四五六七八九十";
    for (TextBox* box : {&form.plain, &form.selecting}) {
        box->setFontName("宋体");
        box->setFontSize(12);
        box->setAlignment(Alignment::Center);
        box->Move(box->Left(), box->Top(), 1335, 240);
        box->setEnabled(false);
    }
    form.panel.SetFocus();
    form.plain.setText(name);
    form.selecting.setText("欧阳一二…");
    EXPECT_TRUE(samePixels(testing::shownPicture(form.plain), testing::shownPicture(form.selecting)));
    EXPECT_EQ(form.plain.Text(), name);

    form.plain.setEnabled(true);
    form.selecting.setEnabled(true);
    EXPECT_FALSE(samePixels(testing::shownPicture(form.plain), testing::shownPicture(form.selecting)))
        << "an enabled box shows its own text, to be scrolled and typed in";
}

// An edit begins with the person's first change after the box took the
// focus, after the program wrote into it, or after its entry was accepted;
// a refusal puts back the box's text from then, and the texts the program
// filled from its keys meanwhile.
TEST_F(TextBoxTest, ARefusalPutsBackTheBoxAndWhatItFedFromBeforeTheEdit) {
    struct Case {
        const char* name;
        const char* typedFirst;  // typed first ("" nothing)
        bool accepted;           // then the entry accepted
        bool refocused;          // or the focus taken away and back
        const char* typed;
        const char* restored;
        const char* fedRestored;
    };
    const Case cases[] = {
        {"one edit", "", false, false, "98765", "1", "=1"},
        {"two typings in one edit", "5", false, false, "98765", "1", "=1"},
        {"after an accepted entry", "5", true, false, "98765", "15", "=15"},
        {"after the focus came back", "5", false, true, "98765", "15", "=15"},
    };
    setFedBoxes(form.plain, {&form.selecting});
    form.plain.Change = [this] { form.selecting.setText("=" + form.plain.Text()); };
    for (const Case& c : cases) {
        form.plain.setText("1");
        testing::typeInto(form.plain, "");
        form.plain.setSelStart(1);
        testing::typeText(form, c.typedFirst);
        if (c.accepted) acceptEntry(form.plain);
        if (c.refocused) {
            form.panel.SetFocus();
            form.plain.SetFocus();
            form.plain.setSelStart(static_cast<int>(form.plain.Text().size()));
        }
        testing::typeText(form, c.typed);
        EXPECT_EQ(textBeforeEdit(form.plain), c.restored) << c.name;
        refuseEntry(form.plain);
        EXPECT_EQ(form.plain.Text(), c.restored) << c.name;
        EXPECT_EQ(form.selecting.Text(), c.fedRestored) << c.name;
        EXPECT_EQ(form.plain.SelText(), c.restored) << c.name << ": selected whole";
        EXPECT_EQ(textBeforeEdit(form.plain), c.restored) << c.name << ": no edit open";
    }
}

}  // namespace
}  // namespace tallyro::forms
