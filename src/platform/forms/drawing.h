// Persistent drawing on forms, picture boxes and the printer.  What is drawn
// is kept as a list of operations (in twips) until Cls; the screen paints the
// visible ones, the printer prints them, and tests read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/picture.h"
#include "platform/forms/types.h"

namespace tallyro::forms {

struct DrawOp {
    enum class Kind { Line, Box, FilledBox, Text, Picture };
    Kind kind = Kind::Line;
    // Line and boxes: the two corners.  Text: top left and bottom right of the
    // text.  Picture: top left and bottom right of the painted area.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = 0;         // line, box or text colour
    int drawWidth = 1;       // pen width in pixels
    DrawStyle drawStyle = DrawStyle::Solid;
    std::string text;        // Text
    Font font;               // Text
    forms::Picture picture;  // Picture
};

// How Line draws: a line, a box outline (B) or a filled box (BF).
enum class LineKind { Line, Box, FilledBox };

// Stands for "the surface's ForeColor" where a colour may be given.
inline constexpr Color kForeColor = 0xFFFFFFFFu;

class Surface {
public:
    virtual ~Surface() = default;

    // Clears every drawing and puts the current position at (0, 0).
    void Cls();
    // From (x1, y1) to (x2, y2); the current position ends at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, Color color = kForeColor,
              LineKind kind = LineKind::Line);
    // From the current position to (x2, y2).
    void LineTo(double x2, double y2, Color color = kForeColor, LineKind kind = LineKind::Line);
    // Text at (CurrentX, CurrentY) in the surface font and ForeColor, with a
    // transparent background.  With newLine the position moves to the start of
    // the next line (CurrentX 0, CurrentY down by the text height); without it,
    // it moves to the end of the text.
    void Print(std::string_view text = {}, bool newLine = true);
    // The picture at (x, y), scaled to width x height (0: the picture's own size).
    void PaintPicture(const forms::Picture& picture, double x, double y, double width = 0,
                      double height = 0);

    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text = "Ag") const;

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    forms::DrawStyle DrawStyle() const { return drawStyle_; }
    void setDrawStyle(forms::DrawStyle style) { drawStyle_ = style; }
    // Persistent drawing is always kept; the flag is held for the windows that set it.
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    const std::vector<DrawOp>& drawOps() const { return ops_; }
    // Takes back what was drawn after the first `count` operations (a layout
    // that laid a part and found that it does not fit).
    void eraseDrawingAfter(std::size_t count);

protected:
    virtual Font surfaceFont() const = 0;
    virtual Color surfaceForeColor() const = 0;
    // Called after the drawing changed (the screen repaints).
    virtual void drawingChanged(const DrawOp* added) { (void)added; }
    void addOp(DrawOp op);
    std::vector<DrawOp>& mutableOps() { return ops_; }

private:
    std::vector<DrawOp> ops_;
    double currentX_ = 0, currentY_ = 0;
    int drawWidth_ = 1;
    forms::DrawStyle drawStyle_ = forms::DrawStyle::Solid;
    bool autoRedraw_ = false;
};

}  // namespace tallyro::forms
