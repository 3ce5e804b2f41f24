/*
 * Measures, wraps and draws text so that narrow characters which byteWidth counts as two bytes are
 * set a full em wide. A cache kept per font holds each character's width and the extra it needs;
 * measuring adds these up, or has Qt shape the whole line when a character depends on its
 * neighbours. Drawing and wrapping consult the same cache: text without extras goes straight to
 * Qt, other text through a QTextLayout with the extras as letter spacing. Both drawing functions
 * share the step that strikes bold text twice.
 */
#include "platform/forms/detail/text_layout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPaintEngine>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/codepage.h"

namespace tallyro::forms::detail {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// A character laid alone by its advance: no neighbour changes its shape or
// place, and it is no tab or other control.
bool laidAlone(char32_t c) {
    if (c < 0x20 || c == 0x7F || c > 0xFFFF) return false;
    const QChar ch(static_cast<char16_t>(c));
    if (ch.isSurrogate()) return false;
    switch (ch.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format: return false;
        default: break;
    }
    // Scripts are let in by name: any other, such as Arabic with its joining letters, sends the
    // whole line to shaping.
    switch (ch.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Bopomofo:
        case QChar::Script_Hangul: return true;
        default: return false;
    }
}

// The code point at `pos` of UTF-8 text and its length; 0 for a sequence
// of four bytes or a broken one (measured by the text engine).
char32_t codePointAt(std::string_view utf8, std::size_t pos, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    // A sequence cut off by the end of the text fails the length tests below, so no byte past the
    // end is read. E3 81 82 gives 0x3000 | 0x40 | 0x02 = U+3042.
    const std::size_t left = utf8.size() - pos;
    if ((lead & 0xE0) == 0xC0 && left >= 2) {
        length = 2;
        return static_cast<char32_t>(((lead & 0x1F) << 6) | (byte(1) & 0x3F));
    }
    if ((lead & 0xF0) == 0xE0 && left >= 3) {
        length = 3;
        return static_cast<char32_t>(((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
    }
    length = 1;
    return 0;
}

// What drawing a text laid out with the forms layer's metrics needs: its
// lines placed one under the other as QPainter::drawText places them.
struct Laid {
    double width = 0, height = 0;
    int lines = 0;
};

Laid layOut(QTextLayout& layout, const QFont& font, double width, bool wrap) {
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!wrap) option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const double leading = QFontMetricsF(font).leading();
    Laid laid;
    laid.height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? std::max(0.0, width) : 1e7);
        laid.height = std::ceil(laid.height + leading);
        line.setPosition(QPointF(0, laid.height));
        laid.height += line.height();
        laid.width = std::max(laid.width, line.naturalTextWidth());
        ++laid.lines;
    }
    layout.endLayout();
    return laid;
}

// QTextLayout breaks lines at U+2028, not at a newline; dropping carriage returns makes CR LF one
// break. Format ranges count positions in the result, so widening must be given this text, not the
// original.
QString withLineSeparators(const QString& text) {
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    laid.remove(QLatin1Char('\r'));
    return laid;
}

}  // namespace

Advances::Advances(const QFont& font) : metrics_(font), em_(QFontInfo(font).pixelSize()) {
    // A font set in points has a pixelSize of -1; the resolved size from QFontInfo then stays as
    // the em.
    if (font.pixelSize() > 0) em_ = font.pixelSize();
    // Fills the first page up front, so that lineWidth can index ascii_ without a check. The
    // pointer stays good because glyph never replaces a page once made.
    for (char32_t c = 0; c < 0x80; ++c) glyph(c);
    ascii_ = pages_[0].get();
}

// Measures a character on first use; an advance of zero or more marks an entry as filled. The
// index covers 16 bits, so callers pass UTF-16 units or code points up to U+FFFF.
const Advances::Glyph& Advances::glyph(char32_t c) const {
    std::unique_ptr<std::array<Glyph, 256>>& page = pages_[(c >> 8) & 0xFF];
    if (!page) page = std::make_unique<std::array<Glyph, 256>>();
    Glyph& glyph = (*page)[c & 0xFF];
    if (glyph.advance >= 0) return glyph;
    const QString text = QString::fromUcs4(&c, 1);
    const double advance = metrics_.horizontalAdvance(text);
    const bool twoBytes = c >= 0x80 && byteWidth(text.toStdString()) == 2;
    glyph.plain = laidAlone(c);
    // The replacement character comes from whatever face has one, a little
    // wider than an em or narrower: it is set in an em either way.
    const bool setInAnEm = twoBytes && (advance < em_ || c == kReplacementCharacter);
    glyph.extra = setInAnEm ? static_cast<float>(em_ - advance) : 0.0f;
    glyph.advance = static_cast<float>(advance + glyph.extra);
    return glyph;
}

