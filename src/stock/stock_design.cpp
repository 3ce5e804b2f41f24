/*
 * Places and styles the controls the stock panels have in common, with positions and sizes in
 * twips.
 */
#include "stock/stock_design.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"

namespace tallyro::stock_design {

forms::PictureBox& hiddenPanel(forms::PictureBox& panel, double left, double top, double width,
                               double height) {
    panel.Move(left, top, width, height);
    panel.setBackColor(kPanel);
    panel.setVisible(false);
    return panel;
}

forms::Label& plainLabel(forms::Label& label, std::string caption, double left, double top) {
    return placeCaption(label, std::move(caption), left, top);
}

void squareButton(forms::Image& button, const char* picture, double left, double top) {
    placePictureButton(button, picture, left, top, 315, 315);
}

void closeButton(forms::ControlArray<forms::Image>& buttons, int index, forms::PictureBox& panel) {
    // The button is 315 wide, so 375 leaves 60 free at the right, the same as at the top. The
    // panel needs its final width before this call.
    squareButton(buttons.add(index, &panel), "关闭暗", panel.Width() - 375, 60);
}

}  // namespace tallyro::stock_design
