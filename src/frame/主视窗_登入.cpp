// The login panel and the screen lock: with a user password the window
// starts behind the panel, and Esc covers it again at any time.
#include "frame/主视窗.h"

#include "frame/P_列印.h"
#include "frame/SETUP.h"
#include "records/查询记录.h"
#include "stock/库存管理.h"

namespace tallyro {

namespace {

bool stillLoaded(forms::Form* window) {
    for (forms::Form* loaded : forms::loadedForms())
        if (loaded == window) return true;
    return false;
}

}  // namespace

// The panel is raised above the counter's controls so that nothing of the
// window shows beside it, and the window comes to the front so the password
// can be typed at once (a function window may have been in front of it).
void 主视窗::showLoginPanel() {
    if (!登入密码窗.Visible()) {
        unlockedWidth_ = Width();
        unlockedHeight_ = Height();
    }
    登入密码窗.Move(0, 0);
    setWidth(登入密码窗.Width());
    setHeight(登入密码窗.Height());
    登入密码窗.setVisible(true);
    登入密码窗.ZOrder(0);
    Show();
    输入密码.SetFocus();
}

void 主视窗::输入密码_Change() {
    if (输入密码.Text() != loginPassword) return;
    输入密码.setText("");
    登入密码窗.setVisible(false);
    setVisible(false);
    // The start-up step sizes the window only on some screens: give it back
    // the size it had, or it would stay as small as the panel.
    setWidth(unlockedWidth_);
    setHeight(unlockedHeight_);
    ResumeStartup();
}

void 主视窗::restoreWindowsHiddenByLock() {
    bool functionWindowBack = false;
    for (forms::Form* window : hiddenByLock_) {
        if (!stillLoaded(window)) continue;
        window->Show();
        if (!(forms::isLoaded<P_列印>() && window == &forms::the<P_列印>())) functionWindowBack = true;
    }
    hiddenByLock_.clear();
    if (functionWindowBack) setVisible(false);
}

void 主视窗::显示_Click() {
    if (输入密码.PasswordChar() == "*") {
        输入密码.setPasswordChar("");
        显示.setCaption("隐藏密码");
    } else {
        输入密码.setPasswordChar("*");
        显示.setCaption("显示密码");
    }
    输入密码.SetFocus();
}

void 主视窗::ComEND_Click() { endProgram(); }

void 主视窗::登入密码窗_MouseDown(int, int, double x, double y) {
    dragStartX = x;
    dragStartY = y;
}

void 主视窗::登入密码窗_MouseMove(int button, int, double x, double y) {
    if (button == forms::kLeftButton) Move(Left() + x - dragStartX, Top() + y - dragStartY);
}

void 主视窗::安全保护_Timer() {
    if (!forms::escapeKeyState()) return;
    if (forms::isLoaded<SETUP>() && forms::the<SETUP>().Visible()) forms::the<SETUP>().Unload();
    if (forms::isLoaded<查询记录>() && forms::the<查询记录>().Visible()) forms::the<查询记录>().Unload();
    if (forms::isLoaded<库存管理>() && forms::the<库存管理>().Visible()) forms::the<库存管理>().Unload();
    种类清单框.setVisible(false);
    // The other windows stay open but must not be usable over the lock.
    for (forms::Form* window : forms::loadedForms()) {
        if (window == this || !window->Visible()) continue;
        window->setVisible(false);
        hiddenByLock_.push_back(window);
    }
    showLoginPanel();
}

}  // namespace tallyro
