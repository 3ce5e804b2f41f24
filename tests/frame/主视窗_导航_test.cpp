/*
 * Presses the main window's function buttons and checks what a press leaves behind: the picture
 * while held and after release, the main window hidden, and the target window loaded and visible.
 * Files written to the test folder before the supplier button is pressed decide whether it refuses
 * or opens, with or without advice first. Tests that go through several buttons unload the forms
 * and settle before starting the main window again.
 */
#include "catalogue/出售设定.h"
#include "frame/SETUP.h"
#include "main_window_fixture.h"
#include "members/E_1.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "stock/库存管理.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseUp;

class NavigationTest : public test::MainWindowTest {};

// The loaded check comes first, and && stops there when it fails: the<T>() is also how a window
// gets loaded, so asking it first could create the window being tested for.
template <class T>
bool shownAndLoaded() {
    return forms::isLoaded<T>() && forms::the<T>().Visible();
}

TEST_F(NavigationTest, EachButtonHidesTheMainWindowAndShowsItsWindow) {
    // With both files present, button 5 meets neither the refusal nor the advice that the supplier
    // tests below provoke.
    folder.writeBytes("\\会员资料\\通讯簿.bat", "");
    folder.writeBytes("\\出售资料\\库存商品.bat", "");
    struct Case { int button; bool (*shown)(); };
    const Case cases[] = {
        {0, shownAndLoaded<库存管理>}, {1, shownAndLoaded<出售设定>}, {2, shownAndLoaded<会员视窗>},
        {3, shownAndLoaded<维修视窗>}, {4, shownAndLoaded<月结视窗>}, {5, shownAndLoaded<进货商窗>},
        {6, shownAndLoaded<E_1>},     {7, shownAndLoaded<查询记录>}, {8, shownAndLoaded<SETUP>},
    };
    for (const auto& c : cases) {
        主视窗& w = start();
        // Shown by hand, so that finding it hidden later is the work of the press.
        w.出售清单框.setVisible(true);
        auto b = w.functionButtons()[c.button];
        mouseDown(*b.button);
        EXPECT_TRUE(b.button->Picture().sameAs(b.pressed->Picture())) << c.button;
        mouseUp(*b.button);
        EXPECT_TRUE(b.button->Picture().sameAs(b.normal->Picture())) << c.button;
        EXPECT_FALSE(w.Visible()) << c.button;
        EXPECT_FALSE(w.出售清单框.Visible()) << c.button;
        EXPECT_TRUE(c.shown()) << c.button;
        // The references w and b are not used past this point; the next round fetches both again
        // from a fresh window.
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_F(NavigationTest, SuppliersWithoutAddressBookAreRefusedOnly) {
    主视窗& w = start();
    messages.expect("抱歉! 尚未建立 厂商资料");
    click(w.进商功能);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "功能使用 提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(forms::isLoaded<进货商窗>());
}

TEST_F(NavigationTest, SuppliersWithoutStockFileAreAdvisedAndThenOpen) {
    // An empty address book is enough to get past the refusal; the stock file stays absent, which
    // brings the advice.
    folder.writeBytes("\\会员资料\\通讯簿.bat", "");
    主视窗& w = start();
    messages.expect("使用顺序建议!");
    click(w.进商功能);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(shownAndLoaded<进货商窗>());
}

// The function buttons pressed where they show, as a person presses them:
// the pressed picture while held, and the release opens the window.
TEST_F(NavigationTest, RealPressesOpenTheFunctionWindows) {
    struct Case { int button; bool (*shown)(); };
    const Case cases[] = {{0, shownAndLoaded<库存管理>}, {3, shownAndLoaded<维修视窗>}, {7, shownAndLoaded<查询记录>}};
    for (const auto& c : cases) {
        主视窗& w = start();
        EXPECT_TRUE(forms::testing::clickPictureButton(*w.functionButtons()[c.button].button).changedWhileHeld)
            << c.button;
        EXPECT_FALSE(w.Visible()) << c.button;
        EXPECT_TRUE(c.shown()) << c.button;
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_F(NavigationTest, TheStockButtonEndsTheBeginnerHint) {
    主视窗& w = start();
    ASSERT_TRUE(w.新手提示.Enabled());
    // One tick lets the hint run before the stock button has to stop the timer and hide the
    // flashing control.
    w.新手提示.fire();
    click(w.库存功能);
    EXPECT_FALSE(w.新手提示.Enabled());
    EXPECT_FALSE(w.新手闪烁.Visible());
}

TEST_F(NavigationTest, WhileASaleIsOpenSixButtonsAreGreyedAndOpenNothing) {
    主视窗& w = start();
    // Called directly, so no sale has to be entered first.
    w.greyButtonsForOpenSale(true);
    for (forms::Image* b : {&w.库存功能, &w.出售功能, &w.会员功能, &w.月结功能, &w.进商功能, &w.记录查询}) {
        EXPECT_FALSE(b->Enabled());
        click(*b);
        EXPECT_TRUE(w.Visible());
    }
    EXPECT_TRUE(w.库存功能.Picture().sameAs(w.库存灰.Picture()));
    EXPECT_TRUE(w.记录查询.Picture().sameAs(w.查询灰.Picture()));
    EXPECT_FALSE(forms::isLoaded<库存管理>());
    EXPECT_FALSE(forms::isLoaded<查询记录>());

    click(w.维修功能);  // repairs stay usable during a sale
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(shownAndLoaded<维修视窗>());
    // Unloading the repairs window by hand and showing the main window again sets up the second
    // half, where the buttons are released.
    forms::the<维修视窗>().Unload();
    w.setVisible(true);

    w.greyButtonsForOpenSale(false);
    EXPECT_TRUE(w.库存功能.Enabled());
    EXPECT_TRUE(w.库存功能.Picture().sameAs(w.库存图1.Picture()));
    click(w.库存功能);
    EXPECT_TRUE(shownAndLoaded<库存管理>());
}

}  // namespace
}  // namespace tallyro
