// Text boxes and their filtered editors.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/codepage.h"
#include "platform/forms/control_metrics.h"
#include "platform/forms/controls.h"
#include "platform/forms/detail/text_layout.h"
#include "platform/forms/detail/text_widgets.h"
#include "platform/forms/entry_edit.h"
#include "platform/forms/fonts.h"
#include "platform/forms/events.h"
#include "platform/services.h"

namespace tallyro::forms {

using detail::Access;
using detail::qs;
using detail::ss;

namespace detail {

namespace {

// A box that refuses pastes takes none by any route: keys, menu or middle button.
bool pasteAccepted(const EditRules& rules) { return !rules.pasteAccepted || rules.pasteAccepted(); }

// A key whose text holds a character beyond ASCII: what an input method
// commits (or a driver types as if by a key), never a plain key of its own.
bool composedByKey(const QKeyEvent& event) {
    const QString text = event.text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
}

// The shared key handling: KeyDown and KeyPress first; the character that is
// left is entered by `insert`; other keys go to the editor itself.  A box with
// its input method off takes no composed character, whatever way it comes.
template <class Editor, class Insert, class Base>
void handleKey(Editor& editor, QKeyEvent* event, Insert insert, Base base, bool multiLine) {
    event->accept();  // a box's key never reaches its window
    if (!isAlive(editor.owner)) return;
    if (!editor.testAttribute(Qt::WA_InputMethodEnabled) && composedByKey(*event)) return;
    EventScope scope;
    // Enter confirms what a control typing for the person left in the box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        if (auto* box = dynamic_cast<TextBox*>(editor.owner)) acceptTypedEntry(*box);
    bool dropped = false;
    int ascii = deliverKeyPress(*editor.owner, event, dropped);
    if (dropped || !isAlive(editor.owner)) return;
    if (event->matches(QKeySequence::Paste)) {
        if (pasteAccepted(editor.rules)) insert(QApplication::clipboard()->text(), false);
        return;
    }
    if (ascii >= 32) {
        char32_t character = static_cast<char32_t>(ascii);
        insert(QString::fromUcs4(&character, 1), true);
        return;
    }
    if (ascii == 13) {
        if (multiLine) insert(QStringLiteral("\n"), true);
        return;
    }
    if (ascii == 27 || ascii == 9) return;
    base(event);
    event->accept();  // a box's key never reaches its window
}

// Where a box's selection is drawn with its highlight: only in the box that
// has the focus.  Elsewhere the selection stays (SelStart and SelLength, the
// keypad typing over it) but is drawn as plain text.
void showSelectionWhileFocused(QWidget& editor, bool focused) {
    const QPalette defaults = QApplication::palette(&editor);
    QPalette palette = editor.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QBrush text = palette.brush(group, QPalette::Text);
        palette.setBrush(group, QPalette::Highlight,
                         focused ? defaults.brush(group, QPalette::Highlight) : QBrush(Qt::transparent));
        palette.setBrush(group, QPalette::HighlightedText,
                         focused ? defaults.brush(group, QPalette::HighlightedText) : text);
    }
    if (palette != editor.palette()) editor.setPalette(palette);
}

// Set while an editor lays its text over the panel it has drawn itself.
bool panelLaidAlready = false;

// The line editors' style: no caret over a selection.  A selection made
// while the box has no focus (kept when the focus left it, or set by code)
// would otherwise show a caret in a box that is not being typed in.  A
// password box masks its letters with the character the box names, at once.
// No panel while the editor's own one lies there already.
class LineEditStyle : public QProxyStyle {
public:
    explicit LineEditStyle(const QString& base) : QProxyStyle(base) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit && panelLaidAlready) return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_BlinkCursorWhenTextSelected) return 0;
        const auto* editor = dynamic_cast<const FilteredLineEdit*>(widget);
        if (hint == SH_LineEdit_PasswordCharacter && editor && !editor->passwordCharacter().isNull())
            return editor->passwordCharacter().unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

QStyle* lineEditStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new LineEditStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

QString singleLine(QString text) {
    text.remove('\r');
    text.remove('\n');
    return text;
}

// An input method's event on an editor owned by `owner`: a commit goes
// through the owner's KeyPress and KeyUp, its text cut to one line where
// `oneLine`, to the room left and to nothing while the box is locked, then
// `enter` hands it to the editor; any other event goes to `enter` as it is.
void takeInputMethodEvent(const QWidget& editor, Control* owner, const EditRules& rules, bool oneLine,
                          QInputMethodEvent* event, const std::function<void(QInputMethodEvent*)>& enter) {
    if (!editor.testAttribute(Qt::WA_InputMethodEnabled)) return;  // a code or number box
    if (!isAlive(owner) || event->commitString().isEmpty()) {
        enter(event);
        return;
    }
    deliverCommitted(*owner, [&](QString kept) {
        if (oneLine) kept = singleLine(kept);
        if (rules.fit) kept = rules.fit(kept);
        if (rules.locked && rules.locked()) kept.clear();
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
        enter(&filtered);
    }, event->commitString());
}

}  // namespace

