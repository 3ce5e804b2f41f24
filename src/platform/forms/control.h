// The base of every control: position and size in twips, visibility, the
// tag, font and colours, focus, and the events every control may raise.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace tallyro::forms {

class Container;
class Form;
namespace detail {
struct Access;
struct ControlImpl;
class Painter;
}  // namespace detail

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // ---- Identity ----
    const std::string& Name() const;
    void setName(std::string name);
    // Index in a control array; -1 for a control that is in none.
    int Index() const;
    // Whether both are elements of one control array.
    bool inArrayWith(const Control& other) const;
    Container* Parent() const;
    Form* ParentForm() const;

    // ---- Position and size, in twips, read back exactly as set ----
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    // ---- State ----
    bool Visible() const;
    virtual void setVisible(bool visible);
    // Visible itself, in every container and on a visible form.
    bool isShowing() const;
    bool Enabled() const;
    virtual void setEnabled(bool enabled);
    const std::string& Tag() const;
    void setTag(std::string tag);
    const std::string& ToolTipText() const;
    void setToolTipText(std::string text);
    int MousePointer() const;
    void setMousePointer(int pointer);  // pointer::Default, pointer::Hand, ...
    // 0 brings the control in front of its siblings, 1 sends it behind them.
    // Controls kept in front stay in front of the others either way.
    void ZOrder(int position = 0);
    // Keeps the control in front of its siblings from now on: one brought
    // to the front or made later in the same container still lies behind it
    // (a window's title buttons over its panels, viewports and scroll bars).
    // A panel with a shown control of its own under it lies over it instead,
    // so that it hides none of the panel's controls nor takes their clicks.
    void keepInFront();
    // Kept in front of all its siblings, whatever lies under it (a lock
    // panel over the whole window).
    void keepInFrontOfAll();
    // Kept in front by keepInFront(), giving way to such panels.
    bool keptInFront() const;
    // Place among the siblings, 0 = the backmost.
    int zIndex() const;

    // ---- Font and colours ----
    const forms::Font& Font() const;
    void setFont(const forms::Font& font);
    const std::string& FontName() const { return Font().name; }
    double FontSize() const { return Font().size; }
    bool FontBold() const { return Font().bold; }
    bool FontItalic() const { return Font().italic; }
    bool FontUnderline() const { return Font().underline; }
    void setFontName(std::string name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    Color ForeColor() const;
    void setForeColor(Color color);
    Color BackColor() const;
    void setBackColor(Color color);

    // ---- Focus ----
    // Does nothing when the control cannot take the focus (hidden, disabled,
    // on a hidden form, or a kind that takes no focus).
    void SetFocus();
    bool hasFocus() const;
    bool canTakeFocus() const;
    // A press of the mouse does something: the control (or its array) has
    // a Click, MouseDown or MouseUp handler.  An image that takes presses is
    // a picture button: Tab stops at it and Space or Enter presses it,
    // unless its pointer is a sizing arrow (a handle that is dragged).
    bool takesPresses() const;
    // Whether Tab stops at the control (yes unless set otherwise).  One that
    // is no stop still takes the focus by a click where its kind does.
    bool TabStop() const;
    void setTabStop(bool on);
    // Repaints at once (drawing is otherwise repainted when the events settle).
    void Refresh();

    // ---- Events (each control raises those that apply to its kind) ----
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // button mask, shift mask, x and y in twips relative to the control.
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    // Windows key codes (key::Left, key::F1, key::Delete); zeroing keyCode drops it.
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    // The character typed: 13 Enter, 8 Backspace, 9 Tab, 27 Esc, 22 Ctrl+V,
    // otherwise its Unicode code point.  Zeroing it drops the character.
    std::function<void(int& keyAscii)> KeyPress;

protected:
    explicit Control(Container* parent);

    // Copies the design properties of another element of the same array
    // (everything but the index, the visibility and the focus).
    virtual void copyFrom(const Control& source);
    // The control's kind takes the focus.
    virtual bool focusable() const { return false; }
    // Hooks for the kinds: called after the property changed.
    virtual void geometryChanged();
    virtual void appearanceChanged();
    // Draws the control's own face (custom-drawn kinds).
    virtual void paint(detail::Painter& painter) const;
    // Bounding pixel rectangle of the widget (the Line control overrides it).
    virtual void widgetRect(int& x, int& y, int& width, int& height) const;
    // A mouse button was pressed and released over the control: Click by
    // default; option buttons and check boxes change their value instead,
    // lists and scroll bars do nothing (they raise their own events).
    virtual void clickedByUser();
    // Sets the geometry without the change hooks (AutoSize, Image sizing).
    void setSizeSilently(double width, double height);

    detail::ControlImpl& impl() const { return *impl_; }

private:
    friend struct detail::Access;
    template <class T> friend class ControlArray;
    std::unique_ptr<detail::ControlImpl> impl_;
};

// A control that holds others: the form, the picture box and the frame.
class Container : public Control {
public:
    const std::vector<Control*>& Controls() const { return children_; }
    ~Container() override;

protected:
    explicit Container(Container* parent) : Control(parent) {}
    // Pixels between the container's edge and its inner area (a border).
    virtual int clientInset() const { return 0; }

private:
    friend struct detail::Access;
    std::vector<Control*> children_;
};

}  // namespace tallyro::forms
