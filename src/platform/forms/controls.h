// The intrinsic controls.  Setting a value in code (a caption, a text, a list
// index, an option, a check box, a scroll value) raises its Change or Click at
// once, synchronously, and only when the value really changes.
//
// Inside a window class (which derives from Form) write forms::Picture,
// forms::Line and forms::Font for the types: the form's own members of those
// names (the Picture property, the Line method, the Font property) hide them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/figure_bound.h"
#include "platform/forms/control.h"
#include "platform/forms/drawing.h"
#include "platform/forms/picture.h"

namespace tallyro::forms {

// ---- Label ------------------------------------------------------------------

class Label : public Control {
public:
    explicit Label(Container* parent, std::string caption = {});

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);  // Change when it changes
    // With AutoSize the width (and height) follow the caption's measure.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    forms::Alignment Alignment() const { return alignment_; }
    void setAlignment(forms::Alignment alignment);
    // 0 transparent, 1 opaque (the default).
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    forms::BorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(forms::BorderStyle style);

    std::function<void()> Change;

protected:
    void copyFrom(const Control& source) override;
    void appearanceChanged() override;
    void paint(detail::Painter& painter) const override;

private:
    void fitCaption();
    std::string caption_;
    bool autoSize_ = false, wordWrap_ = false;
    forms::Alignment alignment_ = forms::Alignment::Left;
    int backStyle_ = 1;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::None;
};

// ---- Text box -----------------------------------------------------------------

class TextBox : public Control {
public:
    explicit TextBox(Container* parent, std::string text = {});
    ~TextBox() override;

    const std::string& Text() const { return text_; }
    void setText(std::string text);  // Change when it changes
    // Selection in characters.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    std::string SelText() const;
    // Replaces the selection; the caret ends behind the inserted text.
    void setSelText(std::string_view text);
    // Selects the whole text, so that the next key typed replaces it.
    void selectAll();
    // Sets the text (raising Change as setText does) and selects it whole: a
    // value the program puts back into a box being typed in (a cut-back, a
    // refusal, a limit) or fills in for the person to correct is replaced by
    // the next key, not joined to it.
    void setTextSelected(std::string text);
    // Sets the text (raising Change) with the caret behind it: a number the
    // program tidies while it is typed goes on being typed where it was.
    void setTextCaretAtEnd(std::string text);

    // Most characters the user can enter; 0 = no limit.  Text set by code is
    // not cut.  With maxLengthInBytes the limit counts code-page bytes.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    bool maxLengthInBytes() const { return maxLengthInBytes_; }
    void setMaxLengthInBytes(bool on) { maxLengthInBytes_ = on; }
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    // Off for a box nothing may be pasted into, whatever the route (Ctrl+V,
    // the context menu, the middle button); typed keys still go in.
    bool pasteAccepted() const { return pasteAccepted_; }
    void setPasteAccepted(bool on) { pasteAccepted_ = on; }
    // On for a cell editor: Tab ends the edit as Enter does (the box gets
    // Enter's KeyDown and KeyPress) instead of taking the focus on.
    bool tabEndsEdit() const { return tabEndsEdit_; }
    void setTabEndsEdit(bool on) { tabEndsEdit_ = on; }
    const std::string& PasswordChar() const { return passwordChar_; }
    void setPasswordChar(std::string character);  // "" shows the text
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    forms::ScrollBars ScrollBars() const { return scrollBars_; }
    void setScrollBars(forms::ScrollBars bars);
    forms::Alignment Alignment() const { return alignment_; }
    void setAlignment(forms::Alignment alignment);
    forms::BorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(forms::BorderStyle style);
    // Off for code and number boxes: no composed (input method) input.
    bool inputMethodEnabled() const { return inputMethod_; }
    void setInputMethodEnabled(bool on);
    // A box that takes a figure knows the largest its field holds.  A figure
    // past it, however it comes (keys, a paste, a keypad typing for the
    // person), is refused with a message naming the box by `name` and the
    // bound, and the box holds what it held before the edit, the boxes it
    // fed too (entry_edit.h).  Text set by code is not checked.
    void setFigureBound(FigureBound bound, std::string name);
    // On for a figure box whose maximum length keeps its figures within the
    // bound (the counter's quantity and deal price): a character the full
    // box cannot take is a figure past the bound, refused as one is, where
    // another box drops it without a word.
    void setRefusesPastLength(bool on) { refusesPastLength_ = on; }
    // A box that takes a figure only at times (a goods name or a discount
    // figure) drops its bound while it takes a text.
    void clearFigureBound() { figureBound_.reset(); }
    const std::optional<FigureBound>& figureBound() const { return figureBound_; }
    const std::string& figureName() const { return figureName_; }
    // On for a cell editor that widens with its figure, its column making
    // room beside it: its text keeps its own size, never stepped down.
    bool widensForFigure() const { return widensForFigure_; }
    void setWidensForFigure(bool on) { widensForFigure_ = on; }

