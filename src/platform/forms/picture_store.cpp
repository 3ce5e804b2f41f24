#include "platform/forms/picture_store.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <map>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/fonts.h"

namespace tallyro::forms {

using detail::qs;
using detail::ss;

namespace {

struct Definition {
    std::string caption;
    ButtonFace face;
    double width, height;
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

}  // namespace

Picture 图库::drawButton(std::string_view caption, ButtonFace face, double width, double height) {
    int w = std::max(1, detail::px(width)), h = std::max(1, detail::px(height));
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
    std::string text = glyphOf(std::string(caption));
    if (!text.empty()) {
        // The largest 宋体 size up to 12 points that fits the face.
        Font font{"宋体", 12, true};
        while (font.size > 6 && (textWidth(font, text) > width - 60 || textHeight(font, text) > height - 30))
            font.size -= 1;
        painter.setFont(detail::qtFont(font, font.size * 20.0 / kTwipsPerPixel));
        painter.setPen(colors.text);
        QRectF area = body.adjusted(1, 1, -1, -1);
        if (face == ButtonFace::Pressed) area.translate(1, 1);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, qs(text));
    }
    painter.end();
    return detail::makePicture(std::move(image));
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
    if (text.endsWith(QStringLiteral("图")) && text.size() > 1) text.chop(1);
    while (!text.isEmpty() && text.back() == '_') text.chop(1);
    return ss(text);
}

void 图库::define(std::string name, std::string caption, ButtonFace face, double width, double height) {
    drawn().erase(name);
    definitions()[std::move(name)] = Definition{std::move(caption), face, width, height};
}

Picture 图库::picture(std::string_view name) {
    if (auto found = drawn().find(name); found != drawn().end()) return found->second;
    double width = 1155, height = 435;
    if (auto found = definitions().find(name); found != definitions().end()) {
        width = found->second.width;
        height = found->second.height;
    } else {
        std::string caption = captionOf(name);
        if (caption == "关闭" || caption == "放大" || caption == "缩小") width = height = 315;
    }
    Picture result = drawButton(captionOf(name), faceOf(name), width, height);
    drawn().emplace(std::string(name), result);
    return result;
}

}  // namespace tallyro::forms
