// What the function windows opened from the main window share: their frame,
// their title strip, the way back to the main window and the request to
// print one of their lists.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/window_frame.h"
#include "platform/forms/forms.h"

namespace tallyro {

// The design size of a function window.
inline constexpr double kFunctionWindowWidth = 12000;
inline constexpr double kFunctionWindowHeight = 9000;

// Gives a function window its look: no system border (it draws its own
// frame), its design size, its caption, and the caption again as the text
// of its title strip.
void setUpFunctionWindow(forms::Form& window, forms::Label& titleStrip, std::string caption);

// Gives a window its size and puts it in the middle of the screen.
void centreOnScreen(forms::Form& window, double width, double height);

// A picture button of the picture store at its design place.
void placePictureButton(forms::Image& button, std::string_view pictureName, double left,
                        double top, double width = 1155, double height = 435);

// What a function window asks of the counter when it leaves.
struct CounterRequests {
    bool reloadCounterData = false;  // the stock and catalogue tables changed
    bool clearCategoryList = false;
};

// Makes the main window visible, passes the requests on to it and unloads
// `window` (its program-wide instance is released).
void returnToMainWindow(forms::Form& window, CounterRequests requests);

// Runs a handler's step so that a failing one is skipped and the handler
// goes on with its next step (the end of the program still unwinds).
void ignoringErrors(const std::function<void()>& step);

// Writes a print subject code into the list-print dialog without showing it.
void writeListPrintCode(std::string_view code);
// Makes the list-print dialog visible and brings it to the front.
void showListPrintDialog();

}  // namespace tallyro