// ---- Single-line editor ----

FilteredLineEdit::FilteredLineEdit(Control* owner, EditRules rules)
    : QLineEdit(nullptr), owner(owner), rules(std::move(rules)) {
    setAcceptDrops(true);
    setStyle(lineEditStyle());
    showSelectionWhileFocused(*this, false);
}

void FilteredLineEdit::setPasswordCharacter(QChar character) {
    if (character == password_) return;
    password_ = character;
    QEvent restyled(QEvent::StyleChange);  // the editor reads the mask from its style
    QApplication::sendEvent(this, &restyled);
}

// A figure past its box's bound is refused before the editor takes it.
void FilteredLineEdit::insertFiltered(const QString& text, bool alreadyFiltered) {
    if (!isAlive(owner) || (rules.locked && rules.locked())) return;
    QString kept = singleLine(alreadyFiltered ? text : filterCharacters(*owner, text));
    const qsizetype offered = kept.size();
    if (rules.fit) kept = rules.fit(kept);
    auto* box = dynamic_cast<TextBox*>(owner);
    if (box && kept.size() < offered && Access::refusedPastLength(*box)) return;
    if (kept.isEmpty()) return;
    if (box) {
        QString updated = this->text();
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        updated.replace(start, static_cast<int>(selectedText().size()), kept);
        if (Access::refusedAsTyped(*box, ss(updated))) return;
    }
    insert(kept);
}

void FilteredLineEdit::pasteFiltered() {
    if (pasteAccepted(rules)) insertFiltered(QApplication::clipboard()->text(), false);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
    handleKey(
        *this, event, [this](const QString& text, bool filtered) { insertFiltered(text, filtered); },
        [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); }, false);
}

void FilteredLineEdit::keyReleaseEvent(QKeyEvent* event) {
    if (isAlive(owner)) deliverKeyRelease(*owner, event);
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    takeInputMethodEvent(*this, owner, rules, true, event,
                         [this](QInputMethodEvent* taken) { QLineEdit::inputMethodEvent(taken); });
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu;
    bool writable = !(rules.locked && rules.locked());
    menu.addAction(QStringLiteral("复原"), this, &QLineEdit::undo)->setEnabled(writable && isUndoAvailable());
    menu.addSeparator();
    menu.addAction(QStringLiteral("剪下"), this, &QLineEdit::cut)->setEnabled(writable && hasSelectedText());
    menu.addAction(QStringLiteral("复制"), this, &QLineEdit::copy)->setEnabled(hasSelectedText());
    menu.addAction(QStringLiteral("贴上"), this, [this] { pasteFiltered(); })->setEnabled(writable);
    menu.addAction(QStringLiteral("删除"), this, &QLineEdit::del)->setEnabled(writable && hasSelectedText());
    menu.addSeparator();
    menu.addAction(QStringLiteral("全选"), this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection()) return;
    EventScope scope;
    if (!pasteAccepted(rules)) return;
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertFiltered(clipboard->text(QClipboard::Selection), false);
}

void FilteredLineEdit::focusInEvent(QFocusEvent* event) {
    showSelectionWhileFocused(*this, true);
    QLineEdit::focusInEvent(event);
}

