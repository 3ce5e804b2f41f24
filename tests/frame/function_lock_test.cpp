/*
 * Covers the panel that locks the main window's function buttons behind a password. The lock lives
 * in two fields of the settings file: the scrambled password and a row of eight digits in the
 * order of functionButtons(), 1 for available and 0 for hidden. One text box serves two purposes,
 * unlocking while a lock is stored and setting a new password otherwise. Storing ends the program,
 * and hiding takes effect at a start, so tests unload the forms, reset the shared state and start
 * again to see the result.
 */
#include "frame/SETUP.h"
#include "frame/startup_rules.h"
#include "main_window_fixture.h"
#include "stores/text_routines.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::pressKey;
using forms::testing::typeInto;

class FunctionLockTest : public test::MainWindowTest {
protected:
    SETUP& open() {
        主视窗& w = start();
        click(w.系统功能);
        return forms::the<SETUP>();
    }
    // Has to run before open(), as the lock is applied while the windows load. The password goes
    // in scrambled, the way the panel stores it.
    void writeLock(const std::string& password, const std::string& flags) {
        writeSettings({{11, 加密密码(password)}, {12, flags}});
    }
    std::array<std::string, kSettingsCount> stored() {
        // The read goes into the shared table, which is therefore saved and put back around it.
        auto inMemory = settings;
        读取设定资料();
        auto onDisk = settings;
        settings = inMemory;
        return onDisk;
    }
    // A lock button tells its state by its picture: an empty one means the function is switched
    // off.
    static bool showsPicture(const forms::Image& image) { return !image.Picture().isEmpty(); }
};

TEST_F(FunctionLockTest, StoringWithAPasswordAndEveryButtonAvailableWrites11111111) {
    writeSettings({});
    SETUP& s = open();
    EXPECT_FALSE(s.储存限制.Visible());
    typeInto(s.限制密码, "pw");
    EXPECT_TRUE(s.储存限制.Visible());
    messages.expect("完成 限制功能 设定、程式将自动关闭、重新执行后 功能将进行限制");
    click(s.储存限制);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(programEnd.count(), 1);
    auto onDisk = stored();
    EXPECT_EQ(解密密码(onDisk[settingsElement::restrictionPassword]), "pw");
    EXPECT_EQ(onDisk[settingsElement::restrictedFunctions], "11111111");
    EXPECT_EQ(onDisk[settingsElement::formatStamp], "43");

    // The next start hides no button, but the panel starts locked.
    forms::unloadAllForms();
    forms::testing::settle();
    resetProgramEnd();
    test::resetSharedTables();
    SETUP& next = open();
    // The password alone locks the panel. The digits are all 1 here, so the main window looks
    // unrestricted while the eight lock buttons refuse input.
    auto buttons = forms::the<主视窗>().functionButtons();
    for (int i = 0; i < kLockableButtons; ++i) {
        EXPECT_TRUE(buttons[i].button->Visible()) << i;
        EXPECT_FALSE(next.限定钮[i].Enabled()) << i;
        EXPECT_TRUE(showsPicture(next.限定钮[i])) << i;
    }
    // The Tag holds the password that typed text is compared with; an empty Tag means the panel is
    // open.
    EXPECT_EQ(next.限制密码.Tag(), "pw");
    EXPECT_EQ(next.限制密码.PasswordChar(), "*");
    EXPECT_EQ(next.限制说明.Caption(), "输入密码 解除功能限制");
}

