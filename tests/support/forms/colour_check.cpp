/*
 * Rates how readable text is by reducing each colour to a weighted luminance and comparing the
 * two. A picture background is first averaged into a single colour, so light and dark patches
 * under the text even out.
 */
#include "support/forms/colour_check.h"

#include <algorithm>
#include <cmath>

namespace tallyro::forms::testing {

namespace {

double channel(int value) {
    const double c = value / 255.0;
    // Near black the curve is a straight line: 10 (0.0392) is divided by 12.92, 11 (0.0431) takes
    // the power.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color c) {
    return 0.2126 * channel(redOf(c)) + 0.7152 * channel(greenOf(c)) + 0.0722 * channel(blueOf(c));
}

}  // namespace

double contrastRatio(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter; black on white gives 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color averageColour(const Picture& picture, double left, double top, double width, double height) {
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (double y = top; y < top + height; y += kTwipsPerPixel) {
        for (double x = left; x < left + width; x += kTwipsPerPixel) {
            const long long pixel = picture.pixel(x, y);
            // A negative value is no colour and stays out of both sum and count.
            if (pixel < 0) continue;
            const Color c = static_cast<Color>(pixel);
            red += redOf(c);
            green += greenOf(c);
            blue += blueOf(c);
            ++count;
        }
    }
    // Avoids dividing by zero when no pixel counted.
    if (count == 0) return rgb(0, 0, 0);
    return rgb(static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
}

double contrastOnPicture(const Label& label, const Picture& background) {
    return contrastRatio(label.ForeColor(),
                         averageColour(background, label.Left(), label.Top(), label.Width(), label.Height()));
}

}  // namespace tallyro::forms::testing
