// Pickers dropped from a box: a pick list under a box typed into, and a
// date chooser of three drop-down boxes and a button under a box filled
// from it alone.  Esc and Tab close them, the keys work them, and no key
// reaches a box lying under one.
#include <string>
#include <vector>

#include "support/forms/focus_check.h"
#include "support/forms/forms_testing.h"
#include "support/forms/tab_check.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;
using testing::pressKey;

// Two rows of boxes; the pick list drops from `category` over `barcode` in
// the second row, the chooser from `date` over `remark` in the third.
class PickerForm : public Form {
public:
    TextBox category{this}, name{this}, barcode{this}, date{this}, remark{this};
    PictureBox list{this};
    ListBox lines{&list};
    PictureBox chooser{this};
    ComboBox year{&chooser}, month{&chooser}, day{&chooser};
    CommandButton today{&chooser, "今天"};
    std::vector<std::string> picked;
    std::string chosenDate;

    PickerForm() {
        Move(0, 0, 9000, 6000);
        category.Move(240, 240, 1800, 300);
        name.Move(2280, 240, 1800, 300);
        barcode.Move(240, 900, 1800, 300);
        date.Move(2280, 900, 1800, 300);
        remark.Move(2280, 1560, 1800, 300);
        date.setLocked(true);
        list.Move(240, 540, 1800, 1500);
        lines.Move(60, 60, 1680, 1380);
        for (const char* item : {"日用", "食品", "文具"}) lines.AddItem(item);
        list.setVisible(false);
        chooser.Move(2280, 1200, 3000, 900);
        year.Move(60, 450, 900, 300);
        month.Move(990, 450, 900, 300);
        day.Move(1920, 450, 900, 300);
        today.Move(1920, 60, 900, 300);
        year.AddItem("2026年");
        for (int m = 1; m <= 12; ++m) month.AddItem(std::to_string(m) + "月");
        for (int d = 1; d <= 31; ++d) day.AddItem(std::to_string(d) + "日");
        chooser.setVisible(false);
        category.Click = [this] { dropList(); };
        date.Click = [this] { dropChooser(); };
        lines.Click = [this] {
            picked.push_back(lines.Text());
            category.setText(lines.Text());
            list.setVisible(false);
        };
        day.Click = [this] {
            date.setText(year.Text() + month.Text() + day.Text());
            chooser.setVisible(false);
        };
    }
    void dropList() {
        dropFrom(list, category);
        list.setVisible(true);
        list.ZOrder(0);
    }
    void dropChooser() {
        dropFrom(chooser, date);
        chooser.setVisible(true);
        chooser.ZOrder(0);
    }
};

class PickerTest : public FormsTest {
protected:
    PickerForm form;
    void SetUp() override {
        FormsTest::SetUp();
        form.Show();
        testing::activateWindow(form);
    }
    void openList() {
        testing::systemClick(form.category);
        ASSERT_TRUE(form.list.isShowing());
        ASSERT_EQ(form.ActiveControl(), &form.category);
    }
    void openChooser() {
        testing::systemClick(form.date);
        ASSERT_TRUE(form.chooser.isShowing());
        ASSERT_EQ(form.ActiveControl(), &form.date);
    }
};

TEST_F(PickerTest, EscClosesEachPickerOntoItsBoxFromTheBoxOrFromWithin) {
    for (const bool within : {false, true}) {
        SCOPED_TRACE(within ? "from within" : "from the box");
        openList();
        if (within) pressKey(form, key::Down);
        pressKey(form, key::Escape);
        EXPECT_FALSE(form.list.isShowing());
        EXPECT_EQ(form.ActiveControl(), &form.category);
        EXPECT_TRUE(testing::focusShownInFront(form));

        openChooser();
        if (within) pressKey(form, key::Down);
        pressKey(form, key::Escape);
        EXPECT_FALSE(form.chooser.isShowing());
        EXPECT_EQ(form.ActiveControl(), &form.date);
        EXPECT_TRUE(testing::focusShownInFront(form));
    }
}

