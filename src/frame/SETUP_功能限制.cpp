// The function lock panel of the settings window: eight lock buttons stand
// for the main window's function buttons (a picture: available, empty:
// locked).  Storing the lock ends the program; the start-up hides the locked
// buttons.  Typing the stored password unlocks the panel and shows every
// button again for the rest of the run.
#include "frame/SETUP.h"

#include "frame/startup_rules.h"
#include "frame/主视窗.h"
#include "stores/settings_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr const char* kLockHint = "输入密码 限制功能使用";

void finished(const char* text) { msgBox(text, MsgButtons::Ok, MsgIcon::None, "完成提示"); }

}  // namespace

void SETUP::setUpFunctionLock() {
    const std::string& stored = settings[settingsElement::restrictionPassword];
    const std::string password = stored.empty() ? "" : 解密密码(stored);
    if (password.empty()) return;
    const std::string& flags = settings[settingsElement::restrictedFunctions];
    限制密码.setTag(password);
    限制密码.setPasswordChar("*");
    限制说明.setCaption("输入密码 解除功能限制");
    储存限制.setVisible(false);
    for (int i = 0; i < kLockableButtons; ++i) {
        if (functionButtonHidden(password, flags, i)) 限定钮[i].setPicture(forms::Picture());
        enableLockButton(i, false);
    }
}

// A lock button that cannot be toggled looks it: an available function
// shows its grey face, and the pointer is no hand over it.
void SETUP::enableLockButton(int index, bool enabled) {
    forms::Image& lock = 限定钮[index];
    lock.setEnabled(enabled);
    lock.setMousePointer(enabled ? forms::pointer::Hand : forms::pointer::Default);
    if (lock.Picture().isEmpty()) return;
    const auto button = forms::the<主视窗>().functionButtons()[static_cast<std::size_t>(index)];
    lock.setPicture(enabled ? button.normal->Picture() : button.greyed());
}

void SETUP::限制密码_KeyPress(int& keyAscii) {
    if (keyAscii == 34 || keyAscii == 22) keyAscii = 0;
}

void SETUP::限制密码_Change() {
    if (限制密码.Tag().empty()) {
        储存限制.setVisible(true);
        return;
    }
    if (限制密码.Text() == 限制密码.Tag()) unlockFunctions();
}

// Nothing is written: the stored lock applies again at the next start.
void SETUP::unlockFunctions() {
    finished("密码正确、已经解除 (主画面 功能限制 )、使用完毕后 请关闭程式");
    主视窗& main = forms::the<主视窗>();
    auto buttons = main.functionButtons();
    for (int i = 0; i < kLockableButtons; ++i) buttons[static_cast<std::size_t>(i)].button->setVisible(true);
    main.按钮位置排列();
    限制密码.setText("");  // runs the change again, which finds the password still stored
    限制密码.setPasswordChar("");
    for (int i = 0; i < kLockableButtons; ++i) enableLockButton(i, true);
    限制密码.setTag("");
    限制说明.setCaption("需 修改密码 请重新输入");
}

void SETUP::限定钮_Click(int index) {
    forms::Image& lock = 限定钮[index];
    if (!lock.Picture().isEmpty()) {
        lock.setPicture(forms::Picture());
        限制说明.setCaption(kLockHint);
        return;
    }
    auto buttons = forms::the<主视窗>().functionButtons();
    lock.setPicture(buttons[static_cast<std::size_t>(index)].normal->Picture());
}

std::string SETUP::functionFlags() const {
    std::string flags;
    for (int i = 0; i < kLockableButtons; ++i) flags += 限定钮[i].Picture().isEmpty() ? '0' : '1';
    return flags;
}

// The pressed look empties the picture rather than hiding the button, so the
// button still receives the release of the mouse.
void SETUP::储存限制_MouseDown(int, int, double, double) { 储存限制.setPicture(forms::Picture()); }

void SETUP::储存限制_MouseUp(int, int, double, double) {
    储存限制.setPicture(forms::图库::picture("储存限制暗"));
    storeFunctionLock();
}

// A lock that could not be written is not reported as set, and the program
// goes on so the user can try again.
void SETUP::storeFunctionLock() {
    settings[settingsElement::formatStamp] = "43";
    const bool locking = !限制密码.Text().empty();
    settings[settingsElement::restrictionPassword] = locking ? 加密密码(限制密码.Text()) : "";
    settings[settingsElement::restrictedFunctions] = locking ? functionFlags() : "";
    if (!储存设定资料()) return;
    finished(locking ? "完成 限制功能 设定、程式将自动关闭、重新执行后 功能将进行限制"
                     : "解除 限制功能 设定、程式将自动关闭");
    endProgram();
}

}  // namespace tallyro