    std::function<void()> Change;

protected:
    void copyFrom(const Control& source) override;
    bool focusable() const override { return true; }
    void appearanceChanged() override;

private:
    friend struct detail::Access;
    void buildWidget();
    void applyToWidget();
    // What of `incoming` still fits the maximum length over `replaced`
    // characters of the text (all of it when there is no maximum).
    std::string fittingPart(std::string_view incoming, std::string_view replaced) const;
    // Whether the person's edit would leave a figure past the bound.
    bool pastFigureBound(std::string_view text) const;
    void refuseFigure();
    // Refuses the person's characters that the full box cut off, where the
    // box says so (setRefusesPastLength).
    bool refusedPastLength();
    std::string text_;
    std::optional<FigureBound> figureBound_;
    std::string figureName_;
    bool refusingFigure_ = false;
    bool refusesPastLength_ = false;
    int maxLength_ = 0;
    bool maxLengthInBytes_ = false, locked_ = false, multiLine_ = false, inputMethod_ = true;
    bool tabEndsEdit_ = false, widensForFigure_ = false;
    bool pasteAccepted_ = true;
    std::string passwordChar_;
    forms::ScrollBars scrollBars_ = forms::ScrollBars::None;
    forms::Alignment alignment_ = forms::Alignment::Left;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::FixedSingle;
};

// ---- List box and combo box ---------------------------------------------------

// The item list shared by list boxes and combo boxes.
class ListControl : public Control {
public:
    // Adds at the end, or before `index` (0 inserts at the top).  A sorted list
    // puts the item in its order (letter case ignored) whatever the index.
    void AddItem(std::string item, int index = -1);
    // Adds many items at the end in one step, as many AddItem calls would
    // (a sorted list puts each in its order), without the widget taking
    // them one by one.
    void AddItems(std::vector<std::string> items);
    void RemoveItem(int index);
    void Clear();
    std::string List(int index) const;  // "" outside the list
    void setList(int index, std::string text);
    int ListCount() const { return static_cast<int>(items_.size()); }
    // -1 = no item.  Setting it raises Click when it changes.
    int ListIndex() const { return listIndex_; }
    void setListIndex(int index);
    std::int32_t ItemData(int index) const;
    void setItemData(int index, std::int32_t data);
    // The index of the item added last.
    int NewIndex() const { return newIndex_; }
    bool Sorted() const { return sorted_; }
    void setSorted(bool on);
    // What a sorted list orders its items by: adding many items in the order
    // of their keys puts each at the end, so none has to be moved.
    static std::string sortKeyOf(std::string_view text);

protected:
    void clickedByUser() override;
    explicit ListControl(Container* parent);
    void copyFrom(const Control& source) override;
    bool focusable() const override { return true; }
    // The widget follows the list.
    virtual void widgetInsert(int index, const std::string& text) = 0;
    // The items from `first` to the end were just added: by default the
    // widget takes them one by one.
    virtual void widgetAppend(int first);
    virtual void widgetRemove(int index) = 0;
    virtual void widgetClear() = 0;
    virtual void widgetSetText(int index, const std::string& text) = 0;
    // The chosen item changed (before Click is raised).
    virtual void listIndexChanged() = 0;
    struct Item {
        std::string text;
        std::int32_t data = 0;
    };
    std::vector<Item> items_;
    int listIndex_ = -1;

private:
    friend struct detail::Access;
    int newIndex_ = -1;
    bool sorted_ = false;
};

class ListBox : public ListControl {
public:
    explicit ListBox(Container* parent);

    // The chosen item's text ("" when none).
    std::string Text() const { return List(listIndex_); }
    // Chooses the item with exactly this text, letter case ignored, or none.
    void setText(std::string_view text);
    bool Selected(int index) const { return index >= 0 && index == listIndex_; }
    void setSelected(int index, bool selected);
    // First item shown at the top.
    int TopIndex() const { return topIndex_; }
    void setTopIndex(int index);
    // The height of one line of the list in its font, in twips: the step by
    // which a list sized to its lines grows.
    double lineHeight() const;
    // Horizontal scroll range in pixels (0: none).
    int horizontalExtent() const { return horizontalExtent_; }
    void setHorizontalExtent(int pixels);
    // The widest line as drawn, in twips: each line is measured once, and
    // the scroll range a horizontal extent gets uses the same measure.
    double widestLine() const;

