// A click on no control a person fills in or presses leaves the focus where
// it was: on a panel's empty spot, on a picture that is a panel's face, on
// a label that takes no presses, on the window's background, on a scroll
// bar of the window or of a list.  The box that had the focus shows it and
// takes the next key.  A panel that takes keys itself (a grid drawn on a
// picture box) takes the focus by a click as a box does.
#include <functional>
#include <string>

#include "support/forms/focus_check.h"
#include "support/forms/forms_testing.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;

// An entry panel over the window's background: a box, a label and a
// picture that is the panel's face, a scroll bar beside them, a list long
// enough to scroll, and a grid drawn on a picture box that takes the arrow
// keys.
class EntryForm : public Form {
public:
    PictureBox entry{this};
    Image face{&entry};
    Label caption{&entry, "名称"};
    TextBox field{&entry};
    VScrollBar bar{&entry};
    ListBox list{&entry};
    PictureBox grid{this};
    int gridKeys = 0;

    EntryForm() {
        Move(0, 0, 9000, 6000);
        entry.Move(600, 600, 6000, 4200);
        face.Move(0, 0, 6000, 1200);
        face.setStretch(true);
        face.setPicture(Picture::filled(PixelSize(40, 40), rgb(214, 224, 255)));
        caption.Move(120, 180, 900, 300);
        field.Move(1200, 120, 2400, 330);
        bar.Move(5700, 1500, 255, 2400);
        bar.setMax(20);
        list.Move(120, 1500, 3000, 1200);
        for (int i = 0; i < 40; ++i) list.AddItem("第 " + std::to_string(i) + " 行");
        grid.Move(7200, 600, 1500, 1500);
        grid.KeyDown = [this](int&, int) { ++gridKeys; };
    }
};

class ClickFocusTest : public FormsTest {
protected:
    EntryForm form;
    void SetUp() override {
        FormsTest::SetUp();
        form.Show();
        testing::activateWindow(form);
        ASSERT_TRUE(testing::verticalScrollBarReachable(form.list));
    }
};

// A click where the window shows the point `x`, `y` twips from the
// control's outer corner, taken by whatever lies there in front.
void clickOn(const Control& control, double x, double y) {
    const testing::WindowRect place = testing::rectOnWindow(control);
    testing::clickAt(*control.ParentForm(), place.left + x, place.top + y);
}

struct ClickedSpot {
    const char* what;
    std::function<void(EntryForm&)> click;
};

TEST_F(ClickFocusTest, AClickOnNoControlLeavesTheFocusInTheBoxAndItTakesTheNextKey) {
    const ClickedSpot spots[] = {
        {"the panel's empty spot", [](EntryForm& f) { clickOn(f.entry, 4500, 3900); }},
        {"the picture that is the panel's face", [](EntryForm& f) { clickOn(f.face, 4500, 600); }},
        {"a label that takes no presses", [](EntryForm& f) { clickOn(f.caption, 150, 150); }},
        {"the window's background", [](EntryForm& f) { clickOn(f, 300, 5400); }},
        {"the window's scroll bar", [](EntryForm& f) { clickOn(f.bar, 120, 1200); }},
        {"the list's own scroll bar", [](EntryForm& f) { clickOn(f.list, 2880, 1110); }},
    };
    for (const ClickedSpot& spot : spots) {
        SCOPED_TRACE(spot.what);
        form.field.setText("");
        form.field.SetFocus();
        const int barAt = form.bar.Value();
        const int listTop = form.list.TopIndex();
        spot.click(form);
        EXPECT_EQ(form.ActiveControl(), &form.field) << testing::describeControl(form.ActiveControl());
        EXPECT_TRUE(testing::focusShownInFront(form));
        testing::typeAsTheSystemDoes(form, "7");
        EXPECT_EQ(form.field.Text(), "7");
        if (std::string(spot.what) == "the window's scroll bar") {
            EXPECT_NE(form.bar.Value(), barAt) << "it scrolled";
        }
        if (std::string(spot.what) == "the list's own scroll bar") {
            EXPECT_NE(form.list.TopIndex(), listTop) << "it scrolled";
        }
        form.bar.setValue(0);
        form.list.setTopIndex(0);
    }
}

TEST_F(ClickFocusTest, APanelThatTakesKeysItselfTakesTheFocusByAClick) {
    form.field.SetFocus();
    clickOn(form.grid, 750, 750);
    EXPECT_EQ(form.ActiveControl(), &form.grid) << testing::describeControl(form.ActiveControl());
    testing::pressKey(form, key::Down);
    EXPECT_EQ(form.gridKeys, 1);
}

}  // namespace
}  // namespace tallyro::forms
