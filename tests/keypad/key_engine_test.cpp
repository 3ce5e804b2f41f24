// The key handling of the keypad on a calculator window with an 18-key panel,
// a box that takes the point and one that does not: editing, the calculator,
// its failures, the Change events of each write, and the press as a whole.
#include <stdexcept>
#include <string>
#include <vector>

#include "keypad/key_engine.h"
#include "keypad/keypad_panel.h"
#include "keypad_keys.h"
#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::FormsTest;

// A small window that implements the KeypadWindow hooks, with switches and counters that let a
// test steer the key handling and see what it did. Without a window of the program around it, a
// failure points at the key engine.
class 计算视窗 : public forms::Form, public KeypadWindow {
public:
    // Declared before the keypad, which takes a reference to it: members are constructed in the
    // order of declaration.
    forms::PictureBox 数字框{this};
    KeypadPanel keypad{数字框, 18};
    forms::TextBox 单价{this};  // target 1: takes the point
    forms::TextBox 数量{this};  // target 2: no point
    forms::TextBox 备注{this};  // emptied by clear with 单价
    // 1 serves 单价, 2 serves 数量, and another value such as 0 means that no box is served.
    int keypadTarget = 1;
    KeypadCalculator calc;
    // endEarly makes finishEntry return true, throwInFinish makes it throw, and writeOnce turns
    // off the two-step backspace.
    bool endEarly = false, throwInFinish = false, writeOnce = false;
    int finishes = 0;
    int priceChanges = 0, quantityChanges = 0;
    std::function<void()> onPriceChange;

    计算视窗() {
        Move(0, 0, 8000, 5000);
        数字框.Move(4000, 300, 数字框.Width(), 数字框.Height());
        单价.Move(300, 300, 2400, 300);
        数量.Move(300, 900, 2400, 300);
        备注.Move(300, 1500, 2400, 300);
        // Counts before calling the test's hook, so a write is counted even when the hook moves
        // the keypad elsewhere.
        单价.Change = [this] {
            ++priceChanges;
            if (onPriceChange) onPriceChange();
        };
        数量.Change = [this] { ++quantityChanges; };
        connectKeypad(keypad, *this);
    }

    forms::TextBox* keypadBox() override {
        if (keypadTarget == 1) return &单价;
        if (keypadTarget == 2) return &数量;
        return nullptr;
    }
    bool takesPoint() override { return keypadTarget == 1; }
    std::vector<forms::TextBox*> clearedWithBox() override {
        return keypadTarget == 1 ? std::vector<forms::TextBox*>{&备注} : std::vector<forms::TextBox*>{};
    }
    // The count goes up before the throw, so a test can tell a step that failed from one that was
    // not reached.
    bool finishEntry() override {
        ++finishes;
        if (throwInFinish) throw std::runtime_error("window step failed");
        return endEarly;
    }
    KeypadCalculator* calculator() override { return &calc; }
    bool backspaceWritesTwice() override { return !writeOnce; }
};

class KeyEngineTest : public FormsTest {
protected:
    计算视窗 w;
    void SetUp() override {
        FormsTest::SetUp();
        w.Show();
    }
    void press(const std::string& sequence, int button = forms::kLeftButton) {
        test::pressKeypad(w.keypad, sequence, button);
    }
    // The box as a window's opener leaves it: the focus, its text, the
    // caret, nothing selected, the calculator cleared.
    void open(int target, const std::string& text, int caret = -1) {
        // The target is set before the box is filled, so Change handlers that run during setText
        // already see the new one. The default caret is the text's byte count, which suits the
        // ASCII text used here.
        w.keypadTarget = target;
        forms::TextBox& box = target == 2 ? w.数量 : w.单价;
        box.SetFocus();
        box.setText(text);
        box.setSelStart(caret < 0 ? static_cast<int>(text.size()) : caret);
        w.calc.clear();
    }
};

// One row of the table: the state before, the keys separated by spaces, and the box and calculator
// expected after the last key.
struct EditCase {
    int target;
    const char* before;
    int caret;  // -1: at the end
    const char* keys;
    const char* text;
    int selStart;
    int state;
    const char* pendingOperator;
    const char* accumulator;
};