void FilteredLineEdit::focusOutEvent(QFocusEvent* event) {
    showSelectionWhileFocused(*this, false);
    int start = selectionStart(), length = static_cast<int>(selectionLength());
    bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (start < 0 || length <= 0) return;
    if (caretAtStart)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

// A box that shows no caret (locked) or no outline to light up (no border)
// draws the focus frame while it has the focus: an empty one would
// otherwise show nothing of it.  The frame lies under the text: in a box
// one line of its face high, the text's lowest pixel row (an underscore,
// the foot of a "g") is the box's edge, where the frame runs.
void FilteredLineEdit::paintEvent(QPaintEvent* event) {
    if (!(isReadOnly() || !hasFrame()) || !isAlive(owner) || !showsFocus(*owner)) {
        paintText(event);
        return;
    }
    {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        const int frame = hasFrame() ? kLineEditFrame : 0;
        paintFocusFrame(painter, rect().adjusted(frame, frame, -frame, -frame));
    }
    panelLaidAlready = true;
    paintText(event);
    panelLaidAlready = false;
}

// A disabled box can be neither typed in nor scrolled: a text longer than
// its room would show sliced at the edge, its end out of reach.  It shows
// cut with "…" instead, where the editor would draw that text; the box
// keeps its whole text.
void FilteredLineEdit::paintText(QPaintEvent* event) {
    const QString whole = text();
    if (isEnabled() || echoMode() != Normal || whole.isEmpty()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const QRect line = contents.adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    const Advances& advances = advancesOf(font());
    if (advances.lineWidth(whole) <= line.width()) {
        QLineEdit::paintEvent(event);
        return;
    }
    const QString cut = qs(shortenedText(ss(whole), line.width(),
                                         [&advances](const std::string& part) { return advances.lineWidth(part); }));
    // The editor's own placing: centred down its room, and across by its
    // alignment with the caret's pixel counted in the text's width.
    const int slack = line.width() - (qRound(advances.lineWidth(cut)) + 1);
    int left = line.x();
    if (alignment() & Qt::AlignHCenter) left += slack / 2;
    else if (alignment() & Qt::AlignRight) left += slack - 1;
    const QFontMetrics metrics(font());
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(contents);
    painter.setPen(palette().color(QPalette::Text));
    drawLine(painter, font(), QPointF(left, top + metrics.ascent()), cut);
}

void FilteredLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) showSelectionWhileFocused(*this, hasFocus());
}

void FilteredLineEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void FilteredLineEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) return;
    dropTextAt(event->mimeData()->text(), event->position().toPoint());
    event->acceptProposedAction();
}

void FilteredLineEdit::dropTextAt(const QString& text, QPoint position) {
    EventScope scope;
    setCursorPosition(cursorPositionAt(position));
    insertFiltered(text, false);
}

// ---- The text box's bridge ----

bool TextBoxBridge::eventFilter(QObject* watched, QEvent* event) {
    if (!isAlive(owner)) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            // Qt gives the focus before it delivers the press that caused it.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && !box->hasFocus()) {
                focusedByPress = true;
                box->setSelLength(0);  // a selection kept from before is not GotFocus's
            }
            break;
        case QEvent::MouseButtonPress: {
            bool givesFocus = focusedByPress || !box->hasFocus();
            focusedByPress = false;
            if (givesFocus && !box->hasFocus()) box->setSelLength(0);
            EventBridge::eventFilter(watched, event);
            holdingPress = givesFocus && isAlive(owner) && box->hasFocus() && box->SelLength() > 0;
            return holdingPress;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (!holdingPress) break;
            if (event->type() == QEvent::MouseButtonRelease) holdingPress = false;
            EventBridge::eventFilter(watched, event);
            return true;
        default: break;
    }
    return EventBridge::eventFilter(watched, event);
}

// ---- Multi-line editor ----

FilteredPlainEdit::FilteredPlainEdit(Control* owner, EditRules rules)
    : QPlainTextEdit(nullptr), owner(owner), rules(std::move(rules)) {
    showSelectionWhileFocused(*this, false);
}

void FilteredPlainEdit::focusInEvent(QFocusEvent* event) {
    showSelectionWhileFocused(*this, true);
    QPlainTextEdit::focusInEvent(event);
}

