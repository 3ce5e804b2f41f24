#include "support/forms/fit_check.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string_view>

#include "platform/codepage.h"
#include "platform/forms/control_metrics.h"
#include "platform/forms/picture_store.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms::testing {

namespace {

// Half a pixel: what the rounding of twips to pixels may take or give.
constexpr double kSlack = kTwipsPerPixel / 2;

double px(int pixels) { return pixels * kTwipsPerPixel; }

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool empty() const { return width() <= kSlack || height() <= kSlack; }
    Box moved(double x, double y) const { return {left + x, top + y, right + x, bottom + y}; }
    Box meet(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool holds(const Box& other) const {
        return other.left >= left - kSlack && other.top >= top - kSlack && other.right <= right + kSlack &&
               other.bottom <= bottom + kSlack;
    }
};

Box boxAt(double left, double top, double width, double height) {
    return {left, top, left + width, top + height};
}

// Visible in every container (the window itself may still be hidden: a test
// checks a window before or without showing it).
bool shows(const Control& control) {
    for (const Control* c = &control; c && !dynamic_cast<const Form*>(c); c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

enum class Vertical { Top, Centre, Bottom };

// A text as a control shows it: its room and where it is laid in it, in
// twips from the window's top left corner.
struct ShownText {
    std::string text;
    Box room;
    double width = 0, height = 0;  // the text's measure
    Alignment alignment = Alignment::Left;
    Vertical vertical = Vertical::Top;
    bool checkWidth = true, checkHeight = true;
    bool drawn = false;     // drawn on a window or picture box, its room its own place
    bool listItem = false;  // a line of a list, read to choose it
    double points = 0;      // the size it is drawn at
    Font font;              // the font it is drawn in, at that size
    std::string whole;      // a face's caption on one line, where the face lays it on several
    std::string notLaid;    // where a text not laid on the window shows ("": laid on it)

    // Where the text lies, as far as its room shows it.
    Box laid() const {
        double x = alignment == Alignment::Left     ? room.left
                   : alignment == Alignment::Center ? room.left + (room.width() - width) / 2
                                                    : room.right - width;
        double y = vertical == Vertical::Top      ? room.top
                   : vertical == Vertical::Centre ? room.top + (room.height() - height) / 2
                                                  : room.bottom - height;
        return boxAt(x, y, width, height).meet(room);
    }
};

// The text without the blanks around it, which draw nothing.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \r\n") - first + 1);
}

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
}

ShownText oneLine(const Font& font, std::string text, Box room) {
    ShownText shown;
    shown.width = textWidth(font, text);
    shown.height = textHeight(font, text);
    shown.points = font.size;
    shown.font = font;
    shown.text = std::move(text);
    shown.room = room;
    return shown;
}

ShownText wrapped(const Font& font, std::string text, Box room) {
    ShownText shown;
    TextSize size = wrappedTextSize(font, text, room.width());
    shown.width = size.width;
    shown.height = size.height;
    shown.points = font.size;
    shown.font = font;
    shown.text = std::move(text);
    shown.room = room;
    return shown;
}

int insetOf(const Control& control) {
    auto* picture = dynamic_cast<const PictureBox*>(&control);
    return picture && picture->BorderStyle() != BorderStyle::None ? metrics::kSunkenBorder : 0;
}

// The window's coordinates of a control's top left corner (its outer edge).
std::pair<double, double> originOf(const Control& control) {
    if (dynamic_cast<const Form*>(&control) || !control.Parent()) return {0, 0};
    auto [x, y] = originOf(*control.Parent());
    double inset = px(insetOf(*control.Parent()));
    return {x + inset + control.Left(), y + inset + control.Top()};
}

Box outerBoxOf(const Control& control) {
    if (dynamic_cast<const Form*>(&control)) return boxAt(0, 0, control.Width(), control.Height());
    auto [x, y] = originOf(control);
    return boxAt(x, y, control.Width(), control.Height());
}

// The part of the window the control's containers let it show.
Box clipOf(const Control& control) {
    Box clip = boxAt(0, 0, 1e9, 1e9);
    for (const Container* parent = control.Parent(); parent; parent = parent->Parent()) {
        double inset = px(insetOf(*parent));
        Box outer = outerBoxOf(*parent);
        clip = clip.meet({outer.left + inset, outer.top + inset, outer.right - inset, outer.bottom - inset});
    }
    return clip;
}

Box inner(const Box& box, double x, double y) { return {box.left + x, box.top + y, box.right - x, box.bottom - y}; }

void labelTexts(const Label& label, Box outer, std::vector<ShownText>& texts) {
    Box room = inner(outer, label.BorderStyle() == BorderStyle::None ? 0 : px(metrics::kLabelBorder),
                     label.BorderStyle() == BorderStyle::None ? 0 : px(metrics::kLabelBorder));
    ShownText shown = label.WordWrap() ? wrapped(label.Font(), label.Caption(), room)
                                       : oneLine(label.Font(), label.Caption(), room);
    shown.alignment = label.Alignment();
    texts.push_back(std::move(shown));
}

void textBoxTexts(const TextBox& box, Box outer, std::vector<ShownText>& texts) {
    double border = box.BorderStyle() == BorderStyle::None ? 0 : px(metrics::kSunkenBorder);
    Box room = inner(outer, border + px(metrics::kEditMargin), border);
    std::string text = box.Text();
    if (!box.PasswordChar().empty()) {
        std::string masked;
        for (std::size_t i = 0; i < charCount(text); ++i) masked += box.PasswordChar();
        text = masked;
    }
    if (!box.MultiLine()) {
        ShownText shown = oneLine(box.Font(), text, room);
        shown.alignment = box.Alignment();
        shown.vertical = Vertical::Centre;
        texts.push_back(std::move(shown));
        return;
    }
    bool vertical = box.ScrollBars() == ScrollBars::Vertical || box.ScrollBars() == ScrollBars::Both;
    bool horizontal = box.ScrollBars() == ScrollBars::Horizontal || box.ScrollBars() == ScrollBars::Both;
    if (vertical) room.right -= px(metrics::kScrollBar);
    if (horizontal) room.bottom -= px(metrics::kScrollBar);
    ShownText shown = horizontal ? oneLine(box.Font(), text, room) : wrapped(box.Font(), text, room);
    shown.checkWidth = !horizontal;
    if (vertical) shown.height = std::min(shown.height, textHeight(box.Font(), "Ag"));
    texts.push_back(std::move(shown));
}

// A chosen item becomes the box's own text: the item that, in the size the
// box would show it in, runs furthest past the room stands for them all.
void chosenTexts(const ComboBox& combo, Box room, std::vector<ShownText>& texts) {
    double furthest = 0;
    int furthestIndex = -1;
    for (int i = 0; i < combo.ListCount(); ++i) {
        const std::string& item = combo.List(i);
        const double past = textWidth(combo.fontShowing(item), item) - room.width();
        if (past > furthest) furthest = past, furthestIndex = i;
    }
    if (furthestIndex < 0) return;
    const std::string& item = combo.List(furthestIndex);
    ShownText shown = oneLine(combo.fontShowing(item), item, room);
    shown.checkHeight = false;
    shown.listItem = true;
    shown.notLaid = "once chosen";
    texts.push_back(std::move(shown));
}

void comboTexts(const ComboBox& combo, Box outer, std::vector<ShownText>& texts) {
    double border = px(metrics::kComboBorder);
    Box room = inner(outer, border, border);
    if (combo.Style() != ComboStyle::SimpleCombo) room.right -= px(metrics::kComboArrow);
    ShownText shown = oneLine(combo.shownFont(), combo.Text(), room);
    shown.vertical = Vertical::Centre;
    texts.push_back(std::move(shown));
    chosenTexts(combo, room, texts);
}

// The widest item of a combo box's drop-down list against the room the list
// leaves its lines: its width less its border, the lines' left margin and, for
// more items than it shows at once, its scroll bar.  Not laid on the window.
void droppedTexts(const ComboBox& combo, std::vector<ShownText>& texts) {
    double widest = -1;
    int widestIndex = -1;
    for (int i = 0; i < combo.ListCount(); ++i) {
        double width = textWidth(combo.Font(), combo.List(i));
        if (width > widest) widest = width, widestIndex = i;
    }
    if (widestIndex < 0) return;
    double room = combo.dropDownWidth() - 2 * px(metrics::kDropDownBorder) - px(metrics::kListTextMargin);
    if (combo.ListCount() > metrics::kDropDownLines) room -= px(metrics::kScrollBar);
    ShownText shown = oneLine(combo.Font(), combo.List(widestIndex), {0, 0, room, 0});
    shown.checkHeight = false;
    shown.listItem = true;
    shown.notLaid = "in its drop-down list";
    texts.push_back(std::move(shown));
}

// A list's lines scroll up and down; each must be as wide as the list shows
// (or its sideways scroll range).  The widest line stands for them all.
void listTexts(const ListBox& list, Box outer, std::vector<ShownText>& texts) {
    double border = px(metrics::kSunkenBorder);
    Box room = inner(outer, border, border);
    room.left += px(metrics::kListTextMargin);
    double line = textHeight(list.Font(), "Ag");
    if (list.ListCount() * line > room.height() + kSlack) room.right -= px(metrics::kScrollBar);
    double widest = -1;
    int widestIndex = -1;
    for (int i = 0; i < list.ListCount(); ++i) {
        double width = textWidth(list.Font(), list.List(i));
        if (width > widest) widest = width, widestIndex = i;
    }
    if (widestIndex < 0) return;
    ShownText shown = oneLine(list.Font(), list.List(widestIndex), room);
    shown.checkHeight = false;
    shown.listItem = true;
    if (list.horizontalExtent() > 0) shown.checkWidth = false;
    texts.push_back(std::move(shown));
}

void captionTexts(const Control& control, const std::string& caption, Box room, Vertical vertical,
                  std::vector<ShownText>& texts) {
    ShownText shown = wrapped(control.Font(), caption, room);
    shown.alignment = Alignment::Center;
    shown.vertical = vertical;
    texts.push_back(std::move(shown));
}

void tickTexts(const Control& control, const std::string& caption, Box outer, std::vector<ShownText>& texts) {
    Box room = outer;
    room.left += px(metrics::kTickBox + metrics::kTickGap);
    captionTexts(control, caption, room, Vertical::Centre, texts);
    texts.back().alignment = Alignment::Left;
}

// The caption of a picture button's face, as the picture store lays it in
// the face drawn at the size the button shows it, against the face's
// inside.
void faceTexts(const Image& image, Box outer, std::vector<ShownText>& texts) {
    const Picture& picture = image.Picture();
    const PixelSize size = image.Stretch() ? PixelSize(static_cast<int>(std::lround(image.Width() / kTwipsPerPixel)),
                                                       static_cast<int>(std::lround(image.Height() / kTwipsPerPixel)))
                                           : picture.size();
    const std::optional<FaceCaption> caption = 图库::captionShown(picture, size);
    if (!caption) return;
    ShownText shown;
    shown.text = caption->text;
    shown.width = caption->width;
    shown.height = caption->height;
    shown.points = caption->font.size;
    shown.font = caption->font;
    shown.whole = caption->whole;
    // Inside the face's edge line, also where the pressed face moves it a
    // pixel to the right and down.
    shown.room = boxAt(outer.left + px(1), outer.top + px(1), px(size.width() - 3), caption->roomHeight);
    shown.alignment = Alignment::Center;
    shown.vertical = Vertical::Centre;
    shown.notLaid = "on its face";
    texts.push_back(std::move(shown));
}

// Texts drawn on a window or picture box, each where it was printed.
void drawnTexts(const Surface& surface, Box area, std::vector<ShownText>& texts) {
    for (const DrawOp& op : surface.drawOps()) {
        if (op.kind != DrawOp::Kind::Text || blank(op.text)) continue;
        ShownText shown;
        shown.text = op.text;
        shown.room = {area.left + op.x1, area.top + op.y1, area.left + op.x2, area.top + op.y2};
        shown.width = shown.room.width();
        shown.height = shown.room.height();
        shown.points = op.font.size;
        shown.font = op.font;
        shown.drawn = true;
        texts.push_back(std::move(shown));
    }
}

std::vector<ShownText> textsOf(const Control& control) {
    std::vector<ShownText> texts;
    Box outer = outerBoxOf(control);
    if (auto* label = dynamic_cast<const Label*>(&control)) {
        labelTexts(*label, outer, texts);
    } else if (auto* box = dynamic_cast<const TextBox*>(&control)) {
        textBoxTexts(*box, outer, texts);
    } else if (auto* combo = dynamic_cast<const ComboBox*>(&control)) {
        comboTexts(*combo, outer, texts);
        droppedTexts(*combo, texts);
    } else if (auto* list = dynamic_cast<const ListBox*>(&control)) {
        listTexts(*list, outer, texts);
    } else if (auto* button = dynamic_cast<const CommandButton*>(&control)) {
        double edge = px(metrics::kButtonEdge);
        bool graphical = button->Style() == ButtonStyle::Graphical;
        captionTexts(control, button->Caption(), inner(outer, edge, edge),
                     graphical ? Vertical::Bottom : Vertical::Centre, texts);
    } else if (auto* option = dynamic_cast<const OptionButton*>(&control)) {
        if (option->Style() == ButtonStyle::Standard)
            tickTexts(control, option->Caption(), outer, texts);
        else if ((option->Value() && !option->DownPicture().isEmpty() ? option->DownPicture() : option->Picture())
                     .isEmpty())
            captionTexts(control, option->Caption(), outer, Vertical::Centre, texts);
    } else if (auto* check = dynamic_cast<const CheckBox*>(&control)) {
        tickTexts(control, check->Caption(), outer, texts);
    } else if (auto* image = dynamic_cast<const Image*>(&control)) {
        faceTexts(*image, outer, texts);
    } else if (auto* frame = dynamic_cast<const Frame*>(&control)) {
        double indent = px(metrics::kFrameCaptionIndent);
        texts.push_back(oneLine(frame->Font(), frame->Caption(),
                                {outer.left + indent, outer.top, outer.right - indent, outer.bottom}));
    }
    if (auto* picture = dynamic_cast<const PictureBox*>(&control)) {
        double inset = px(insetOf(control));
        drawnTexts(*picture, inner(outer, inset, inset), texts);
    } else if (auto* form = dynamic_cast<const Form*>(&control)) {
        drawnTexts(*form, outer, texts);
    }
    std::erase_if(texts, [](const ShownText& shown) { return blank(shown.text); });
    return texts;
}

bool hidesWhatIsUnder(const Control& control) {
    if (auto* label = dynamic_cast<const Label*>(&control)) return label->BackStyle() == 1;
    if (auto* shape = dynamic_cast<const Shape*>(&control)) return shape->FillStyle() == 0 || shape->BackStyle() == 1;
    if (auto* image = dynamic_cast<const Image*>(&control)) return !image->Picture().isEmpty();
    if (dynamic_cast<const Line*>(&control) || dynamic_cast<const Timer*>(&control)) return false;
    return true;
}

std::string kindOf(const Control& control) {
    if (dynamic_cast<const Form*>(&control)) return "window";
    if (dynamic_cast<const Label*>(&control)) return "label";
    if (dynamic_cast<const TextBox*>(&control)) return "text box";
    if (dynamic_cast<const ComboBox*>(&control)) return "combo box";
    if (dynamic_cast<const ListBox*>(&control)) return "list box";
    if (dynamic_cast<const CommandButton*>(&control)) return "button";
    if (dynamic_cast<const OptionButton*>(&control)) return "option";
    if (dynamic_cast<const CheckBox*>(&control)) return "check box";
    if (dynamic_cast<const PictureBox*>(&control)) return "picture box";
    if (dynamic_cast<const Frame*>(&control)) return "frame";
    return "control";
}

std::string measure(double twips) { return std::to_string(static_cast<long>(std::lround(twips))); }

class Checker {
public:
    explicit Checker(std::vector<FitFinding>& findings, bool atScrollEnd = false)
        : findings_(findings), atScrollEnd_(atScrollEnd) {}

