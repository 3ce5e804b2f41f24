// Every control Tab stops at shows that it has the focus: a person pressing
// Tab, then Space or a key, must see where it will go.  Each kind is put on
// a window under a box, reached from that box by Tab, and looked at: the
// control as the screen shows it must differ from the same control without
// the focus, and look as before once Shift+Tab takes the focus back.
#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "support/forms/focus_check.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::activateWindow;
using testing::differingPixels;
using testing::pressKey;
using testing::shownPicture;
using testing::ShownFormTest;

struct StopKind {
    const char* name;
    // Makes the control on the window, under the box.
    std::function<std::unique_ptr<Control>(Form&)> make;
};

Picture face(Color color) { return Picture::filled(PixelSize(70, 70), color); }

// A tab of a window's function strip: a picture option button.
std::unique_ptr<OptionButton> pictureTab(Form& form, bool chosen) {
    auto tab = std::make_unique<OptionButton>(&form, "显示库存");
    tab->setStyle(ButtonStyle::Graphical);
    tab->setPicture(face(rgb(200, 220, 255)));
    tab->setDownPicture(face(rgb(120, 160, 230)));
    tab->setValue(chosen);
    return tab;
}

const StopKind kStopKinds[] = {
    {"command button", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<CommandButton>(&f, "修改");
         c->Move(120, 900, 1095, 1095);
         return c;
     }},
    {"picture command button", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<CommandButton>(&f, "修改");
         c->setStyle(ButtonStyle::Graphical);
         c->setPicture(face(rgb(255, 230, 200)));
         c->Move(120, 900, 1095, 1095);
         return c;
     }},
    {"option button", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<OptionButton>(&f, "厂商");
         c->Move(120, 900, 1200, 300);
         return c;
     }},
    {"picture tab", [](Form& f) -> std::unique_ptr<Control> {
         auto c = pictureTab(f, false);
         c->Move(120, 900, 1095, 1095);
         return c;
     }},
    {"picture tab, chosen", [](Form& f) -> std::unique_ptr<Control> {
         auto c = pictureTab(f, true);
         c->Move(120, 900, 1095, 1095);
         return c;
     }},
    {"caption tab", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<OptionButton>(&f, "出售清单");
         c->setStyle(ButtonStyle::Graphical);
         c->setFontBold(true);
         c->Move(120, 900, 1095, 1095);
         return c;
     }},
    {"check box", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<CheckBox>(&f, "已收");
         c->Move(120, 900, 720, 300);
         return c;
     }},
    {"empty text box", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<TextBox>(&f);
         c->Move(120, 900, 1725, 300);
         return c;
     }},
    {"empty locked text box", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<TextBox>(&f);
         c->setLocked(true);
         c->Move(120, 900, 1725, 300);
         return c;
     }},
    {"empty borderless locked text box", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<TextBox>(&f);
         c->setLocked(true);
         c->setBorderStyle(BorderStyle::None);
         c->Move(120, 900, 1725, 300);
         return c;
     }},
    {"empty borderless text box", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<TextBox>(&f);
         c->setBorderStyle(BorderStyle::None);
         c->Move(120, 900, 1725, 300);
         return c;
     }},
    {"empty locked multi-line box", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<TextBox>(&f);
         c->setMultiLine(true);
         c->setLocked(true);
         c->Move(120, 900, 2400, 900);
         return c;
     }},
    {"locked text box with a date", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<TextBox>(&f, "2026年3月8日");
         c->setLocked(true);
         c->Move(120, 900, 1725, 300);
         return c;
     }},
    {"list box", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<ListBox>(&f);
         c->AddItem("可乐");
         c->AddItem("雪碧");
         c->Move(120, 900, 1800, 900);
         return c;
     }},
    {"empty list box", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<ListBox>(&f);
         c->Move(120, 900, 1800, 900);
         return c;
     }},
    {"drop-down list", [](Form& f) -> std::unique_ptr<Control> {
         auto c = std::make_unique<ComboBox>(&f, ComboStyle::DropdownList);
         c->AddItem("2026年");
         c->setListIndex(0);
         c->Move(120, 900, 1500, 300);
         return c;
     }},
};

class FocusLookTest : public ShownFormTest, public ::testing::WithParamInterface<StopKind> {};

TEST_P(FocusLookTest, AStopReachedByTabShowsItsFocus) {
    TextBox before(&form);
    before.Move(120, 120, 1500, 300);
    const std::unique_ptr<Control> made = GetParam().make(form);
    Control& stop = *made;
    activateWindow(form);
    before.SetFocus();
    ASSERT_EQ(form.ActiveControl(), &before);
    const Picture unfocused = shownPicture(stop);

    pressKey(form, key::Tab);
    ASSERT_EQ(form.ActiveControl(), &stop);
    ASSERT_TRUE(stop.hasFocus());
    EXPECT_TRUE(testing::showsItsFocus(stop, unfocused)) << GetParam().name;

    pressKey(form, key::Tab, kShiftMask);
    ASSERT_EQ(form.ActiveControl(), &before);
    // A stray pixel of a text's smoothing may differ (a box's text drawn
    // over its kept, unshown selection); a focus mark left would be many.
    const int left = differingPixels(unfocused, shownPicture(stop));
    EXPECT_LE(left, 2) << GetParam().name << " keeps a focus look after the focus left: " << left
                       << " pixels differ";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FocusLookTest, ::testing::ValuesIn(kStopKinds),
                         [](const ::testing::TestParamInfo<StopKind>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace tallyro::forms
