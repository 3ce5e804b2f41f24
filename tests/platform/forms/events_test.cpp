// The event rules windows rely on: values set in code raise their event once
// and only on change; mouse order; key filters no other way can bypass; focus
// routing; failures and the program end inside handlers.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;

class EventForm : public Form {
public:
    Label label{this};
    TextBox text{this};
    ListBox list{this};
    ComboBox combo{this};
    OptionButton optionA{this, "A"}, optionB{this, "B"};
    CheckBox check{this, "C"};
    VScrollBar bar{this};
    std::vector<std::string> log;

    EventForm() {
        Move(0, 0, 6000, 4000);
        text.Move(120, 120, 2400, 300);
        list.Move(120, 600, 2400, 1200);
        combo.Move(120, 1900, 2400, 300);
        for (const char* item : {"一", "二", "三"}) {
            list.AddItem(item);
            combo.AddItem(item);
        }
        bar.setMax(10);
        label.Change = [this] { log.push_back("label.Change"); };
        text.Change = [this] { log.push_back("text.Change"); };
        list.Click = [this] { log.push_back("list.Click"); };
        combo.Click = [this] { log.push_back("combo.Click"); };
        combo.Change = [this] { log.push_back("combo.Change"); };
        optionA.Click = [this] { log.push_back("optionA.Click"); };
        optionB.Click = [this] { log.push_back("optionB.Click"); };
        check.Click = [this] { log.push_back("check.Click"); };
        bar.Change = [this] { log.push_back("bar.Change"); };
    }
};

