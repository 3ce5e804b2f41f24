// List boxes and combo boxes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/forms/control_metrics.h"
#include "platform/forms/controls.h"
#include "platform/forms/desktop.h"
#include "platform/forms/detail/text_layout.h"
#include "platform/forms/detail/text_widgets.h"
#include "platform/forms/events.h"
#include "platform/forms/fonts.h"
#include "platform/forms/list_scroll_bars.h"

namespace tallyro::forms {

using detail::Access;
using detail::qs;
using detail::ss;

namespace {

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return QString::compare(qs(a), qs(b), Qt::CaseInsensitive) == 0;
}

// Sorted lists order by the code page's bytes, letter case ignored (the
// code page orders the common Chinese characters by their reading).
std::string sortKey(std::string_view text) { return toCodePage(lowerAscii(text)); }

// The pixels a line of `twips` takes in a list, its margins included.
int linePixels(double twips) {
    return static_cast<int>(std::ceil(twips / kTwipsPerPixel)) + 2 * metrics::kListTextMargin;
}

// How far the drawn characters of a font reach above and below the
// baseline, in whole screen pixels (the tallest characters of the Chinese
// faces and the Latin descenders).  The Song faces draw their characters
// over the whole em and a little past it.
struct InkReach {
    int above = 0, below = 0;
    int rows() const { return above + below; }
};

// A pixel this much darker than the ground is a character's ink; lighter
// ones are the smoothing at a stroke's edge, which reads as free ground.
constexpr int kInkDarkness = 96;

// The pixel rows the characters' ink takes when drawn as the list draws a
// line, its baseline on a pixel row: the font's outline box, rounded
// outwards, overstates it by a row at some sizes.
InkReach drawnInkReach(const Font& font) {
    const QFont drawn = detail::qtFont(font, font.size * 20.0);
    const QRectF box = QFontMetricsF(detail::qtFont(font, font.size * 20.0 / kTwipsPerPixel))
                           .tightBoundingRect(QStringLiteral("国饮鞋|gjy"));
    const int margin = 2;
    const int above = static_cast<int>(std::ceil(-box.top())) + margin;
    QImage sample(static_cast<int>(std::ceil(box.right())) + 2 * margin,
                  above + static_cast<int>(std::ceil(box.bottom())) + margin, QImage::Format_Grayscale8);
    sample.fill(Qt::white);
    {
        QPainter painter(&sample);
        painter.translate(margin, above);
        painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
        detail::drawLine(painter, drawn, QPointF(0, 0), QStringLiteral("国饮鞋|gjy"));
    }
    auto inked = [&](int y) {
        const uchar* row = sample.constScanLine(y);
        return std::any_of(row, row + sample.width(), [](uchar gray) { return 255 - gray > kInkDarkness; });
    };
    int top = 0, bottom = sample.height() - 1;
    while (top < bottom && !inked(top)) ++top;
    while (bottom > top && !inked(bottom)) --bottom;
    return {above - top, bottom + 1 - above};
}

// Measured once a font: every line a list paints asks, and lists of
// several fonts paint in turn.
InkReach inkReachOf(const Font& font) {
    static std::vector<std::pair<Font, InkReach>> measured;
    for (const auto& [known, reach] : measured)
        if (known == font) return reach;
    return measured.emplace_back(font, drawnInkReach(font)).second;
}

// The pixels a line of text in the font takes in a list: its text's line,
// or its ink with a free row above and below where that is taller, and
// `gap` rows more above and below.
int linePixelsOf(const Font& font, int gap) {
    const int line = static_cast<int>(std::ceil(textHeight(font, "") / kTwipsPerPixel));
    return std::max(line, inkReachOf(font).rows() + 2) + 2 * gap;
}

// Draws the lines of list boxes and drop-down lists as the forms layer draws
// text: in the font they are measured in, from the list's text margin, never
// shortened with an ellipsis (the list's edge clips a line, or it scrolls).
// A line is as high as its text's line or its characters' ink, with `gap`
// pixel rows kept free above and below, and its ink is centred in it.
class LineDelegate : public QStyledItemDelegate {
public:
    // `width`: the width in pixels a line is laid over (0: Qt's own measure);
    // `gap`: the pixels kept free at least above and below a line's text.
    LineDelegate(const Control& owner, std::function<int(const QModelIndex&)> width, int gap, QObject* parent)
        : QStyledItemDelegate(parent), owner_(owner), width_(std::move(width)), gap_(gap) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        const QString text = line.text;
        line.text.clear();
        QStyle* style = line.widget ? line.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &line, painter, line.widget);
        const QPalette::ColorGroup group = line.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        const Font font = owner_.Font();
        const InkReach ink = inkReachOf(font);
        painter->save();
        painter->setPen(line.palette.color(group, line.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        painter->translate(line.rect.left() + metrics::kListTextMargin,
                           line.rect.top() + (line.rect.height() - ink.rows()) / 2 + ink.above);
        painter->scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
        detail::drawLine(*painter, detail::qtFont(font, font.size * 20.0), QPointF(0, 0), text);
        painter->restore();
        // A picker's list moves a cursor by the keys without choosing: it
        // shows round the line it is on.
        const bool cursorOnly = (line.state & QStyle::State_HasFocus) && !(line.state & QStyle::State_Selected);
        if (cursorOnly && line.widget && line.widget->hasFocus() && detail::liesInOpenPicker(owner_))
            detail::paintFocusFrame(*painter, line.rect);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const int width = width_(index); width > 0) size.setWidth(width);
        size.setHeight(std::max(size.height(), linePixelsOf(owner_.Font(), gap_)));
        return size;
    }

private:
    const Control& owner_;
    std::function<int(const QModelIndex&)> width_;
    int gap_;
};

