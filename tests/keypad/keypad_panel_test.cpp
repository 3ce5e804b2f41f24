// The keypad panel: its size, colours, key areas and tool-tips, and the
// highlighting marks with the exact frames they draw.
#include <string>
#include <tuple>
#include <vector>

#include "keypad/keypad_panel.h"
#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::testing::FormsTest;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

// A window with one keypad; a key release is recorded and ends, as every
// press does, with all marks back at "0".
class KeypadForm : public forms::Form {
public:
    // Members are built in the order they stand here, and the keypad's constructor takes this
    // panel, so the panel has to stay declared before it.
    forms::PictureBox 数字框{this};
    KeypadPanel keypad;
    std::vector<int> released;

    // The keypad sets up the panel during the initialisation, before the body runs; the body then
    // only places what is already there.
    explicit KeypadForm(int keys) : keypad(数字框, keys) {
        Move(0, 0, 4000, 4000);
        // Only the place changes: width and height are read back and passed on, so the size that
        // the panel got from its keypad survives.
        数字框.Move(600, 600, 数字框.Width(), 数字框.Height());
        // The handler keeps a pointer to this form, so the form must stay where it was built. The
        // reset has to be done here: the cases below that end with a release expect every mark
        // back at "0".
        keypad.keyReleased = [this](int index) {
            released.push_back(index);
            keypad.resetMarks();
        };
    }
};