void FilteredPlainEdit::focusOutEvent(QFocusEvent* event) {
    showSelectionWhileFocused(*this, false);
    QPlainTextEdit::focusOutEvent(event);
}

void FilteredPlainEdit::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) showSelectionWhileFocused(*this, hasFocus());
}

// Locked, it shows no caret: the focus frame shows where the focus is.
void FilteredPlainEdit::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (isReadOnly() && isAlive(owner) && showsFocus(*owner)) {
        QPainter painter(viewport());
        paintFocusFrame(painter, viewport()->rect());
    }
}

void FilteredPlainEdit::insertFiltered(const QString& text, bool alreadyFiltered) {
    if (!isAlive(owner) || (rules.locked && rules.locked())) return;
    QString kept = alreadyFiltered ? text : filterCharacters(*owner, text);
    kept.remove('\r');
    if (rules.fit) kept = rules.fit(kept);
    if (!kept.isEmpty()) insertPlainText(kept);
}

void FilteredPlainEdit::keyPressEvent(QKeyEvent* event) {
    handleKey(
        *this, event, [this](const QString& text, bool filtered) { insertFiltered(text, filtered); },
        [this](QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); }, true);
}

void FilteredPlainEdit::keyReleaseEvent(QKeyEvent* event) {
    if (isAlive(owner)) deliverKeyRelease(*owner, event);
}

void FilteredPlainEdit::inputMethodEvent(QInputMethodEvent* event) {
    takeInputMethodEvent(*this, owner, rules, false, event,
                         [this](QInputMethodEvent* taken) { QPlainTextEdit::inputMethodEvent(taken); });
}

void FilteredPlainEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) insertFiltered(source->text(), false);
}

void FilteredPlainEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu;
    bool writable = !isReadOnly() && !(rules.locked && rules.locked());
    bool selected = textCursor().hasSelection();
    menu.addAction(QStringLiteral("复原"), this, &QPlainTextEdit::undo)
        ->setEnabled(writable && document()->isUndoAvailable());
    menu.addSeparator();
    menu.addAction(QStringLiteral("剪下"), this, &QPlainTextEdit::cut)->setEnabled(writable && selected);
    menu.addAction(QStringLiteral("复制"), this, &QPlainTextEdit::copy)->setEnabled(selected);
    menu.addAction(QStringLiteral("贴上"), this, [this] { pasteFiltered(); })->setEnabled(writable);
    menu.addAction(QStringLiteral("删除"), this, [this] { textCursor().removeSelectedText(); })
        ->setEnabled(writable && selected);
    menu.addSeparator();
    menu.addAction(QStringLiteral("全选"), this, &QPlainTextEdit::selectAll);
    menu.exec(event->globalPos());
}

void FilteredPlainEdit::pasteFiltered() {
    if (pasteAccepted(rules)) paste();
}

void FilteredPlainEdit::dropText(const QString& text) {
    EventScope scope;
    QMimeData data;
    data.setText(text);
    insertFromMimeData(&data);
}

// ---- Positions ----

int toQtPosition(const QString& text, int characters) {
    int position = 0;
    for (int counted = 0; counted < characters && position < text.size(); ++counted)
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    return position;
}

int fromQtPosition(const QString& text, int position) {
    int characters = 0;
    for (int at = 0; at < position && at < text.size(); ++characters)
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return characters;
}

}  // namespace detail

// ---- TextBox ------------------------------------------------------------------

namespace {

struct Selection {
    QString text;
    int start = 0, length = 0;  // Qt positions
};

Selection selectionOf(QWidget* widget) {
    Selection result;
    if (auto* line = dynamic_cast<QLineEdit*>(widget)) {
        result.text = line->text();
        result.start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        result.length = static_cast<int>(line->selectedText().size());
    } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = plain->textCursor();
        result.text = plain->toPlainText();
        result.start = cursor.selectionStart();
        result.length = cursor.selectionEnd() - cursor.selectionStart();
    }
    return result;
}