// Lines of lists are measured by the ten thousand: ASCII, most of their
// characters, from a table at hand.
double Advances::lineWidth(std::string_view utf8) const {
    double width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        const Glyph* laid = nullptr;
        if (lead < 0x80) {
            laid = &(*ascii_)[lead];
            ++pos;
        } else {
            std::size_t length = 1;
            const char32_t c = codePointAt(utf8, pos, length);
            if (c) laid = &glyph(c);
            pos += length;
        }
        // One character that cannot be laid alone discards the sum so far, since shaping needs the
        // whole line.
        if (!laid || !laid->plain)
            return shapedWidth(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        width += laid->advance;
    }
    return width;
}

double Advances::lineWidth(const QString& line) const {
    double width = 0;
    for (QChar ch : line) {
        const Glyph& laid = glyph(ch.unicode());
        if (!laid.plain) return shapedWidth(line);
        width += laid.advance;
    }
    return width;
}

// Qt measures the line with its kerning and joining, and the extras go on top, as letter spacing
// adds them in drawing. Half of a surrogate pair is no character by itself and brings no extra.
double Advances::shapedWidth(const QString& line) const {
    double width = metrics_.horizontalAdvance(line);
    for (QChar ch : line)
        if (!ch.isSurrogate()) width += glyph(ch.unicode()).extra;
    return width;
}

bool Advances::widens(const QString& text) const {
    return std::any_of(text.begin(), text.end(),
                       [this](QChar ch) { return !ch.isSurrogate() && glyph(ch.unicode()).extra != 0; });
}

// Letter spacing is added after a character, so half of a character's extra goes to the one before
// it to centre it in its em. At the start of the text, or after a line separator or surrogate, the
// whole extra follows the character itself. Two characters at the start with 4 extra each get 4 +
// 2 = 6 and 2: together 8, the same as shapedWidth adds.
QList<QTextLayout::FormatRange> Advances::widening(const QString& text) const {
    std::vector<double> spacing(static_cast<std::size_t>(text.size()), 0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const double extra = ch.isSurrogate() ? 0 : glyph(ch.unicode()).extra;
        if (extra == 0) continue;
        const bool afterAnother = i > 0 && !text.at(i - 1).isSurrogate() && text.at(i - 1) != QChar::LineSeparator;
        if (afterAnother) spacing[static_cast<std::size_t>(i - 1)] += extra / 2;
        spacing[static_cast<std::size_t>(i)] += afterAnother ? extra / 2 : extra;
    }
    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const double space = spacing[static_cast<std::size_t>(i)];
        if (space == 0) continue;
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(i);
        range.length = 1;
        range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        range.format.setFontLetterSpacing(space);
        ranges.append(range);
    }
    return ranges;
}

const Advances& advancesOf(const QFont& font) {
    // Never destroyed: Qt's font data must not outlive the application.
    static QHash<QFont, Advances*>& known = *new QHash<QFont, Advances*>;
    // Pointers are stored, so a returned Advances survives rehashing. This reference to the slot
    // does not: the constructor must not come back here for another font.
    Advances*& advances = known[font];
    if (!advances) advances = new Advances(font);
    return *advances;
}