TEST_F(KeyEngineTest, KeysEditAndComputeFromLeftToRight) {
    // State 10 means that an operator was just pressed and the next digit starts a new number. In
    // "12 加 3 减 . 4" the subtraction key shows 15 with the caret at 0; the point goes in front,
    // giving ".15", and leaves the state at 10, so the 4 replaces everything. The accumulator
    // keeps four decimals while the box shows more: 10 / 3 shows 3.33333333333333 but carries
    // 3.3333, so multiplying by 3 gives 9.9999. In "8 加 减 2 =" the second operator replaces the
    // first without computing, giving 6.
    const std::vector<EditCase> cases = {
        {1, "12", -1, "加 3", "3", 1, 0, "加", "12"},
        {1, "12", -1, "加 3 =", "15", 0, 0, "加", "15"},
        {1, "", -1, "2 加 3 乘", "5", 0, 10, "乘", "5"},
        {1, "", -1, "2 加 3 乘 4 =", "20", 0, 0, "乘", "20"},
        {1, "", -1, "8 加 减 2 =", "6", 0, 0, "减", "6"},
        {1, "", -1, "10 除 3 =", "3.33333333333333", 0, 0, "除", "3.3333"},
        {1, "", -1, "10 除 3 乘 3 =", "9.9999", 0, 0, "乘", "9.9999"},
        {1, "", -1, "0.1 乘 3 =", "0.3", 0, 0, "乘", "0.3"},
        {1, "", -1, "1.5 加 2.25 =", "3.75", 0, 0, "加", "3.75"},
        {1, "", -1, "5 减 8 =", "-3", 0, 0, "减", "-3"},
        {1, "", -1, "7 加 C 2 =", "2", 1, 0, "", "2"},
        {1, "", -1, "1 . 2 .", "1.2.", 4, 0, "", "0"},
        {1, "", -1, "12 加 3 减 .", ".15", 1, 10, "减", "15"},
        {1, "", -1, "12 加 3 减 . 4", "4", 1, 0, "减", "15"},
        {1, "123", 1, "<", "12", 2, 0, "", "0"},
        {1, "", -1, "56 加 <", "5", 1, 10, "加", "56"},
        {1, "", -1, "56 加 < 7", "7", 1, 0, "加", "56"},
        {1, "", -1, "<", "", 0, 0, "", "0"},
        {2, "12", -1, "加 .", "12", 2, 10, "加", "12"},
        {2, "12", -1, ".", "12", 2, 0, "", "0"},
        {1, "12", -1, "5", "125", 3, 0, "", "0"},
        {0, "12", -1, "5 . <", "12", 2, 0, "", "0"},
        {0, "12", -1, "加", "12", 2, 10, "加", "0"},
        {0, "12", -1, "加 C", "12", 2, 0, "", "0"},
        {0, "12", -1, "加 =", "12", 2, 10, "加", "0"},
    };
    // The window is shared by all rows, so both boxes are emptied before each one.
    for (const EditCase& c : cases) {
        const std::string name = std::string(c.before) + " | " + c.keys;
        w.单价.setText("");
        w.数量.setText("");
        w.finishes = 0;
        // A row with target 0 is opened on 单价 so that its text and focus are in place; the next
        // line then takes the box away. Digits must leave that text alone, while an operator is
        // still noted with the accumulator at 0.
        open(c.target == 2 ? 2 : 1, c.before, c.caret);
        w.keypadTarget = c.target;
        press(c.keys);
        const forms::TextBox& box = c.target == 2 ? w.数量 : w.单价;
        EXPECT_EQ(box.Text(), c.text) << name;
        EXPECT_EQ(box.SelStart(), c.selStart) << name;
        EXPECT_EQ(box.SelLength(), 0) << name;
        EXPECT_EQ(w.calc.state, c.state) << name;
        EXPECT_EQ(w.calc.pendingOperator, c.pendingOperator) << name;
        EXPECT_EQ(w.calc.accumulator.text(), c.accumulator) << name;
    }
}

TEST_F(KeyEngineTest, ADigitReplacesTheSelection) {
    open(1, "120");
    w.单价.setSelStart(0);
    w.单价.setSelLength(3);
    press("5");
    EXPECT_EQ(w.单价.Text(), "5");
    EXPECT_EQ(w.单价.SelStart(), 1);
}

// The accumulator column shows what a failure leaves behind: the right operand if it fits the
// currency range, otherwise the old value. Thus 8 / 0 leaves 0, while 1 + 1000000000000000 leaves
// 1.
struct FailureCase {
    const char* name;
    const char* left;      // typed before the operator
    const char* op;
    const char* right;     // the box's text when equals is pressed
    const char* text;
    const char* accumulator;
};