// A drop-down list keeps a pixel free above and below each item, so that
// the frame round the item under the pointer crosses no character.
constexpr int kDropDownLineGap = 1;
// A list box's lines are as high as their characters' ink (which in the
// Song faces reaches past the em) and a free row above and below it, so
// that they keep off their neighbours and the first keeps its top off the
// list's border; no more, as the layouts fit their rows of one em.
constexpr int kListLineGap = 0;

}  // namespace

// ---- The item list ----------------------------------------------------------------

ListControl::ListControl(Container* parent) : Control(parent) {
    impl().foreColor = kWindowText;
    impl().backColor = kWindowBackground;
}

void ListControl::AddItem(std::string item, int index) {
    int count = ListCount();
    int at = index < 0 || index > count ? count : index;
    if (sorted_) {
        std::string key = sortKey(item);
        auto position = std::upper_bound(items_.begin(), items_.end(), key,
                                         [](const std::string& k, const Item& existing) {
                                             return k < sortKey(existing.text);
                                         });
        at = static_cast<int>(position - items_.begin());
    }
    items_.insert(items_.begin() + at, Item{std::move(item), 0});
    if (listIndex_ >= at) ++listIndex_;
    newIndex_ = at;
    widgetInsert(at, items_[static_cast<size_t>(at)].text);
}

void ListControl::AddItems(std::vector<std::string> items) {
    if (items.empty()) return;
    if (sorted_) {
        for (std::string& item : items) AddItem(std::move(item));
        return;
    }
    const int first = ListCount();
    items_.reserve(items_.size() + items.size());
    for (std::string& item : items) items_.push_back(Item{std::move(item), 0});
    newIndex_ = ListCount() - 1;
    widgetAppend(first);
}

void ListControl::widgetAppend(int first) {
    for (int i = first; i < ListCount(); ++i) widgetInsert(i, items_[static_cast<size_t>(i)].text);
}

void ListControl::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    widgetRemove(index);
}

void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    widgetClear();
}

std::string ListControl::List(int index) const {
    return index >= 0 && index < ListCount() ? items_[static_cast<size_t>(index)].text : std::string();
}

void ListControl::setList(int index, std::string text) {
    if (index < 0 || index >= ListCount()) return;
    items_[static_cast<size_t>(index)].text = text;
    widgetSetText(index, text);
}