    void walk(const Control& control) {
        if (!shows(control)) return;
        checkControl(control);
        if (auto* container = dynamic_cast<const Container*>(&control))
            for (const Control* child : container->Controls()) walk(*child);
    }

private:
    void report(const Control& control, const std::string& text, std::string problem, bool listItem = false) {
        findings_.push_back({&control, text, std::move(problem), listItem});
    }

    void checkControl(const Control& control) {
        std::vector<ShownText> texts = textsOf(control);
        Box clip = clipOf(control);
        for (const ShownText& shown : texts) {
            if (shown.points < kSmallestFittingSize - 1e-9 && !blank(shown.text))
                report(control, shown.text,
                       "is drawn at " + measure(shown.points) + " points, below the smallest size");
            checkReadable(control, shown);
            if (shown.checkWidth && shown.width > shown.room.width() + kSlack)
                report(control, shown.text,
                       "is " + measure(shown.width) + " wide in a room of " + measure(shown.room.width()) +
                           (shown.notLaid.empty() ? "" : " " + shown.notLaid),
                       shown.listItem);
            if (shown.checkHeight && shown.height > shown.room.height() + kSlack)
                report(control, shown.text,
                       "is " + measure(shown.height) + " high in a room of " + measure(shown.room.height()) +
                           (shown.notLaid.empty() ? "" : " " + shown.notLaid));
            if (!shown.notLaid.empty()) continue;
            Box laid = shown.laid();
            Box seen = laid.meet(clip);
            if (!seen.empty() && !clip.holds(laid))
                report(control, shown.text, "is cut by the edge of its container");
            if (atScrollEnd_ && (laid.bottom > clip.bottom + kSlack || laid.right > clip.right + kSlack))
                report(control, shown.text, "stays cut by the lower or right edge of its container at the end of the scroll");
            if (!seen.empty()) checkCover(control, shown, seen);
        }
        checkDrawnTexts(control, texts);
    }

