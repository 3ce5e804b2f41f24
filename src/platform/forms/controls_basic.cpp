// Labels, buttons, pictures, shapes, lines, frames, scroll bars and timers.
#include <QHash>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/forms/control_metrics.h"
#include "platform/forms/controls.h"
#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/focus_frame.h"
#include "platform/forms/detail/text_layout.h"
#include "platform/forms/events.h"
#include "platform/forms/fonts.h"
#include "platform/forms/timer_clock.h"

namespace tallyro::forms {

using detail::Access;
using detail::penStyle;
using detail::qcolor;
using detail::qs;

namespace {

// Gives the horizontal flag alone, so a caller adds the vertical one, as Label::paint does with
// Qt::AlignTop. A value other than Right or Center falls to the left.
Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right: return Qt::AlignRight;
        case Alignment::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// The font at its size in screen pixels: points times 20 are twips, divided by the twips in a
// pixel. paintCaption passes the twips undivided instead, because it scales the painter.
QFont screenFont(const Font& font) { return detail::qtFont(font, font.size * 20.0 / kTwipsPerPixel); }

void drawBorder(QPainter& painter, QSize size) {
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the width and height it is given,
    // so a control 100 pixels wide is framed on columns 0 to 99.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

// The focus of a picture button: a dotted frame just inside its edge, black
// dots on white so that it shows on any picture.
void drawPictureButtonFocus(QPainter& painter, QRect area) {
    // In an area 20 pixels wide this gives x 1 and width 17, which the pen draws on columns 1 to
    // 18, leaving one free pixel at either side.
    const QRect frame = area.adjusted(1, 1, -2, -2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    // The solid white frame must come first: it shows through the gaps between the black dots.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}

// A disabled control shows the system's grey whatever its ForeColor, which stays stored and shows
// again once the control is enabled.
QColor textColorOf(const Control& control) {
    return control.Enabled() ? qcolor(control.ForeColor()) : qcolor(kGrayText);
}

// The caption's lines, broken at its line ends and, wrapped, at the room's
// width, laid one measured line height apart, each on the measured baseline.
std::vector<std::unique_ptr<QTextLayout>> layCaptionLines(const QString& caption, const Font& measured,
                                                          const QFont& font, Qt::Alignment alignment, bool wrap,
                                                          double width, int& lines) {
    // Measured on an empty string, so the pitch depends on the font alone and not on the
    // characters of a line.
    const double lineHeight = textHeight(measured, "");
    const double baseline = textBaseline(measured);
    // The layout knows only the horizontal part. paintCaption applies the vertical part
    // afterwards, when the number of lines is known.
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    // Counts laid lines over all paragraphs, wrapped ones included, and so is both the result for
    // the caller and the index that places the next line.
    lines = 0;
    for (QString paragraph : caption.split('\n')) {
        // A caption with CR LF line ends is split at the LF, which leaves the CR at the end of
        // each part; it must not be laid as a character.
        if (paragraph.endsWith('\r')) paragraph.chop(1);
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        // The formats change the advances, so they have to be set before the lines are broken.
        layout->setFormats(detail::advancesOf(font).widening(paragraph));
        layout->beginLayout();
        // An empty paragraph still yields one valid line, so a blank line in the caption keeps its
        // height.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // Setting the width is what breaks the line and fills in its ascent, so it has to
            // precede the placing below.
            line.setLineWidth(width);
            // The top is chosen so that the baseline lands on the grid whatever the line's own
            // ascent. With a pitch of 180, a baseline of 140 and an ascent of 160, the second
            // line's top is 180 + 140 - 160 = 160 and its baseline 320.
            line.setPosition(QPointF(0, lines++ * lineHeight + baseline - line.ascent()));
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

// How far a line laid from the top of a room of `height` reaches below it,
// and how far above its ink the room's top lies: the line's ink as the
// font's outlines give it, each known line kept (a window paints the same
// captions again and again).
struct InkOverRoom {
    // Both are in the units of the font and height passed in, twips for paintCaption. A negative
    // `below` means the ink ends above the foot.
    double below = 0, above = 0;
};
// Returns a copy rather than a reference, since a later call may clear or rehash the table.
InkOverRoom inkOverRoom(const QFont& font, const QString& line, double height) {
    // Allocated once and not deleted, so no destructor runs for it at program exit, when Qt's own
    // statics may be gone.
    static QHash<QString, InkOverRoom>& known = *new QHash<QString, InkOverRoom>;
    // The result depends on font, height and text together. The control character between them
    // keeps a height's digits from running into a line that begins with digits.
    const QString key = font.key() + QChar(0x1F) + QString::number(height) + QChar(0x1F) + line;
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    // Bounds the memory taken by captions that keep changing. The whole table is dropped, and
    // lines still in use are measured again at their next paint.
    if (known.size() > 4096) known.clear();
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine laid = layout.createLine();
    // Ending the layout completes the line, which was given no width, so its ascent can be read
    // below.
    layout.endLayout();
    InkOverRoom ink;
    if (laid.isValid()) {
        QPainterPath outline;
        // The text is placed with its baseline at 0, so the box's top is negative for ink above
        // the baseline and its bottom positive for ink below it.
        outline.addText(0, 0, font, line);
        const QRectF box = outline.boundingRect();
        // With an ascent of 160, ink from -120 to 40 and a room 180 high, `below` is 160 + 40 -
        // 180 = 20 and `above` is 160 - 120 = 40.
        ink = {laid.ascent() + box.bottom() - height, laid.ascent() + box.top()};
    }
    known.insert(key, ink);
    return ink;
}

// A line laid from the top of `room` whose ink reaches below the room's
// foot (the "_" of a small Song face lies under its line's height) goes up
// as far as that needs and the ink above it allows, in whole pixels as the
// glyphs stand, so that it shows whole; every other line stays where it
// is.  The room's foot, where the line is clipped, stays.
QRectF liftedToShowItsFoot(const QRectF& room, const QFont& font, const QString& line) {
    const InkOverRoom ink = inkOverRoom(font, line, room.height());
    if (ink.below <= 0) return room;
    // Ink 1.2 pixels below the foot asks for 2 pixels. With 3 pixels free above it the line rises
    // by 2; with 1 free it rises by 1 only, so that its head is not pushed out instead.
    const double lift =
        std::min(std::ceil(ink.below / kTwipsPerPixel), std::round(ink.above / kTwipsPerPixel)) * kTwipsPerPixel;
    // Only the top moves, so the room grows upwards. With no free space above the ink the lift is
    // zero or less and the room is returned unchanged.
    return lift > 0 ? room.adjusted(0, -lift, 0, 0) : room;
}

// A caption is drawn in the font it is measured in, one pixel a twip,
// scaled down to the screen: a whole pixel size and hinted advances would
// draw it wider than the room an auto-sized label takes (a fraction of a
// pixel at 10, 11 or 14 points), and cut its last figure.
void paintCaption(QPainter& painter, const Control& control, QRect area, const std::string& caption,
                  Qt::Alignment alignment, bool wrap) {
    // The scale and the pen set below must not reach the caller, which goes on painting in pixels,
    // for instance the focus frame.
    painter.save();
    painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    // The point size in twips serves as the size in units of the scaled painter: 9 points become
    // 180 units.
    const QFont font = detail::qtFont(control.Font(), control.Font().size * 20.0);
    painter.setPen(textColorOf(control));
    int flags = static_cast<int>(alignment) | (wrap ? Qt::TextWordWrap : 0);
    // The pixel area is turned into twips to match the scaled painter; from here on all positions
    // and heights are in twips.
    const QRectF room(area.x() * kTwipsPerPixel, area.y() * kTwipsPerPixel, area.width() * kTwipsPerPixel,
                      area.height() * kTwipsPerPixel);
    // Several lines stand one measured line height apart, the pitch the
    // control was sized by, not the taller one a line's fallback face would
    // give it: the last line stays inside.
    int lines = 1;
    // Stays empty for an unwrapped caption without a line end, which leaves `lines` at 1 and takes
    // the single-line branch.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    if (wrap || caption.find('\n') != std::string::npos)
        layouts = layCaptionLines(qs(caption), control.Font(), font, alignment, wrap, room.width(), lines);
    // A wrapped caption that turned out to fit one line is drawn by this branch too, and its
    // layouts are not used.
    if (lines <= 1) {
        // Only a caption laid from the top is lifted. A centred or bottom-aligned one takes its
        // place from the room's height, which lifting would alter.
        const bool fromTop = !(alignment & (Qt::AlignVCenter | Qt::AlignBottom));
        detail::drawText(painter, font, fromTop ? liftedToShowItsFoot(room, font, qs(caption)) : room, flags,
                         qs(caption));
    } else {
        // Two lines of 180 in a room of 600 leave 240: centred they start 120 down, at the bottom
        // 240 down. When the lines are taller than the room the value is negative and the text
        // starts above the room's top.
        const double spare = room.height() - lines * textHeight(control.Font(), "");
        double top = room.top();
        if (alignment & Qt::AlignVCenter) top += spare / 2;
        if (alignment & Qt::AlignBottom) top += spare;
        // Drawn from the room's left edge even when centred or right-aligned, because each line
        // was already aligned within the room's width.
        for (const auto& layout : layouts)
            detail::drawInItsWeight(painter, font, [&] { layout->draw(&painter, QPointF(room.left(), top)); });
    }
    painter.restore();
}

// The focus frame of an option button or check box: round its caption (one
// line, centred down the control), or round its tick box when it has none.
void paintCaptionFocus(QPainter& painter, const Control& control, QRect area, const std::string& caption) {
    // `area` is the whole control here, not the caption's part of it. The box shrinks with a
    // control lower than a tick box, exactly as in the paint methods, so that the frame fits the
    // box drawn.
    const int box = std::min(metrics::kTickBox, area.height());
    if (caption.empty()) {
        const QRect tickBox(0, (area.height() - box) / 2, box, box);
        // The frame lies one pixel outside the box, which would put its left side at -1;
        // intersecting with the area keeps it on the control.
        detail::paintFocusFrame(painter, tickBox.adjusted(-1, -1, 1, 1) & area);
        return;
    }
    // Begins two pixels before the caption. The width of `used + 4` below then leaves two pixels
    // behind it as well, cut at the control's right edge.
    const int left = metrics::kTickBox + metrics::kTickGap - 2;
    const int used = static_cast<int>(std::ceil(textWidth(control.Font(), caption) / kTwipsPerPixel));
    const int high = static_cast<int>(std::ceil(textHeight(control.Font(), caption) / kTwipsPerPixel)) + 2;
    // A control lower than the frame would give a negative top, so the frame starts at 0 and its
    // height is cut to the control's.
    const int top = std::max(0, (area.height() - high) / 2);
    const QRect aroundCaption(left, top, std::min(used + 4, area.width() - left), std::min(high, area.height()));
    detail::paintFocusFrame(painter, aroundCaption);
}

}  // namespace

// ---- Label --------------------------------------------------------------------

Label::Label(Container* parent, std::string caption) : Control(parent), caption_(std::move(caption)) {
    impl().foreColor = kButtonText;
    impl().backColor = kButtonFace;
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
}

void Label::setCaption(std::string caption) {
    // Setting the same text does nothing and raises no Change, so a handler that writes the same
    // caption back does not set itself off again.
    if (caption == caption_) return;
    caption_ = std::move(caption);
    fitCaption();
    if (QWidget* widget = Access::widget(*this)) widget->update();
    // Raised last, so that a handler already finds the new caption and, for an auto-sized label,
    // the new size.
    raise(Change);
}

// Turning it off keeps the size the label has at that moment, since fitCaption then returns at
// once.
void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fitCaption();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    fitCaption();
}

void Label::setAlignment(forms::Alignment alignment) {
    alignment_ = alignment;
    appearanceChanged();
}

void Label::setBackStyle(int style) {
    backStyle_ = style;
    appearanceChanged();
}

void Label::setBorderStyle(forms::BorderStyle style) {
    borderStyle_ = style;
    fitCaption();
    appearanceChanged();
}

// Sizes the label to its caption, in twips, the border counted on both sides. Unwrapped, width and
// height both follow the text; wrapped, the width is kept and only the height follows. Does
// nothing unless the label is auto-sized.
void Label::fitCaption() {
    if (!autoSize_) return;
    double border = borderStyle_ == forms::BorderStyle::None ? 0 : 2 * metrics::kLabelBorder * kTwipsPerPixel;
    if (wordWrap_) {
        // The text wraps within the width less the border, the same room that paint leaves it. If
        // the two differed, lines could break elsewhere than they were measured.
        setSizeSilently(Width(), wrappedTextSize(Font(), caption_, Width() - border).height + border);
    } else {
        setSizeSilently(textWidth(Font(), caption_) + border, textHeight(Font(), caption_) + border);
    }
}

// Refits before the base class acts, so a change that passes through here also corrects the size
// of an auto-sized label.
void Label::appearanceChanged() {
    fitCaption();
    Control::appearanceChanged();
}

// `source` must be a Label, as the cast is not checked. The fields are set directly, so no Change
// is raised, and the fit comes last because it reads the copied caption, wrapping and border.
void Label::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const Label&>(source);
    caption_ = from.caption_;
    autoSize_ = from.autoSize_;
    wordWrap_ = from.wordWrap_;
    alignment_ = from.alignment_;
    backStyle_ = from.backStyle_;
    borderStyle_ = from.borderStyle_;
    fitCaption();
}

void Label::paint(detail::Painter& painter) const {
    QRect area(QPoint(0, 0), painter.size);
    // Only style 1 fills the background; with another value nothing is painted here behind the
    // border and the caption.
    if (backStyle_ == 1) painter.qt.fillRect(area, qcolor(BackColor()));
    if (borderStyle_ != forms::BorderStyle::None) drawBorder(painter.qt, painter.size);
    const int border = borderStyle_ == forms::BorderStyle::None ? 0 : metrics::kLabelBorder;
    paintCaption(painter.qt, *this, area.adjusted(border, border, -border, -border), caption_,
                 qtAlignment(alignment_) | Qt::AlignTop, wordWrap_);
}

// ---- Command button --------------------------------------------------------------

CommandButton::CommandButton(Container* parent, std::string caption)
    : Control(parent), caption_(std::move(caption)) {
    impl().foreColor = kButtonText;
    impl().backColor = kButtonFace;
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
}

void CommandButton::setCaption(std::string caption) {
    caption_ = std::move(caption);
    appearanceChanged();
}

void CommandButton::setStyle(ButtonStyle style) {
    style_ = style;
    appearanceChanged();
}

void CommandButton::setPicture(const forms::Picture& picture) {
    picture_ = picture;
    appearanceChanged();
}

// `source` must be a CommandButton, since the cast is not checked at run time.
void CommandButton::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const CommandButton&>(source);
    caption_ = from.caption_;
    style_ = from.style_;
    picture_ = from.picture_;
}

void CommandButton::paint(detail::Painter& painter) const {
    QRect area(QPoint(0, 0), painter.size);
    QWidget* widget = Access::widget(*this);
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = area;
    // The style draws the bevel from this palette, so this is how BackColor reaches it. Only the
    // option's copy is changed, not the widget's palette.
    option.palette.setColor(QPalette::Button, qcolor(BackColor()));
    // The style draws the bevel alone. Picture, caption and focus frame are then laid over it, in
    // that order.
    widget->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter.qt, widget);
    if (style_ == ButtonStyle::Graphical && !picture_.isEmpty()) {
        // The picture keeps its natural size and is centred; one larger than the button extends
        // past the edges on both sides.
        QRect target(0, 0, picture_.widthPixels(), picture_.heightPixels());
        target.moveCenter(area.center());
        detail::paintPicture(painter.qt, picture_, target, false);
    }
    const int edge = metrics::kButtonEdge;
    // A graphical button has its caption at the foot, centred across, leaving the middle to the
    // picture; a plain one has it in the middle.
    paintCaption(painter.qt, *this, area.adjusted(edge, edge, -edge, -edge), caption_,
                 style_ == ButtonStyle::Graphical ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignCenter,
                 true);
    const int focusInset = edge + 2;
    if (detail::showsFocus(*this))
        detail::paintFocusFrame(painter.qt, area.adjusted(focusInset, focusInset, -focusInset, -focusInset));
}

// ---- Option button ------------------------------------------------------------------

OptionButton::OptionButton(Container* parent, std::string caption)
    : Control(parent), caption_(std::move(caption)) {
    impl().foreColor = kButtonText;
    impl().backColor = kButtonFace;
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
}

void OptionButton::setCaption(std::string caption) {
    caption_ = std::move(caption);
    appearanceChanged();
}

// Keeps at most one option chosen per container. Choosing B while A is chosen sets B, clears and
// redraws A, redraws B and raises Click on B alone. Passing false clears only this option and can
// leave none chosen.
void OptionButton::setValue(bool chosen) {
    // Choosing an option that is already chosen raises no Click, also when the call comes from
    // clickedByUser.
    if (chosen == value_) return;
    value_ = chosen;
    if (chosen && Parent()) {
        for (Control* sibling : Parent()->Controls()) {
            auto* option = dynamic_cast<OptionButton*>(sibling);
            if (option && option != this && option->value_) {
                // The field is set directly rather than by setValue, which would start another
                // round over the siblings' container.
                option->value_ = false;
                option->appearanceChanged();
            }
        }
    }
    appearanceChanged();
    // Comes after the siblings are cleared, so a handler sees only the new choice.
    if (chosen) raise(Click);
}

void OptionButton::setStyle(ButtonStyle style) {
    style_ = style;
    appearanceChanged();
}

void OptionButton::setPicture(const forms::Picture& picture) {
    picture_ = picture;
    appearanceChanged();
}

void OptionButton::setDownPicture(const forms::Picture& picture) {
    downPicture_ = picture;
    appearanceChanged();
}

// `source` must be an OptionButton. Whether it is chosen is not copied, so a copy of a chosen
// option does not become a second chosen one beside it.
void OptionButton::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const OptionButton&>(source);
    caption_ = from.caption_;
    style_ = from.style_;
    picture_ = from.picture_;
    downPicture_ = from.downPicture_;
}

void OptionButton::paint(detail::Painter& painter) const {
    QRect area(QPoint(0, 0), painter.size);
    painter.qt.fillRect(area, qcolor(BackColor()));
    if (style_ == ButtonStyle::Graphical) {
        // The down picture is used only while the option is chosen and one has been set; otherwise
        // the ordinary picture stays.
        const forms::Picture& shown = value_ && !downPicture_.isEmpty() ? downPicture_ : picture_;
        detail::paintPicture(painter.qt, shown, area, true);
        if (value_) {
            painter.qt.setPen(QPen(QColor(64, 64, 64), 2));
            painter.qt.drawRect(area.adjusted(1, 1, -1, -1));
        }
        // The caption stands in for a missing picture; with a picture it is not drawn.
        if (shown.isEmpty()) paintCaption(painter.qt, *this, area, caption_, Qt::AlignCenter, true);
        // Inside the frame a chosen tab has, which is no focus of its own.
        if (detail::showsFocus(*this)) detail::paintFocusFrame(painter.qt, area.adjusted(4, 4, -4, -4));
        return;
    }
    QWidget* widget = Access::widget(*this);
    QStyleOptionButton option;
    option.initFrom(widget);
    int box = std::min(metrics::kTickBox, area.height());
    // Centres the box down the control: a box of 13 in a height of 20 starts at 3.
    option.rect = QRect(0, (area.height() - box) / 2, box, box);
    option.state |= value_ ? QStyle::State_On : QStyle::State_Off;
    widget->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter.qt, widget);
    paintCaption(painter.qt, *this, area.adjusted(metrics::kTickBox + metrics::kTickGap, 0, 0, 0), caption_,
                 Qt::AlignLeft | Qt::AlignVCenter, true);
    // Takes the whole area, not the caption's part, because paintCaptionFocus works out the indent
    // itself.
    if (detail::showsFocus(*this)) paintCaptionFocus(painter.qt, *this, area, caption_);
}