    std::function<void()> Scroll;

protected:
    void copyFrom(const Control& source) override;
    void widgetInsert(int index, const std::string& text) override;
    void widgetAppend(int first) override;
    void widgetRemove(int index) override;
    void widgetClear() override;
    void widgetSetText(int index, const std::string& text) override;
    void listIndexChanged() override;
    void appearanceChanged() override;

private:
    friend struct detail::Access;
    void linesAdded(int first, int end);
    void linesChanged();
    int topIndex_ = 0;
    int horizontalExtent_ = 0;
    mutable double widestLine_ = 0;
    mutable bool widestKnown_ = true;
};

enum class ComboStyle { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

// Choosing an item from the drop-down list raises Click, also when it is the
// item already chosen.
class ComboBox : public ListControl {
public:
    explicit ComboBox(Container* parent, ComboStyle style = ComboStyle::DropdownCombo);

    ComboStyle Style() const { return style_; }
    // The edit text; in a drop-down list the chosen item's text.
    const std::string& Text() const { return text_; }
    // In an editable box any text (Change when it changes, and the item with
    // that text, if any, becomes the chosen one); in a drop-down list the item
    // with that text, letter case ignored, is chosen.
    void setText(std::string text);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    // The font its own text is shown in: its Font, or stepped down (never
    // below the smallest fitting size) where that shows a text wider than
    // its room whole.
    forms::Font shownFont() const;
    // The font it would show `text` in as its own text (a chosen item).
    forms::Font fontShowing(std::string_view text) const;
    // The width of its drop-down list, in twips: its own, or as wide as its
    // widest item needs to show whole (within the screen).
    double dropDownWidth() const;

    std::function<void()> Change;

protected:
    void copyFrom(const Control& source) override;
    void widgetInsert(int index, const std::string& text) override;
    void widgetRemove(int index) override;
    void widgetClear() override;
    void widgetSetText(int index, const std::string& text) override;
    void listIndexChanged() override;
    void appearanceChanged() override;
    void geometryChanged() override;

private:
    friend struct detail::Access;
    void textEditedByUser(std::string text);
    void fitOwnText();
    double widestItem() const;
    ComboStyle style_;
    std::string text_;
    bool locked_ = false;
    mutable double widestItem_ = -1;  // below 0: measured again when asked
};

// ---- Buttons ------------------------------------------------------------------

enum class ButtonStyle { Standard = 0, Graphical = 1 };

class CommandButton : public Control {
public:
    explicit CommandButton(Container* parent, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    ButtonStyle Style() const { return style_; }
    void setStyle(ButtonStyle style);
    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& picture);

protected:
    void copyFrom(const Control& source) override;
    bool focusable() const override { return true; }
    void paint(detail::Painter& painter) const override;

private:
    friend struct detail::Access;
    std::string caption_;
    ButtonStyle style_ = ButtonStyle::Standard;
    forms::Picture picture_;
};

// Option buttons of one container form a group; a group may have none chosen.
class OptionButton : public Control {
public:
    explicit OptionButton(Container* parent, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    // Choosing one clears the others of its container; Click when it becomes chosen.
    bool Value() const { return value_; }
    void setValue(bool chosen);
    ButtonStyle Style() const { return style_; }
    void setStyle(ButtonStyle style);
    // Graphical style: the picture shown, and the one shown while chosen.
    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& picture);
    const forms::Picture& DownPicture() const { return downPicture_; }
    void setDownPicture(const forms::Picture& picture);

protected:
    void clickedByUser() override;
    void copyFrom(const Control& source) override;
    bool focusable() const override { return true; }
    void paint(detail::Painter& painter) const override;

private:
    friend struct detail::Access;
    std::string caption_;
    bool value_ = false;
    ButtonStyle style_ = ButtonStyle::Standard;
    forms::Picture picture_, downPicture_;
};

// Values 0 unticked, 1 ticked, 2 greyed.
class CheckBox : public Control {
public:
    explicit CheckBox(Container* parent, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    int Value() const { return value_; }
    void setValue(int value);  // Click when it changes
    // Where the caption starts, right of the tick box, in twips.
    static double captionIndent();

protected:
    void clickedByUser() override;
    void copyFrom(const Control& source) override;
    bool focusable() const override { return true; }
    void paint(detail::Painter& painter) const override;

private:
    friend struct detail::Access;
    std::string caption_;
    int value_ = 0;
};

// ---- Pictures and drawing surfaces -----------------------------------------------

// A picture box: a container that shows a picture and keeps a drawing.
class PictureBox : public Container, public Surface {
public:
    explicit PictureBox(Container* parent);

    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& picture);
    // With AutoSize the box takes the size of its picture.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    forms::BorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(forms::BorderStyle style);
    // The inner size (the size less the border), in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The RGB colour at (x, y) of the picture; -1 outside it.
    long long Point(double x, double y) const { return picture_.pixel(x, y); }