    // What a person reads on the screen: each digit, capital and Chinese
    // character as high as its floor, and a face's caption whole, laid on
    // lines only where it has blanks.
    void checkReadable(const Control& control, const ShownText& shown) {
        if (!readableOnScreen(shown.font, shown.text)) {
            const ShownHeights heights = shownHeights(shown.font, shown.text);
            std::string measures;
            if (heights.figures > 0) measures += "its digits and capitals " + pixels(heights.figures) + " px high";
            if (heights.chinese > 0)
                measures += (measures.empty() ? "" : ", ") + std::string("its Chinese characters ") +
                            pixels(heights.chinese) + " px high";
            report(control, shown.text,
                   "stands too small to read on the screen: " + measures + " (digits and capitals at least " +
                       pixels(kSmallestFigurePixels) + ", Chinese characters " + pixels(kSmallestChinesePixels) +
                       ")");
        }
        if (shown.whole.empty() || shown.text == shown.whole) return;
        if (shown.text.find("…") != std::string::npos && shown.whole.find("…") == std::string::npos) {
            report(control, shown.whole, "is cut to \"" + shown.text + "\" on its face");
            return;
        }
        std::string joined = shown.text;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        if (joined != shown.whole) report(control, shown.whole, "is broken inside a word on its face");
    }

