// Every text whole in the frame's other windows: the settings window on
// each of its panels and hints, the list-print dialog with its largest
// values, the agreement and the upgrade window in each of their states.
#include "frame/P_列印.h"
#include "frame/SETUP.h"
#include "frame/function_window.h"
#include "frame/list_print.h"
#include "frame/同意视窗.h"
#include "frame/版本升级.h"
#include "main_window_fixture.h"
#include "stores/text_routines.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::describe;
using forms::testing::fitFindings;
using forms::testing::mouseMove;
using forms::testing::typeInto;

class FrameWindowsFitTest : public MainWindowTest {
protected:
    // Goes through the main window's button, so settings must be written before this call for the
    // window to open with them.
    SETUP& openSettings() {
        主视窗& w = start();
        click(w.系统功能);
        return forms::the<SETUP>();
    }
};

// A macro, so that a failure is reported at the line of the caller. The window is checked a second
// time for the message, but only when the first check found something; the test then goes on to
// its next state.
#define EXPECT_WHOLE(window, state) \
    EXPECT_TRUE(fitFindings(window).empty()) << (state) << "\n" << describe(fitFindings(window))

TEST_F(FrameWindowsFitTest, TheSettingsWindowShowsEveryHintAndPanelWhole) {
    writeSettings({{1, 加密密码("Shop2026Owner!!x")}});
    // The stored setting is encrypted, while the main window's box takes the plain text. The
    // settings window must then show that plain text, sixteen characters long, as the widest
    // content of its password box.
    forms::the<主视窗>().输入密码.setText("Shop2026Owner!!x");
    SETUP& s = openSettings();
    EXPECT_WHOLE(s, "opened");
    EXPECT_EQ(s.密码.Text(), "Shop2026Owner!!x");
    mouseMove(s.密码功能);
    EXPECT_WHOLE(s, "password hint");
    click(s.密码);
    EXPECT_WHOLE(s, "Esc hint");
    mouseMove(s.颜色功能);
    EXPECT_WHOLE(s, "colour hint");
    for (int scheme : s.交易表格色彩.indices()) {
        click(s.交易表格色彩[scheme]);
        EXPECT_WHOLE(s, "colour scheme " + std::to_string(scheme));
    }
    mouseMove(s.离开);
    EXPECT_WHOLE(s, "leave hover");
}

TEST_F(FrameWindowsFitTest, TheFunctionLockPanelShowsEveryTextWholeLockedAndUnlocked) {
    writeSettings({{11, 加密密码("Shop2026Owner!!x")}, {12, "01111110"}});
    SETUP& s = openSettings();
    EXPECT_WHOLE(s, "locked");
    // Types all but the last character of the password. The text is checked as it is typed, so the
    // single character typed further down completes the match and raises the message without any
    // button.
    typeInto(s.限制密码, "Shop2026Owner!!");
    EXPECT_WHOLE(s, "a wrong password typed");
    messages.expect("密码正确");
    typeInto(s.限制密码, "x");
    EXPECT_EQ(s.限制说明.Caption(), "需 修改密码 请重新输入");
    EXPECT_WHOLE(s, "unlocked");
    typeInto(s.限制密码, "NewOwner2027!!xy");
    EXPECT_WHOLE(s, "a new password typed");
}

TEST_F(FrameWindowsFitTest, TheListPrintDialogShowsItsLargestValuesWhole) {
    showListPrintDialog();
    P_列印& p = forms::the<P_列印>();
    EXPECT_WHOLE(p, "opened");
    p.标题.setText("大同国际贸易股份有限公司 库存商品清单");
    // The last entry of each size list stands for the largest size; the later check for "22"
    // confirms that the choice took effect before the fit is judged.
    chooseItem(p.标题大小, p.标题大小.ListCount() - 1);
    chooseItem(p.文字大小, p.文字大小.ListCount() - 1);
    p.列印份数.setText(std::to_string(kMostCopies));
    click(p.列印方向[1]);
    EXPECT_EQ(p.标题大小.Text(), "22");
    EXPECT_WHOLE(p, "largest values, landscape");
}

TEST_F(FrameWindowsFitTest, TheAgreementShowsEveryTextWhole) {
    同意视窗& a = forms::the<同意视窗>();
    a.Show();
    EXPECT_WHOLE(a, "opened");
    click(a.Option1[1]);
    EXPECT_WHOLE(a, "not agreed");
    click(a.Option1[0]);
    EXPECT_WHOLE(a, "agreed");
}

TEST_F(FrameWindowsFitTest, TheUpgradeWindowShowsEachStageWhole) {
    // The beginning of the notice is enough here; the full text goes on after it.
    messages.expect("注意! 确保您的记录资料安全");
    版本升级& u = forms::the<版本升级>();
    u.Show();
    EXPECT_WHOLE(u, "stage one");
    // Sets up the completed state by hand, shown and in front of the leave button, so no files
    // need converting to judge the fit.
    u.完成更新[0].setVisible(true);
    u.完成更新[0].ZOrder(0);
    EXPECT_WHOLE(u, "completion");
}

}  // namespace
}  // namespace tallyro::test