void ListControl::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) index = -1;
    if (index == listIndex_) return;
    listIndex_ = index;
    listIndexChanged();
    EventScope scope;
    raise(Click);
}

std::int32_t ListControl::ItemData(int index) const {
    return index >= 0 && index < ListCount() ? items_[static_cast<size_t>(index)].data : 0;
}

void ListControl::setItemData(int index, std::int32_t data) {
    if (index >= 0 && index < ListCount()) items_[static_cast<size_t>(index)].data = data;
}

void ListControl::setSorted(bool on) {
    sorted_ = on;
    if (!on) return;
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return sortKey(a.text) < sortKey(b.text); });
    listIndex_ = -1;
    widgetClear();
    for (int i = 0; i < ListCount(); ++i) widgetInsert(i, items_[static_cast<size_t>(i)].text);
}

std::string ListControl::sortKeyOf(std::string_view text) { return sortKey(text); }

void ListControl::clickedByUser() {}

void ListControl::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const ListControl&>(source);
    sorted_ = from.sorted_;
    Clear();
    for (const Item& item : from.items_) {
        AddItem(item.text);
        setItemData(newIndex_, item.data);
    }
}

void detail::Access::userChoseItem(ListControl& list, int index) {
    if (index == list.listIndex_) return;
    list.setListIndex(index);
}

void detail::Access::chooseByKey(ListControl& list, int index) {
    EventScope scope;
    if (index == list.listIndex_) raise(list.Click);
    else list.setListIndex(index);
}

// ---- List box ----------------------------------------------------------------------

namespace {

// A list widget that measures the one size all its lines take again at
// every layout (Qt's delayed one after lines come or go included): a line
// wider than the first is laid over its own width, not cut to the first's.
class ListWidget : public QListWidget {
public:
    explicit ListWidget(Control& owner) : owner_(&owner) {}
    void doItemsLayout() override {
        setUniformItemSizes(false);
        setUniformItemSizes(true);
        QListWidget::doItemsLayout();
    }
    void layOutLater() { scheduleDelayedItemsLayout(); }
    // The layout Qt would run later, run now: the scroll ranges then
    // follow the lines.
    void layOutNowIfDue() { executeDelayedItemsLayout(); }

protected:
    // The focus frame over its border shows where the focus is, clear of
    // the lines: the style's own cursor line is faint on a white list, and
    // an empty list, or one whose cursor line is scrolled away, shows none.
    bool event(QEvent* event) override {
        const bool handled = QListWidget::event(event);
        if (event->type() == QEvent::Paint && detail::isAlive(owner_) && detail::showsFocus(*owner_)) {
            QPainter painter(this);
            detail::paintFocusFrame(painter, rect());
        }
        return handled;
    }

private:
    Control* owner_;
};

// Qt shows or hides a bar only once the events run after its range
// changed: whether it shows is read from its range and policy.
bool barShows(const QScrollBar& bar, Qt::ScrollBarPolicy policy) {
    if (policy == Qt::ScrollBarAlwaysOn) return true;
    return policy == Qt::ScrollBarAsNeeded && bar.maximum() > bar.minimum();
}

ListWidget* listWidgetOf(const Control& control) { return static_cast<ListWidget*>(Access::widget(control)); }

}  // namespace

// With a horizontal extent every line is laid over the widest line as
// drawn: the list scrolls sideways to the end of its widest line, whatever
// the extent, and shows no sideways bar while its lines fit.  The extent
// says only that the list may scroll.
ListBox::ListBox(Container* parent) : ListControl(parent) {
    auto* list = new ListWidget(*this);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setItemDelegate(new LineDelegate(
        *this,
        [this](const QModelIndex&) {
            return horizontalExtent_ > 0 ? linePixels(widestLine()) : 0;
        },
        kListLineGap, list));
    list->installEventFilter(new detail::EventBridge(this, list));
    list->viewport()->installEventFilter(new detail::EventBridge(this, list, false));
    Access::attach(*this, list);
    // The user chooses a line by selecting it.  The focus only puts Qt's
    // cursor on the first line (current, not selected): a list box that gets
    // the focus by code, by Tab or with its window chooses nothing.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (selected.isEmpty()) return;
        EventScope scope;
        Access::userChoseItem(*this, list->row(selected.front()));
        // A Click that refills the list leaves the press that chose to go on
        // and highlight what now lies under the pointer; once the press is
        // done the list shows its own choice again.
        QMetaObject::invokeMethod(list, [this] { if (detail::isAlive(this)) listIndexChanged(); },
                                  Qt::QueuedConnection);
    });
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [this](int value) {
        if (value == topIndex_) return;
        topIndex_ = value;
        EventScope scope;
        raise(Scroll);
    });
}