void select(QWidget* widget, int start, int length) {
    if (auto* line = dynamic_cast<QLineEdit*>(widget)) {
        if (length > 0)
            line->setSelection(start, length);
        else
            line->setCursorPosition(start);
    } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

// The text as the box keeps it: line breaks of a multi-line box as CR LF.
std::string boxText(const QString& widgetText, bool multiLine) {
    if (!multiLine) return ss(widgetText);
    QString text = widgetText;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return ss(text);
}

QString widgetTextOf(const std::string& text, bool multiLine) {
    QString result = qs(text);
    if (multiLine) {
        result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    } else {
        result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    }
    return result;
}

}  // namespace

// ---- The person's edit ----

namespace {

struct EntryEdit {
    bool open = false;
    std::string textBefore;
    std::vector<TextBox*> fed;
    // The fed boxes and those written along with the box, with their texts
    // as the edit began.
    std::vector<std::pair<TextBox*, std::string>> fedTextsBefore;
    bool typedForPerson = false;  // by a control typing for the person
    std::string textTyped;        // what its last typing left
};

// Kept beside the boxes, for the boxes whose edits a window follows.
std::unordered_map<const TextBox*, EntryEdit>& entryEdits() {
    static auto* edits = new std::unordered_map<const TextBox*, EntryEdit>;  // outlives every box
    return *edits;
}

// The box a control types into for the person now, or nullptr.
const TextBox* typedForPerson = nullptr;

void openEdit(const TextBox& box, const std::vector<TextBox*>& alsoWritten = {}) {
    EntryEdit& edit = entryEdits()[&box];
    edit.open = true;
    edit.typedForPerson = false;
    edit.textBefore = box.Text();
    edit.fedTextsBefore.clear();
    for (const std::vector<TextBox*>* boxes : {static_cast<const std::vector<TextBox*>*>(&edit.fed), &alsoWritten})
        for (TextBox* fed : *boxes)
            edit.fedTextsBefore.emplace_back(fed, detail::isAlive(fed) ? fed->Text() : std::string());
}

// A change by the person opens an edit unless one is open; one by the
// program closes it.
void noteTextChange(const TextBox& box, bool byUser) {
    auto found = entryEdits().find(&box);
    if (!byUser) {
        if (found != entryEdits().end()) found->second.open = false;
        return;
    }
    if (found == entryEdits().end() || !found->second.open) openEdit(box);
}

}  // namespace

std::string textBeforeEdit(const TextBox& box) {
    auto found = entryEdits().find(&box);
    return found != entryEdits().end() && found->second.open ? found->second.textBefore : box.Text();
}

void acceptEntry(TextBox& box) {
    if (auto found = entryEdits().find(&box); found != entryEdits().end()) found->second.open = false;
}

void setFedBoxes(TextBox& box, std::vector<TextBox*> fed) { entryEdits()[&box].fed = std::move(fed); }

void putBackEntry(TextBox& box) {
    auto found = entryEdits().find(&box);
    if (found == entryEdits().end() || !found->second.open) return;
    const EntryEdit edit = found->second;
    found->second.open = false;
    for (const auto& [fed, text] : edit.fedTextsBefore)
        if (detail::isAlive(fed)) fed->setText(text);
    if (!detail::isAlive(&box)) return;
    box.setText(edit.textBefore);
    acceptEntry(box);
}

void refuseEntry(TextBox& box) {
    putBackEntry(box);
    if (detail::isAlive(&box)) box.selectAll();
}

TypingForPerson::TypingForPerson(TextBox& box, const std::vector<TextBox*>& alsoWritten, bool keysUnconfirmed)
    : box_(box), outer_(typedForPerson) {
    EntryEdit& edit = entryEdits()[&box];
    if (edit.open && !keysUnconfirmed && !(edit.typedForPerson && box.Text() == edit.textTyped)) acceptEntry(box);
    if (!edit.open) openEdit(box, alsoWritten);
    edit.typedForPerson = true;
    typedForPerson = &box;
}

TypingForPerson::~TypingForPerson() {
    typedForPerson = outer_;
    if (!detail::isAlive(&box_)) return;
    if (auto found = entryEdits().find(&box_); found != entryEdits().end()) found->second.textTyped = box_.Text();
}

void acceptTypedEntry(TextBox& box) {
    auto found = entryEdits().find(&box);
    if (found != entryEdits().end() && found->second.typedForPerson) acceptEntry(box);
}

