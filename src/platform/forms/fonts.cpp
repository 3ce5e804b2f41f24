#include "platform/forms/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/detail/text_layout.h"

namespace tallyro::forms {

namespace {

constexpr const char* kMonoCjk = "Noto Sans Mono CJK SC";
constexpr const char* kSansCjk = "Noto Sans CJK SC";
constexpr const char* kSerifCjk = "Noto Serif CJK SC";
// Ming (Song) faces with the metrics of the Windows Song faces: a Latin
// character half an em wide, a Chinese one a full em, and every glyph within
// a line of one em.
constexpr const char* kSongCjk = "AR PL UMing CN";
constexpr const char* kMingCjk = "AR PL UMing TW";

// Windows faces the windows name, and the installed face each is drawn with.
const std::map<std::string, std::string, std::less<>>& faceMap() {
    static const std::map<std::string, std::string, std::less<>> map = {
        {"宋体", kSongCjk},         {"新宋体", kSongCjk},      {"SimSun", kSongCjk},
        {"NSimSun", kSongCjk},      {"细明体", kMingCjk},      {"細明體", kMingCjk},
        {"MingLiU", kMingCjk},      {"Fixedsys", kMonoCjk},    {"Terminal", kMonoCjk},
        {"新细明体", kMingCjk},     {"新細明體", kMingCjk},    {"PMingLiU", kMingCjk},
        {"黑体", kSansCjk},         {"SimHei", kSansCjk},      {"微软雅黑", kSansCjk},
        {"Microsoft YaHei", kSansCjk}, {"幼圆", kSansCjk},     {"楷体", kSerifCjk},
        {"楷体_GB2312", kSerifCjk}, {"KaiTi", kSerifCjk},      {"标楷体", "Noto Serif CJK TC"},
        {"標楷體", "Noto Serif CJK TC"}, {"仿宋", kSerifCjk}, {"仿宋_GB2312", kSerifCjk},
        {"FangSong", kSerifCjk},    {"隶书", kSerifCjk},       {"Arial", kSansCjk},
        {"Tahoma", kSansCjk},       {"Verdana", kSansCjk},     {"MS Sans Serif", kSansCjk},
        {"Microsoft Sans Serif", kSansCjk}, {"System", kSansCjk}, {"Times New Roman", kSerifCjk},
        {"Courier New", "Noto Sans Mono"}, {"Courier", "Noto Sans Mono"},
    };
    return map;
}

// The Ming faces are laid one em a line, as the Song faces they stand for.
bool isSongFace(const QString& family) { return family == kSongCjk || family == kMingCjk; }
constexpr double kClassicBaseline = 0.86;  // em below the line's top

// Asking the font database walks fontconfig's substitutions, and every
// control asks as it is made: each family is asked once.
bool isInstalled(const QString& family) {
    static std::map<QString, bool>& known = *new std::map<QString, bool>;
    auto found = known.find(family);
    if (found == known.end()) found = known.emplace(family, QFontDatabase::hasFamily(family)).first;
    return found->second;
}

// A font's metrics and the width of the text it measured last.  A table is
// measured cell after cell in one font, and a cell is measured twice: for
// its column's width and where it is printed.
struct LastMeasure {
    std::optional<QFontMetricsF> metrics;
    const detail::Advances* advances = nullptr;
    double lineHeight = 0, baseline = 0;
    bool hasText = false;
    std::string text;
    double width = 0;
};

struct FontOrder {
    bool operator()(const Font& a, const Font& b) const {
        return std::tie(a.name, a.size, a.bold, a.italic, a.underline, a.strikethrough) <
               std::tie(b.name, b.size, b.bold, b.italic, b.underline, b.strikethrough);
    }
};

// Every font measured keeps its metrics: a layout that tries a figure at
// sizes one pixel apart measures the same few fonts over and over.
LastMeasure& measuring(const Font& font) {
    // Never destroyed: Qt's font data must not outlive the application.
    static auto& measured = *new std::map<Font, LastMeasure, FontOrder>;
    static const Font* lastFont = nullptr;
    static LastMeasure* last = nullptr;
    if (last && *lastFont == font) return *last;
    auto [entry, isNew] = measured.try_emplace(font);
    lastFont = &entry->first;
    last = &entry->second;
    if (!isNew) return *last;
    // One pixel of the measuring font is one twip: an em is size * 20.
    const QFont qfont = detail::qtFont(font, font.size * 20.0);
    last->metrics.emplace(qfont);
    last->advances = &detail::advancesOf(qfont);
    const double em = font.size * 20.0;
    const bool song = isSongFace(QFontInfo(detail::qtFont(font, em)).family());
    last->lineHeight = song ? std::round(em) : std::round(last->metrics->ascent() + last->metrics->descent());
    // The baseline sits where the classic Chinese screen faces have it
    // (or higher for a face of a smaller ascent).
    last->baseline = std::min(last->metrics->ascent(), std::round(kClassicBaseline * em));
    return *last;
}

}  // namespace

std::string mappedFontFamily(std::string_view name) {
    auto found = faceMap().find(name);
    if (found != faceMap().end()) {
        bool song = found->second == kSongCjk || found->second == kMingCjk;
        return song && !isInstalled(detail::qs(found->second)) ? kMonoCjk : found->second;
    }
    if (!name.empty() && isInstalled(detail::qs(name))) return std::string(name);
    return kSansCjk;
}

std::vector<std::string> installedFontFamilies() {
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families()) families.push_back(detail::ss(family));
    std::sort(families.begin(), families.end());
    return families;
}