// ---- Check box --------------------------------------------------------------------

CheckBox::CheckBox(Container* parent, std::string caption) : Control(parent), caption_(std::move(caption)) {
    impl().foreColor = kButtonText;
    impl().backColor = kButtonFace;
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
}

void CheckBox::setCaption(std::string caption) {
    caption_ = std::move(caption);
    appearanceChanged();
}

// 0 is cleared, 1 ticked and 2 the undetermined state. The value is clamped before it is compared,
// so setting 5 on a box that holds 2 changes nothing and raises no Click.
void CheckBox::setValue(int value) {
    value = std::clamp(value, 0, 2);
    if (value == value_) return;
    value_ = value;
    appearanceChanged();
    raise(Click);
}

// Copies the caption but not the tick, so this box keeps the value it had.
void CheckBox::copyFrom(const Control& source) {
    Control::copyFrom(source);
    caption_ = static_cast<const CheckBox&>(source).caption_;
}

// Where the caption begins, in twips from the left edge; it has to match the indent that paint
// gives the caption.
double CheckBox::captionIndent() { return (metrics::kTickBox + metrics::kTickGap) * kTwipsPerPixel; }

void CheckBox::paint(detail::Painter& painter) const {
    QRect area(QPoint(0, 0), painter.size);
    painter.qt.fillRect(area, qcolor(BackColor()));
    QWidget* widget = Access::widget(*this);
    QStyleOptionButton option;
    option.initFrom(widget);
    int box = std::min(metrics::kTickBox, area.height());
    option.rect = QRect(0, (area.height() - box) / 2, box, box);
    option.state |= value_ == 1 ? QStyle::State_On : value_ == 2 ? QStyle::State_NoChange : QStyle::State_Off;
    widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter.qt, widget);
    paintCaption(painter.qt, *this, area.adjusted(metrics::kTickBox + metrics::kTickGap, 0, 0, 0), caption_,
                 Qt::AlignLeft | Qt::AlignVCenter, true);
    if (detail::showsFocus(*this)) paintCaptionFocus(painter.qt, *this, area, caption_);
}