void putBackTypedEntry(TextBox* box) {
    if (!box || !detail::isAlive(box)) return;
    auto found = entryEdits().find(box);
    if (found == entryEdits().end() || !found->second.open || !found->second.typedForPerson ||
        box->Text() != found->second.textTyped)
        return;
    putBackEntry(*box);
}

TextBox::TextBox(Container* parent, std::string text) : Control(parent), text_(std::move(text)) {
    impl().foreColor = kWindowText;
    impl().backColor = kWindowBackground;
    buildWidget();
}

TextBox::~TextBox() { entryEdits().erase(this); }

void TextBox::buildWidget() {
    detail::EditRules rules;
    rules.locked = [this] { return locked_; };
    rules.pasteAccepted = [this] { return pasteAccepted_; };
    rules.fit = [this](const QString& incoming) {
        if (maxLength_ <= 0) return incoming;
        Selection current = selectionOf(Access::widget(*this));
        QString remaining = current.text;
        remaining.remove(current.start, current.length);
        return qs(fittingPart(ss(incoming), ss(remaining)));
    };
    QWidget* old = Access::widget(*this);
    QWidget* widget;
    if (multiLine_) {
        auto* plain = new detail::FilteredPlainEdit(this, rules);
        plain->setPlainText(widgetTextOf(text_, true));
        plain->viewport()->installEventFilter(new detail::TextBoxBridge(this, plain));
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, [this, plain] {
            Access::setText(*this, boxText(plain->toPlainText(), true), true);
        });
        widget = plain;
    } else {
        auto* line = new detail::FilteredLineEdit(this, rules);
        line->setText(widgetTextOf(text_, false));
        line->setMaxLength(1 << 30);
        line->installEventFilter(new detail::TextBoxBridge(this, line));
        QObject::connect(line, &QLineEdit::textChanged, line, [this](const QString& text) {
            Access::setText(*this, ss(text), true);
        });
        widget = line;
    }
    if (old) {
        QObject::disconnect(old, nullptr, nullptr, nullptr);
        old->hide();
        old->deleteLater();
    }
    Access::attach(*this, widget);
    applyToWidget();
}

void TextBox::applyToWidget() {
    QWidget* widget = Access::widget(*this);
    if (auto* line = dynamic_cast<detail::FilteredLineEdit*>(widget)) {
        line->setReadOnly(locked_);
        line->setPasswordCharacter(passwordChar_.empty() ? QChar() : qs(passwordChar_).front());
        line->setEchoMode(passwordChar_.empty() ? QLineEdit::Normal : QLineEdit::Password);
        Qt::Alignment horizontal = alignment_ == forms::Alignment::Right    ? Qt::AlignRight
                                   : alignment_ == forms::Alignment::Center ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
        line->setAlignment(horizontal | Qt::AlignVCenter);
        const bool framed = borderStyle_ != forms::BorderStyle::None;
        line->setFrame(framed);
        // The text where the classic box has it: inside its sunken border
        // and margin, clear of Qt's thinner frame and of the focus ring
        // drawn inside that, so that no first letter touches them.
        const int classic = (framed ? metrics::kSunkenBorder : 0) + metrics::kEditMargin;
        const int shift = classic - ((framed ? detail::kLineEditFrame : 0) + detail::kLineEditMargin);
        line->setTextMargins(shift, 0, shift, 0);
    } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(widget)) {
        plain->setReadOnly(locked_);
        bool horizontal = scrollBars_ == forms::ScrollBars::Horizontal || scrollBars_ == forms::ScrollBars::Both;
        bool vertical = scrollBars_ == forms::ScrollBars::Vertical || scrollBars_ == forms::ScrollBars::Both;
        plain->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        plain->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        plain->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        plain->setFrameShape(borderStyle_ == forms::BorderStyle::None ? QFrame::NoFrame : QFrame::StyledPanel);
    }
    // Last: Qt's editors switch the input method back on when they change
    // their read-only or echo mode.
    widget->setAttribute(Qt::WA_InputMethodEnabled, inputMethod_);
}

void TextBox::appearanceChanged() {
    applyToWidget();
    Control::appearanceChanged();
}

