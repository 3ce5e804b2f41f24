// Colours and the painting of drawing operations, shared by the screen and
// the printer.
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/detail/text_layout.h"
#include "platform/forms/control.h"
#include "platform/forms/fonts.h"

namespace tallyro::forms {

// A plain colour keeps only its low 24 bits. A system colour is looked up by its low byte.
Color resolveColor(Color color) {
    if (!isSystemColor(color)) return color & 0xFFFFFF;
    // The classic Windows scheme, so drawings read the same everywhere.
    static const Color table[] = {
        rgb(212, 208, 200), rgb(58, 110, 165),  rgb(10, 36, 106),   rgb(128, 128, 128),
        rgb(212, 208, 200), rgb(255, 255, 255), rgb(0, 0, 0),       rgb(0, 0, 0),
        rgb(0, 0, 0),       rgb(255, 255, 255), rgb(212, 208, 200), rgb(212, 208, 200),
        rgb(128, 128, 128), rgb(10, 36, 106),   rgb(255, 255, 255), rgb(212, 208, 200),
        rgb(128, 128, 128), rgb(128, 128, 128), rgb(0, 0, 0),       rgb(212, 208, 200),
        rgb(255, 255, 255), rgb(64, 64, 64),    rgb(212, 208, 200), rgb(0, 0, 0),
        rgb(255, 255, 225),
    };
    unsigned index = color & 0xFF;
    // The table holds indexes 0 to 24: 15 gives rgb(212, 208, 200), while 25 or more falls back to
    // 0, black.
    return index < std::size(table) ? table[index] : 0;
}

namespace detail {

QColor qcolor(Color color) {
    Color value = resolveColor(color);
    return QColor(redOf(value), greenOf(value), blueOf(value));
}

namespace {

// The corners may come in either order. With x1 = 300, x2 = 150, a scale of 1/15 and drawWidth 1,
// the bounds run from 7 to 23 pixels across.
QRectF deviceBounds(const DrawOp& op, double scale) {
    double left = std::min(op.x1, op.x2), right = std::max(op.x1, op.x2);
    double top = std::min(op.y1, op.y2), bottom = std::max(op.y1, op.y2);
    // In device pixels, so it is added after scaling; it leaves room for the pen's width and for
    // rounding to whole pixels.
    double margin = op.drawWidth + 2;
    return QRectF(left * scale - margin, top * scale - margin, (right - left) * scale + 2 * margin,
                  (bottom - top) * scale + 2 * margin);
}

void paintText(QPainter& painter, const DrawOp& op, double scale) {
    // Drawn at one pixel a twip and scaled, so it matches what was measured.
    const QFont font = qtFont(op.font, op.font.size * 20.0);
    painter.save();
    // Moved before scaling: the offset is already in device units and must not be scaled twice.
    painter.translate(op.x1 * scale, op.y1 * scale);
    painter.scale(scale, scale);
    painter.setPen(qcolor(op.color));
    // Lines are laid as the measures say, so that the rows of tables and
    // printed pages spaced for the layouts' faces hold them.
    double y = textBaseline(op.font);
    // Measured once on an empty text, so blank lines advance as far as full ones.
    const double lineHeight = textHeight(op.font, "");
    for (const QString& line : qs(op.text).split('\n')) {
        // Splitting at the line feed leaves the carriage return of a CR LF pair at the line's end.
        QString cleaned = line.endsWith('\r') ? line.chopped(1) : line;
        drawLine(painter, font, QPointF(0, y), cleaned);
        y += lineHeight;
    }
    painter.restore();
}

void paintLineOrBox(QPainter& painter, const DrawOp& op, double scale) {
    QColor color = qcolor(op.color);
    QPointF a(std::round(op.x1 * scale), std::round(op.y1 * scale));
    QPointF b(std::round(op.x2 * scale), std::round(op.y2 * scale));
    if (op.kind == DrawOp::Kind::FilledBox) {
        // Put in order before it is widened, or a box given from its far corner would lose a pixel
        // instead of gaining one.
        QRectF box = QRectF(a, b).normalized();
        box.adjust(0, 0, 1, 1);  // both corners are inside the box
        painter.fillRect(box, color);
        return;
    }
    QPen pen(color);
    // Cosmetic keeps the pen's width in device pixels, whatever transform the painter carries.
    pen.setCosmetic(true);
    pen.setWidth(op.drawWidth);
    pen.setStyle(penStyle(op.drawStyle));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (op.kind == DrawOp::Kind::Line)
        painter.drawLine(a, b);
    else
        painter.drawRect(QRectF(a, b).normalized());
}

}  // namespace

// Without stretch only the target's top-left corner counts: the image keeps its own size and may
// run past the target. A picture with no image draws nothing.
void paintPicture(QPainter& painter, const Picture& picture, QRect target, bool stretch) {
    const QImage* image = imageOf(picture);
    if (!image) return;
    if (stretch)
        painter.drawImage(target, imageAt(*picture.data(), target.size()));
    else
        painter.drawImage(target.topLeft(), *image);
}

bool showsFocus(const Control& control) {
    QWidget* widget = Access::widget(control);
    // Qt's focusWidget() still names the window's child while the window is inactive, so this does
    // not depend on the window being in front.
    return widget && control.hasFocus() && widget->window()->focusWidget() == widget;
}

void paintFocusFrame(QPainter& painter, QRect frame) {
    if (frame.width() < 3 || frame.height() < 3) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so this keeps
    // the outline inside the frame.
    const QRect outline = frame.adjusted(0, 0, -1, -1);
    QPen line(Qt::white);
    line.setCosmetic(true);
    painter.setPen(line);
    painter.drawRect(outline);
    // Dots over the solid white line leave white in the gaps, so the frame shows on dark and light
    // grounds alike.
    QPen dots(Qt::black);
    dots.setCosmetic(true);
    dots.setStyle(Qt::DotLine);
    painter.setPen(dots);
    painter.drawRect(outline);
    painter.restore();
}

// Operations are painted in list order, later ones over earlier. The clip is in device pixels and
// only skips whole operations; an empty one skips none.
void paintOps(QPainter& painter, const std::vector<DrawOp>& ops, double scale, QRect clip) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawOp& op : ops) {
        if (!clip.isEmpty() && !deviceBounds(op, scale).intersects(QRectF(clip))) continue;
        switch (op.kind) {
            case DrawOp::Kind::Text: paintText(painter, op, scale); break;
            case DrawOp::Kind::Picture: {
                // QRect includes both its corners, hence the -1: 0 to 150 twips at 1/15 covers
                // pixels 0 to 9, and a picture starting at 150 does not overlap it.
                QRect target(QPoint(std::lround(op.x1 * scale), std::lround(op.y1 * scale)),
                             QPoint(std::lround(op.x2 * scale) - 1, std::lround(op.y2 * scale) - 1));
                paintPicture(painter, op.picture, target, true);
                break;
            }
            default: paintLineOrBox(painter, op, scale);
        }
    }
}

}  // namespace detail

}  // namespace tallyro::forms