// One character in UTF-8, as the boxes keep their text.
std::string utf8Of(char32_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    if (c < 0x10000)
        return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

class EventsTest : public FormsTest {
protected:
    EventForm form;
    void SetUp() override {
        FormsTest::SetUp();
        form.Show();
    }
};

TEST_F(EventsTest, ValuesSetInCodeRaiseTheirEventOnceAndOnlyOnChange) {
    struct Case {
        std::string name;
        std::function<void(EventForm&)> set;
        std::string event;
    };
    const std::vector<Case> cases = {
        {"caption", [](EventForm& f) { f.label.setCaption("新"); }, "label.Change"},
        {"text", [](EventForm& f) { f.text.setText("abc"); }, "text.Change"},
        {"list index", [](EventForm& f) { f.list.setListIndex(1); }, "list.Click"},
        {"list selected", [](EventForm& f) { f.list.setSelected(2, true); }, "list.Click"},
        {"list text", [](EventForm& f) { f.list.setText("一"); }, "list.Click"},
        {"combo index", [](EventForm& f) { f.combo.setListIndex(2); }, "combo.Click"},
        {"combo text", [](EventForm& f) { f.combo.setText("自由文字"); }, "combo.Change"},
        {"option", [](EventForm& f) { f.optionB.setValue(true); }, "optionB.Click"},
        {"check", [](EventForm& f) { f.check.setValue(1); }, "check.Click"},
        {"check greyed", [](EventForm& f) { f.check.setValue(2); }, "check.Click"},
        {"scroll value", [](EventForm& f) { f.bar.setValue(7); }, "bar.Change"},
    };
    for (const Case& c : cases) {
        form.log.clear();
        c.set(form);
        EXPECT_EQ(form.log, std::vector<std::string>{c.event}) << c.name << ": first set";
        form.log.clear();
        c.set(form);
        EXPECT_TRUE(form.log.empty()) << c.name << ": the same value again raises nothing";
    }
}

TEST_F(EventsTest, EventsRaisedInCodeRunSynchronouslyAndReentrantly) {
    // A handler that sets another control's value sees that control's
    // handler finish before its own next statement.
    form.optionA.Click = [this] {
        form.log.push_back("A start");
        form.check.setValue(1);
        form.log.push_back("A end");
    };
    form.optionA.setValue(true);
    EXPECT_EQ(form.log, (std::vector<std::string>{"A start", "check.Click", "A end"}));
}

TEST_F(EventsTest, OptionGroupAllowsNoneAndKeepsOneChosen) {
    EXPECT_FALSE(form.optionA.Value());
    EXPECT_FALSE(form.optionB.Value());
    form.optionA.setValue(true);
    form.optionB.setValue(true);
    EXPECT_FALSE(form.optionA.Value());
    EXPECT_TRUE(form.optionB.Value());
    form.optionB.setValue(false);
    EXPECT_FALSE(form.optionB.Value());
    // Option buttons of another container form their own group.
    PictureBox panel(&form);
    OptionButton other(&panel, "D");
    other.setValue(true);
    form.optionA.setValue(true);
    EXPECT_TRUE(other.Value());
}

TEST_F(EventsTest, ClickAndDoubleClickOrder) {
    Image target(&form);
    target.Move(3000, 120, 600, 600);
    target.setVisible(true);
    std::vector<std::string> order;
    target.MouseDown = [&](int button, int, double, double) { order.push_back("MouseDown " + std::to_string(button)); };
    target.MouseUp = [&](int, int, double, double) { order.push_back("MouseUp"); };
    target.Click = [&] { order.push_back("Click"); };
    target.DblClick = [&] { order.push_back("DblClick"); };
    testing::click(target, 30, 45);
    EXPECT_EQ(order, (std::vector<std::string>{"MouseDown 1", "MouseUp", "Click"}));
    order.clear();
    testing::doubleClick(target);
    EXPECT_EQ(order, (std::vector<std::string>{"MouseDown 1", "MouseUp", "Click", "DblClick", "MouseUp"}));
}

// Buttons, option buttons and check boxes are clicked by their own release,
// so their Click comes before MouseUp; pictures, labels and picture boxes
// raise Click after MouseUp.
TEST_F(EventsTest, ButtonsAreClickedBeforeMouseUpOtherControlsAfter) {
    CommandButton button(&form, "B");
    PictureBox holder(&form);
    OptionButton option(&holder, "O");
    CheckBox box(&form, "K");
    Label label(&form, "L");
    PictureBox surface(&form);
    const std::vector<std::string> clickFirst = {"MouseDown", "Click", "MouseUp"};
    const std::vector<std::string> clickLast = {"MouseDown", "MouseUp", "Click"};
    struct Case {
        const char* name;
        Control* control;
        std::vector<std::string> order;
    };
    const Case cases[] = {{"command button", &button, clickFirst}, {"option button", &option, clickFirst},
                          {"check box", &box, clickFirst},         {"label", &label, clickLast},
                          {"picture box", &surface, clickLast}};
    for (const Case& c : cases) {
        c.control->Move(3000, 120, 1200, 400);
        c.control->setVisible(true);
        std::vector<std::string> order;
        c.control->MouseDown = [&](int, int, double, double) { order.push_back("MouseDown"); };
        c.control->MouseUp = [&](int, int, double, double) { order.push_back("MouseUp"); };
        c.control->Click = [&] { order.push_back("Click"); };
        testing::click(*c.control, 60, 60);
        EXPECT_EQ(order, c.order) << c.name;
        c.control->setVisible(false);
    }
}

// What the Click of an option button shows is there for its MouseUp; a click
// on the option already chosen raises MouseUp alone.
TEST_F(EventsTest, AnOptionsMouseUpSeesWhatItsClickDid) {
    PictureBox holder(&form);
    OptionButton first(&holder, "1"), second(&holder, "2");
    TextBox box(&form);
    first.Move(0, 0, 900, 300);
    second.Move(0, 400, 900, 300);
    box.Move(3000, 2400, 1200, 300);
    box.setVisible(false);
    first.setValue(true);
    int clicks = 0;
    second.Click = [&] {
        ++clicks;
        box.setVisible(true);
    };
    bool chosenAtMouseUp = false, focused = false;
    second.MouseUp = [&](int, int, double, double) {
        chosenAtMouseUp = second.Value();
        box.SetFocus();
        focused = box.hasFocus();
    };
    testing::activateWindow(form);
    testing::click(second);
    EXPECT_TRUE(chosenAtMouseUp);
    EXPECT_TRUE(focused);
    testing::click(second);
    EXPECT_EQ(clicks, 1);
}

// A button its own Click disables takes no more of that release: its
// MouseUp does not put back the picture of an enabled button.
TEST_F(EventsTest, AButtonItsClickDisablesGetsNoMouseUp) {
    CommandButton button(&form, "删除");
    button.Move(3000, 120, 1200, 400);
    std::vector<std::string> order;
    button.Click = [&] {
        order.push_back("Click");
        button.setEnabled(false);
    };
    button.MouseUp = [&](int, int, double, double) { order.push_back("MouseUp"); };
    testing::click(button);
    EXPECT_EQ(order, (std::vector<std::string>{"Click"}));
}

// The control that takes a press keeps the mouse until the button is up, as
// on Windows: hidden, covered or put behind another control meanwhile, it
// gets the moves with the button held and the release, and its Click when
// the release is over its place.  Afterwards the mouse goes where it points.
TEST_F(EventsTest, TheControlThatTookThePressKeepsTheMouseUntilTheRelease) {
    PictureBox panel(&form);
    panel.Move(3000, 120, 2400, 2400);
    Image button(&panel);
    button.Move(300, 300, 600, 600);
    Image cover(&form);
    cover.Move(3300, 420, 600, 600);
    cover.ZOrder(1);
    const testing::WindowRect place = testing::rectOnWindow(button);
    const double x = place.left + place.width / 2, y = place.top + place.height / 2;
    const auto restore = [&] {
        panel.setVisible(true);
        button.setVisible(true);
        cover.ZOrder(1);
    };
    struct Case {
        const char* name;
        std::function<void()> onDown;
    };
    const Case cases[] = {
        {"nothing happens to it", [] {}},
        {"hidden", [&] { button.setVisible(false); }},
        {"its panel hidden", [&] { panel.setVisible(false); }},
        {"hidden and shown again", [&] { button.setVisible(false), button.setVisible(true); }},
        {"covered", [&] { cover.ZOrder(0); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> order;
        int strayMoves = 0;
        button.MouseDown = [&](int, int, double, double) {
            order.push_back("MouseDown");
            c.onDown();
        };
        button.MouseMove = [&](int buttons, int, double, double) {
            if (buttons != 0) order.push_back("MouseMove");
            else if (!button.isShowing()) ++strayMoves;
        };
        button.MouseUp = [&](int, int, double, double) { order.push_back("MouseUp"); };
        button.Click = [&] { order.push_back("Click"); };
        for (Control* other : std::initializer_list<Control*>{&panel, &cover}) {
            other->MouseUp = [&](int, int, double, double) { order.push_back("MouseUp elsewhere"); };
            other->Click = [&] { order.push_back("Click elsewhere"); };
        }
        testing::mouseDownAt(form, x, y);
        testing::mouseMoveAt(form, x + 30, y, kLeftButton);
        testing::mouseUpAt(form, x + 30, y);
        EXPECT_EQ(order, (std::vector<std::string>{"MouseDown", "MouseMove", "MouseUp", "Click"})) << c.name;
        testing::mouseMoveAt(form, x, y);
        EXPECT_EQ(strayMoves, 0) << c.name << ": a move without a button reaches a hidden control";

        restore();

        order.clear();
        testing::mouseDownAt(form, x, y);
        testing::mouseUpAt(form, place.left + place.width + 300, y);
        EXPECT_EQ(order, (std::vector<std::string>{"MouseDown", "MouseUp"})) << c.name << ": released elsewhere";
        restore();
    }
}

TEST_F(EventsTest, MouseEventsCarryButtonShiftAndTwips) {
    PictureBox surface(&form);
    surface.Move(600, 600, 1500, 1500);
    int seenButton = -1, seenShift = -1;
    double seenX = -1, seenY = -1;
    int moveButtons = -1;
    surface.MouseDown = [&](int button, int shift, double x, double y) {
        seenButton = button;
        seenShift = shift;
        seenX = x;
        seenY = y;
    };
    surface.MouseMove = [&](int buttons, int, double, double) { moveButtons = buttons; };
    testing::mouseDown(surface, kRightButton, kShiftMask | kCtrlMask, 300, 450);
    EXPECT_EQ(seenButton, kRightButton);
    EXPECT_EQ(seenShift, kShiftMask | kCtrlMask);
    EXPECT_EQ(seenX, 300);
    EXPECT_EQ(seenY, 450);
    testing::mouseMove(surface, 0, 0, 30, 30);
    EXPECT_EQ(moveButtons, 0);
}

TEST_F(EventsTest, MousePositionInABorderedPictureBoxStartsInsideTheBorder) {
    // The same origin as the box's drawing and its children: a point drawn
    // at (300, 450) is hit by the mouse at (300, 450).
    for (BorderStyle border : {BorderStyle::None, BorderStyle::FixedSingle}) {
        PictureBox surface(&form);
        surface.Move(600, 600, 1500, 1500);
        surface.setBorderStyle(border);
        double seenX = -1, seenY = -1;
        surface.MouseDown = [&](int, int, double x, double y) {
            seenX = x;
            seenY = y;
        };
        int borderPixels = border == BorderStyle::None ? 0 : 2;
        testing::mouseDownAtOuterPixel(surface, 300 / 15 + borderPixels, 450 / 15 + borderPixels);
        EXPECT_EQ(seenX, 300) << static_cast<int>(border);
        EXPECT_EQ(seenY, 450) << static_cast<int>(border);
    }
}

TEST_F(EventsTest, DisabledImageGetsNoMouseEvents) {
    Image image(&form);
    image.Move(0, 0, 300, 300);
    int events = 0;
    image.MouseDown = [&](int, int, double, double) { ++events; };
    image.Click = [&] { ++events; };
    image.setEnabled(false);
    testing::click(image);
    EXPECT_EQ(events, 0);
    image.setEnabled(true);
    testing::click(image);
    EXPECT_EQ(events, 2);
}

TEST_F(EventsTest, KeyAsciiCodesAndZeroingDropsTheCharacter) {
    std::vector<int> seen;
    form.text.KeyPress = [&](int& keyAscii) {
        seen.push_back(keyAscii);
        if (keyAscii == 34 || keyAscii == 22 || (keyAscii >= 'a' && keyAscii <= 'z')) keyAscii = 0;
    };
    testing::typeInto(form.text, "1\"2a");
    testing::pressKey(form, key::Return);
    testing::pressKey(form, key::Back);
    testing::pressKey(form, key::Escape);
    testing::pressKey(form, key::Delete);
    testing::pasteWithKeys(form, "x");
    EXPECT_EQ(seen, (std::vector<int>{'1', 34, '2', 'a', 13, 8, 27, 22}));
    EXPECT_EQ(form.text.Text(), "1");  // Backspace removed the "2"; Delete reached no KeyPress
}

TEST_F(EventsTest, NoWayOfEnteringTextBypassesTheKeyFilter) {
    struct Case {
        std::string name;
        std::function<void(EventForm&)> enter;
    };
    const std::vector<Case> cases = {
        {"typed", [](EventForm& f) { testing::typeText(f, "a\"b"); }},
        {"pasted with Ctrl+V", [](EventForm& f) { testing::pasteWithKeys(f, "a\"b"); }},
        {"pasted from the menu", [](EventForm& f) { testing::pasteFromMenu(f.text, "a\"b"); }},
        {"composed", [](EventForm& f) { testing::composeText(f.text, "a\"b"); }},
        {"dropped", [](EventForm& f) { testing::dropText(f.text, "a\"b"); }},
    };
    form.text.KeyPress = [](int& keyAscii) {
        if (keyAscii == 34) keyAscii = 0;
    };
    for (const Case& c : cases) {
        form.text.setText("");
        form.text.SetFocus();
        c.enter(form);
        EXPECT_EQ(form.text.Text(), "ab") << c.name;
    }
}

// A box that refuses pastes takes none by any route; typing still works.
TEST_F(EventsTest, ABoxThatRefusesPastesTakesNoneByAnyRoute) {
    TextBox memo(&form);
    memo.setMultiLine(true);
    memo.Move(120, 2400, 2400, 900);
    for (TextBox* box : {&form.text, &memo}) {
        box->setPasteAccepted(false);
        box->SetFocus();
        testing::pasteWithKeys(form, "12");
        testing::pasteFromMenu(*box, "34");
        EXPECT_EQ(box->Text(), "");
        testing::typeText(form, "7");
        EXPECT_EQ(box->Text(), "7");
        box->setPasteAccepted(true);
        testing::pasteFromMenu(*box, "56");
        EXPECT_EQ(box->Text(), "756");
    }
}

TEST_F(EventsTest, BoxWithoutInputMethodTakesNoComposedText) {
    form.text.setInputMethodEnabled(false);
    testing::composeText(form.text, "中文");
    EXPECT_EQ(form.text.Text(), "");
    testing::typeInto(form.text, "123");
    EXPECT_EQ(form.text.Text(), "123");
}

// Text an input method commits brings no key of its own: the box raises
// KeyPress for each character, which may refuse or change it, enters what is
// left, and then raises KeyUp, as for a typed key.
TEST_F(EventsTest, ACommittedTextRaisesKeyPressForEachCharacterThenKeyUp) {
    TextBox memo(&form);
    memo.setMultiLine(true);
    memo.Move(120, 2400, 2400, 900);
    struct Case {
        std::string name;
        Control& box;
        std::function<std::string()> text;
    };
    const std::vector<Case> cases = {
        {"text box", form.text, [this] { return form.text.Text(); }},
        {"multi-line box", memo, [&memo] { return memo.Text(); }},
        {"editable combo box", form.combo, [this] { return form.combo.Text(); }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        c.box.KeyPress = [&](int& keyAscii) {
            char32_t typed = static_cast<char32_t>(keyAscii);
            log.push_back("KeyPress " + utf8Of(typed));
            if (typed == U'乙') keyAscii = 0;
            if (typed == U'丙') keyAscii = U'丁';
        };
        c.box.KeyDown = [&](int& keyCode, int) { log.push_back("KeyDown " + std::to_string(keyCode)); };
        c.box.KeyUp = [&](int& keyCode, int) { log.push_back("KeyUp " + std::to_string(keyCode) + " " + c.text()); };
        c.box.SetFocus();
        testing::composeText(c.box, "甲乙丙");
        EXPECT_EQ(c.text(), "甲丁") << c.name;
        EXPECT_EQ(log, (std::vector<std::string>{"KeyPress 甲", "KeyPress 乙", "KeyPress 丙", "KeyUp 229 甲丁"}))
            << c.name;
        log.clear();
        testing::composeText(c.box, "乙");
        EXPECT_EQ(log, (std::vector<std::string>{"KeyPress 乙", "KeyUp 229 甲丁"})) << c.name << ": all refused";
    }
}

// A character typed as a key the keyboard map does not hold comes as a
// press that carries it and a release whose key code is another (the map
// taken back in between): the release is still the KeyUp of the box that
// took the press, with the key code the press had.
TEST_F(EventsTest, AReleaseWhoseKeyCodeChangedReachesTheBoxThatTookThePress) {
    std::vector<std::string> log;
    form.text.KeyDown = [&](int& keyCode, int) { log.push_back("KeyDown " + std::to_string(keyCode)); };
    form.text.KeyPress = [&](int& keyAscii) { log.push_back("KeyPress " + std::to_string(keyAscii)); };
    form.text.KeyUp = [&](int& keyCode, int) { log.push_back("KeyUp " + std::to_string(keyCode) + " " + form.text.Text()); };
    form.text.SetFocus();
    testing::typeUnmappedKey(form, "欧");
    EXPECT_EQ(form.text.Text(), "欧");
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 229", "KeyPress " + std::to_string(0x6B27), "KeyUp 229 欧"}));
}

TEST_F(EventsTest, InputMethodStaysOffWhateverElseTheBoxChanges) {
    struct Case {
        std::string name;
        std::function<void(TextBox&)> change;
    };
    const std::vector<Case> cases = {
        {"locked and unlocked", [](TextBox& box) { box.setLocked(true); box.setLocked(false); }},
        {"password and back", [](TextBox& box) { box.setPasswordChar("*"); box.setPasswordChar(""); }},
        {"disabled and enabled", [](TextBox& box) { box.setEnabled(false); box.setEnabled(true); }},
        {"made multi-line", [](TextBox& box) { box.setMultiLine(true); }},
    };
    for (const Case& c : cases) {
        TextBox box(&form);
        box.Move(3000, 120, 1200, 300);
        box.setInputMethodEnabled(false);
        c.change(box);
        box.SetFocus();
        testing::composeText(box, "中文");
        EXPECT_EQ(box.Text(), "") << c.name;
        testing::typeText(form, "12");
        EXPECT_EQ(box.Text(), "12") << c.name;
    }
}

TEST_F(EventsTest, ListBoxRaisesKeyEventsAndKeepsThemFromTheWindow) {
    int formKeys = 0;
    std::vector<int> codes;
    form.KeyDown = [&](int&, int) { ++formKeys; };
    form.list.KeyDown = [&](int& keyCode, int) { codes.push_back(keyCode); };
    form.list.SetFocus();
    testing::pressKey(form, key::Delete);
    testing::pressKey(form, key::F1);
    EXPECT_EQ(codes, (std::vector<int>{key::Delete, key::F1}));
    EXPECT_EQ(formKeys, 0);
}

TEST_F(EventsTest, ChangedKeyAsciiEntersTheNewCharacter) {
    form.text.KeyPress = [](int& keyAscii) {
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
    };
    testing::typeInto(form.text, "ab1");
    EXPECT_EQ(form.text.Text(), "AB1");
}

TEST_F(EventsTest, MaximumLengthInCharactersOrCodePageBytes) {
    form.text.setMaxLength(4);
    testing::typeInto(form.text, "中文字abc");
    EXPECT_EQ(form.text.Text(), "中文字a");
    form.text.setText("");
    form.text.setMaxLengthInBytes(true);
    testing::typeInto(form.text, "中文字abc");
    EXPECT_EQ(form.text.Text(), "中文");
    form.text.setText("由程式设定的长文字");  // text set by code is not cut
    EXPECT_EQ(form.text.Text(), "由程式设定的长文字");
}

TEST_F(EventsTest, KeysGoOnlyToTheFocusedControl) {
    TextBox second(&form);
    second.Move(3000, 120, 1200, 300);
    int formKeys = 0;
    form.KeyDown = [&](int&, int) { ++formKeys; };
    std::vector<std::string> focus;
    form.text.GotFocus = [&] { focus.push_back("text got"); };
    form.text.LostFocus = [&] { focus.push_back("text lost"); };
    second.GotFocus = [&] { focus.push_back("second got"); };

    testing::pressKey(form, key::F1);
    EXPECT_EQ(formKeys, 1) << "no control has the focus: the window gets the key";

    form.text.SetFocus();
    testing::typeText(form, "x");
    second.SetFocus();
    testing::typeText(form, "y");
    testing::pressKey(form, key::F1);
    EXPECT_EQ(form.text.Text(), "x");
    EXPECT_EQ(second.Text(), "y");
    EXPECT_EQ(formKeys, 1) << "a control has the focus: the window gets nothing";
    EXPECT_EQ(focus, (std::vector<std::string>{"text got", "text lost", "second got"}));
}

TEST_F(EventsTest, TheWindowTakesTheFocusFromItsControls) {
    int formKeys = 0;
    form.KeyDown = [&](int&, int) { ++formKeys; };
    int lost = 0;
    form.text.LostFocus = [&] { ++lost; };
    form.text.SetFocus();
    form.focusItself();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    testing::typeText(form, "x");
    testing::pressKey(form, key::F1);
    EXPECT_EQ(form.text.Text(), "");
    EXPECT_EQ(formKeys, 2);
}

// A release is the KeyUp of the control that took the key's press only: an
// Enter that closed a message box, let go over the box that has the focus
// again, is not that box's key (its KeyUp would raise the message anew).
TEST_F(EventsTest, KeyUpGoesOnlyToTheControlThatTookThePress) {
    std::vector<int> ups;
    form.text.KeyUp = [&](int& keyCode, int) { ups.push_back(keyCode); };
    form.text.SetFocus();
    testing::pressKey(form, key::Return);
    testing::enterOnMessageBox(form);
    testing::typeText(form, "x");
    EXPECT_EQ(ups, (std::vector<int>{key::Return, key::A + ('X' - 'A')}));
    EXPECT_EQ(form.text.Text(), "x");
}

TEST_F(EventsTest, KeyDownGivesWindowsKeyCodes) {
    std::vector<int> codes;
    form.text.KeyDown = [&](int& keyCode, int) { codes.push_back(keyCode); };
    form.text.SetFocus();
    for (int code : {key::Left, key::Up, key::Right, key::Down, key::F1, key::Delete, key::Return})
        testing::pressKey(form, code);
    EXPECT_EQ(codes, (std::vector<int>{37, 38, 39, 40, 112, 46, 13}));
}

TEST_F(EventsTest, SetFocusOnHiddenOrDisabledBoxDoesNothing) {
    form.text.setVisible(false);
    form.text.SetFocus();
    EXPECT_EQ(form.ActiveControl(), nullptr);
    form.text.setVisible(true);
    form.text.setEnabled(false);
    form.text.SetFocus();
    EXPECT_EQ(form.ActiveControl(), nullptr);
    form.text.setEnabled(true);
    form.text.SetFocus();
    EXPECT_EQ(form.ActiveControl(), &form.text);
}

TEST_F(EventsTest, ExceptionInHandlerIsShownAndTheProgramGoesOn) {
    form.check.Click = [] { throw std::runtime_error("磁碟已满"); };
    messages.expect("磁碟已满");
    form.check.setValue(1);
    EXPECT_EQ(form.check.Value(), 1);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    form.optionA.setValue(true);  // later events still run
    EXPECT_EQ(form.log.back(), "optionA.Click");
}

TEST_F(EventsTest, ProgramEndStopsTheRunningHandlerAndAllLaterOnes) {
    std::vector<std::string> steps;
    form.check.Click = [&] {
        steps.push_back("check");
        endProgram();
    };
    form.optionA.Click = [&] {
        steps.push_back("option start");
        form.check.setValue(1);
        steps.push_back("option after end");  // never reached
    };
    form.optionA.setValue(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"option start", "check"}));
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_TRUE(programEndRequested());
    form.optionB.setValue(true);
    EXPECT_EQ(form.log, std::vector<std::string>{}) << "no handler runs after the end";
}

TEST_F(EventsTest, ListClickedByTheUserRaisesClick) {
    testing::clickItem(form.list, 2);
    EXPECT_EQ(form.list.ListIndex(), 2);
    EXPECT_EQ(form.log, std::vector<std::string>{"list.Click"});
}

TEST_F(EventsTest, ComboChosenRaisesClickTypedRaisesChange) {
    testing::chooseItem(form.combo, 1);
    EXPECT_EQ(form.combo.Text(), "二");
    testing::typeInto(form.combo, "x");
    EXPECT_EQ(form.log, (std::vector<std::string>{"combo.Click", "combo.Change"}));
}

TEST_F(EventsTest, ComboChosenAgainFromItsListRaisesClickAgain) {
    testing::chooseItem(form.combo, 1);
    testing::chooseItem(form.combo, 1);
    EXPECT_EQ(form.log, (std::vector<std::string>{"combo.Click", "combo.Click"}));
    form.log.clear();
    form.combo.setListIndex(1);  // set in code to the same item: no change, no event
    EXPECT_TRUE(form.log.empty());
}

TEST_F(EventsTest, ComboWhoseKeysAreAllSwallowedKeepsItsText) {
    form.combo.setText("原文");
    form.log.clear();
    form.combo.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    testing::typeInto(form.combo, "abc");
    testing::pasteWithKeys(form, "贴上");
    EXPECT_EQ(form.combo.Text(), "原文");
    EXPECT_TRUE(form.log.empty());
}

TEST_F(EventsTest, ALockedComboOpensItsListWhenItsTextIsClicked) {
    testing::clickComboText(form.combo);
    EXPECT_FALSE(testing::listDropped(form.combo)) << "an editable box puts the caret there";
    form.combo.setLocked(true);
    testing::clickComboText(form.combo);
    EXPECT_TRUE(testing::listDropped(form.combo));
}

TEST_F(EventsTest, ScrollBarChangesWhenTheThumbIsReleasedNotWhileDragged) {
    int scrolls = 0;
    form.bar.Scroll = [&] { ++scrolls; };
    testing::dragThumb(form.bar, 6);
    EXPECT_EQ(form.bar.Value(), 6);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(form.log, std::vector<std::string>{"bar.Change"});
}

// What a bar scrolls is left where the bar is hidden: unless the bar goes
// back to its start, the content stays moved with nothing to move it back.
TEST_F(EventsTest, AHiddenScrollBarGoesBackToItsStart) {
    form.bar.setMin(2);
    testing::dragThumb(form.bar, 6);
    form.log.clear();
    form.bar.setVisible(false);
    EXPECT_EQ(form.bar.Value(), 2);
    EXPECT_EQ(form.log, std::vector<std::string>{"bar.Change"});
    form.bar.setVisible(false);  // already there: no second Change
    form.bar.setVisible(true);
    EXPECT_EQ(form.log, std::vector<std::string>{"bar.Change"});
}

// A list box that gets the focus, by code, by Tab or when its window is
// active again, chooses nothing: its choice and its Click come from the
// user's press or key only, as on the desktop the programs were made for.
TEST_F(EventsTest, AListBoxThatGetsTheFocusChoosesNothing) {
    class OtherWindow : public Form {};
    OtherWindow& other = the<OtherWindow>();
    other.Move(7000, 0, 2000, 1500);
    other.Show();
    testing::activateWindow(form);
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"by code", [&] { form.list.SetFocus(); }},
        {"by Tab", [&] {
             form.text.SetFocus();
             testing::pressKey(form, key::Tab);
         }},
        {"when its window is active again", [&] {
             form.list.SetFocus();
             testing::activateWindow(other);
             testing::activateWindow(form);
         }},
    };
    for (const auto& [way, giveFocus] : ways) {
        form.text.SetFocus();
        form.list.setListIndex(-1);
        form.log.clear();
        giveFocus();
        EXPECT_TRUE(form.list.hasFocus()) << way;
        EXPECT_EQ(form.list.ListIndex(), -1) << way;
        EXPECT_TRUE(form.log.empty()) << way;
    }
    // A key still chooses, from the line the focus rectangle stands on.
    testing::pressKey(form, key::Down);
    EXPECT_EQ(form.list.ListIndex(), 1);
    EXPECT_EQ(form.log, std::vector<std::string>{"list.Click"});
}