    std::function<void()> Resize;

protected:
    void copyFrom(const Control& source) override;
    bool focusable() const override { return true; }
    void geometryChanged() override;
    void paint(detail::Painter& painter) const override;
    forms::Font surfaceFont() const override { return Font(); }
    Color surfaceForeColor() const override { return ForeColor(); }
    void drawingChanged(const DrawOp* added) override;
    int clientInset() const override;

private:
    forms::Picture picture_;
    bool autoSize_ = false;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::None;
};

// An image: shows a picture, stretched to its size or sizing itself to it.
// A disabled image gets no mouse events.
class Image : public Control {
public:
    explicit Image(Container* parent);
    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& picture);  // Picture() empties it
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    forms::BorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(forms::BorderStyle style);

protected:
    void copyFrom(const Control& source) override;
    void paint(detail::Painter& painter) const override;

private:
    void fitPicture();
    forms::Picture picture_;
    bool stretch_ = false;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::None;
};

// ---- Shapes and lines ------------------------------------------------------------

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4,
                       RoundedSquare = 5 };

class Shape : public Control {
public:
    explicit Shape(Container* parent, ShapeKind kind = ShapeKind::Rectangle);
    ShapeKind Kind() const { return kind_; }
    void setKind(ShapeKind kind);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color color);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    DrawStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(DrawStyle style);
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color color);
    // 0 solid, 1 transparent (the default).
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    // 0 transparent (the default), 1 opaque with BackColor.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);

protected:
    void copyFrom(const Control& source) override;
    void paint(detail::Painter& painter) const override;

private:
    ShapeKind kind_;
    Color borderColor_ = kWindowText, fillColor_ = 0;
    int borderWidth_ = 1, fillStyle_ = 1, backStyle_ = 0;
    DrawStyle borderStyle_ = DrawStyle::Solid;
};

class Line : public Control {
public:
    explicit Line(Container* parent);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setX1(double x);
    void setY1(double y);
    void setX2(double x);
    void setY2(double y);
    void setPoints(double x1, double y1, double x2, double y2);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color color);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    DrawStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(DrawStyle style);

protected:
    void copyFrom(const Control& source) override;
    void paint(detail::Painter& painter) const override;
    void widgetRect(int& x, int& y, int& width, int& height) const override;

private:
    void pointsChanged();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = kWindowText;
    int borderWidth_ = 1;
    DrawStyle borderStyle_ = DrawStyle::Solid;
};

// ---- Frame, scroll bars, timer ---------------------------------------------------

class Frame : public Container {
public:
    explicit Frame(Container* parent, std::string caption = {});
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    forms::BorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(forms::BorderStyle style);

protected:
    void copyFrom(const Control& source) override;
    void paint(detail::Painter& painter) const override;

private:
    std::string caption_;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::FixedSingle;
};

class ScrollBar : public Control {
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return smallChange_; }
    int LargeChange() const { return largeChange_; }
    void setMin(int value);
    void setMax(int value);
    // Kept between Min and Max; Change when it changes.
    void setValue(int value);
    void setSmallChange(int value);
    void setLargeChange(int value);
    bool isVertical() const { return vertical_; }
    // A hidden bar goes back to Min (Change when that changes the value),
    // so that what it scrolled is not left stranded out of reach.
    void setVisible(bool visible) override;

    // Change: the value changed (by code, a click or the end of a thumb drag).
    std::function<void()> Change;
    // Scroll: the thumb is being dragged (Value already follows it).
    std::function<void()> Scroll;

protected:
    void clickedByUser() override;
    ScrollBar(Container* parent, bool vertical);
    void copyFrom(const Control& source) override;
    bool focusable() const override { return true; }

private:
    friend struct detail::Access;
    void applyRange();
    bool vertical_;
    bool dragged_ = false;
    int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

class HScrollBar : public ScrollBar {
public:
    explicit HScrollBar(Container* parent) : ScrollBar(parent, false) {}
};

class VScrollBar : public ScrollBar {
public:
    explicit VScrollBar(Container* parent) : ScrollBar(parent, true) {}
};

class TimerClock;

// A timer ticks every Interval milliseconds while it is enabled (a one-shot
// timer switches itself off in its handler).  Timers start disabled.  The
// ticks come from the current timer clock (see timer_clock.h).
class Timer : public Control {
public:
    explicit Timer(Container* parent, int intervalMs = 0);
    ~Timer() override;
    int Interval() const { return interval_; }
    // Restarts the count when the timer runs.
    void setInterval(int milliseconds);
    // Enabling a timer that already runs changes nothing (no second tick).
    void setEnabled(bool on) override;
    // Runs the handler now, as a tick would (tests fire timers directly).
    void fire();

    // The tick handler (the "Timer" event).
    std::function<void()> Tick;

protected:
    void copyFrom(const Control& source) override;

private:
    friend class TimerClock;
    void restart();
    int interval_ = 0;
    TimerClock* clock_ = nullptr;
};

}  // namespace tallyro::forms