// Tab from its box closes a pick list and goes on from the box; a chooser
// of several parts is read right after its box: Tab goes through its parts
// and closes it past the last, going on from its box to the box it covered.
TEST_F(PickerTest, TabClosesThePickListAndGoesThroughTheChooserToItsEnd) {
    openList();
    testing::pressTab(form);
    EXPECT_FALSE(form.list.isShowing());
    EXPECT_EQ(form.ActiveControl(), &form.name);
    EXPECT_TRUE(testing::focusShownInFront(form));

    openChooser();
    std::vector<const Control*> visited;
    for (int press = 0; press < 8 && form.chooser.isShowing(); ++press) {
        testing::pressTab(form);
        visited.push_back(form.ActiveControl());
    }
    EXPECT_FALSE(form.chooser.isShowing());
    // Its boxes, then its button (a panel's buttons come last), then on.
    const std::vector<const Control*> expected = {&form.year, &form.month, &form.day, &form.today, &form.remark};
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(testing::focusShownInFront(form));

    openChooser();
    pressKey(form, key::Down);
    testing::pressTab(form);
    testing::pressTab(form, false);
    EXPECT_TRUE(form.chooser.isShowing());
    EXPECT_EQ(form.ActiveControl(), &form.year);
    testing::pressTab(form, false);
    EXPECT_FALSE(form.chooser.isShowing());
    EXPECT_EQ(form.ActiveControl(), &form.date);
}

// Down goes into the list; the keys move its cursor and choose nothing
// until Enter chooses the line under it.  No digit typed meanwhile reaches
// the barcode lying under the list.
TEST_F(PickerTest, TheKeysWorkThePickListAndNeverReachTheBoxUnderIt) {
    form.barcode.setText("12");
    openList();
    pressKey(form, key::Down);
    EXPECT_EQ(form.ActiveControl(), &form.lines);
    testing::typeAsTheSystemDoes(form, "99");
    pressKey(form, key::Down);
    pressKey(form, key::Down);
    pressKey(form, key::Up);
    EXPECT_TRUE(form.picked.empty()) << "moving the cursor chose " << form.picked.front();
    EXPECT_TRUE(form.list.isShowing());
    pressKey(form, key::Return);
    EXPECT_EQ(form.picked, std::vector<std::string>{"食品"});
    EXPECT_EQ(form.category.Text(), "食品");
    EXPECT_FALSE(form.list.isShowing());
    EXPECT_EQ(form.barcode.Text(), "12");
    EXPECT_TRUE(testing::focusShownInFront(form));
}

// The chooser's drop-down boxes open by Down, Enter chooses in their list,
// and the day chosen closes the chooser with the focus going on from its
// box.
TEST_F(PickerTest, TheChooserIsWorkedByKeysAlone) {
    openChooser();
    pressKey(form, key::Down);
    EXPECT_EQ(form.ActiveControl(), &form.year);
    testing::pressTab(form);
    testing::pressTab(form);
    ASSERT_EQ(form.ActiveControl(), &form.day);
    pressKey(form, key::Down);
    ASSERT_TRUE(testing::listDropped(form.day));
    // Its list opens with the cursor on its first line, "1日".
    for (int line = 0; line < 4; ++line) testing::pressKeyInDroppedList(form.day, key::Down);
    EXPECT_EQ(form.date.Text(), "") << "moving in the list chooses nothing";
    testing::pressKeyInDroppedList(form.day, key::Return);
    EXPECT_FALSE(testing::listDropped(form.day));
    EXPECT_EQ(form.date.Text(), "5日");
    EXPECT_FALSE(form.chooser.isShowing());
    EXPECT_EQ(form.ActiveControl(), &form.remark);
    EXPECT_TRUE(testing::focusShownInFront(form));
}

// A box lying under an open picker never takes a key: the focus moved onto
// it (by a key of the picker's box) closes the picker first, and what is
// typed next lands in sight.  A box beside the picker keeps it open.
TEST_F(PickerTest, ThePickerClosesOnceTheFocusRestsOnABoxItCovers) {
    form.date.KeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Right) form.remark.SetFocus();
    };
    form.category.KeyDown = [this](int& keyCode, int) {
        if (keyCode == key::Left) form.barcode.SetFocus();
        if (keyCode == key::Right) form.name.SetFocus();
    };
    openChooser();
    pressKey(form, key::Right);
    EXPECT_FALSE(form.chooser.isShowing());
    EXPECT_EQ(form.ActiveControl(), &form.remark);
    EXPECT_TRUE(testing::focusShownInFront(form));

    openList();
    pressKey(form, key::Right);
    EXPECT_TRUE(form.list.isShowing()) << "the name lies beside the list";
    form.category.SetFocus();
    pressKey(form, key::Left);
    EXPECT_FALSE(form.list.isShowing());
    EXPECT_EQ(form.ActiveControl(), &form.barcode);
    testing::typeAsTheSystemDoes(form, "7");
    EXPECT_EQ(form.barcode.Text(), "7");
    EXPECT_TRUE(testing::focusShownInFront(form));
}

}  // namespace
}  // namespace tallyro::forms
