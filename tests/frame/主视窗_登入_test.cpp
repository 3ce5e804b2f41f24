#include "catalogue/出售设定.h"
#include "frame/SETUP.h"
#include "main_window_fixture.h"
#include "records/查询记录.h"
#include "stock/库存管理.h"
#include "stores/text_routines.h"

namespace tallyro {
namespace {

using forms::testing::pasteFromMenu;
using forms::testing::typeText;

class LoginTest : public test::MainWindowTest {
protected:
    主视窗& locked(const std::string& password = "Ab1") {
        writeSettings({{1, 加密密码(password)}});
        return load();
    }
};

TEST_F(LoginTest, UnlocksAtTheKeystrokeThatCompletesThePassword) {
    主视窗& w = locked();
    typeText(w, "Ab");
    EXPECT_TRUE(w.登入密码窗.Visible());
    EXPECT_FALSE(w.调整视窗大小.Enabled());
    typeText(w, "1");
    EXPECT_FALSE(w.登入密码窗.Visible());
    EXPECT_EQ(w.输入密码.Text(), "");
    EXPECT_TRUE(w.调整视窗大小.Enabled());
    w.调整视窗大小.fire();
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.读取档案.Enabled());
}

TEST_F(LoginTest, AWrongCharacterBlocksUntilDeleted) {
    主视窗& w = locked();
    typeText(w, "Ax");
    typeText(w, "b1");
    EXPECT_TRUE(w.登入密码窗.Visible());
    w.输入密码.setText("Ab");
    typeText(w, "1");
    EXPECT_FALSE(w.登入密码窗.Visible());
}

TEST_F(LoginTest, OtherLetterCaseDoesNotUnlock) {
    主视窗& w = locked();
    typeText(w, "AB1");
    EXPECT_TRUE(w.登入密码窗.Visible());
}

TEST_F(LoginTest, PastingThePasswordUnlocks) {
    主视窗& w = locked();
    pasteFromMenu(w.输入密码, "Ab1");
    EXPECT_FALSE(w.登入密码窗.Visible());
    EXPECT_TRUE(w.调整视窗大小.Enabled());
}

TEST_F(LoginTest, ShowTogglesTheMask) {
    主视窗& w = locked();
    forms::testing::click(w.显示);
    EXPECT_EQ(w.输入密码.PasswordChar(), "");
    EXPECT_EQ(w.显示.Caption(), "隐藏密码");
    forms::testing::click(w.显示);
    EXPECT_EQ(w.输入密码.PasswordChar(), "*");
    EXPECT_EQ(w.显示.Caption(), "显示密码");
}

TEST_F(LoginTest, CloseProgramEnds) {
    主视窗& w = locked();
    forms::testing::click(w.ComEND);
    EXPECT_EQ(programEnd.count(), 1);
}

TEST_F(LoginTest, EscClosesThreeWindowsHidesTheOthersAndUnlockBringsThemBack) {
    主视窗& w = locked();
    typeText(w, "Ab1");
    w.调整视窗大小.fire();
    forms::the<库存管理>().Show();
    forms::the<出售设定>().Show();
    w.读取档案.setEnabled(false);

    forms::testing::pressEscape();
    w.安全保护.fire();
    EXPECT_FALSE(forms::isLoaded<库存管理>());
    EXPECT_TRUE(forms::isLoaded<出售设定>());
    EXPECT_FALSE(forms::the<出售设定>().Visible());
    EXPECT_TRUE(w.登入密码窗.Visible());
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.读取档案.Enabled());  // closing the stock window requested no reload

    typeText(w, "Ab1");
    EXPECT_TRUE(forms::the<出售设定>().Visible());
    w.调整视窗大小.fire();
    EXPECT_TRUE(w.读取档案.Enabled());  // the unlock reloads the counter's data
}

TEST_F(LoginTest, NoEscNoLock) {
    主视窗& w = locked();
    typeText(w, "Ab1");
    w.调整视窗大小.fire();
    w.安全保护.fire();
    EXPECT_FALSE(w.登入密码窗.Visible());
}

}  // namespace
}  // namespace tallyro
