/*
 * Checks the password panel from both ends: the lock at loading and the lock after Esc. A password
 * goes into the settings before the window loads, the tests type or paste into the panel, and then
 * fire the window's timers by hand. Unlocking enables 调整视窗大小, and firing that timer brings back
 * the window's size and the windows hidden by the lock. A later lock takes two steps, Esc and then
 * a tick of 安全保护.
 */
#include <functional>

#include "catalogue/出售设定.h"
#include "frame/P_列印.h"
#include "frame/SETUP.h"
#include "main_window_fixture.h"
#include "members/E_1.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "stock/库存管理.h"
#include "stores/text_routines.h"

namespace tallyro {
namespace {

using forms::testing::pasteFromMenu;
using forms::testing::typeText;

class LoginTest : public test::MainWindowTest {
protected:
    // The encrypted password must be in record 1 before load(), since the window comes up locked
    // from it. The start-up timer is left for the test to fire after the unlock.
    主视窗& locked(const std::string& password = "Ab1") {
        writeSettings({{1, 加密密码(password)}});
        return load();
    }
};

// No button confirms the password: after "Ab" the panel still stands, and the "1" that completes
// "Ab1" removes it, empties the box and enables the timer that goes on with the start-up.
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

// The whole text has to match, not just its ending. The box holds "Axb1", three Backspaces leave
// "A", and typing "b1" then completes "Ab1".
TEST_F(LoginTest, AWrongCharacterBlocksUntilDeleted) {
    主视窗& w = locked();
    typeText(w, "Ax");
    typeText(w, "b1");
    EXPECT_TRUE(w.登入密码窗.Visible());
    for (int i = 0; i < 3; ++i) forms::testing::pressKey(w, forms::key::Back);
    EXPECT_EQ(w.输入密码.Text(), "A");
    typeText(w, "b1");
    EXPECT_FALSE(w.登入密码窗.Visible());
}

TEST_F(LoginTest, OtherLetterCaseDoesNotUnlock) {
    主视窗& w = locked();
    typeText(w, "AB1");
    EXPECT_TRUE(w.登入密码窗.Visible());
}

// A paste fills the box in one change without typed characters, so the unlock has to follow the
// text and not the keys.
TEST_F(LoginTest, PastingThePasswordUnlocks) {
    主视窗& w = locked();
    pasteFromMenu(w.输入密码, "Ab1");
    EXPECT_FALSE(w.登入密码窗.Visible());
    EXPECT_TRUE(w.调整视窗大小.Enabled());
}

// The caption names what the next click will do, so it reads 隐藏密码 while the password is readable.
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
    // Switched off by hand, so its state tells the two steps apart: still off after the lock, on
    // again after the unlock.
    w.读取档案.setEnabled(false);

    forms::testing::pressEscape();
    // Esc alone is not followed by a check here; the lock is looked for after this tick.
    // NoEscNoLock shows the reverse, a tick without Esc that locks nothing.
    w.安全保护.fire();
    EXPECT_FALSE(forms::isLoaded<库存管理>());
    EXPECT_TRUE(forms::isLoaded<出售设定>());
    EXPECT_FALSE(forms::the<出售设定>().Visible());
    EXPECT_TRUE(w.登入密码窗.Visible());
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.读取档案.Enabled());  // closing the stock window requested no reload

    typeText(w, "Ab1");
    w.调整视窗大小.fire();
    EXPECT_TRUE(forms::the<出售设定>().Visible());
    EXPECT_FALSE(w.Visible());  // the catalogue window is open again, in front
    EXPECT_TRUE(w.读取档案.Enabled());  // the unlock reloads the counter's data
}

TEST_F(LoginTest, UnlockingGivesTheWindowItsSizeBack) {
    forms::setScreenPixels(900, 768);  // a screen on which the start-up keeps the size
    主视窗& w = locked();
    typeText(w, "Ab1");
    w.调整视窗大小.fire();
    EXPECT_EQ(w.Width(), 14910);
    forms::testing::pressEscape();
    w.安全保护.fire();
    // While locked the window shrinks to the panel, so the 14910 by 9000 it had before must be
    // kept somewhere for the unlock to restore.
    EXPECT_EQ(w.Width(), w.登入密码窗.Width());
    typeText(w, "Ab1");
    w.调整视窗大小.fire();
    EXPECT_EQ(w.Width(), 14910);
    EXPECT_EQ(w.Height(), 9000);
}