    static std::string pixels(double value) {
        std::ostringstream out;
        out.precision(2);
        out << std::fixed << value;
        std::string text = out.str();
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    }

    // Siblings of the control, and of each of its containers, drawn over it.
    void checkCover(const Control& control, const ShownText& shown, const Box& seen) {
        for (const Control* level = &control; level->Parent(); level = level->Parent()) {
            for (const Control* sibling : level->Parent()->Controls()) {
                if (sibling == level || !shows(*sibling) || sibling->zIndex() < level->zIndex()) continue;
                checkSibling(control, shown, seen, *sibling, level == &control);
            }
        }
    }

    void checkSibling(const Control& control, const ShownText& shown, const Box& seen, const Control& over,
                      bool direct) {
        Box overBox = outerBoxOf(over).meet(clipOf(over));
        Box covered = overBox.meet(seen);
        if (covered.empty()) return;
        if (hidesWhatIsUnder(over)) {
            if (!overBox.holds(seen))
                report(control, shown.text, "is partly covered by a " + kindOf(over) + " drawn over it");
            return;
        }
        if (!direct) return;
        for (const ShownText& other : textsOf(over)) {
            Box otherSeen = other.laid().meet(clipOf(over));
            if (!otherSeen.meet(seen).empty() && !isShadow(shown, other))
                report(control, shown.text, "runs into \"" + other.text + "\" of a " + kindOf(over));
        }
    }