void ListBox::widgetInsert(int index, const std::string& text) {
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list);
    list->insertItem(index, qs(text));
    list->setCurrentRow(listIndex_);
    linesAdded(index, index + 1);
}

void ListBox::widgetAppend(int first) {
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list);
    QStringList texts;
    texts.reserve(ListCount() - first);
    for (int i = first; i < ListCount(); ++i) texts.append(qs(items_[static_cast<size_t>(i)].text));
    list->addItems(texts);
    list->setCurrentRow(listIndex_);
    linesAdded(first, ListCount());
}

void ListBox::widgetRemove(int index) {
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list);
    delete list->takeItem(index);
    list->setCurrentRow(listIndex_);
    topIndex_ = std::min(topIndex_, std::max(0, ListCount() - 1));
    linesChanged();
}

void ListBox::widgetClear() {
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list);
    list->clear();
    topIndex_ = 0;
    // A list filled anew is shown from its left edge.
    list->horizontalScrollBar()->setValue(0);
    widestLine_ = 0;
    widestKnown_ = true;
}

void ListBox::widgetSetText(int index, const std::string& text) {
    if (QListWidgetItem* item = listWidgetOf(*this)->item(index)) item->setText(qs(text));
    linesChanged();
}

// Lines added while the list scrolls sideways are measured as they come; a
// list without an extent measures them only when it gets one.
void ListBox::linesAdded(int first, int end) {
    if (horizontalExtent_ == 0 || !widestKnown_) {
        widestKnown_ = false;
        return;
    }
    double widest = widestLine_;
    for (int i = first; i < end; ++i) widest = std::max(widest, textWidth(Font(), items_[static_cast<size_t>(i)].text));
    if (widest <= widestLine_) return;
    // The lines are laid over the widest: a wider one lays them out again
    // (the widget may have laid them out as they came).
    widestLine_ = widest;
    listWidgetOf(*this)->layOutLater();
}

void ListBox::linesChanged() {
    widestKnown_ = false;
    if (horizontalExtent_ > 0) listWidgetOf(*this)->layOutLater();
}

double ListBox::widestLine() const {
    if (!widestKnown_) {
        widestLine_ = 0;
        for (const Item& item : items_) widestLine_ = std::max(widestLine_, textWidth(Font(), item.text));
        widestKnown_ = true;
    }
    return widestLine_;
}

void ListBox::listIndexChanged() {
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list);
    if (listIndex_ < 0)
        list->setCurrentRow(-1, QItemSelectionModel::Clear);
    else
        list->setCurrentRow(listIndex_);
}

void ListBox::setText(std::string_view text) {
    for (int i = 0; i < ListCount(); ++i) {
        if (sameIgnoringCase(items_[static_cast<size_t>(i)].text, text)) {
            setListIndex(i);
            return;
        }
    }
    setListIndex(-1);
}

void ListBox::setSelected(int index, bool selected) {
    if (selected)
        setListIndex(index);
    else if (index == listIndex_)
        setListIndex(-1);
}

void ListBox::setTopIndex(int index) {
    topIndex_ = std::clamp(index, 0, std::max(0, ListCount() - 1));
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list->verticalScrollBar());
    if (QListWidgetItem* item = list->item(topIndex_)) list->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

double ListBox::lineHeight() const {
    QListWidget* list = listWidgetOf(*this);
    int pixels = std::max(QFontMetrics(list->font()).height(), linePixelsOf(Font(), kListLineGap));
    if (list->count() > 0) pixels = std::max(pixels, list->sizeHintForRow(0));
    return pixels * kTwipsPerPixel;
}

