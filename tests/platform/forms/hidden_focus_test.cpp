// Hiding the control that has the focus, or a panel it lies in, passes the
// focus on as Tab would from there: to the next stop of the panel in front,
// round from its first, or to the window itself when none is left; never
// to whatever widget the system made next (a panel under the one in front,
// or one outside it).
#include <functional>
#include <string>

#include "support/forms/forms_testing.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;

// An entry panel lying over a picture of the window, with a box, a cell
// editor in a box of its own that closes on Enter, and two picture
// buttons; a picture made after the panel, outside it, comes next in the
// order the system keeps.
class EntryForm : public Form {
public:
    PictureBox under{this};
    PictureBox entry{this};
    TextBox field{&entry};
    PictureBox editorBox{&entry};
    TextBox editor{&editorBox};
    Image clear{&entry}, close{&entry};
    PictureBox madeLater{this};

    EntryForm() {
        Move(0, 0, 9000, 6000);
        under.Move(120, 120, 3000, 3000);
        entry.Move(60, 60, 6000, 4000);
        field.Move(120, 120, 2400, 300);
        editorBox.Move(120, 1200, 2400, 300);
        editor.Move(0, 0, 2400, 300);
        for (Image* button : {&clear, &close}) button->setPicture(Picture::filled(PixelSize(20, 20), rgb(255, 255, 255)));
        clear.Move(4200, 90, 600, 300);
        close.Move(5000, 90, 600, 300);
        clear.Click = [] {};
        close.Click = [] {};
        madeLater.Move(6300, 120, 2400, 3000);
        editor.KeyPress = [this](int& keyAscii) {
            if (keyAscii == 13) editorBox.setVisible(false);
        };
    }
};

class HiddenFocusTest : public FormsTest {
protected:
    EntryForm form;
    void SetUp() override {
        FormsTest::SetUp();
        form.Show();
        testing::activateWindow(form);
    }
    std::string name(const Control* control) const {
        if (!control) return "the window";
        if (control == &form.field) return "field";
        if (control == &form.editor) return "editor";
        if (control == &form.clear) return "clear";
        if (control == &form.close) return "close";
        if (control == &form.madeLater) return "the picture made later";
        if (control == &form.under) return "the picture under the panel";
        return "another control";
    }
};

TEST_F(HiddenFocusTest, TheCellEditorClosedByEnterPassesTheFocusToTheNextStopOfThePanel) {
    form.editor.SetFocus();
    testing::pressKey(form, key::Return);
    ASSERT_FALSE(form.editorBox.Visible());
    EXPECT_EQ(name(form.ActiveControl()), "clear");
    testing::pressKey(form, key::Tab);
    EXPECT_EQ(name(form.ActiveControl()), "close");
    testing::pressKey(form, key::Tab);
    EXPECT_EQ(name(form.ActiveControl()), "field");
}

struct Hiding {
    const char* what;
    std::function<void(EntryForm&)> focus;
    std::function<void(EntryForm&)> hide;
    std::string then;
};

TEST_F(HiddenFocusTest, HidingWhatHasTheFocusGoesOnAsTabWould) {
    const Hiding cases[] = {
        {"the editor's box", [](EntryForm& f) { f.editor.SetFocus(); },
         [](EntryForm& f) { f.editorBox.setVisible(false); }, "clear"},
        {"the box itself", [](EntryForm& f) { f.field.SetFocus(); }, [](EntryForm& f) { f.field.setVisible(false); },
         "editor"},
        {"the last stop: round from the first",
         [](EntryForm& f) {
             f.clear.setVisible(false);
             f.editor.SetFocus();
             testing::pressKey(f, key::Tab);
         },
         [](EntryForm& f) { f.close.setVisible(false); }, "field"},
        {"the panel: no stop of it is left", [](EntryForm& f) { f.editor.SetFocus(); },
         [](EntryForm& f) { f.entry.setVisible(false); }, "the window"},
    };
    for (const Hiding& hiding : cases) {
        SCOPED_TRACE(hiding.what);
        for (Control* c : std::initializer_list<Control*>{&form.entry, &form.field, &form.editorBox, &form.editor,
                                                          &form.clear, &form.close})
            c->setVisible(true);
        form.focusItself();
        hiding.focus(form);
        ASSERT_NE(form.ActiveControl(), nullptr);
        hiding.hide(form);
        EXPECT_EQ(name(form.ActiveControl()), hiding.then);
    }
}


// Two picture buttons of one choice, the chosen one hidden under its pressed
// look, and a box after them: pressing the other one hides it and shows the
// one that was chosen, in that order, in one handler.
class ChoiceForm : public Form {
public:
    ControlArray<Image> choice{this};
    TextBox after{this};

    ChoiceForm() {
        Move(0, 0, 9000, 6000);
        for (int i : {0, 1}) {
            Image& button = choice.add(i);
            button.setStretch(true);
            button.setPicture(Picture::filled(PixelSize(20, 20), rgb(255, 255, 255)));
            button.Move(120 + 3000.0 * i, 120, 2400, 600);
        }
        choice[1].setVisible(false);
        after.Move(120, 1200, 2400, 300);
        choice.Click = [this](int index) {
            for (int i : choice.indices()) choice[i].setVisible(i != index);
        };
    }
};

// A stop shown by the same press that hid the one with the focus, where
// that one stood or after it, is the next stop: the focus rests there, not
// on the stop after it.
using ChoiceFocusTest = FormsTest;

TEST_F(ChoiceFocusTest, TheFocusGoesToTheStopShownInPlaceOfTheOneHidden) {
    ChoiceForm form;
    form.Show();
    testing::activateWindow(form);
    testing::pressKey(form, key::Tab);
    testing::pressKey(form, key::Tab);
    ASSERT_EQ(form.ActiveControl(), &form.choice[0]) << testing::describeControl(form.ActiveControl());
    testing::pressKey(form, key::Return);
    ASSERT_FALSE(form.choice[0].Visible());
    EXPECT_EQ(form.ActiveControl(), &form.choice[1]) << testing::describeControl(form.ActiveControl());
    testing::pressKey(form, key::Space);
    EXPECT_TRUE(form.choice[0].Visible()) << "Space pressed the button shown";
    EXPECT_EQ(form.ActiveControl(), &form.choice[0]) << testing::describeControl(form.ActiveControl());
}

}  // namespace
}  // namespace tallyro::forms