    // A text drawn again a pixel or two off as its shadow.
    static bool isShadow(const ShownText& a, const ShownText& b) {
        return trimmed(a.text) == trimmed(b.text) && std::abs(a.laid().left - b.laid().left) <= px(3) &&
               std::abs(a.laid().top - b.laid().top) <= px(3);
    }

    // Drawn texts past the surface's edge, running into each other, or
    // covered by the surface's own controls (drawn over the drawing).
    void checkDrawnTexts(const Control& surface, const std::vector<ShownText>& texts) {
        auto* container = dynamic_cast<const Container*>(&surface);
        if (!container) return;
        double inset = px(insetOf(surface));
        Box area = inner(outerBoxOf(surface), inset, inset);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const ShownText& shown = texts[i];
            if (!shown.drawn) continue;
            Box seen = shown.laid();
            if (!area.holds(seen) && !seen.meet(area).empty())
                report(surface, shown.text, "is drawn past the edge of its surface");
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                if (texts[j].drawn && !texts[j].laid().meet(seen).empty() && !isShadow(shown, texts[j]))
                    report(surface, shown.text, "runs into \"" + texts[j].text + "\" drawn beside it");
            }
            for (const Control* child : container->Controls()) {
                if (!shows(*child)) continue;
                if (!hidesWhatIsUnder(*child)) {
                    checkTextsOver(*child, shown);
                    continue;
                }
                Box childBox = outerBoxOf(*child);
                if (!childBox.meet(seen).empty() && !childBox.holds(seen))
                    report(surface, shown.text, "is partly covered by a " + kindOf(*child));
                else if (const ShownText* edited = editedBeside(*child, shown, texts))
                    report(surface, shown.text,
                           "lies under the editor laid over \"" + edited->text + "\" beside it");
            }
        }
    }

    // A box laid over a drawn table to edit one of its texts (a cell
    // editor, or a panel holding one) covers that text alone: the drawn
    // text before `shown` on its line that the editor also lies over, when
    // it hides `shown` whole; nullptr when it hides nothing beside.
    static const ShownText* editedBeside(const Control& editor, const ShownText& shown,
                                         const std::vector<ShownText>& texts) {
        if (!holdsTextBox(editor)) return nullptr;
        const Box editorBox = outerBoxOf(editor);
        if (!editorBox.holds(shown.laid())) return nullptr;
        for (const ShownText& other : texts) {
            const Box place = other.laid();
            if (other.drawn && &other != &shown && std::abs(place.top - shown.laid().top) <= kSlack &&
                place.left < shown.laid().left && !editorBox.meet(place).empty())
                return &other;
        }
        return nullptr;
    }

    static bool holdsTextBox(const Control& control) {
        if (dynamic_cast<const TextBox*>(&control)) return true;
        auto* container = dynamic_cast<const Container*>(&control);
        if (!container) return false;
        const auto& children = container->Controls();
        return std::any_of(children.begin(), children.end(), [](const Control* c) { return holdsTextBox(*c); });
    }

    // A see-through control's text laid over a drawn one.
    void checkTextsOver(const Control& child, const ShownText& drawn) {
        for (const ShownText& own : textsOf(child)) {
            if (!own.laid().meet(drawn.laid()).empty() && !isShadow(own, drawn))
                report(child, own.text, "runs into \"" + drawn.text + "\" drawn under it");
        }
    }

    std::vector<FitFinding>& findings_;
    bool atScrollEnd_;
};