namespace {

// How far in from the list's outer edge the bar starts, in pixels: where Qt
// laid it out, or, before it has, by the frame and the style's bar width.
int barInset(const QAbstractScrollArea& list, const QScrollBar& bar, Qt::Orientation across) {
    const bool vertical = across == Qt::Vertical;
    const int outer = vertical ? list.width() : list.height();
    if (bar.isVisibleTo(&list) && bar.width() > 0 && bar.height() > 0) {
        const QPoint corner = bar.mapTo(&list, QPoint(0, 0));
        return outer - (vertical ? corner.x() : corner.y());
    }
    return list.frameWidth() + list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar);
}

}  // namespace

std::vector<ListBarStrip> scrollBarsShown(const ListBox& listBox) {
    ListWidget* list = listWidgetOf(listBox);
    list->layOutNowIfDue();
    const double width = listBox.Width(), height = listBox.Height();
    std::vector<ListBarStrip> bars;
    if (const QScrollBar& bar = *list->verticalScrollBar(); barShows(bar, list->verticalScrollBarPolicy())) {
        const double strip = barInset(*list, bar, Qt::Vertical) * kTwipsPerPixel;
        bars.push_back({width - strip, 0, strip, height});
    }
    if (const QScrollBar& bar = *list->horizontalScrollBar(); barShows(bar, list->horizontalScrollBarPolicy())) {
        const double strip = barInset(*list, bar, Qt::Horizontal) * kTwipsPerPixel;
        bars.push_back({0, height - strip, width, strip});
    }
    return bars;
}

void ListBox::setHorizontalExtent(int pixels) {
    horizontalExtent_ = std::max(0, pixels);
    QListWidget* list = listWidgetOf(*this);
    list->setHorizontalScrollBarPolicy(horizontalExtent_ > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->doItemsLayout();
}

void ListBox::appearanceChanged() {
    Control::appearanceChanged();
    linesChanged();
}

void ListBox::copyFrom(const Control& source) {
    ListControl::copyFrom(source);
    setHorizontalExtent(static_cast<const ListBox&>(source).horizontalExtent_);
}

// ---- Combo box ----------------------------------------------------------------------

namespace {

// A combo box whose own keys (the drop-down list style) pass the events
// first, and whose drop-down list is as wide as its owner says.
class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(ComboBox* owner) : owner(owner) {}
    ComboBox* owner;

    void showPopup() override {
        if (detail::isAlive(owner))
            view()->setMinimumWidth(detail::px(owner->dropDownWidth()) - 2 * metrics::kDropDownBorder);
        QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!detail::isAlive(owner)) return;
        EventScope scope;
        bool dropped = false;
        detail::deliverKeyPress(*owner, event, dropped);
        if (!dropped && detail::isAlive(owner)) QComboBox::keyPressEvent(event);
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (detail::isAlive(owner)) detail::deliverKeyRelease(*owner, event);
    }
};

QComboBox* comboOf(const Control& control) { return static_cast<QComboBox*>(Access::widget(control)); }

// The classic combo box: a border and a drop-down button of their widths,
// and the rest for the text, so a box holds what its layout was made for (a
// 660-twip box its "10月", a 990-twip one its "查询厂商").
class ClassicComboStyle : public QProxyStyle {
public:
    explicit ClassicComboStyle(const QString& base) : QProxyStyle(base) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox) return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect area = option->rect;
        const int border = metrics::kComboBorder, arrow = metrics::kComboArrow;
        switch (part) {
            case SC_ComboBoxFrame: return area;
            case SC_ComboBoxArrow:
                return QRect(area.right() - border - arrow + 1, area.top() + border, arrow, area.height() - 2 * border);
            case SC_ComboBoxEditField: return area.adjusted(border, border, -border - arrow, -border);
            default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    // The chosen item of a drop-down list box, drawn as the forms layer
    // draws text: in the font its owner shows it in, over the whole room.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* combo = dynamic_cast<const ComboWidget*>(widget);
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (element != CE_ComboBoxLabel || !combo || !box || box->editable || !detail::isAlive(combo->owner)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect room = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
        const Font font = combo->owner->shownFont();
        painter->save();
        painter->setClipRect(room);
        painter->setPen(box->palette.color(box->state & State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                           QPalette::Text));
        painter->translate(room.topLeft());
        painter->scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
        const QRectF text(0, 0, room.width() * kTwipsPerPixel, room.height() * kTwipsPerPixel);
        detail::drawText(*painter, detail::qtFont(font, font.size * 20.0), text, Qt::AlignLeft | Qt::AlignVCenter,
                         box->currentText);
        painter->restore();
    }
};