double textWidth(const Font& font, std::string_view text) {
    LastMeasure& last = measuring(font);
    if (last.hasText && last.text == text) return last.width;
    double widest = 0;
    for (std::string_view rest = text;;) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        widest = std::max(widest, last.advances->lineWidth(line));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    last.text.assign(text);
    last.width = std::round(widest);
    last.hasText = true;
    return last.width;
}

double textHeight(const Font& font, std::string_view text) {
    const double lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
    return measuring(font).lineHeight * lines;
}

double textBaseline(const Font& font) { return measuring(font).baseline; }

namespace {

enum class Kind { Other, Figure, Chinese, Cross };

Kind kindOf(char32_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return Kind::Figure;
    if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) return Kind::Chinese;
    if (c == 0x2573) return Kind::Cross;  // ╳
    return Kind::Other;
}

// The height of a text's outline on the screen, in pixels: the text laid
// in the regular weight (a bold drawn by overstriking is no higher), one
// twip of the measuring font a pixel of it.
double outlineHeight(const Font& font, const QString& text) {
    static std::map<std::string, double>& known = *new std::map<std::string, double>;
    const std::string key = font.name + "|" + std::to_string(font.size) + "|" + (font.italic ? "i" : "") + detail::ss(text);
    auto found = known.find(key);
    if (found != known.end()) return found->second;
    Font regular = font;
    regular.bold = false;
    regular.underline = regular.strikethrough = false;
    QPainterPath path;
    path.addText(0, 0, detail::qtFont(regular, font.size * 20.0), text);
    const double height = path.boundingRect().height() / kTwipsPerPixel;
    known.emplace(key, height);
    return height;
}

}  // namespace

ShownHeights shownHeights(const Font& font, std::string_view text) {
    bool figures = false, chinese = false;
    double crosses = 0;
    // A "×" alone is a cross standing for "close"; in a text it multiplies.
    if (text == "×") crosses = outlineHeight(font, QString::fromUtf8("×"));
    for (const char32_t c : detail::qs(text).toUcs4()) {
        switch (kindOf(c)) {
            case Kind::Figure: figures = true; break;
            case Kind::Chinese: chinese = true; break;
            case Kind::Cross: {
                const double height = outlineHeight(font, QString::fromUcs4(&c, 1));
                crosses = crosses == 0 ? height : std::min(crosses, height);
                break;
            }
            case Kind::Other: break;
        }
    }
    ShownHeights heights;
    if (figures) heights.figures = outlineHeight(font, QStringLiteral("H"));
    if (chinese) heights.chinese = outlineHeight(font, QString::fromUtf8("国"));
    if (crosses > 0) heights.chinese = heights.chinese == 0 ? crosses : std::min(heights.chinese, crosses);
    return heights;
}

bool readableOnScreen(const Font& font, std::string_view text) {
    const ShownHeights heights = shownHeights(font, text);
    // A hair's breadth below is the same pixel: outlines are measured in fractions.
    constexpr double kHair = 1e-6;
    return (heights.figures == 0 || heights.figures >= kSmallestFigurePixels - kHair) &&
           (heights.chinese == 0 || heights.chinese >= kSmallestChinesePixels - kHair);
}

double fittingFontSize(const Font& font, std::string_view text, double width, double height) {
    // One screen pixel in points: the screen draws whole pixel sizes, so
    // each step is a size the screen draws as measured.
    constexpr double kStep = kTwipsPerPixel / 20;
    auto fits = [&](const Font& trial) {
        return textWidth(trial, text) <= width && (height <= 0 || textHeight(trial, text) <= height);
    };
    auto readable = [&](double size) {
        Font trial = font;
        trial.size = size;
        return size >= kSmallestFittingSize - 1e-9 && readableOnScreen(trial, text);
    };
    Font trial = font;
    while (!fits(trial) && readable(trial.size - kStep)) trial.size -= kStep;
    return trial.size;
}

std::string shortenedText(std::string_view text, double width,
                          const std::function<double(const std::string&)>& widthOf) {
    if (widthOf(std::string(text)) <= width) return std::string(text);
    static constexpr std::string_view kEllipsis = "…";
    // The first n characters, trailing blanks dropped, and the ellipsis.
    std::vector<std::size_t> ends;  // byte offset after each character
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) ends.push_back(i + 1);
    auto cut = [&](std::size_t n) {
        std::string_view kept = text.substr(0, n == 0 ? 0 : ends[n - 1]);
        while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
        return std::string(kept) + std::string(kEllipsis);
    };
    // The longest cut that fits, by halving (a cut is never narrower than a shorter one).
    std::size_t fits = 0, over = ends.size();
    while (over - fits > 1) {
        const std::size_t n = (fits + over) / 2;
        (widthOf(cut(n)) <= width ? fits : over) = n;
    }
    return cut(fits);
}

std::string shortenedText(const Font& font, std::string_view text, double width) {
    return shortenedText(text, width, [&font](const std::string& part) { return textWidth(font, part); });
}

TextSize wrappedTextSize(const Font& font, std::string_view text, double width) {
    const detail::WrappedText wrapped = detail::wrapText(detail::qtFont(font, font.size * 20.0), detail::qs(text), width);
    return {std::round(wrapped.width), wrapped.lines * measuring(font).lineHeight};
}

namespace detail {

QFont qtFont(const Font& font, double pixelSize) {
    QFont result;
    QString family = qs(mappedFontFamily(font.name));
    result.setFamilies({family, QString(kMonoCjk), QString(kSansCjk)});
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikethrough);
    result.setHintingPreference(QFont::PreferNoHinting);
    // Each character by its advance, as the measures add them up.
    result.setKerning(false);
    result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

}  // namespace detail

}  // namespace tallyro::forms
