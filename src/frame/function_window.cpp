/*
 * Gives function windows their common look and handles the way back to the main window, passing on
 * what the counter must refresh.
 */
#include "frame/function_window.h"

#include <exception>

#include "frame/主视窗.h"

namespace tallyro {

using forms::rgb;

void setUpFunctionWindow(forms::Form& window, forms::Label& titleStrip, std::string caption) {
    window.setBorderStyle(forms::BorderStyle::None);
    window.setBackColor(rgb(142, 171, 255));
    centreOnScreen(window, kFunctionWindowWidth, kFunctionWindowHeight);
    titleStrip.Move(120, 90, kFunctionWindowWidth - 240, 360);
    titleStrip.setBackColor(rgb(0, 29, 160));
    titleStrip.setForeColor(rgb(255, 255, 255));
    titleStrip.setFontSize(12);
    titleStrip.setFontBold(true);
    titleStrip.setCaption(" " + caption);
    // The caption is moved away only here, after the title strip has taken its copy.
    window.setCaption(std::move(caption));
}

void centreOnScreen(forms::Form& window, double width, double height) {
    window.Move((forms::Screen::Width() - width) / 2, (forms::Screen::Height() - height) / 2, width,
                height);
}

void placePictureButton(forms::Image& button, std::string_view pictureName, double left,
                        double top, double width, double height) {
    button.Move(left, top, width, height);
    button.setStretch(true);
    button.setMousePointer(forms::pointer::Hand);
    button.setPicture(forms::图库::picture(pictureName));
}

void ignoringErrors(const std::function<void()>& step) {
    try {
        // Only exceptions derived from std::exception are swallowed; one of another type passes
        // through to the caller.
        step();
    } catch (const std::exception&) {
    }
}

void returnToMainWindow(forms::Form& window, CounterRequests requests) {
    主视窗& main = forms::the<主视窗>();
    main.setVisible(true);
    // The category list is emptied before the reload, so a reload that fills it is not wiped
    // afterwards.
    if (requests.clearCategoryList) main.分类清单.Clear();
    if (requests.reloadCounterData) main.ReloadCounterData();
    // Unloading comes last, when nothing here needs the window any more.
    window.Unload();
}

}  // namespace tallyro