TEST_F(EventsTest, SelectionOfATextBox) {
    form.text.setText("条码1234");
    form.text.setSelStart(2);
    form.text.setSelLength(3);
    EXPECT_EQ(form.text.SelText(), "123");
    form.text.setSelText("X");
    EXPECT_EQ(form.text.Text(), "条码X4");
    EXPECT_EQ(form.text.SelStart(), 3);
    EXPECT_EQ(form.text.SelLength(), 0);
}

// Tab reads a row of one array staggered on two lines (odd elements above,
// even ones below, each between its neighbours on the other line, wider
// than its column and reaching over them, a caption between the lines) as
// one row, left to right;
// a column of one array, each element under the last, still reads from the
// top.
TEST_F(EventsTest, TabReadsAStaggeredRowAsOneRowAndAColumnFromTheTop) {
    class GridForm : public Form {
    public:
        Label caption{this};
        ControlArray<TextBox> row{this};
        ControlArray<TextBox> column{this};
        GridForm() {
            Move(0, 0, 9000, 4000);
            caption.Move(0, 90, 600, 195);
            caption.setCaption("行");
            // Pushed apart by turns, as figures kept within a row's ends are.
            for (int m = 1; m <= 6; ++m)
                row.add(m).Move(550 + 600.0 * (m - 1) + (m % 2 ? 125 : -125), m % 2 ? 0 : 195, 900, 195);
            for (int k = 1; k <= 3; ++k) column.add(k).Move(5000, 1000 + 195.0 * k, 900, 195);
        }
    };
    GridForm& grid = the<GridForm>();
    grid.Show();
    testing::activateWindow(grid);
    grid.row[1].SetFocus();
    const std::vector<TextBox*> expected = {&grid.row[2], &grid.row[3], &grid.row[4], &grid.row[5],
                                            &grid.row[6], &grid.column[1], &grid.column[2], &grid.column[3]};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        testing::pressKey(grid, key::Tab);
        EXPECT_TRUE(expected[k]->hasFocus()) << "stop " << k + 2;
    }
}

}  // namespace
}  // namespace tallyro::forms