// The user's click: an option button is chosen, a check box ticked or cleared.
void OptionButton::clickedByUser() { setValue(true); }
// An undetermined box becomes ticked, since only 1 leads to 0. The Click event comes from
// setValue.
void CheckBox::clickedByUser() { setValue(value_ == 1 ? 0 : 1); }
// Nothing to do here: the user's scrolling arrives through the Qt signals connected in the
// constructor.
void ScrollBar::clickedByUser() {}

// ---- Picture box ---------------------------------------------------------------------

PictureBox::PictureBox(Container* parent) : Container(parent) {
    impl().foreColor = kWindowText;
    impl().backColor = kButtonFace;
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
}

void PictureBox::setPicture(const forms::Picture& picture) {
    picture_ = picture;
    // The box takes the picture's size plus the border on both sides, so that the whole picture
    // fits inside. An empty picture leaves the size as it was.
    if (autoSize_ && !picture_.isEmpty()) {
        double border = 2.0 * clientInset() * kTwipsPerPixel;
        Move(Left(), Top(), picture_.width() + border, picture_.height() + border);
    }
    appearanceChanged();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    // Setting the current picture again runs the fit there; with auto-size turned off it only
    // redraws and the size stays.
    setPicture(picture_);
}

void PictureBox::setBorderStyle(forms::BorderStyle style) {
    borderStyle_ = style;
    // The children's widgets are offset by the border's inset, so each has to be placed again when
    // the border comes or goes.
    for (Control* child : Controls()) Access::applyGeometry(*child);
    appearanceChanged();
}