// ---- Controls under a control kept in front ----

// What a panel shows of its own: a control, or a container's controls; lines
// and shapes draw only and let the mouse through.
bool ownControl(const Control& control) {
    if (dynamic_cast<const Line*>(&control) || dynamic_cast<const Shape*>(&control) ||
        dynamic_cast<const Timer*>(&control))
        return false;
    auto* container = dynamic_cast<const Container*>(&control);
    return !container || container->Controls().empty();
}

std::vector<const Control*> chainOf(const Control& control) {
    std::vector<const Control*> chain;
    for (const Control* c = &control; c; c = c->Parent()) chain.insert(chain.begin(), c);
    return chain;
}

// `front` lies in front of `back` where the two meet: at the first container
// their chains part, the branch of `front` stands later.
bool liesInFront(const Control& front, const Control& back) {
    const auto a = chainOf(front), b = chainOf(back);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == 0 || i == a.size() || i == b.size()) return false;
    return a[i]->zIndex() > b[i]->zIndex();
}

bool inside(const Control& control, const Control& container) {
    for (const Control* c = &control; c; c = c->Parent())
        if (c == &container) return true;
    return false;
}

std::string shownText(const Control& control) {
    std::vector<ShownText> texts = textsOf(control);
    return texts.empty() ? std::string() : texts.front().text;
}

