/*
 * Records drawing as a list of operations and tracks the current position. Line, Print and
 * PaintPicture each build a DrawOp and hand it to addOp, which stores it and passes it to
 * drawingChanged; clearing and trimming pass null instead. Line and Print move the position that
 * LineTo and the next Print start from, while PaintPicture leaves it alone.
 */
#include "platform/forms/drawing.h"

#include "platform/forms/fonts.h"

namespace tallyro::forms {

void Surface::Cls() {
    ops_.clear();
    currentX_ = currentY_ = 0;
    drawingChanged(nullptr);
}

// The current position stays where the erased drawing left it, so a caller that draws on from
// there must set it back.
void Surface::eraseDrawingAfter(std::size_t count) {
    if (count >= ops_.size()) return;
    ops_.erase(ops_.begin() + static_cast<std::ptrdiff_t>(count), ops_.end());
    drawingChanged(nullptr);
}

// The pointer handed on is into the vector: it holds only until the next operation is added or
// erased.
void Surface::addOp(DrawOp op) {
    ops_.push_back(std::move(op));
    drawingChanged(&ops_.back());
}

void Surface::Line(double x1, double y1, double x2, double y2, Color color, LineKind kind) {
    DrawOp op;
    op.kind = kind == LineKind::Line  ? DrawOp::Kind::Line
              : kind == LineKind::Box ? DrawOp::Kind::Box
                                      : DrawOp::Kind::FilledBox;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    // The colour is settled now, so a later change of ForeColor leaves recorded lines as they are.
    op.color = color == kForeColor ? surfaceForeColor() : color;
    op.drawWidth = drawWidth_;
    op.drawStyle = drawStyle_;
    currentX_ = x2;
    currentY_ = y2;
    addOp(std::move(op));
}

void Surface::LineTo(double x2, double y2, Color color, LineKind kind) {
    Line(currentX_, currentY_, x2, y2, color, kind);
}

// Empty text records nothing but still has the height of one line, so Print() moves down: at 180
// twips a line, CurrentY 200 becomes 380.
void Surface::Print(std::string_view text, bool newLine) {
    Font font = surfaceFont();
    double width = textWidth(font, text);
    double height = textHeight(font, text);
    if (!text.empty()) {
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        op.x1 = currentX_;
        op.y1 = currentY_;
        op.x2 = currentX_ + width;
        op.y2 = currentY_ + height;
        op.color = surfaceForeColor();
        op.text = std::string(text);
        op.font = font;
        addOp(std::move(op));
    }
    if (newLine) {
        currentX_ = 0;
        currentY_ += height;
    } else {
        currentX_ += width;
    }
}

void Surface::PaintPicture(const forms::Picture& picture, double x, double y, double width,
                           double height) {
    if (picture.isEmpty()) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.x1 = x;
    op.y1 = y;
    // Each side falls back by itself: width 0 with a height given keeps the picture's own width
    // and scales only the height.
    op.x2 = x + (width > 0 ? width : picture.width());
    op.y2 = y + (height > 0 ? height : picture.height());
    op.picture = picture;
    addOp(std::move(op));
}

double Surface::TextWidth(std::string_view text) const { return textWidth(surfaceFont(), text); }

double Surface::TextHeight(std::string_view text) const { return textHeight(surfaceFont(), text); }

}  // namespace tallyro::forms