int PictureBox::clientInset() const { return borderStyle_ == forms::BorderStyle::None ? 0 : 2; }

// The room inside the border, in twips; a box narrower than its border gives 0, not a negative
// width.
double PictureBox::ScaleWidth() const { return std::max(0.0, Width() - 2.0 * clientInset() * kTwipsPerPixel); }
double PictureBox::ScaleHeight() const {
    return std::max(0.0, Height() - 2.0 * clientInset() * kTwipsPerPixel);
}

void PictureBox::geometryChanged() { raise(Resize); }

namespace {

// The place of a picture box's focus frame, in pixels, kept on its widget.
const char* const kFocusFrame = "focusFrame";

}  // namespace

// Takes twips measured from inside the border. The place is only stored here; paint reads it back
// and draws the frame when the box shows the focus. A box without a widget ignores the call.
void setFocusFrame(PictureBox& box, double left, double top, double width, double height) {
    QWidget* widget = Access::widget(box);
    if (!widget) return;
    const auto pixels = [](double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
    widget->setProperty(kFocusFrame, QRect(pixels(left), pixels(top), pixels(width), pixels(height)));
    widget->update();
}

void takesKeysAsGrid(PictureBox& box) { Access::impl(box).keyedGrid = true; }

bool isKeyedGrid(const Control& control) { return Access::impl(control).keyedGrid; }

void PictureBox::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const PictureBox&>(source);
    picture_ = from.picture_;
    autoSize_ = from.autoSize_;
    borderStyle_ = from.borderStyle_;
}