QStyle* classicComboStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new ClassicComboStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

// A locked box is chosen from its list only, so a click on its text opens
// the list.  It opens on the release: opened on the press, the release
// that follows would close it again.
class LockedTextOpensList : public QObject {
public:
    LockedTextOpensList(QComboBox* combo, std::function<bool()> locked)
        : QObject(combo), combo_(combo), locked_(std::move(locked)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!locked_()) return false;
        if (type == QEvent::MouseButtonRelease) combo_->showPopup();
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
    }

private:
    QComboBox* combo_;
    std::function<bool()> locked_;
};

}  // namespace

ComboBox::ComboBox(Container* parent, ComboStyle style) : ListControl(parent), style_(style) {
    auto* combo = new ComboWidget(this);
    combo->setStyle(classicComboStyle());
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(12);
    if (style_ != ComboStyle::DropdownList) {
        detail::EditRules rules;
        rules.locked = [this] { return locked_; };
        auto* edit = new detail::FilteredLineEdit(this, rules);
        combo->setEditable(true);
        combo->setLineEdit(edit);
        // The text starts at the border, as the classic box has it.
        edit->setTextMargins(-detail::kLineEditMargin, 0, -detail::kLineEditMargin, 0);
        combo->setCompleter(nullptr);
        // Filters run last installed first: the bridge raises the mouse events first.
        edit->installEventFilter(new LockedTextOpensList(combo, [this] { return locked_; }));
        edit->installEventFilter(new detail::EventBridge(this, edit, false));
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
            Access::comboEdited(*this, ss(text));
        });
    }
    combo->setItemDelegate(new LineDelegate(
        *this, [this](const QModelIndex& index) { return linePixels(textWidth(Font(), List(index.row()))); },
        kDropDownLineGap, combo));
    combo->installEventFilter(new detail::EventBridge(this, combo, false));
    Access::attach(*this, combo);
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo, [this](int index) {
        EventScope scope;
        // Choosing the chosen item again from the list is a choice too.
        if (index >= 0 && index == listIndex_) raise(Click);
        else Access::userChoseItem(*this, index);
    });
}

void ComboBox::widgetInsert(int index, const std::string& text) {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->insertItem(index, qs(text));
    widestItem_ = -1;
    listIndexChanged();
}

void ComboBox::widgetRemove(int index) {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->removeItem(index);
    widestItem_ = -1;
    listIndexChanged();
}

void ComboBox::widgetClear() {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->clear();
    widestItem_ = -1;
    if (style_ == ComboStyle::DropdownList) text_.clear();
    if (combo->isEditable()) combo->setEditText(qs(text_));
    fitOwnText();
}

void ComboBox::widgetSetText(int index, const std::string& text) {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->setItemText(index, qs(text));
    widestItem_ = -1;
}

void ComboBox::listIndexChanged() {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->setCurrentIndex(listIndex_);
    if (listIndex_ >= 0) text_ = List(listIndex_);
    else if (style_ == ComboStyle::DropdownList) text_.clear();
    if (combo->isEditable()) combo->setEditText(qs(text_));
    fitOwnText();
}

double ComboBox::widestItem() const {
    if (widestItem_ < 0) {
        widestItem_ = 0;
        for (const Item& item : items_) widestItem_ = std::max(widestItem_, textWidth(Font(), item.text));
    }
    return widestItem_;
}

