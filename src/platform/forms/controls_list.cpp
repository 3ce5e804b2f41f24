// List boxes and combo boxes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

#include "platform/codepage.h"
#include "platform/forms/control_metrics.h"
#include "platform/forms/controls.h"
#include "platform/forms/detail/text_widgets.h"
#include "platform/forms/events.h"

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

// ---- List box ----------------------------------------------------------------------

namespace {

QListWidget* listWidgetOf(const Control& control) { return static_cast<QListWidget*>(Access::widget(control)); }

// Lays every line out over at least the list's horizontal extent, as the
// Windows list box scrolls its lines over it: a line wider than the box and
// than the first line (all lines take the first one's size) is scrolled to,
// not cut to the first line's width.
class ExtentDelegate : public QStyledItemDelegate {
public:
    ExtentDelegate(const int& extent, QObject* parent) : QStyledItemDelegate(parent), extent_(extent) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), extent_));
        return size;
    }

private:
    const int& extent_;
};

}  // namespace

ListBox::ListBox(Container* parent) : ListControl(parent) {
    auto* list = new QListWidget();
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setItemDelegate(new ExtentDelegate(horizontalExtent_, list));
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
}

void ListBox::widgetAppend(int first) {
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list);
    QStringList texts;
    texts.reserve(ListCount() - first);
    for (int i = first; i < ListCount(); ++i) texts.append(qs(items_[static_cast<size_t>(i)].text));
    list->addItems(texts);
    list->setCurrentRow(listIndex_);
}

void ListBox::widgetRemove(int index) {
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list);
    delete list->takeItem(index);
    list->setCurrentRow(listIndex_);
    topIndex_ = std::min(topIndex_, std::max(0, ListCount() - 1));
}

void ListBox::widgetClear() {
    QListWidget* list = listWidgetOf(*this);
    QSignalBlocker block(list);
    list->clear();
    topIndex_ = 0;
    // A list filled anew is shown from its left edge.
    list->horizontalScrollBar()->setValue(0);
}

void ListBox::widgetSetText(int index, const std::string& text) {
    if (QListWidgetItem* item = listWidgetOf(*this)->item(index)) item->setText(qs(text));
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
    int pixels = QFontMetrics(list->font()).height();
    if (list->count() > 0) pixels = std::max(pixels, list->sizeHintForRow(0));
    return pixels * kTwipsPerPixel;
}

// Lines past it are clipped, not shortened with an ellipsis.
void ListBox::setHorizontalExtent(int pixels) {
    horizontalExtent_ = std::max(0, pixels);
    QListWidget* list = listWidgetOf(*this);
    list->setHorizontalScrollBarPolicy(horizontalExtent_ > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(horizontalExtent_ > 0 ? Qt::ElideNone : Qt::ElideRight);
    // The one size all lines take is measured again.
    list->setUniformItemSizes(false);
    list->setUniformItemSizes(true);
    list->doItemsLayout();
}

void ListBox::appearanceChanged() { Control::appearanceChanged(); }

void ListBox::copyFrom(const Control& source) {
    ListControl::copyFrom(source);
    setHorizontalExtent(static_cast<const ListBox&>(source).horizontalExtent_);
}

// ---- Combo box ----------------------------------------------------------------------

namespace {

// A combo box whose own keys (the drop-down list style) pass the events first.
class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(Control* owner) : owner(owner) {}
    Control* owner;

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
    listIndexChanged();
}

void ComboBox::widgetRemove(int index) {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->removeItem(index);
    listIndexChanged();
}

void ComboBox::widgetClear() {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->clear();
    if (style_ == ComboStyle::DropdownList) text_.clear();
    if (combo->isEditable()) combo->setEditText(qs(text_));
}

void ComboBox::widgetSetText(int index, const std::string& text) {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->setItemText(index, qs(text));
}

void ComboBox::listIndexChanged() {
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    combo->setCurrentIndex(listIndex_);
    if (listIndex_ >= 0) text_ = List(listIndex_);
    else if (style_ == ComboStyle::DropdownList) text_.clear();
    if (combo->isEditable()) combo->setEditText(qs(text_));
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
    EventScope scope;
    raise(Change);
}

void detail::Access::comboEdited(ComboBox& box, std::string text) { box.textEditedByUser(std::move(text)); }

void ComboBox::textEditedByUser(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    listIndex_ = -1;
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

void ComboBox::appearanceChanged() { Control::appearanceChanged(); }

void ComboBox::copyFrom(const Control& source) {
    ListControl::copyFrom(source);
    const auto& from = static_cast<const ComboBox&>(source);
    locked_ = from.locked_;
    text_ = from.text_;
    QComboBox* combo = comboOf(*this);
    QSignalBlocker block(combo);
    if (combo->isEditable()) combo->setEditText(qs(text_));
}

}  // namespace tallyro::forms
