// Inside the forms layer only: the Qt editors of text boxes and combo boxes.
// Every character that would enter them (typed, pasted by key or menu,
// composed by an input method, dropped) passes the owner's KeyPress filter.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

#include "platform/forms/detail/qt_bridge.h"

namespace tallyro::forms::detail {

// What an editor needs of its owner beyond the KeyPress filter.
struct EditRules {
    // Cuts incoming text to what still fits (the maximum length).
    std::function<QString(const QString& incoming)> fit;
    std::function<bool()> locked;
    // False: no paste by any route (empty: pastes are taken).
    std::function<bool()> pasteAccepted;
};

// The margin Qt's line editor keeps left and right of its text, and the
// frame it draws round it, in pixels.
inline constexpr int kLineEditMargin = 2;
inline constexpr int kLineEditFrame = 1;

class FilteredLineEdit : public QLineEdit {
public:
    FilteredLineEdit(Control* owner, EditRules rules);
    Control* owner;
    EditRules rules;
    // Inserts text as if typed: filtered, cut to fit, over the selection.
    void insertFiltered(const QString& text, bool alreadyFiltered);
    // The menu's paste: nothing when the box refuses pastes.
    void pasteFiltered();
    // What a drop of text at `position` does.
    void dropTextAt(const QString& text, QPoint position);
    // The character each letter of a password shows as (null: the style's own).
    QChar passwordCharacter() const { return password_; }
    void setPasswordCharacter(QChar character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The middle button pastes the selection where the system has one.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The box keeps its selection when another control takes the focus,
    // but shows its highlight only while it has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintText(QPaintEvent* event);
    QChar password_;
};

class FilteredPlainEdit : public QPlainTextEdit {
public:
    FilteredPlainEdit(Control* owner, EditRules rules);
    Control* owner;
    EditRules rules;
    void insertFiltered(const QString& text, bool alreadyFiltered);
    // The menu's paste: nothing when the box refuses pastes.
    void pasteFiltered();
    // What a drop of text does (the drop and paste paths share it).
    void dropText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The highlight of the selection shows only while the box has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The event bridge of a text box.  A press that gives the box the focus
// keeps the selection the box's GotFocus (or MouseDown) made: the editor sees
// none of that press, its moves or its release.  Without such a selection
// the press places the caret as usual.
class TextBoxBridge : public EventBridge {
public:
    TextBoxBridge(TextBox* box, QObject* parent) : EventBridge(box, parent, false), box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextBox* box;
    bool focusedByPress = false;
    bool holdingPress = false;
};

}  // namespace tallyro::forms::detail