std::string TextBox::fittingPart(std::string_view incoming, std::string_view remaining) const {
    if (maxLength_ <= 0) return std::string(incoming);
    auto measure = [this](std::string_view text) {
        return static_cast<int>(maxLengthInBytes_ ? byteWidth(text) : charCount(text));
    };
    int used = measure(remaining);
    std::size_t kept = 0;
    while (kept < incoming.size()) {
        std::size_t next = kept + 1;
        while (next < incoming.size() && (static_cast<unsigned char>(incoming[next]) & 0xC0) == 0x80) ++next;
        const int width = measure(incoming.substr(kept, next - kept));
        if (used + width > maxLength_) break;
        used += width;
        kept = next;
    }
    return std::string(incoming.substr(0, kept));
}

// What is put back is not checked again: a box may hold a figure from
// before its bound (read from an older file).
bool TextBox::pastFigureBound(std::string_view text) const {
    return figureBound_ && !refusingFigure_ && !figureBound_->holds(text);
}

// Put back first, so that the box shows what it holds again while the
// message says why.
void TextBox::refuseFigure() {
    refusingFigure_ = true;
    refuseEntry(*this);
    refusingFigure_ = false;
    showCritical(figureBound_->refusal(figureName_), "错误提示");
}

void TextBox::setFigureBound(FigureBound bound, std::string name) {
    figureBound_ = bound;
    figureName_ = std::move(name);
}

bool detail::Access::refusedAsTyped(TextBox& box, const std::string& text) {
    if (!box.pastFigureBound(text)) return false;
    box.refuseFigure();
    return true;
}

bool TextBox::refusedPastLength() {
    if (!refusesPastLength_ || !figureBound_ || refusingFigure_) return false;
    refuseFigure();
    return true;
}

bool detail::Access::refusedPastLength(TextBox& box) { return box.refusedPastLength(); }

void TextBox::setText(std::string text) { Access::setText(*this, std::move(text), false); }

namespace {

// A figure box shows its whole figure, typed or set: a figure too wide for
// it steps its text down (no further than still reads), and the text comes
// back to the box's own size as the figure shortens.  A box that widens for
// its figure makes the room itself.
void keepFigureWhole(TextBox& box) {
    detail::ControlImpl& im = Access::impl(box);
    if (im.figureFittedSize == 0 || box.FontSize() != im.figureFittedSize) im.figureOwnSize = box.FontSize();
    Font own = box.Font();
    own.size = im.figureOwnSize;
    const int border = box.BorderStyle() == BorderStyle::None ? 0 : metrics::kSunkenBorder;
    const double size = fittingFontSize(own, box.Text(), box.Width() - 2 * (border + metrics::kEditMargin) * kTwipsPerPixel,
                                        box.Height() - 2 * border * kTwipsPerPixel);
    if (size != box.FontSize()) box.setFontSize(size);
    im.figureFittedSize = box.FontSize();
}

}  // namespace

// The person's change (typed, or written by a control typing for the
// person) past the box's figure bound is refused: the editor, which holds
// it already when the person typed it, goes back to the box's text first.
bool detail::Access::setText(TextBox& box, std::string text, bool byUser) {
    if (text == box.text_) return true;
    if ((byUser || &box == typedForPerson) && box.pastFigureBound(text)) {
        if (byUser) showWidgetText(box);
        box.refuseFigure();
        return false;
    }
    noteTextChange(box, byUser || &box == typedForPerson);
    box.text_ = std::move(text);
    if (!byUser) {
        QWidget* widget = Access::widget(box);
        QSignalBlocker block(widget);
        if (auto* line = dynamic_cast<QLineEdit*>(widget)) {
            line->setText(widgetTextOf(box.text_, false));
            line->setCursorPosition(0);  // text set by code: the caret at the start
        } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(widget))
            plain->setPlainText(widgetTextOf(box.text_, true));
    }
    if (box.figureBound_ && !box.multiLine_ && !box.widensForFigure_) keepFigureWhole(box);
    EventScope scope;
    raise(box.Change);
    return true;
}

void detail::Access::showWidgetText(TextBox& box) {
    QWidget* widget = Access::widget(box);
    QSignalBlocker block(widget);
    if (auto* line = dynamic_cast<QLineEdit*>(widget)) {
        line->setText(widgetTextOf(box.text_, false));
    } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(widgetTextOf(box.text_, true));
    }
}