// A control kept in front (a window's buttons) hides no shown, enabled
// control lying behind it, nor takes its clicks.
void checkKeptInFront(const Control& root, std::vector<FitFinding>& findings) {
    std::vector<const Control*> shown;
    const std::function<void(const Control&)> collect = [&](const Control& control) {
        if (!shows(control)) return;
        shown.push_back(&control);
        if (auto* container = dynamic_cast<const Container*>(&control))
            for (const Control* child : container->Controls()) collect(*child);
    };
    collect(root);
    for (const Control* kept : shown) {
        if (!kept->keptInFront()) continue;
        const Box keptBox = outerBoxOf(*kept).meet(clipOf(*kept));
        for (const Control* under : shown) {
            if (!ownControl(*under) || !under->Enabled() || inside(*under, *kept) || inside(*kept, *under)) continue;
            if (outerBoxOf(*under).meet(clipOf(*under)).meet(keptBox).empty() || !liesInFront(*kept, *under)) continue;
            findings.push_back({under, shownText(*under), "lies under a " + kindOf(*kept) + " kept in front"});
        }
    }
}

}  // namespace

std::vector<FitFinding> fitFindings(const Form& form) {
    std::vector<FitFinding> findings;
    Checker(findings).walk(form);
    checkKeptInFront(form, findings);
    return findings;
}

namespace {

// Digits, with the signs, points, separators and brackets figures and phone
// numbers are written with.
bool isFigure(const std::string& text) {
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits = true;
        else if (std::string_view(" +-.,:/()#*%").find(c) == std::string_view::npos) return false;
    }
    return digits;
}

// A figure cut (too big for its room, cut by an edge, or run into) loses a
// digit.  Only a panel laid over it for a while covers it whole again, and
// a surface drawn larger than its container shows, a scrolled paper, holds
// its drawn figures whole.
bool losesADigit(const FitFinding& finding) {
    if (!isFigure(finding.text) || finding.problem.find("partly covered") != std::string::npos ||
        finding.problem.find("too small to read") != std::string::npos)
        return false;
    const bool drawn = dynamic_cast<const Surface*>(finding.control) != nullptr;
    return !(drawn && finding.problem.find("cut by the edge of its container") != std::string::npos);
}

}  // namespace

std::vector<FitFinding> fitFindings(const Form& form, const std::vector<FitAllowance>& allowed) {
    std::vector<FitFinding> findings = fitFindings(form);
    std::erase_if(findings, [&](const FitFinding& finding) {
        return !losesADigit(finding) && !finding.listItem && std::any_of(allowed.begin(), allowed.end(),
                           [&](const FitAllowance& allowance) {
                               return allowance.control == finding.control &&
                                      finding.problem.find(allowance.problem) != std::string::npos;
                           });
    });
    return findings;
}

std::vector<FitFinding> fitFindingsOf(const Form& form, const std::vector<const Control*>& controls) {
    std::vector<FitFinding> findings = fitFindings(form);
    std::erase_if(findings, [&](const FitFinding& finding) {
        return std::find(controls.begin(), controls.end(), finding.control) == controls.end();
    });
    return findings;
}

std::vector<FitFinding> fitFindingsAtScrollEnd(Form& form, const std::vector<ScrollBar*>& bars) {
    for (ScrollBar* bar : bars)
        if (shows(*bar)) dragThumb(*bar, bar->Max());
    std::vector<FitFinding> findings;
    Checker(findings, true).walk(form);
    checkKeptInFront(form, findings);
    return findings;
}

std::string describe(const std::vector<FitFinding>& findings) {
    std::ostringstream out;
    for (const FitFinding& finding : findings) {
        const Control& control = *finding.control;
        out << kindOf(control);
        if (control.Index() >= 0) out << "(" << control.Index() << ")";
        if (!dynamic_cast<const Form*>(&control))
            out << " at " << measure(control.Left()) << "," << measure(control.Top()) << " size "
                << measure(control.Width()) << "x" << measure(control.Height());
        if (control.Parent() && !dynamic_cast<const Form*>(control.Parent())) out << " in a " << kindOf(*control.Parent());
        out << ": \"" << finding.text << "\" " << finding.problem << "\n";
    }
    return out.str();
}

}  // namespace tallyro::forms::testing
