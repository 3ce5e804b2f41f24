#include "platform/forms/picture_store.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/detail/text_layout.h"
#include "platform/forms/fonts.h"

namespace tallyro::forms {

using detail::qs;
using detail::ss;

namespace {

struct Definition {
    std::string caption;
    ButtonFace face;
    double width, height;
    double captionHeight = 0;
};

std::map<std::string, Definition, std::less<>>& definitions() {
    static std::map<std::string, Definition, std::less<>> map;
    return map;
}

std::map<std::string, Picture, std::less<>>& drawn() {
    static std::map<std::string, Picture, std::less<>> map;
    return map;
}

// The window-button glyphs the frames use.
std::string glyphOf(const std::string& caption) {
    if (caption == "关闭") return "×";
    if (caption == "放大") return "□";
    if (caption == "缩小") return "－";
    return caption;
}

struct FaceColors {
    QColor top, bottom, border, text;
};

FaceColors colorsOf(ButtonFace face) {
    switch (face) {
        case ButtonFace::Hover: return {QColor(255, 244, 200), QColor(255, 205, 110), QColor(200, 120, 0), QColor(90, 40, 0)};
        case ButtonFace::Pressed: return {QColor(90, 120, 200), QColor(150, 175, 240), QColor(0, 19, 140), QColor(255, 255, 255)};
        case ButtonFace::Disabled: return {QColor(235, 235, 235), QColor(200, 200, 200), QColor(150, 150, 150), QColor(150, 150, 150)};
        default: return {QColor(235, 241, 255), QColor(170, 190, 245), QColor(0, 61, 220), QColor(0, 19, 140)};
    }
}

const std::vector<KeypadKey>& keysOf(int keys) {
    static const std::vector<KeypadKey> fourteen = {
        {7, 90, 90, 400, 375},    {8, 510, 90, 400, 375},    {9, 930, 90, 405, 375},
        {4, 90, 480, 400, 375},   {5, 510, 480, 400, 375},   {6, 930, 480, 400, 375},
        {1, 90, 870, 400, 375},   {2, 510, 870, 400, 375},   {3, 930, 870, 405, 375},
        {0, 90, 1260, 400, 375},  {11, 510, 1260, 400, 375}, {12, 930, 1260, 400, 375},
        {13, 1350, 1260, 400, 375}, {10, 1360, 105, 405, 1140},
    };
    static const std::vector<KeypadKey> eighteen = {
        {7, 100, 90, 375, 365},    {8, 520, 90, 375, 365},    {9, 940, 90, 375, 365},
        {4, 100, 480, 375, 365},   {5, 520, 480, 375, 365},   {6, 940, 480, 375, 365},
        {1, 105, 870, 375, 365},   {2, 520, 870, 375, 365},   {3, 940, 870, 375, 365},
        {0, 105, 1260, 375, 365},  {11, 520, 1260, 375, 365}, {12, 940, 1260, 375, 365},
        {13, 1360, 1260, 375, 365}, {10, 1365, 90, 405, 1140}, {14, 105, 1650, 375, 375},
        {15, 520, 1650, 375, 380}, {16, 940, 1650, 375, 380}, {17, 1360, 1650, 375, 380},
    };
    return keys == 18 ? eighteen : fourteen;
}

QRectF pixelRect(const KeypadKey& key) {
    double t = kTwipsPerPixel;
    return QRectF(key.left / t, key.top / t, key.width / t, key.height / t);
}

// Text painted white (or in `fill`) with a black outline, centred in `area`.
void outlinedText(QPainter& painter, const QString& text, QRectF area, QColor fill, int pixelSize) {
    QFont font = detail::qtFont(Font{"Arial", 12, true}, pixelSize);
    QPainterPath path;
    path.addText(0, 0, font, text);
    QRectF bounds = path.boundingRect();
    path.translate(area.center() - bounds.center());
    painter.setPen(QPen(QColor(0, 0, 0), 1.5));
    painter.setBrush(fill);
    painter.drawPath(path);
}

void paintKeySymbol(QPainter& painter, const KeypadKey& key) {
    QRectF area = pixelRect(key);
    const QColor white(255, 255, 255);
    if (key.index <= 9) {
        outlinedText(painter, QString::number(key.index), area, white, 18);
    } else if (key.index == 10) {
        QRectF upper(area.left(), area.top(), area.width(), area.height() / 2);
        QRectF lower = upper.translated(0, area.height() / 2);
        upper.translate(0, area.height() / 8);
        lower.translate(0, -area.height() / 8);
        outlinedText(painter, QStringLiteral("確"), upper, QColor(255, 150, 200), 18);
        outlinedText(painter, QStringLiteral("定"), lower, QColor(255, 150, 200), 18);
    } else if (key.index == 11) {
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.setBrush(white);
        painter.drawEllipse(QPointF(area.center().x(), area.bottom() - 7), 3, 3);
    } else if (key.index == 12) {
        QPointF c = area.center();
        QPolygonF triangle({QPointF(c.x() - 8, c.y()), QPointF(c.x() + 6, c.y() - 7), QPointF(c.x() + 6, c.y() + 7)});
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.setBrush(QColor(255, 230, 0));
        painter.drawPolygon(triangle);
    } else if (key.index == 13) {
        outlinedText(painter, QStringLiteral("C"), area, QColor(0, 200, 60), 18);
    } else {
        static const std::array<QColor, 4> colours = {QColor(255, 150, 0), QColor(0, 200, 60),
                                                      QColor(0, 220, 230), QColor(190, 110, 255)};
        static const std::array<const char*, 4> signs = {"加", "減", "乘", "除"};
        size_t n = static_cast<size_t>(key.index - 14);
        outlinedText(painter, QString::fromUtf8(signs[n]), area, colours[n], 16);
    }
}

}  // namespace

const std::vector<KeypadKey>& 图库::keypadKeys(int keys) { return keysOf(keys); }

Picture 图库::keypadFace(int keys) {
    int height = keys == 18 ? 142 : 115, width = 124;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(96, 113, 191));
    QPainter painter(&image);
    // The bevelled edge: light along the top and left, dark along the bottom and right.
    painter.setPen(QPen(QColor(170, 182, 235), 2));
    painter.drawLine(QPointF(1, 1), QPointF(width - 1, 1));
    painter.drawLine(QPointF(1, 1), QPointF(1, height - 1));
    painter.setPen(QPen(QColor(40, 48, 110), 2));
    painter.drawLine(QPointF(1, height - 1), QPointF(width - 1, height - 1));
    painter.drawLine(QPointF(width - 1, 1), QPointF(width - 1, height - 1));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const KeypadKey& key : keysOf(keys)) paintKeySymbol(painter, key);
    painter.end();
    return detail::makePicture(std::move(image));
}

