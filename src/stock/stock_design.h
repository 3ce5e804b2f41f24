// Design helpers the stock window's panels share: a hidden panel in the
// panel colour, a transparent self-sizing caption, and the square window
// and close buttons.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace tallyro::stock_design {

inline constexpr forms::Color kPanel = forms::rgb(214, 224, 255);

forms::PictureBox& hiddenPanel(forms::PictureBox& panel, double left, double top, double width,
                               double height);

forms::Label& plainLabel(forms::Label& label, std::string caption, double left, double top);

// A window or close button: 315 twips square.
void squareButton(forms::Image& button, const char* picture, double left, double top);

// A panel's close button in its top right corner.
void closeButton(forms::ControlArray<forms::Image>& buttons, int index, forms::PictureBox& panel);

}  // namespace tallyro::stock_design