namespace {

// Whether the face a font is drawn in has a bold weight of its own (asked
// once a family).
bool faceHasOwnBold(const QFont& font) {
    static QHash<QString, bool>& known = *new QHash<QString, bool>;
    const QString key = font.families().value(0, font.family());
    auto found = known.constFind(key);
    if (found != known.constEnd()) return *found;
    const QString family = QFontInfo(font).family();
    const QStringList styles = QFontDatabase::styles(family);
    // A family that lists no styles counts as having its own bold, so it is not struck twice.
    // Otherwise the heaviest style decides: Regular alone falls below DemiBold, Regular with Bold
    // passes.
    int heaviest = styles.isEmpty() ? QFont::Bold : 0;
    for (const QString& style : styles) heaviest = std::max(heaviest, QFontDatabase::weight(family, style));
    return *known.insert(key, heaviest >= QFont::DemiBold);
}

// The font engine emboldens a face without a bold only for small glyphs
// drawn unscaled, and the PDF engine (the printer) strokes it bold; text
// scaled down to the screen, as the forms layer draws it, would show
// regular.
bool needsOverstrike(QPainter& painter, const QFont& font) {
    if (!font.bold() || faceHasOwnBold(font)) return false;
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf) return false;
    constexpr int kLargestEmboldenedGlyph = 64;  // pixels; larger glyphs are drawn as outlines
    return painter.worldTransform().type() > QTransform::TxTranslate || font.pixelSize() >= kLargestEmboldenedGlyph;
}

// A face's synthetic bold thickens each stroke by a twenty-fourth of an em.
constexpr double kOverstrikeEm = 1.0 / 24;

}  // namespace

// The second strike is shifted right in the painter's own coordinates, so the shift scales with
// the text: a font of 48 pixels moves by 2. As draw may run twice, it must paint the same each
// time and leave the painter's state as it found it.
void drawInItsWeight(QPainter& painter, const QFont& font, const std::function<void()>& draw) {
    draw();
    if (!needsOverstrike(painter, font)) return;
    painter.save();
    painter.translate(font.pixelSize() * kOverstrikeEm, 0);
    draw();
    painter.restore();
}

void drawText(QPainter& painter, const QFont& font, const QRectF& room, int flags, const QString& text) {
    painter.setFont(font);
    const Advances& advances = advancesOf(font);
    if (!advances.widens(text)) {
        drawInItsWeight(painter, font, [&] { painter.drawText(room, flags, text); });
        return;
    }
    const QString laidText = withLineSeparators(text);
    QTextLayout layout(laidText, font);
    layout.setFormats(advances.widening(laidText));
    const Laid laid = layOut(layout, font, room.width(), flags & Qt::TextWordWrap);
    // The lines were laid from 0 down and now move into the room as one block: 40 high and centred
    // in a room of 100, it starts 30 below the top.
    double top = room.top();
    if (flags & Qt::AlignBottom) top = room.bottom() - laid.height;
    else if (flags & Qt::AlignVCenter) top = room.top() + (room.height() - laid.height) / 2;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const double free = room.width() - line.naturalTextWidth();
        const double left = (flags & Qt::AlignRight) ? room.left() + free
                            : (flags & Qt::AlignHCenter) ? room.left() + free / 2
                                                         : room.left();
        line.setPosition(QPointF(left, top + line.y()));
    }
    drawInItsWeight(painter, font, [&] { layout.draw(&painter, QPointF(0, 0)); });
}

void drawLine(QPainter& painter, const QFont& font, QPointF baselineStart, const QString& line) {
    painter.setFont(font);
    const Advances& advances = advancesOf(font);
    if (!advances.widens(line)) {
        drawInItsWeight(painter, font, [&] { painter.drawText(baselineStart, line); });
        return;
    }
    QTextLayout layout(line, font);
    layout.setFormats(advances.widening(line));
    layOut(layout, font, 0, false);
    QTextLine laid = layout.lineAt(0);
    drawInItsWeight(painter, font,
                    [&] { layout.draw(&painter, QPointF(baselineStart.x(), baselineStart.y() - laid.ascent())); });
}

WrappedText wrapText(const QFont& font, const QString& text, double width) {
    const Advances& advances = advancesOf(font);
    if (!advances.widens(text)) {
        const QFontMetricsF metrics(font);
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e7), Qt::TextWordWrap, text);
        // The height has no leading after the last line, so the count is rounded: three lines of
        // 15 with a leading of 1 are 47 high, and 47 / 16 = 2.94 gives 3. Empty text still counts
        // as one line.
        return {bounds.width(), std::max(1, static_cast<int>(std::lround(bounds.height() / metrics.lineSpacing())))};
    }
    const QString laidText = withLineSeparators(text);
    QTextLayout layout(laidText, font);
    layout.setFormats(advances.widening(laidText));
    const Laid laid = layOut(layout, font, std::max(1.0, width), true);
    return {laid.width, std::max(1, laid.lines)};
}

}  // namespace tallyro::forms::detail