namespace {

// Twips: the face's edge line, the room a caption keeps from it, and how far
// the pressed face moves its caption.
constexpr double kFaceEdge = kTwipsPerPixel, kCaptionClearance = 3 * kTwipsPerPixel,
                 kPressedShift = kTwipsPerPixel;

// The caption's lines at the smallest size: as many characters to a line
// as fit `across`, broken after a blank where a line holds one, and the
// last line that fits cut with "…" when more are left.
std::string brokenCaption(const Font& font, const std::string& text, double across, int lines) {
    std::vector<std::string> laid;
    std::string rest = text;
    while (!rest.empty() && static_cast<int>(laid.size()) < lines) {
        if (static_cast<int>(laid.size()) == lines - 1 || textWidth(font, rest) <= across) {
            laid.push_back(shortenedText(font, rest, across));
            break;
        }
        std::size_t end = 0;  // bytes of the longest start that fits (one character at least)
        for (std::size_t i = 1; i <= rest.size(); ++i) {
            if (i < rest.size() && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80) continue;
            if (end > 0 && textWidth(font, rest.substr(0, i)) > across) break;
            end = i;
        }
        const std::size_t blank = rest.rfind(' ', end);
        if (blank != std::string::npos && blank > 0 && end < rest.size()) end = blank + 1;
        std::string line = rest.substr(0, end);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        laid.push_back(line);
        rest.erase(0, end);
    }
    std::string joined;
    for (const std::string& line : laid) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

// A caption the store shows as a picture of its meaning where its face is
// too small to show the word readable.
enum class Meaning { None, Sheet, Cross, Printer, Pencil };

Meaning meaningOf(const std::string& glyph) {
    if (glyph == "Excel") return Meaning::Sheet;
    if (glyph == "╳" || glyph == "×") return Meaning::Cross;
    if (glyph == "列印") return Meaning::Printer;
    if (glyph == "修改") return Meaning::Pencil;
    return Meaning::None;
}

// The caption's words on as few lines as `across` holds them, broken at
// blanks only; none when a word alone is wider.
std::optional<std::string> linesAtBlanks(const Font& font, const std::string& text, double across) {
    if (text.find(' ') == std::string::npos) return std::nullopt;
    std::string lines, line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (textWidth(font, word) > across) return std::nullopt;
        if (!line.empty() && textWidth(font, line + " " + word) <= across) {
            line += " " + word;
            continue;
        }
        if (!line.empty()) lines += (lines.empty() ? "" : "\n") + line;
        line = word;
    }
    if (!line.empty()) lines += (lines.empty() ? "" : "\n") + line;
    return lines;
}

// The caption laid in a face of w x h pixels: the largest 宋体 size up to 12
// points that fits it on one line, clear of its edge by three pixels on
// either side, also where the pressed face draws it a pixel to the right;
// else the largest that fits it on lines broken at its blanks.  A size is
// taken only while the caption reads on the screen (readableOnScreen): a
// word is never broken inside itself nor drawn too small to read.  None
// where no size does and the store has a picture of the caption's meaning,
// which the face then shows.  A caption without such a picture is laid at
// the smallest size that reads, broken where it must and cut with "…".
std::optional<FaceCaption> layCaption(const std::string& caption, int w, int h, double captionHeight) {
    const double width = w * kTwipsPerPixel, height = h * kTwipsPerPixel;
    FaceCaption laid;
    laid.roomHeight = (captionHeight > 0 ? std::min(captionHeight, height) : height) - 2 * kTwipsPerPixel;
    laid.roomWidth = width - 2 * (kFaceEdge + kCaptionClearance) - kPressedShift;
    laid.whole = glyphOf(caption);
    const auto fits = [&](const Font& font, const std::string& text) {
        return textWidth(font, text) <= laid.roomWidth && textHeight(font, text) <= laid.roomHeight;
    };
    const auto done = [&](const Font& font, std::string text) {
        laid.font = font;
        laid.text = std::move(text);
        laid.width = textWidth(laid.font, laid.text);
        laid.height = textHeight(laid.font, laid.text);
        return laid;
    };
    std::vector<Font> sizes;  // the sizes that read, largest first
    for (Font font{"宋体", 12, true}; font.size >= kSmallestFittingSize; font.size -= 1)
        if (readableOnScreen(font, laid.whole)) sizes.push_back(font);
    for (const Font& font : sizes)
        if (fits(font, laid.whole)) return done(font, laid.whole);
    for (const Font& font : sizes)
        if (auto lines = linesAtBlanks(font, laid.whole, laid.roomWidth); lines && fits(font, *lines))
            return done(font, *lines);
    if (meaningOf(laid.whole) != Meaning::None) return std::nullopt;
    const Font smallest = sizes.empty() ? Font{"宋体", kSmallestFittingSize, true} : sizes.back();
    const int lines = std::max(1, static_cast<int>(laid.roomHeight / textHeight(smallest, "")));
    return done(smallest, brokenCaption(smallest, laid.whole, laid.roomWidth, lines));
}

// A picture of the caption's meaning in `area`, in the caption's colour.
void drawMeaning(QPainter& painter, Meaning meaning, QRectF area, QColor ink) {
    const double side = std::max(4.0, std::min(area.width(), area.height()) - 4);
    const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    const double pen = std::max(1.0, side / 10);
    painter.save();
    switch (meaning) {
        case Meaning::Cross: {
            const QRectF arms = box.adjusted(side / 6, side / 6, -side / 6, -side / 6);
            painter.setPen(QPen(ink, std::max(1.5, side / 7), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(arms.topLeft(), arms.bottomRight());
            painter.drawLine(arms.topRight(), arms.bottomLeft());
            break;
        }
        case Meaning::Sheet: {
            // A spreadsheet page: a green title row over ruled cells.
            const QRectF page = box.adjusted(side / 10, 0, -side / 10, 0);
            painter.setPen(QPen(ink, 1));
            painter.setBrush(QColor(255, 255, 255));
            painter.drawRect(page);
            const double row = page.height() / 4;
            painter.fillRect(QRectF(page.left() + 0.5, page.top() + 0.5, page.width() - 1, row), QColor(30, 130, 70));
            painter.setPen(QPen(QColor(30, 130, 70), 1));
            for (int r = 2; r < 4; ++r) painter.drawLine(QPointF(page.left(), page.top() + r * row), QPointF(page.right(), page.top() + r * row));
            for (int c = 1; c < 3; ++c) {
                const double x = page.left() + c * page.width() / 3;
                painter.drawLine(QPointF(x, page.top() + row), QPointF(x, page.bottom()));
            }
            break;
        }
        case Meaning::Printer: {
            // A sheet standing in a printer, a printed sheet before it.
            painter.setPen(QPen(ink, 1));
            painter.setBrush(QColor(255, 255, 255));
            painter.drawRect(QRectF(box.left() + side * 0.25, box.top(), side * 0.5, side * 0.35));
            painter.setBrush(ink);
            painter.drawRoundedRect(QRectF(box.left(), box.top() + side * 0.3, side, side * 0.4), pen, pen);
            painter.setBrush(QColor(255, 255, 255));
            painter.drawRect(QRectF(box.left() + side * 0.2, box.top() + side * 0.6, side * 0.6, side * 0.4));
            break;
        }
        case Meaning::Pencil: {
            // A pencil writing down to the left.
            painter.translate(box.center());
            painter.rotate(-45);
            const double length = side * 1.1, thick = std::max(3.0, side / 4);
            painter.setPen(QPen(ink, 1));
            painter.setBrush(QColor(255, 200, 60));
            painter.drawRect(QRectF(-length / 2 + thick, -thick / 2, length - thick * 1.6, thick));
            painter.setBrush(ink);
            painter.drawRect(QRectF(length / 2 - thick * 0.6, -thick / 2, thick * 0.6, thick));
            painter.setBrush(QColor(240, 220, 180));
            painter.drawPolygon(QPolygonF({QPointF(-length / 2, 0), QPointF(-length / 2 + thick, -thick / 2),
                                           QPointF(-length / 2 + thick, thick / 2)}));
            break;
        }
        case Meaning::None: break;
    }
    painter.restore();
}

// The face at a pixel size; a caption height (in twips, 0 for the whole
// face) keeps the caption in the face's upper part.
QImage buttonImage(const std::string& caption, ButtonFace face, int w, int h, double captionHeight) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FaceColors colors = colorsOf(face);
    QRectF body(0.5, 0.5, w - 1.0, h - 1.0);
    double radius = std::min(w, h) / 5.0;
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, face == ButtonFace::Pressed ? colors.bottom : colors.top);
    gradient.setColorAt(1, face == ButtonFace::Pressed ? colors.top : colors.bottom);
    painter.setBrush(gradient);
    painter.setPen(QPen(colors.border, 1));
    painter.drawRoundedRect(body, radius, radius);
    if (!glyphOf(caption).empty()) {
        const std::optional<FaceCaption> laid = layCaption(caption, w, h, captionHeight);
        QRectF area = body.adjusted(1, 1, -1, -1);
        if (captionHeight > 0 && laid)
            area.setHeight(std::min(area.height(), detail::px(laid->roomHeight + 2 * kTwipsPerPixel) - 1.0));
        if (face == ButtonFace::Pressed) area.translate(1, 1);
        if (!laid) {
            drawMeaning(painter, meaningOf(glyphOf(caption)), area, colors.text);
        } else {
            painter.setPen(colors.text);
            detail::drawText(painter, detail::qtFont(laid->font, laid->font.size * 20.0 / kTwipsPerPixel), area,
                             Qt::AlignCenter, qs(laid->text));
        }
    }
    painter.end();
    return image;
}

}  // namespace