// Nothing of the window shows beside the panel: it stands above every other
// control and the window has its size.
void expectOnlyThePanelShows(主视窗& w) {
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.登入密码窗.Visible());
    EXPECT_EQ(w.Width(), w.登入密码窗.Width());
    EXPECT_EQ(w.Height(), w.登入密码窗.Height());
    EXPECT_EQ(w.登入密码窗.Left(), 0);
    EXPECT_EQ(w.登入密码窗.Top(), 0);
    // The comparison is strict: a control level with the panel fails as well. The panel is skipped
    // because it cannot stand below itself.
    for (forms::Control* control : w.Controls()) {
        if (control == &w.登入密码窗) continue;
        EXPECT_LT(control->zIndex(), w.登入密码窗.zIndex());
    }
}

TEST_F(LoginTest, ThePanelCoversTheWindowAtStartAndAtALock) {
    主视窗& w = locked();
    expectOnlyThePanelShows(w);
    typeText(w, "Ab1");
    w.调整视窗大小.fire();
    forms::testing::pressEscape();
    w.安全保护.fire();
    expectOnlyThePanelShows(w);
}

// A window open at the lock, and whether the lock closes it (the others are
// only hidden until the unlock).
struct OpenWindow {
    const char* name;
    // The std::function members let one table hold windows of different classes.
    std::function<forms::Form&()> open;
    std::function<bool()> loaded;
    bool closedByTheLock;
};

template <class T>
OpenWindow openWindow(const char* name, bool closedByTheLock) {
    // Neither lambda captures anything; the window type is fixed by T. Opening fetches the window
    // with the<T>(), which loads it if needed, and then shows it.
    return {name, [] () -> forms::Form& { T& w = forms::the<T>(); w.Show(); return w; },
            [] { return forms::isLoaded<T>(); }, closedByTheLock};
}

TEST_F(LoginTest, EscClosesSettingsRecordsAndStockAndHidesEveryOtherWindowUntilTheUnlock) {
    const std::vector<OpenWindow> windows = {
        openWindow<SETUP>("settings", true),        openWindow<查询记录>("record query", true),
        openWindow<库存管理>("stock", true),         openWindow<出售设定>("catalogue", false),
        openWindow<会员视窗>("members", false),      openWindow<维修视窗>("repairs", false),
        openWindow<月结视窗>("month-end", false),    openWindow<进货商窗>("suppliers", false),
        openWindow<E_1>("address book", false),     openWindow<P_列印>("list print", false),
    };
    // Each round has a single function window open, so its fate at the lock is not mixed with that
    // of another.
    for (const OpenWindow& window : windows) {
        SCOPED_TRACE(window.name);
        主视窗& w = locked();
        typeText(w, "Ab1");
        w.调整视窗大小.fire();
        w.读取档案.setEnabled(false);
        w.setVisible(false);  // behind the function window
        window.open();

        forms::testing::pressEscape();
        w.安全保护.fire();
        expectOnlyThePanelShows(w);
        EXPECT_FALSE(w.种类清单框.Visible());
        EXPECT_FALSE(w.读取档案.Enabled()) << "the lock requests no reload";
        // A window closed by the lock must be gone from the loaded forms; the others must still be
        // loaded, and the loop below finds them hidden.
        EXPECT_EQ(window.loaded(), !window.closedByTheLock);
        for (forms::Form* form : forms::loadedForms()) {
            if (form == &w) continue;
            EXPECT_FALSE(form->Visible()) << form->Caption();
        }

        forms::testing::pressEscape();  // a second Esc while locked changes nothing
        w.安全保护.fire();
        expectOnlyThePanelShows(w);
        typeText(w, "Ab1");
        EXPECT_FALSE(w.登入密码窗.Visible());
        EXPECT_EQ(window.loaded(), !window.closedByTheLock);
        w.调整视窗大小.fire();
        bool functionWindowBack = false;
        for (forms::Form* form : forms::loadedForms()) {
            if (form == &w) continue;
            EXPECT_TRUE(form->Visible()) << form->Caption();
            // The list print window does not count as a function window, so in its round the main
            // window must show again. With the catalogue open the flag turns true and the main
            // window stays hidden; with the stock window closed by the lock nothing comes back and
            // the main window shows. Asking isLoaded first keeps the comparison from loading the
            // print window.
            if (!forms::isLoaded<P_列印>() || form != &forms::the<P_列印>()) functionWindowBack = true;
        }
        // At most one function window: the main window stays behind one
        // that comes back.
        EXPECT_EQ(w.Visible(), !functionWindowBack);
        EXPECT_TRUE(w.读取档案.Enabled()) << "the unlock reloads the counter's data";

        // The shared tables outlive the forms, so they are reset here, after the windows are gone
        // and before locked() loads the next main window.
        forms::unloadAllForms();
        forms::testing::settle();
        test::resetSharedTables();
    }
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
