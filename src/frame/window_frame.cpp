#include "frame/window_frame.h"

namespace tallyro {

using forms::rgb;

namespace {

void drawOutlines(forms::Surface& surface, double width, double height, const forms::Color* colours,
                  int count) {
    for (int k = 0; k < count; ++k) {
        const double inset = 15.0 * k, far = 15.0 * (k + 1);
        surface.Line(inset, inset, width - far, height - far, colours[k], forms::LineKind::Box);
    }
}

}  // namespace

void drawWindowFrame(forms::Surface& surface, double width, double height) {
    static const forms::Color kOutlines[4] = {rgb(0, 19, 140), rgb(0, 29, 160), rgb(0, 61, 220),
                                              rgb(128, 128, 128)};
    drawOutlines(surface, width, height, kOutlines, 4);
}

void drawPanelFrame(forms::Surface& surface, double width, double height) {
    static const forms::Color kOutlines[2] = {rgb(0, 48, 166), rgb(128, 128, 255)};
    drawOutlines(surface, width, height, kOutlines, 2);
}

}  // namespace tallyro