// The defaulted comparison is exact, without any tolerance; the areas compared here are whole
// numbers, which a double holds exactly.
struct Rect {
    double left, top, width, height;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// One line drawn on the panel.
using Stroke = std::tuple<double, double, double, double, forms::Color>;

constexpr forms::Color kLight = forms::rgb(122, 144, 124);
constexpr forms::Color kDark = forms::rgb(57, 68, 114);

// The four strokes run round the area from its top left corner: top, right, bottom, left, each
// starting where the one before ended. They are compared in order and direction, so this sequence
// is part of what is tested. For {510, 480, 400, 375} right is 910 and bottom 855, and a raised
// frame starts with a light line from (510, 480) to (910, 480). A sunken frame swaps the two
// colours and nothing else.
std::vector<Stroke> frame(Rect r, bool raised) {
    const double right = r.left + r.width, bottom = r.top + r.height;
    const forms::Color first = raised ? kLight : kDark, second = raised ? kDark : kLight;
    return {{r.left, r.top, right, r.top, first},
            {right, r.top, right, bottom, second},
            {right, bottom, r.left, bottom, second},
            {r.left, bottom, r.left, r.top, first}};
}

std::vector<Stroke> strokesOf(const forms::PictureBox& panel) {
    std::vector<Stroke> strokes;
    for (const forms::DrawOp& op : panel.drawOps()) {
        // A drawing of another kind fails here but is still taken into the list, because EXPECT_EQ
        // goes on after a failure.
        EXPECT_EQ(op.kind, forms::DrawOp::Kind::Line);
        strokes.emplace_back(op.x1, op.y1, op.x2, op.y2, op.color);
    }
    return strokes;
}

// Joins frames in the order they were drawn, the left one first. The left operand is a copy, so
// the caller's strokes stay as they were.
std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Reads each key's mark from its Tag and joins them in index order, with a comma before every mark
// but the first. The number of marks follows the keypad's own key count, so a wrong count shows up
// as a wrong string.
std::string marksOf(KeypadPanel& keypad) {
    std::string marks;
    for (int i = 0; i < keypad.keyCount(); ++i) marks += (i ? "," : "") + keypad.数字按钮(i).Tag();
    return marks;
}

class KeypadPanelTest : public FormsTest {};

TEST_F(KeypadPanelTest, KeyAreasLieOverThePaintedKeys) {
    struct Case {
        int keys, index;
        Rect rect;
    };
    // Each row holds the key count, the key's index and its area within the panel. Key 10 is the
    // tall one at the right: with 18 keys it reaches from 90 to 90 + 1140 = 1230, just above key
    // 13 at 1260.
    const std::vector<Case> cases = {
        {18, 7, {100, 90, 375, 365}},    {18, 8, {520, 90, 375, 365}},    {18, 9, {940, 90, 375, 365}},
        {18, 4, {100, 480, 375, 365}},   {18, 5, {520, 480, 375, 365}},   {18, 6, {940, 480, 375, 365}},
        {18, 1, {105, 870, 375, 365}},   {18, 2, {520, 870, 375, 365}},   {18, 3, {940, 870, 375, 365}},
        {18, 0, {105, 1260, 375, 365}},  {18, 11, {520, 1260, 375, 365}}, {18, 12, {940, 1260, 375, 365}},
        {18, 13, {1360, 1260, 375, 365}}, {18, 10, {1365, 90, 405, 1140}}, {18, 14, {105, 1650, 375, 375}},
        {18, 15, {520, 1650, 375, 380}}, {18, 16, {940, 1650, 375, 380}}, {18, 17, {1360, 1650, 375, 380}},
        {14, 7, {90, 90, 400, 375}},     {14, 8, {510, 90, 400, 375}},    {14, 9, {930, 90, 405, 375}},
        {14, 4, {90, 480, 400, 375}},    {14, 5, {510, 480, 400, 375}},   {14, 6, {930, 480, 400, 375}},
        {14, 1, {90, 870, 400, 375}},    {14, 2, {510, 870, 400, 375}},   {14, 3, {930, 870, 405, 375}},
        {14, 0, {90, 1260, 400, 375}},   {14, 11, {510, 1260, 400, 375}}, {14, 12, {930, 1260, 400, 375}},
        {14, 13, {1350, 1260, 400, 375}}, {14, 10, {1360, 105, 405, 1140}},
    };
    // 18 rows for the one keypad and 14 for the other make 32; a row lost in editing stops the
    // test here.
    ASSERT_EQ(cases.size(), 32u);
    KeypadForm eighteen(18), fourteen(14);
    for (const Case& c : cases) {
        KeypadForm& form = c.keys == 18 ? eighteen : fourteen;
        const forms::Label& key = form.keypad.数字按钮(c.index);
        // The extra parentheses keep the commas within the braces from being read as separators of
        // the macro's arguments.
        EXPECT_EQ((Rect{key.Left(), key.Top(), key.Width(), key.Height()}), c.rect) << c.keys << "/" << c.index;
        EXPECT_EQ(key.Parent(), &form.数字框);
        // The labels lie over the painted face, so an opaque one would hide the key under it.
        EXPECT_EQ(key.BackStyle(), 0) << "transparent";
        EXPECT_EQ(key.Caption(), "");
    }
    // The table shows that the listed keys exist; the counts show that there are no others.
    EXPECT_EQ(eighteen.keypad.数字按钮.Count(), 18);
    EXPECT_EQ(fourteen.keypad.数字按钮.Count(), 14);
}

TEST_F(KeypadPanelTest, PanelSizeColoursFaceAndToolTips) {
    KeypadForm eighteen(18), fourteen(14);
    EXPECT_EQ(eighteen.数字框.Width(), 1860);
    EXPECT_EQ(eighteen.数字框.Height(), 2130);
    EXPECT_EQ(fourteen.数字框.Width(), 1860);
    EXPECT_EQ(fourteen.数字框.Height(), 1725);
    EXPECT_EQ(eighteen.数字框.BorderStyle(), forms::BorderStyle::None);
    EXPECT_EQ(fourteen.数字框.BorderStyle(), forms::BorderStyle::None);
    EXPECT_EQ(eighteen.数字框.BackColor(), forms::kWindowBackground);
    EXPECT_EQ(fourteen.数字框.BackColor(), forms::rgb(128, 128, 255));
    EXPECT_EQ(eighteen.数字框.Picture().width(), 1860) << "the 18-key face";
    EXPECT_EQ(eighteen.数字框.Picture().height(), 2130) << "the 18-key face";
    EXPECT_TRUE(fourteen.数字框.Picture().isEmpty()) << "its window sets 数字图 when it loads";

    // The position in the list is the key's index. The 14-key panel is checked against the first
    // fourteen entries, so its last key, 13, is the only one there with a tip.
    const std::vector<std::string> tips = {"", "", "", "", "", "", "", "", "", "",
                                           "", "", "", "清除", "加", "减", "乘", "除"};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(eighteen.keypad.数字按钮(i).ToolTipText(), tips[i]) << i;
    for (int i = 0; i < 14; ++i) EXPECT_EQ(fourteen.keypad.数字按钮(i).ToolTipText(), tips[i]) << i;
    // With 18 keys only key 0 starts at "0"; the others start with other marks and so count as
    // marked until the pointer crosses the bare panel. The cases named "just loaded" below rest on
    // this difference.
    EXPECT_EQ(marksOf(eighteen.keypad), "0,1,2,3,4,5,6,7,8,9,10,9,9,9,9,9,9,9");
    EXPECT_EQ(marksOf(fourteen.keypad), "0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

// The highlighting, gesture by gesture: each row gives the strokes on the
// panel and the marks afterwards.
struct Gesture {
    enum Kind { Bare, Move, Down, Up } kind;
    // Bare gestures leave this at -1; it is never used as an index for them.
    int key = -1;
    // Read for Down and Up only; the moves pass no button on.
    int button = forms::kLeftButton;
};

struct MarkCase {
    const char* name;
    int keys;
    std::vector<Gesture> gestures;
    // What the panel holds after the last gesture, not everything drawn on the way: going from key
    // 7 to key 8 leaves the frame of key 8 alone.
    std::vector<Stroke> strokes;
    std::string marks;
    std::vector<int> released;
};

// These repeat rows of the key area table above, since a frame is expected exactly on its key's
// edges; when an area changes there, it has to change here too.
const Rect k5{510, 480, 400, 375}, k7{90, 90, 400, 375}, k8{510, 90, 400, 375};
const Rect k18_0{105, 1260, 375, 365}, k18_1{105, 870, 375, 365};
const std::string kAllZero14 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// Gives the marks with a single "1", so marks14(5) is "0,0,0,0,0,1,0,0,0,0,0,0,0,0". The comma is
// made a std::string first because two character literals can't be added.
std::string marks14(int markedKey) {
    std::string marks;
    for (int i = 0; i < 14; ++i) marks += std::string(i ? "," : "") + (i == markedKey ? "1" : "0");
    return marks;
}

TEST_F(KeypadPanelTest, MarksDrawEachFrameOnceAndRearmOverTheBarePanel) {
    using G = Gesture;
    const int right = forms::kRightButton, middle = forms::kMiddleButton;
    // The rows follow one rule. A move onto a key marked "0" replaces what is drawn by a raised
    // frame and marks the key "1"; a move onto a key with another mark draws nothing. A press adds
    // a sunken frame only on a key not marked "0". Thus 7, 8 and back to 7 leaves the frame on 8,
    // as 7 still holds its "1" until the bare panel or a release resets the marks.
    const std::vector<MarkCase> cases = {
        {"bare panel onto key 5", 14, {{G::Bare}, {G::Move, 5}}, frame(k5, true), marks14(5), {}},
        {"further moves inside key 5", 14, {{G::Bare}, {G::Move, 5}, {G::Move, 5}, {G::Move, 5}},
         frame(k5, true), marks14(5), {}},
        {"press after hovering", 14, {{G::Bare}, {G::Move, 5}, {G::Down, 5}},
         frame(k5, true) + frame(k5, false), marks14(5), {}},
        {"the sunken frame stays after the release", 14, {{G::Bare}, {G::Move, 5}, {G::Down, 5}, {G::Up, 5}},
         frame(k5, true) + frame(k5, false), kAllZero14, {5}},
        {"a move after the release draws the raised frame afresh", 14,
         {{G::Bare}, {G::Move, 5}, {G::Down, 5}, {G::Up, 5}, {G::Move, 5}}, frame(k5, true), marks14(5), {5}},
        {"from key 7 straight onto key 8", 14, {{G::Bare}, {G::Move, 7}, {G::Move, 8}}, frame(k8, true),
         "0,0,0,0,0,0,0,1,1,0,0,0,0,0", {}},
        {"straight back onto key 7 draws nothing", 14, {{G::Bare}, {G::Move, 7}, {G::Move, 8}, {G::Move, 7}},
         frame(k8, true), "0,0,0,0,0,0,0,1,1,0,0,0,0,0", {}},
        {"the bare panel clears and rearms", 14, {{G::Bare}, {G::Move, 7}, {G::Move, 8}, {G::Bare}}, {},
         kAllZero14, {}},
        {"a press on an unmarked key draws nothing and still acts", 14,
         {{G::Bare}, {G::Move, 5}, {G::Down, 5}, {G::Up, 5}, {G::Down, 5}, {G::Up, 5}},
         frame(k5, true) + frame(k5, false), kAllZero14, {5, 5}},
        {"the right button highlights and presses", 14,
         {{G::Bare}, {G::Move, 5}, {G::Down, 5, right}}, frame(k5, true) + frame(k5, false), marks14(5), {}},
        {"the middle button acts", 14, {{G::Bare}, {G::Move, 5}, {G::Down, 5, middle}, {G::Up, 5, middle}},
         frame(k5, true) + frame(k5, false), kAllZero14, {5}},
        {"18 keys just loaded: key 0 is unmarked", 18, {{G::Move, 0}}, frame(k18_0, true),
         "1,1,2,3,4,5,6,7,8,9,10,9,9,9,9,9,9,9", {}},
        {"18 keys just loaded: other keys draw nothing on a move", 18, {{G::Move, 5}, {G::Move, 13}}, {},
         "0,1,2,3,4,5,6,7,8,9,10,9,9,9,9,9,9,9", {}},
        {"18 keys just loaded: key 1 presses unhovered", 18, {{G::Down, 1}}, frame(k18_1, false),
         "0,1,2,3,4,5,6,7,8,9,10,9,9,9,9,9,9,9", {}},
        {"18 keys: the bare panel resets all 18", 18, {{G::Bare}}, {},
         "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", {}},
        {"14 keys: the bare panel resets 0 to 13", 14, {{G::Move, 3}, {G::Move, 9}, {G::Bare}}, {},
         kAllZero14, {}},
    };
    for (const MarkCase& c : cases) {
        // Marks, strokes and recorded releases carry over from gesture to gesture, so each case
        // needs a form of its own.
        KeypadForm form(c.keys);
        form.Show();
        for (const Gesture& g : c.gestures) {
            switch (g.kind) {
                // The point (30, 30) lies in the panel's margin, as the key areas begin at 90 or
                // further in on both axes.
                case Gesture::Bare: mouseMove(form.数字框, 0, 0, 30, 30); break;
                case Gesture::Move: mouseMove(form.keypad.数字按钮(g.key), 0, 0, 60, 60); break;
                case Gesture::Down: mouseDown(form.keypad.数字按钮(g.key), g.button, 0, 60, 60); break;
                case Gesture::Up: mouseUp(form.keypad.数字按钮(g.key), g.button, 0, 60, 60); break;
            }
        }
        // The three results are compared once, after the whole sequence; the case's name tells
        // which row failed.
        EXPECT_EQ(strokesOf(form.数字框), c.strokes) << c.name;
        EXPECT_EQ(marksOf(form.keypad), c.marks) << c.name;
        EXPECT_EQ(form.released, c.released) << c.name;
    }
}

TEST_F(KeypadPanelTest, APressReleasedOverAnotherKeyActsOnThePressedKey) {
    KeypadForm form(14);
    form.Show();
    forms::Label& five = form.keypad.数字按钮(5);
    mouseMove(five);
    mouseDown(five);
    // The pointer lets go over key 6: the pressed key still gets the release.
    const double overSix = form.keypad.数字按钮(6).Left() - five.Left() + 60;
    // The position is given relative to key 5: 930 - 510 + 60 = 480 is beyond its width of 400 and
    // falls 60 into key 6.
    mouseUp(five, forms::kLeftButton, 0, overSix, 60);
    EXPECT_EQ(form.released, std::vector<int>{5});
    EXPECT_EQ(marksOf(form.keypad), kAllZero14);
}

// A key that closes its keypad (key 10 of every window), or whose window
// opens it beside another box, leaves no frame of its press behind: the
// keypad shows its keys as painted there; a key that leaves the keypad
// where it was keeps the frame under the pointer.
TEST_F(KeypadPanelTest, AKeyThatClosesOrMovesTheKeypadLeavesNoFrameBehind) {
    KeypadForm form(18);
    // Replaces the handler set by the form's constructor, so it has to record the release and
    // reset the marks itself. The panel is moved or hidden before the marks are reset, and key 7
    // does neither, which makes it the case to compare with.
    form.keypad.keyReleased = [&form](int index) {
        form.released.push_back(index);
        if (index == 8) form.数字框.Move(900, 600);
        if (index == 10) form.数字框.setVisible(false);
        form.keypad.resetMarks();
    };
    form.Show();
    mouseMove(form.数字框, 0, 0, 30, 30);  // the marks as the load leaves them rearmed
    // Key 10 comes last because it hides the panel that the other two still need to be pressed on.
    for (int key : {7, 8, 10}) {
        SCOPED_TRACE(key);
        forms::Label& pressed = form.keypad.数字按钮(key);
        // Clears the strokes left by the key before, such as the frame that key 7 keeps, so that
        // each round judges its own press only.
        mouseMove(form.数字框, 0, 0, 30, 30);
        mouseMove(pressed);
        mouseDown(pressed);
        mouseUp(pressed);
        // Only key 7 is to leave strokes behind; for 8 and 10 the list must be empty.
        EXPECT_EQ(strokesOf(form.数字框).empty(), key != 7);
    }
    // Showing the panel again must not bring back a frame from before it was hidden.
    form.数字框.setVisible(true);
    EXPECT_TRUE(strokesOf(form.数字框).empty());
    EXPECT_EQ(form.released, (std::vector<int>{7, 8, 10}));
}

// A window with a box the keypad opens beside, and a panel with a box of
// its own that may open over the first box or beside it.
class BoxForm : public forms::Form {
public:
    forms::TextBox box{this};
    forms::PictureBox panel{this};
    // A child of the panel, so its place counts from the panel's corner and it shows only while
    // the panel does.
    forms::TextBox panelBox{&panel};
    forms::PictureBox 数字框{this};
    KeypadPanel keypad{数字框, 14};

    BoxForm() {
        Move(0, 0, 9000, 6000);
        box.Move(300, 300, 1200, 300);
        // From (0, 0) to (3000, 2000) the panel covers the whole box, which ends at (1500, 600); a
        // test that wants it beside the box moves it first.
        panel.Move(0, 0, 3000, 2000);
        panel.setVisible(false);
        panelBox.Move(600, 1200, 1200, 300);
        数字框.setVisible(false);
    }
    // As a box's click opens it: the box has the focus.
    void openKeypad() {
        box.SetFocus();
        // The keypad gets the box it serves together with the move to its place. At 1800 it starts
        // 300 to the right of the box's right edge, 300 + 1200 = 1500.
        keypad.placeBeside(box, [this] { 数字框.Move(1800, 300); });
        数字框.setVisible(true);
        数字框.ZOrder(0);
    }
};

// A panel opened over the box takes the focus into its own box and closes
// the keypad; one opened beside the box leaves both as they were.
TEST_F(KeypadPanelTest, APanelOpenedOverItsBoxClosesIt) {
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over ? "over the box" : "beside it");
        BoxForm form;
        form.Show();
        forms::testing::activateWindow(form);
        form.openKeypad();
        ASSERT_TRUE(form.数字框.Visible());
        // At (4000, 3000) the panel clears both the box and the keypad, which ends at 1800 + 1860
        // = 3660 across and 300 + 1725 = 2025 down.
        if (!over) form.panel.Move(4000, 3000);
        {
            // Showing the panel and bringing it to the front happen within one scope. The block
            // closes before the checks, so the scope has ended when focus and visibility are read.
            forms::EventScope press;
            form.panel.setVisible(true);
            form.panel.ZOrder(0);
        }
        EXPECT_TRUE(over ? form.panelBox.hasFocus() : form.box.hasFocus());
        EXPECT_EQ(form.数字框.Visible(), !over);
    }
}

// A press on the keypad's margin, beside its keys, is a press on the
// keypad: the box keeps the focus and the keypad stays.
TEST_F(KeypadPanelTest, APressOnItsMarginLeavesTheFocusInTheBox) {
    BoxForm form;
    form.Show();
    forms::testing::activateWindow(form);
    form.openKeypad();
    // The keys of this panel begin at 90, so (30, 30) hits the panel itself and none of its
    // labels.
    forms::testing::click(form.数字框, 30, 30);
    EXPECT_TRUE(form.box.hasFocus());
    EXPECT_TRUE(form.数字框.Visible());
}

}  // namespace
}  // namespace tallyro