// Shown stretched in a button of another size, the face is drawn anew for
// that size rather than squashed, its caption's part of it kept in scale.
Picture 图库::drawButton(std::string_view caption, ButtonFace face, double width, double height,
                         double captionHeight) {
    std::string text(caption);
    const int w = std::max(1, detail::px(width)), h = std::max(1, detail::px(height));
    auto redraw = [text, face, h, captionHeight](QSize size) {
        return buttonImage(text, face, size.width(), size.height(), captionHeight * size.height() / h);
    };
    return detail::makeRedrawablePicture(buttonImage(text, face, w, h, captionHeight), redraw, text,
                                         captionHeight / (h * kTwipsPerPixel));
}

std::optional<FaceCaption> 图库::captionShown(const Picture& picture, PixelSize size) {
    if (picture.isEmpty() || !picture.data()->redraw || glyphOf(picture.data()->faceCaption).empty()) return std::nullopt;
    const double captionHeight = picture.data()->faceCaptionShare * size.height() * kTwipsPerPixel;
    return layCaption(picture.data()->faceCaption, size.width(), size.height(), captionHeight);
}

ButtonFace 图库::faceOf(std::string_view name) {
    if (auto found = definitions().find(name); found != definitions().end()) return found->second.face;
    QString text = qs(name);
    if (text.endsWith(QStringLiteral("亮"))) return ButtonFace::Hover;
    if (text.endsWith(QStringLiteral("凹"))) return ButtonFace::Pressed;
    if (text.endsWith(QStringLiteral("灰"))) return ButtonFace::Disabled;
    return ButtonFace::Normal;
}