void PictureBox::paint(detail::Painter& painter) const {
    QRect area(QPoint(0, 0), painter.size);
    painter.qt.fillRect(area, qcolor(BackColor()));
    int inset = clientInset();
    painter.qt.save();
    painter.qt.translate(inset, inset);
    detail::paintPicture(painter.qt, picture_, QRect(0, 0, picture_.widthPixels(), picture_.heightPixels()),
                         false);
    // The drawing operations are in twips and are scaled to pixels. The exposed area is moved by
    // the inset because the painter's origin now lies inside the border.
    detail::paintOps(painter.qt, drawOps(), 1.0 / kTwipsPerPixel, painter.exposed.translated(-inset, -inset));
    // Drawn over picture and drawing, still with the origin inside the border. Until setFocusFrame
    // has been called the property is unset and gives an empty rectangle.
    if (detail::showsFocus(*this))
        detail::paintFocusFrame(painter.qt, Access::widget(*this)->property(kFocusFrame).toRect());
    painter.qt.restore();
    // Back in the control's own coordinates, two rings fill the two pixels of clientInset. They
    // come last and so cover whatever was drawn into the border.
    if (inset) {
        painter.qt.setPen(QColor(128, 128, 128));
        painter.qt.drawRect(area.adjusted(0, 0, -1, -1));
        painter.qt.setPen(QColor(64, 64, 64));
        painter.qt.drawRect(area.adjusted(1, 1, -2, -2));
    }
}

