// Inside the forms layer only: texts laid out as 宋体 lays them.  Every
// character the code page stores in two bytes takes at least an em, also
// where the face drawing it draws it narrower (the Ming face standing for
// 宋体 draws × ÷ ° ± · § and the pinyin vowels half an em wide, the Noto
// faces Greek and Cyrillic letters), and the replacement character, which
// counts two bytes in lists, takes an em exactly, so that lines aligned by
// their byte counts line up.  Texts are measured and drawn through here alike.
#pragma once

#include <functional>

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <array>
#include <memory>
#include <string_view>

namespace tallyro::forms::detail {

// The advances of one font's characters, in its pixels.
class Advances {
public:
    explicit Advances(const QFont& font);

    // The width of one line (without line breaks).
    double lineWidth(std::string_view utf8) const;
    double lineWidth(const QString& line) const;
    // Whether the text holds a character widened to an em.
    bool widens(const QString& text) const;
    // Letter spacing that widens each such character to an em and sets it
    // in the middle: half the spacing after the character before it, half
    // after itself.
    QList<QTextLayout::FormatRange> widening(const QString& text) const;

private:
    struct Glyph {
        float advance = -1;  // as laid, widened; below 0: not asked yet
        float extra = 0;     // what widening added (below 0: what it took)
        bool plain = true;   // laid alone, as its advance says
    };
    const Glyph& glyph(char32_t c) const;
    // A line with a character whose neighbours shape it (or a tab, or one
    // outside the first plane): measured by the text engine.
    double shapedWidth(const QString& line) const;

    QFontMetricsF metrics_;
    double em_;
    mutable std::array<std::unique_ptr<std::array<Glyph, 256>>, 256> pages_;
    const std::array<Glyph, 256>* ascii_ = nullptr;  // the first page, asked whole
};

// The advances of a font, kept for every font met.
const Advances& advancesOf(const QFont& font);

// Texts are laid out in the font they were measured in and drawn in it:
// never laid out in the font the painter hands back, which it holds at its
// device's resolution.  A text layout takes the letter spacing that widens
// a character as pixels of the screen and scales it by that resolution, so
// on a printer of 1200 dots an inch each widened character would stand
// twelve times its spacing apart from its neighbours.
//
// Text is drawn in the weight the printer prints it: a bold font whose face
// has no bold of its own is drawn a second time a little to the right where
// the painter would draw it regular (scaled down to the screen).  The
// advances stay as measured, so widths and places are the paper's.
void drawInItsWeight(QPainter& painter, const QFont& font, const std::function<void()>& draw);
// QPainter::drawText(room, flags, text) in `font`, two-byte characters
// widened (the flags: alignment and Qt::TextWordWrap).
void drawText(QPainter& painter, const QFont& font, const QRectF& room, int flags, const QString& text);
// One line drawn from its left end on the baseline, in `font`.
void drawLine(QPainter& painter, const QFont& font, QPointF baselineStart, const QString& line);

// The text word-wrapped into lines no wider than `width`, as drawText wraps
// it: its widest line and the number of lines.
struct WrappedText {
    double width = 0;
    int lines = 1;
};
WrappedText wrapText(const QFont& font, const QString& text, double width);

}  // namespace tallyro::forms::detail