TEST_F(FunctionLockTest, LockedButtonsAreStoredAsZeroesAndHiddenAtTheNextStart) {
    writeSettings({});
    SETUP& s = open();
    click(s.限定钮[0]);
    click(s.限定钮[7]);
    click(s.限定钮[3]);
    click(s.限定钮[3]);  // off and on again: the main window's picture is back
    EXPECT_TRUE(s.限定钮[3].Picture().sameAs(forms::the<主视窗>().维修图1.Picture()));
    EXPECT_EQ(s.限制说明.Caption(), "输入密码 限制功能使用");
    typeInto(s.限制密码, "pw");
    messages.expect("完成 限制功能 设定");
    click(s.储存限制);
    // Buttons 0 and 7 were switched off and button 3 ended where it began, so just the first and
    // last digits are 0.
    EXPECT_EQ(stored()[settingsElement::restrictedFunctions], "01111110");

    forms::unloadAllForms();
    forms::testing::settle();
    resetProgramEnd();
    test::resetSharedTables();
    主视窗& w = start();
    EXPECT_FALSE(w.库存功能.Visible());
    EXPECT_FALSE(w.记录查询.Visible());
    EXPECT_TRUE(w.出售功能.Visible());
    // The system button is not among the eight lockable ones. It has to stay, being the way to the
    // settings window where the lock is lifted.
    EXPECT_TRUE(w.系统功能.Visible());
}

TEST_F(FunctionLockTest, StoringWithAnEmptyPasswordRemovesTheLock) {
    writeLock("pw", "00000000");
    SETUP& s = open();
    // Announced before the typing, since the text is compared as it changes and the message comes
    // with the last letter.
    messages.expect("密码正确");
    typeInto(s.限制密码, "pw");
    click(s.限定钮[2]);  // an empty lock button does not keep a lock either
    // Unlocking has already emptied the box, so a letter is typed and deleted to make the change
    // that brings up the store button.
    typeInto(s.限制密码, "x");
    pressKey(s, forms::key::Back);
    EXPECT_EQ(s.限制密码.Text(), "");
    ASSERT_TRUE(s.储存限制.Visible());
    messages.expect("解除 限制功能 设定、程式将自动关闭");
    click(s.储存限制);
    EXPECT_EQ(programEnd.count(), 1);
    auto onDisk = stored();
    EXPECT_EQ(onDisk[settingsElement::restrictionPassword], "");
    // The digits go together with the password, so no hidden buttons are left on record.
    EXPECT_EQ(onDisk[settingsElement::restrictedFunctions], "");
}

TEST_F(FunctionLockTest, TheRightPasswordShowsAndLaysOutTheEightButtons) {
    writeLock("pw", "01111110");
    SETUP& s = open();
    主视窗& w = forms::the<主视窗>();
    ASSERT_FALSE(w.库存功能.Visible());
    EXPECT_FALSE(showsPicture(s.限定钮[0]));
    EXPECT_TRUE(showsPicture(s.限定钮[1]));
    EXPECT_FALSE(showsPicture(s.限定钮[7]));

    typeInto(s.限制密码, "p");
    EXPECT_TRUE(messages.shown().empty());  // a wrong text says nothing
    messages.expect("密码正确、已经解除 (主画面 功能限制 )、使用完毕后 请关闭程式");
    typeInto(s.限制密码, "w");
    EXPECT_EQ(messages.shown().back().title, "完成提示");

    auto buttons = w.functionButtons();
    std::array<bool, kLockableButtons> all;
    all.fill(true);
    std::array<double, kLockableButtons> widths;
    for (int i = 0; i < kLockableButtons; ++i) widths[i] = buttons[i].button->Width();
    // The expected places come from the same rule the main window uses, fed with all eight buttons
    // as available. Each entry of lefts therefore holds a value and may be dereferenced below.
    ButtonPlacement laidOut = placeFunctionButtons(w.招牌.Visible(), w.招牌.Width(), all, widths);
    for (int i = 0; i < kLockableButtons; ++i) {
        EXPECT_TRUE(buttons[i].button->Visible()) << i;
        EXPECT_EQ(buttons[i].button->Left(), *laidOut.lefts[i]) << i;
        EXPECT_TRUE(s.限定钮[i].Enabled()) << i;
    }
    EXPECT_EQ(w.系统功能.Left(), laidOut.systemLeft);
    EXPECT_EQ(s.限制密码.Text(), "");
    EXPECT_EQ(s.限制密码.PasswordChar(), "");
    EXPECT_EQ(s.限制密码.Tag(), "");
    EXPECT_EQ(s.限制说明.Caption(), "需 修改密码 请重新输入");
    EXPECT_FALSE(s.储存限制.Visible());
    EXPECT_FALSE(showsPicture(s.限定钮[0]));  // the lock buttons stay as they were
    // Unlocking lasts for this run: the file keeps its digits, and the next start hides the two
    // buttons again.
    EXPECT_EQ(stored()[settingsElement::restrictedFunctions], "01111110");  // nothing written
    EXPECT_EQ(programEnd.count(), 0);
}