// Redraws the whole widget whichever operation changed; paint goes through the operations again.
void PictureBox::drawingChanged(const DrawOp*) {
    if (QWidget* widget = Access::widget(*this)) widget->update();
}

// ---- Image -------------------------------------------------------------------------

Image::Image(Container* parent) : Control(parent) {
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
}

void Image::setPicture(const forms::Picture& picture) {
    picture_ = picture;
    fitPicture();
    appearanceChanged();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    fitPicture();
    appearanceChanged();
}

void Image::setBorderStyle(forms::BorderStyle style) {
    borderStyle_ = style;
    appearanceChanged();
}

// Without stretching the control takes the picture's size. Stretched, or with no picture, it keeps
// its own, so turning stretch on does not change the size.
void Image::fitPicture() {
    if (!stretch_ && !picture_.isEmpty()) setSizeSilently(picture_.width(), picture_.height());
}

void Image::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const Image&>(source);
    stretch_ = from.stretch_;
    borderStyle_ = from.borderStyle_;
    picture_ = from.picture_;
}

void Image::paint(detail::Painter& painter) const {
    QRect area(QPoint(0, 0), painter.size);
    detail::paintPicture(painter.qt, picture_, area, stretch_);
    if (borderStyle_ != forms::BorderStyle::None) drawBorder(painter.qt, painter.size);
    if (QWidget* widget = Access::widget(*this); widget && widget->hasFocus()) drawPictureButtonFocus(painter.qt, area);
}

// ---- Shape ----------------------------------------------------------------------------

Shape::Shape(Container* parent, ShapeKind kind) : Control(parent), kind_(kind) {
    impl().backColor = kWindowBackground;
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
    // Mouse events pass through to whatever lies under the shape.
    Access::widget(*this)->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(ShapeKind kind) { kind_ = kind; appearanceChanged(); }
void Shape::setBorderColor(Color color) { borderColor_ = color; appearanceChanged(); }
// At least 1, because Qt draws a pen of width 0 as a one-pixel line rather than as none.
void Shape::setBorderWidth(int pixels) { borderWidth_ = std::max(1, pixels); appearanceChanged(); }
void Shape::setBorderStyle(DrawStyle style) { borderStyle_ = style; appearanceChanged(); }
void Shape::setFillColor(Color color) { fillColor_ = color; appearanceChanged(); }
void Shape::setFillStyle(int style) { fillStyle_ = style; appearanceChanged(); }
void Shape::setBackStyle(int style) { backStyle_ = style; appearanceChanged(); }

void Shape::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const Shape&>(source);
    kind_ = from.kind_;
    borderColor_ = from.borderColor_;
    fillColor_ = from.fillColor_;
    borderWidth_ = from.borderWidth_;
    fillStyle_ = from.fillStyle_;
    backStyle_ = from.backStyle_;
    borderStyle_ = from.borderStyle_;
}

void Shape::paint(detail::Painter& painter) const {
    QRectF area(QPointF(0, 0), painter.size);
    bool square = kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundedSquare;
    if (square) {
        // The square kinds use the largest square that fits, centred: in an area of 100 by 60 the
        // side is 60 and the square starts at x 20.
        double side = std::min(area.width(), area.height());
        QRectF centred(0, 0, side, side);
        centred.moveCenter(area.center());
        area = centred;
    }
    // The pen straddles the outline, so the outline moves in by half the pen's width to keep the
    // border inside the control. A border of 4 moves it 2 at the left and 2.5 at the right.
    double half = borderWidth_ / 2.0;
    QRectF outline = area.adjusted(half, half, -half - 0.5, -half - 0.5);
    QPen pen(qcolor(borderColor_), borderWidth_, penStyle(borderStyle_));
    painter.qt.setPen(pen);
    // Fill style 0 wins and uses the fill colour. Otherwise back style 1 fills with BackColor, and
    // failing both the inside stays open.
    QBrush brush = fillStyle_ == 0 ? QBrush(qcolor(fillColor_))
                   : backStyle_ == 1 ? QBrush(qcolor(BackColor()))
                                     : QBrush(Qt::NoBrush);
    painter.qt.setBrush(brush);
    // Smoothing is for curves only; on straight edges it would blur the border across neighbouring
    // pixels.
    painter.qt.setRenderHint(QPainter::Antialiasing, kind_ != ShapeKind::Rectangle && kind_ != ShapeKind::Square);
    switch (kind_) {
        case ShapeKind::Oval:
        case ShapeKind::Circle: painter.qt.drawEllipse(outline); break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: {
            double radius = std::min(outline.width(), outline.height()) / 6.0;
            painter.qt.drawRoundedRect(outline, radius, radius);
            break;
        }
        default: painter.qt.drawRect(outline);
    }
}