int TextBox::SelStart() const {
    Selection current = selectionOf(Access::widget(*this));
    return detail::fromQtPosition(current.text, current.start);
}

int TextBox::SelLength() const {
    Selection current = selectionOf(Access::widget(*this));
    return detail::fromQtPosition(current.text, current.start + current.length) -
           detail::fromQtPosition(current.text, current.start);
}

std::string TextBox::SelText() const {
    Selection current = selectionOf(Access::widget(*this));
    return ss(current.text.mid(current.start, current.length));
}

void TextBox::setSelStart(int start) {
    Selection current = selectionOf(Access::widget(*this));
    int position = detail::toQtPosition(current.text, std::max(0, start));
    select(Access::widget(*this), position, 0);
}

void TextBox::setSelLength(int length) {
    Selection current = selectionOf(Access::widget(*this));
    int startCharacters = detail::fromQtPosition(current.text, current.start);
    int end = detail::toQtPosition(current.text, startCharacters + std::max(0, length));
    select(Access::widget(*this), current.start, end - current.start);
}

// A control typing for the person types no more than the keys would: what
// the maximum length leaves room for.
void TextBox::setSelText(std::string_view text) {
    QWidget* widget = Access::widget(*this);
    Selection current = selectionOf(widget);
    QString inserted = widgetTextOf(std::string(text), multiLine_);
    QString updated = current.text;
    if (this == typedForPerson) {
        QString remaining = updated;
        remaining.remove(current.start, current.length);
        const QString fitting = qs(fittingPart(ss(inserted), ss(remaining)));
        if (fitting.size() < inserted.size() && refusedPastLength()) return;
        inserted = fitting;
    }
    updated.replace(current.start, current.length, inserted);
    int caret = current.start + static_cast<int>(inserted.size());
    if (!Access::setText(*this, boxText(updated, multiLine_), false)) return;
    select(Access::widget(*this), caret, 0);
}

void TextBox::selectAll() {
    QWidget* widget = Access::widget(*this);
    select(widget, 0, static_cast<int>(selectionOf(widget).text.size()));
}

void TextBox::setTextSelected(std::string text) {
    setText(std::move(text));
    selectAll();
}

void TextBox::setTextCaretAtEnd(std::string text) {
    setText(std::move(text));
    QWidget* widget = Access::widget(*this);
    select(widget, static_cast<int>(selectionOf(widget).text.size()), 0);
}

void TextBox::setLocked(bool on) { locked_ = on; applyToWidget(); }
void TextBox::setPasswordChar(std::string character) { passwordChar_ = std::move(character); applyToWidget(); }
void TextBox::setScrollBars(forms::ScrollBars bars) { scrollBars_ = bars; applyToWidget(); }
void TextBox::setAlignment(forms::Alignment alignment) { alignment_ = alignment; applyToWidget(); }
void TextBox::setBorderStyle(forms::BorderStyle style) { borderStyle_ = style; applyToWidget(); }
void TextBox::setInputMethodEnabled(bool on) { inputMethod_ = on; applyToWidget(); }

void TextBox::setMultiLine(bool on) {
    if (on == multiLine_) return;
    multiLine_ = on;
    buildWidget();
}

void TextBox::copyFrom(const Control& source) {
    Control::copyFrom(source);
    const auto& from = static_cast<const TextBox&>(source);
    maxLength_ = from.maxLength_;
    maxLengthInBytes_ = from.maxLengthInBytes_;
    locked_ = from.locked_;
    pasteAccepted_ = from.pasteAccepted_;
    inputMethod_ = from.inputMethod_;
    passwordChar_ = from.passwordChar_;
    scrollBars_ = from.scrollBars_;
    alignment_ = from.alignment_;
    borderStyle_ = from.borderStyle_;
    multiLine_ = from.multiLine_;
    figureBound_ = from.figureBound_;
    figureName_ = from.figureName_;
    refusesPastLength_ = from.refusesPastLength_;
    text_ = from.text_;
    buildWidget();
}

}  // namespace tallyro::forms