std::string 图库::captionOf(std::string_view name) {
    if (auto found = definitions().find(name); found != definitions().end()) return found->second.caption;
    QString text = qs(name);
    for (const char* face : {"亮", "凹", "灰", "暗", "凸"}) {
        if (text.endsWith(QString::fromUtf8(face)) && text.size() > 1) {
            text.chop(1);
            break;
        }
    }
    while (!text.isEmpty() && (text.back().isDigit() || text.back() == '_')) text.chop(1);
    // A letter after "图" names a second set of the same button ("列印图a").
    if (text.size() > 2 && text.back().isLower() && text.back().unicode() < 128 &&
        text.at(text.size() - 2) == QChar(0x56FE))
        text.chop(1);
    if (text.endsWith(QStringLiteral("图")) && text.size() > 1) text.chop(1);
    while (!text.isEmpty() && text.back() == '_') text.chop(1);
    return ss(text);
}

ButtonFace 图库::faceOf(std::string_view name, int index) {
    if (name == "删退货图") return ButtonFace::Normal;
    int face = name == "小离开" ? index - 2 : index;
    switch (face) {
        case 1: return ButtonFace::Hover;
        case 2: return ButtonFace::Pressed;
        case 3: return ButtonFace::Disabled;
        default: return ButtonFace::Normal;
    }
}