// ---- Line ----------------------------------------------------------------------------

Line::Line(Container* parent) : Control(parent) {
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
    Access::widget(*this)->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setX1(double x) { x1_ = x; pointsChanged(); }
void Line::setY1(double y) { y1_ = y; pointsChanged(); }
void Line::setX2(double x) { x2_ = x; pointsChanged(); }
void Line::setY2(double y) { y2_ = y; pointsChanged(); }

// Sets both ends before placing the widget once; the single setters place it anew for each
// coordinate.
void Line::setPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    pointsChanged();
}

void Line::setBorderColor(Color color) { borderColor_ = color; appearanceChanged(); }
// Goes through pointsChanged, unlike colour and style, because the widget's rectangle includes the
// border's width.
void Line::setBorderWidth(int pixels) { borderWidth_ = std::max(1, pixels); pointsChanged(); }
void Line::setBorderStyle(DrawStyle style) { borderStyle_ = style; appearanceChanged(); }

void Line::pointsChanged() {
    Access::applyGeometry(*this);
    appearanceChanged();
}

// The widget covers the box around both ends, widened by the border's width on every side so that
// a thick or level line is not cut. With ends at pixels 10 and 50 and a border of 2, x is 8 and
// the width 40 + 4 + 1 = 45, before the parent's inset is added to x.
void Line::widgetRect(int& x, int& y, int& width, int& height) const {
    int inset = Parent() ? Access::clientInset(*Parent()) : 0;
    x = detail::px(std::min(x1_, x2_)) - borderWidth_ + inset;
    y = detail::px(std::min(y1_, y2_)) - borderWidth_ + inset;
    width = detail::px(std::abs(x2_ - x1_)) + 2 * borderWidth_ + 1;
    height = detail::px(std::abs(y2_ - y1_)) + 2 * borderWidth_ + 1;
}

void Line::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const Line&>(source);
    x1_ = from.x1_;
    y1_ = from.y1_;
    x2_ = from.x2_;
    y2_ = from.y2_;
    borderColor_ = from.borderColor_;
    borderWidth_ = from.borderWidth_;
    borderStyle_ = from.borderStyle_;
    // The ends and the border's width decide the widget's place, so it is set again once all of
    // them are copied.
    pointsChanged();
}

void Line::paint(detail::Painter& painter) const {
    // The same corner as in widgetRect but without the parent's inset, since painting starts at
    // the widget's own corner. Change both together: with ends at pixels 10 and 50 and a border of
    // 2 the line runs from 2 to 42 inside the widget.
    int originX = detail::px(std::min(x1_, x2_)) - borderWidth_;
    int originY = detail::px(std::min(y1_, y2_)) - borderWidth_;
    QPen pen(qcolor(borderColor_), borderWidth_, penStyle(borderStyle_));
    painter.qt.setPen(pen);
    painter.qt.drawLine(detail::px(x1_) - originX, detail::px(y1_) - originY, detail::px(x2_) - originX,
                        detail::px(y2_) - originY);
}

// ---- Frame ---------------------------------------------------------------------------

Frame::Frame(Container* parent, std::string caption) : Container(parent), caption_(std::move(caption)) {
    impl().foreColor = kButtonText;
    impl().backColor = kButtonFace;
    Access::attach(*this, new detail::ControlWidget(this, nullptr));
}

void Frame::setCaption(std::string caption) { caption_ = std::move(caption); appearanceChanged(); }
void Frame::setBorderStyle(forms::BorderStyle style) { borderStyle_ = style; appearanceChanged(); }

void Frame::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const Frame&>(source);
    caption_ = from.caption_;
    borderStyle_ = from.borderStyle_;
}

void Frame::paint(detail::Painter& painter) const {
    QRect area(QPoint(0, 0), painter.size);
    painter.qt.fillRect(area, qcolor(BackColor()));
    QFont font = screenFont(Font());
    // In pixels, hence the screen font rather than the twip-sized one that paintCaption uses.
    int captionHeight = QFontMetrics(font).height();
    if (borderStyle_ != forms::BorderStyle::None) {
        painter.qt.setPen(QColor(128, 128, 128));
        // The top edge runs at half the caption's height, so the caption sits across the line.
        painter.qt.drawRect(area.adjusted(0, captionHeight / 2, -1, -1));
    }
    if (!caption_.empty()) {
        const int indent = metrics::kFrameCaptionIndent;
        QRect captionArea(indent, 0, area.width() - 2 * indent, captionHeight);
        const int used = static_cast<int>(std::ceil(textWidth(Font(), caption_) / kTwipsPerPixel));
        // Wipes the border line behind the caption, two pixels wider on either side. It must come
        // after the border and before the caption. A long caption wipes no further than its own
        // area allows.
        painter.qt.fillRect(QRect(indent - 2, 0, std::min(used, captionArea.width()) + 4, captionHeight),
                            qcolor(BackColor()));
        paintCaption(painter.qt, *this, captionArea, caption_, Qt::AlignLeft | Qt::AlignTop, false);
    }
}

// ---- Scroll bars -----------------------------------------------------------------------