double ComboBox::dropDownWidth() const {
    int pixels = linePixels(widestItem()) + 2 * metrics::kDropDownBorder;
    if (ListCount() > metrics::kDropDownLines) pixels += metrics::kScrollBar;
    return std::max(Width(), std::min(pixels * kTwipsPerPixel, Screen::Width()));
}

// A text too wide for the room even at the smallest size keeps the box's
// own size: cut either way, it reads better so.
forms::Font ComboBox::fontShowing(std::string_view text) const {
    const double arrow = style_ == ComboStyle::SimpleCombo ? 0 : metrics::kComboArrow;
    const double room = Width() - (2 * metrics::kComboBorder + arrow) * kTwipsPerPixel;
    forms::Font fitted = Font();
    fitted.size = fittingFontSize(fitted, text, room);
    return textWidth(fitted, text) <= room ? fitted : Font();
}

forms::Font ComboBox::shownFont() const { return fontShowing(text_); }

// An editor shows the text in the size the room holds; a drop-down list
// box draws it so.
void ComboBox::fitOwnText() {
    QComboBox* combo = comboOf(*this);
    if (!combo) return;
    if (QLineEdit* edit = combo->lineEdit()) {
        const forms::Font font = shownFont();
        const QFont shown = detail::qtFont(font, font.size * 20.0 / kTwipsPerPixel);
        if (edit->font() != shown) edit->setFont(shown);
    } else {
        combo->update();
    }
}

void ComboBox::geometryChanged() {
    Control::geometryChanged();
    fitOwnText();
}

void ComboBox::setText(std::string text) {
    if (style_ == ComboStyle::DropdownList) {
        for (int i = 0; i < ListCount(); ++i) {
            if (sameIgnoringCase(List(i), text)) {
                setListIndex(i);
                return;
            }
        }
        return;
    }
    if (text == text_) return;
    text_ = std::move(text);
    int match = -1;
    for (int i = 0; i < ListCount() && match < 0; ++i)
        if (List(i) == text_) match = i;
    listIndex_ = match;
    QComboBox* combo = comboOf(*this);
    {
        QSignalBlocker block(combo);
        combo->setCurrentIndex(listIndex_);
        combo->setEditText(qs(text_));
    }
    fitOwnText();
    EventScope scope;
    raise(Change);
}

void detail::Access::comboEdited(ComboBox& box, std::string text) { box.textEditedByUser(std::move(text)); }

void ComboBox::textEditedByUser(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    listIndex_ = -1;
    fitOwnText();
    EventScope scope;
    raise(Change);
}

void ComboBox::setLocked(bool on) {
    locked_ = on;
    if (QLineEdit* edit = comboOf(*this)->lineEdit()) edit->setReadOnly(on);
}

int ComboBox::SelStart() const {
    QLineEdit* edit = comboOf(*this)->lineEdit();
    if (!edit) return 0;
    int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return detail::fromQtPosition(edit->text(), start);
}

int ComboBox::SelLength() const {
    QLineEdit* edit = comboOf(*this)->lineEdit();
    if (!edit) return 0;
    return static_cast<int>(edit->selectedText().toUcs4().size());
}

void ComboBox::setSelStart(int start) {
    if (QLineEdit* edit = comboOf(*this)->lineEdit())
        edit->setCursorPosition(detail::toQtPosition(edit->text(), std::max(0, start)));
}

void ComboBox::setSelLength(int length) {
    QLineEdit* edit = comboOf(*this)->lineEdit();
    if (!edit) return;
    int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int startCharacters = detail::fromQtPosition(edit->text(), start);
    int end = detail::toQtPosition(edit->text(), startCharacters + std::max(0, length));
    edit->setSelection(start, end - start);
}

void ComboBox::appearanceChanged() {
    Control::appearanceChanged();
    widestItem_ = -1;
    fitOwnText();
}

void ComboBox::copyFrom(const Control& source) {
    ListControl::copyFrom(source);
    const auto& from = static_cast<const ComboBox&>(source);
    locked_ = from.locked_;
    text_ = from.text_;
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    if (combo->isEditable()) combo->setEditText(qs(text_));
    fitOwnText();
}

}  // namespace tallyro::forms