TEST_F(KeyEngineTest, AFailedOperationLeavesTheBoxAndThePressGoesOn) {
    // 10 to the power 399, far beyond what a double holds. The string must outlive the table,
    // whose rows keep pointers into it.
    const std::string digits400 = "1" + std::string(399, '0');
    const std::vector<FailureCase> cases = {
        {"a zero divisor", "8", "除", "0", "0", "0"},
        {"zero by zero", "0", "除", "0", "0", "0"},
        {"a 400-digit factor", "2", "乘", digits400.c_str(), digits400.c_str(), "2"},
        {"a sum beyond the currency range", "900000000000000", "加", "900000000000000", "900000000000000",
         "900000000000000"},
        {"a difference beyond the currency range", "-900000000000000", "减", "900000000000000",
         "900000000000000", "900000000000000"},
        {"a right operand beyond the currency range", "1", "加", "1000000000000000", "1000000000000000", "1"},
    };
    for (const FailureCase& c : cases) {
        open(1, c.left);
        press(c.op);
        // Written straight into the box, which spares 400 key presses and leaves the pending
        // operator as it was.
        w.单价.setText(c.right);
        press("=");
        EXPECT_EQ(w.单价.Text(), c.text) << c.name;
        EXPECT_EQ(w.calc.accumulator.text(), c.accumulator) << c.name;
        EXPECT_EQ(w.finishes, 1) << c.name << ": the window's steps still run";
        EXPECT_EQ(w.keypad.数字按钮(10).Tag(), "0") << c.name << ": the marks still reset";
        // Reset for each row, since the check above expects exactly one call.
        w.finishes = 0;
    }
}

TEST_F(KeyEngineTest, TheAccumulatorKeepsItsValueForAFieldBeyondTheRange) {
    open(1, "7");
    press("加");
    EXPECT_EQ(w.calc.accumulator.text(), "7");
    w.单价.setText("1" + std::string(399, '0'));
    // The pending sum 7 + 10^399 can't be held, so the accumulator stays at 7, yet the new
    // operator is taken over and the state is 10 as after a normal one.
    press("乘");
    EXPECT_EQ(w.calc.accumulator.text(), "7");
    EXPECT_EQ(w.calc.pendingOperator, "乘");
    EXPECT_EQ(w.calc.state, 10);
}

// Changes counts the Change events of 单价 raised by the keys column alone; the keys in setup are
// pressed before the counter is zeroed.
struct ChangeCase {
    const char* name;
    const char* before;
    const char* setup;  // keys pressed before counting
    const char* keys;
    bool writeOnce;
    int changes;
    const char* text;
};

TEST_F(KeyEngineTest, EveryWriteThatChangesTheTextRaisesChangeOnce) {
    // A write that leaves the text as it was raises nothing: 0 times 0 puts "0" over "0" and
    // counts 0. Backspace on "123" counts 2, because the box goes to "" and then to "12"; with
    // writeOnce it goes there directly and counts 1.
    const std::vector<ChangeCase> cases = {
        {"backspace empties, then refills", "123", "", "<", false, 2, "12"},
        {"a digit after an operator empties, then inserts", "12", "加", "3", false, 2, "3"},
        {"backspace in one write", "123", "", "<", true, 1, "12"},
        {"a digit", "12", "", "5", false, 1, "125"},
        {"backspace on an empty box", "", "", "<", false, 0, ""},
        {"clear on an empty box", "", "", "C", false, 0, ""},
        {"a result equal to the text", "0", "乘 0", "=", false, 0, "0"},
        {"an operator with nothing pending", "5", "", "加", false, 0, "5"},
    };
    for (const ChangeCase& c : cases) {
        w.writeOnce = c.writeOnce;
        open(1, c.before);
        press(c.setup);
        w.priceChanges = 0;
        press(c.keys);
        EXPECT_EQ(w.priceChanges, c.changes) << c.name;
        EXPECT_EQ(w.单价.Text(), c.text) << c.name;
    }
    // The caret starts inside the text, at 1, yet backspace removes the last character: "123"
    // becomes "12" with the caret at 2.
    w.writeOnce = true;
    open(1, "123", 1);
    press("<");
    EXPECT_EQ(w.单价.SelStart(), 2) << "one write leaves the caret at the end too";
}

TEST_F(KeyEngineTest, AChangeHandlerThatMovesTheKeypadMovesTheRestOfThePress) {
    open(1, "12");
    press("加");
    // Set after the operator, so that it acts on the digit's first write. The 3 empties 单价, the
    // handler switches the target, and the insertion that follows must ask for the box again
    // instead of keeping the earlier one.
    w.onPriceChange = [this] {
        if (w.单价.Text().empty()) w.keypadTarget = 2;
    };
    press("3");
    EXPECT_EQ(w.单价.Text(), "");
    EXPECT_EQ(w.数量.Text(), "3") << "the digit lands in the box served now";
    EXPECT_EQ(w.quantityChanges, 1);
}