ScrollBar::ScrollBar(Container* parent, bool vertical) : Control(parent), vertical_(vertical) {
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal);
    // Without tracking, valueChanged waits until a dragged slider is let go, while sliderMoved
    // reports the drag itself. userScrolled relies on this to tell Scroll from Change.
    bar->setTracking(false);
    bar->installEventFilter(new detail::EventBridge(this, bar));
    Access::attach(*this, bar);
    applyRange();
    // The bar is also the context object, so the connection ends when the bar is destroyed.
    QObject::connect(bar, &QScrollBar::valueChanged, bar,
                     [this](int value) { Access::userScrolled(*this, value, false); });
    QObject::connect(bar, &QScrollBar::sliderMoved, bar,
                     [this](int value) { Access::userScrolled(*this, value, true); });
}

void ScrollBar::applyRange() {
    auto* bar = static_cast<QScrollBar*>(Access::widget(*this));
    if (!bar) return;
    // The calls below would otherwise emit valueChanged and come back through userScrolled as if
    // the user had scrolled.
    QSignalBlocker block(bar);
    // Min may be greater than Max, but Qt needs an ascending range, so the ends are sorted and the
    // bar is mirrored. Min 100 and Max 0 give the range 0 to 100 with 100 at the end where
    // scrolling starts.
    bar->setInvertedAppearance(max_ < min_);
    bar->setRange(std::min(min_, max_), std::max(min_, max_));
    bar->setSingleStep(smallChange_);
    bar->setPageStep(largeChange_);
    bar->setValue(value_);
}

void ScrollBar::setMin(int value) {
    min_ = value;
    // Pulls the value into the new range: a value of 5 with Min set to 10 becomes 10 and raises
    // Change.
    setValue(value_);
    // Still needed after setValue, which returns early when the value did not have to move and
    // then leaves the bar with the old range.
    applyRange();
}

void ScrollBar::setMax(int value) {
    max_ = value;
    setValue(value_);
    applyRange();
}

void ScrollBar::setValue(int value) {
    // The limits are sorted first, because std::clamp needs the lower one first and Min may be the
    // greater.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (value == value_) return;
    value_ = value;
    // The bar is brought up to date before Change is raised, so a handler finds both in step.
    applyRange();
    raise(Change);
}

void ScrollBar::setVisible(bool visible) {
    Control::setVisible(visible);
    // Hiding the bar takes it back to Min, which raises Change if it stood elsewhere.
    if (!visible) setValue(min_);
}

void ScrollBar::setSmallChange(int value) { smallChange_ = std::max(1, value); applyRange(); }
void ScrollBar::setLargeChange(int value) { largeChange_ = std::max(1, value); applyRange(); }

// Copies the fields directly and then sets the bar from them, so no Change is raised even when the
// value differs.
void ScrollBar::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const ScrollBar&>(source);
    min_ = from.min_;
    max_ = from.max_;
    value_ = from.value_;
    smallChange_ = from.smallChange_;
    largeChange_ = from.largeChange_;
    applyRange();
}

void detail::Access::userScrolled(ScrollBar& bar, int value, bool dragging) {
    EventScope scope;
    if (dragging) {
        bar.value_ = value;
        // Remembers the drag for its end. By then value_ already holds the final value, so
        // comparing values alone would miss the change.
        bar.dragged_ = true;
        raise(bar.Scroll);
        return;
    }
    // Dragging from 10 to 30 raises Scroll on the way and leaves value_ at 30. On release 30
    // equals value_, and only the drag mark makes Change follow.
    bool changed = value != bar.value_ || bar.dragged_;
    // Cleared before Change is raised, so the mark does not carry over into scrolling that a
    // handler causes.
    bar.dragged_ = false;
    bar.value_ = value;
    if (changed) raise(bar.Change);
}

// ---- Timer --------------------------------------------------------------------------

Timer::Timer(Container* parent, int intervalMs) : Control(parent), interval_(intervalMs) {
    // Set directly rather than by setEnabled: a new timer is off and has nothing to restart.
    impl().enabled = false;
    impl().visible = false;
}

Timer::~Timer() {
    // The clock must not keep a timer that no longer exists. The pointer is set only while the
    // timer is started.
    if (clock_) clock_->stop(*this);
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    // A negative interval becomes 0, which restart treats as not running.
    interval_ = std::max(0, milliseconds);
    restart();
}

void Timer::setEnabled(bool on) {
    // Enabling a running timer again does not begin its interval anew.
    if (on == Enabled()) return;
    impl().enabled = on;
    restart();
}

// Brings the clock in line with the timer's state. It stops first in every case, so the timer is
// never started twice, and starts again only when enabled with an interval above 0. Changing the
// interval of a running timer thus starts it afresh.
void Timer::restart() {
    if (clock_) clock_->stop(*this);
    clock_ = nullptr;
    if (!Enabled() || interval_ <= 0) return;
    clock_ = &timerClock();
    clock_->start(*this);
}

void Timer::fire() {
    EventScope scope;
    raise(Tick);
}

void Timer::copyFrom(const Control& source) {
    Control::copyFrom(source);
    interval_ = static_cast<const Timer&>(source).interval_;
    // Comes after the base copy, so the timer is off whatever state was taken from the source;
    // setEnabled starts it.
    impl().enabled = false;
}

}  // namespace tallyro::forms