TEST_F(FunctionLockTest, ALockThatCouldNotBeWrittenIsNotReportedAsSet) {
    folder.writeBytes("\\出售资料\\设定资料.bat\\blocked", "");  // a folder where the file goes
    messages.allowUnexpected(true);  // the store reports each failed write
    SETUP& s = open();
    typeInto(s.限制密码, "pw");
    click(s.储存限制);
    EXPECT_FALSE(messages.shown().empty());
    EXPECT_FALSE(messages.anyShownContaining("完成 限制功能 设定"));
    EXPECT_EQ(programEnd.count(), 0);
}

TEST_F(FunctionLockTest, AUserPasswordAloneLeavesThePanelOpen) {
    // Field 1 is the login password, not the lock's. Without a lock password the zeroes in field
    // 12 are ignored, and all eight functions show as available.
    writeSettings({{1, 加密密码("Ab1")}, {12, "00000000"}});
    forms::the<主视窗>().输入密码.setText("Ab1");
    SETUP& s = forms::the<SETUP>();
    EXPECT_EQ(s.限制密码.Tag(), "");
    EXPECT_EQ(s.限制说明.Caption(), "输入密码 限制功能使用");
    for (int i = 0; i < kLockableButtons; ++i) {
        EXPECT_TRUE(s.限定钮[i].Enabled()) << i;
        EXPECT_TRUE(showsPicture(s.限定钮[i])) << i;
    }
}

// While the panel is locked its buttons cannot be toggled, and look it: an
// available function shows its grey face; unlocked, the normal one again.
TEST_F(FunctionLockTest, LockedButtonsShowTheirGreyFaceUntilUnlocked) {
    writeLock("pw", "01111110");
    SETUP& s = open();
    auto buttons = forms::the<主视窗>().functionButtons();
    // Listed in the order of functionButtons(), because entry i is compared with lock button i.
    const char* greyFaces[kLockableButtons] = {"库存灰", "出售灰", "会员灰", "维修灰",
                                               "月结灰", "进货灰", "通讯灰", "查询灰"};
    for (int i = 0; i < kLockableButtons; ++i) {
        // Matches the digits 01111110 written above: positions 0 and 7 are switched off and have
        // no picture at all, grey or normal.
        const bool available = i != 0 && i != 7;
        EXPECT_EQ(showsPicture(s.限定钮[i]), available) << i;
        if (available) {
            EXPECT_TRUE(s.限定钮[i].Picture().sameAs(forms::图库::picture(greyFaces[i]))) << i;
        }
        EXPECT_FALSE(s.限定钮[i].Picture().sameAs(buttons[i].normal->Picture())) << i;
        EXPECT_EQ(s.限定钮[i].MousePointer(), forms::pointer::Default) << i;
    }
    messages.expect("密码正确");
    typeInto(s.限制密码, "pw");
    for (int i = 0; i < kLockableButtons; ++i) {
        const bool available = i != 0 && i != 7;
        EXPECT_EQ(showsPicture(s.限定钮[i]), available) << i;
        if (available) {
            EXPECT_TRUE(s.限定钮[i].Picture().sameAs(buttons[i].normal->Picture())) << i;
        }
        EXPECT_EQ(s.限定钮[i].MousePointer(), forms::pointer::Hand) << i;
    }
    click(s.限定钮[0]);  // toggled on: the function's normal face
    EXPECT_TRUE(s.限定钮[0].Picture().sameAs(buttons[0].normal->Picture()));
}

TEST_F(FunctionLockTest, LockedButtonsCannotBeToggled) {
    writeLock("pw", "11111111");
    SETUP& s = open();
    click(s.限定钮[4]);
    // Starting from all 1, a click that got through would have emptied this picture.
    EXPECT_TRUE(showsPicture(s.限定钮[4]));
}

}  // namespace
}  // namespace tallyro