// Keys reach only the box that shows the focus: with the focus gone from
// it, a key closes the keypad and neither it nor key 10 writes anything.
TEST_F(KeyEngineTest, AKeyForABoxWithoutTheFocusOnlyClosesTheKeypad) {
    open(1, "12");
    w.数字框.setVisible(true);
    // Moves the focus without changing keypadTarget, so the keypad still names 单价 while another
    // box has the focus.
    w.备注.SetFocus();
    press("5");
    EXPECT_FALSE(w.数字框.Visible());
    // Shown again because the first key closed it. Of the next keys, even the operator and equals
    // must leave no trace: no pending operator and no call of finishEntry.
    w.数字框.setVisible(true);
    press(". C 加 =");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.单价.Text(), "12");
    EXPECT_EQ(w.备注.Text(), "");
    EXPECT_EQ(w.finishes, 0);
    EXPECT_EQ(w.calc.pendingOperator, "");
}

TEST_F(KeyEngineTest, ClearEmptiesTheBoxAndTheBoxesNamedWithIt) {
    open(1, "12");
    w.备注.setText("x");
    press("加 C");
    EXPECT_EQ(w.单价.Text(), "");
    EXPECT_EQ(w.备注.Text(), "");
    // The second half clears 数量, for which clearedWithBox names no other box, so 备注 keeps its
    // text.
    w.备注.setText("x");
    open(2, "7");
    press("C");
    EXPECT_EQ(w.数量.Text(), "");
    EXPECT_EQ(w.备注.Text(), "x");
}

TEST_F(KeyEngineTest, AnEarlyEndLeavesTheMarks) {
    open(1, "5");
    forms::testing::mouseMove(w.数字框, 0, 0, 30, 30);
    // Moving the mouse over the key sets its Tag to "1". A press that runs to its end puts it back
    // to "0"; when finishEntry returns true the press stops before that reset.
    forms::testing::mouseMove(w.keypad.数字按钮(10), 0, 0, 60, 60);
    w.endEarly = true;
    press("=");
    EXPECT_EQ(w.keypad.数字按钮(10).Tag(), "1");
    w.endEarly = false;
    press("=");
    EXPECT_EQ(w.keypad.数字按钮(10).Tag(), "0");
}

// Unlike an early end, an exception from finishEntry is caught within the press: no message
// appears and the reset of the marks still follows.
TEST_F(KeyEngineTest, AWindowStepThatFailsEndsSilently) {
    open(1, "4");
    w.throwInFinish = true;
    forms::testing::mouseMove(w.keypad.数字按钮(10), 0, 0, 60, 60);
    press("=");
    EXPECT_EQ(w.finishes, 1);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(w.keypad.数字按钮(10).Tag(), "0") << "the press goes on to its reset";
}

TEST_F(KeyEngineTest, AnyMouseButtonPressesAKey) {
    open(1, "1");
    // The box already holds "1", so the 2 makes it "12" and the sum is 15.
    press("2 加 3 =", forms::kRightButton);
    EXPECT_EQ(w.单价.Text(), "15");
    press("C 9", forms::kMiddleButton);
    EXPECT_EQ(w.单价.Text(), "9");
}

TEST_F(KeyEngineTest, PendingOperationResultTable) {
    struct Case {
        const char* op;
        const char* left;
        const char* text;
        const char* result;  // nullptr: fails
    };
    // The left operand passes through Currency and the right one is read from text. Text that is
    // no number counts as 0, so 1 + "abc" gives 1, whereas 1e400 makes the operation fail, as do a
    // zero divisor and an empty operator.
    const std::vector<Case> cases = {
        {"加", "12", "3", "15"},       {"减", "5", "8", "-3"},        {"乘", "3.3333", "3", "9.9999"},
        {"除", "10", "3", "3.33333333333333"},                       {"除", "1", "0", nullptr},
        {"除", "0", "0", nullptr},     {"乘", "2", "1e400", nullptr}, {"加", "1", "abc", "1"},
        {"加", "0.1", "0.2", "0.3"},   {"", "1", "2", nullptr},
    };
    for (const Case& c : cases) {
        auto result = pendingOperationResult(c.op, Currency::fromText(c.left), c.text);
        if (!c.result) {
            EXPECT_FALSE(result) << c.op << " " << c.left << " " << c.text;
        } else {
            // Must be an ASSERT, because the next line dereferences the result.
            ASSERT_TRUE(result) << c.op << " " << c.left << " " << c.text;
            EXPECT_EQ(*result, c.result) << c.op << " " << c.left << " " << c.text;
        }
    }
}

}  // namespace
}  // namespace tallyro