std::string 图库::captionOf(std::string_view name, int index) {
    if (name == "删退货图") return index == 1 ? "退货" : "删除";
    return captionOf(name);
}

Picture 图库::picture(std::string_view name, int index) {
    std::string key = std::string(name) + "(" + std::to_string(index) + ")";
    if (definitions().count(key) != 0) return picture(key);
    if (auto found = drawn().find(key); found != drawn().end()) return found->second;
    Picture result = drawButton(captionOf(name, index), faceOf(name, index), 1155, 435);
    drawn().emplace(key, result);
    return result;
}

void 图库::define(std::string name, std::string caption, ButtonFace face, double width, double height,
                  double captionHeight) {
    drawn().erase(name);
    definitions()[std::move(name)] = Definition{std::move(caption), face, width, height, captionHeight};
}

void 图库::define(std::string name, const Picture& picture) {
    definitions().erase(name);
    drawn()[std::move(name)] = picture;
}

Picture 图库::picture(std::string_view name) {
    if (auto found = drawn().find(name); found != drawn().end()) return found->second;
    if (name == "数字图" && definitions().find(name) == definitions().end()) {
        Picture face = keypadFace(14);
        drawn().emplace(std::string(name), face);
        return face;
    }
    double width = 1155, height = 435, captionHeight = 0;
    if (auto found = definitions().find(name); found != definitions().end()) {
        width = found->second.width;
        height = found->second.height;
        captionHeight = found->second.captionHeight;
    } else {
        std::string caption = captionOf(name);
        if (caption == "关闭" || caption == "放大" || caption == "缩小") width = height = 315;
    }
    Picture result = drawButton(captionOf(name), faceOf(name), width, height, captionHeight);
    drawn().emplace(std::string(name), result);
    return result;
}

}  // namespace tallyro::forms
