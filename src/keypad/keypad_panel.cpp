#include "keypad/keypad_panel.h"

#include <array>
#include <string>
#include <utility>

#include "keypad/keypad_place.h"
#include "platform/forms/entry_edit.h"
#include "platform/forms/focus_watch.h"
#include "platform/number.h"

namespace tallyro {

namespace {

constexpr double kWidth = 1860;
constexpr double kHeight14 = 1725, kHeight18 = 2130;

std::string toolTipOf(int index) {
    static const std::array<const char*, 5> tips = {"清除", "加", "减", "乘", "除"};
    return index >= 13 && index <= 17 ? tips[static_cast<std::size_t>(index - 13)] : "";
}

// The marks as the window loads them.
std::string loadMarkOf(int index, int keys) {
    if (keys == 14) return "0";
    return std::to_string(index <= 10 ? index : 9);
}

}  // namespace

KeypadPanel::KeypadPanel(forms::PictureBox& panel, int keys)
    : 数字框(panel), 数字按钮(&panel), keys_(keys == 18 ? 18 : 14) {
    数字框.setBorderStyle(forms::BorderStyle::None);
    数字框.setWidth(kWidth);
    数字框.setHeight(keys_ == 18 ? kHeight18 : kHeight14);
    if (keys_ == 18) {
        数字框.setBackColor(forms::kWindowBackground);
        数字框.setPicture(forms::图库::keypadFace(18));
    } else {
        数字框.setBackColor(forms::rgb(128, 128, 255));
    }
    for (const forms::KeypadKey& key : forms::图库::keypadKeys(keys_)) {
        forms::Label& label = 数字按钮.add(key.index);
        label.Move(key.left, key.top, key.width, key.height);
        label.setBackStyle(0);
        label.setToolTipText(toolTipOf(key.index));
        label.setTag(loadMarkOf(key.index, keys_));
    }
    数字框.MouseMove = [this](int b, int s, double x, double y) { 数字框_MouseMove(b, s, x, y); };
    数字按钮.MouseMove = [this](int i, int b, int s, double x, double y) { 数字按钮_MouseMove(i, b, s, x, y); };
    数字按钮.MouseDown = [this](int i, int b, int s, double x, double y) { 数字按钮_MouseDown(i, b, s, x, y); };
    数字按钮.MouseUp = [this](int i, int b, int s, double x, double y) { 数字按钮_MouseUp(i, b, s, x, y); };
    // It types only into the box that shows the focus: once the events
    // settle after the focus left the box (Tab, a click elsewhere, a move
    // of the window's own), it closes.  A press on the keypad, its margins
    // as its keys, leaves the focus in the box.
    forms::keepFocusWhenPressed(数字框);
    if (forms::Form* window = 数字框.ParentForm()) {
        window->ControlsRearranged = [this] { keepServingItsBox(); };
        // Hidden by the window as the focus left (a click on another box),
        // it leaves what it typed as closing does all the same.
        forms::watchFocusMoves(*window, [this] {
            if (!box_ || box_->hasFocus()) return;
            if (数字框.Visible()) 数字框.setVisible(false);
            leaveUnconfirmed();
        });
    }
}

void KeypadPanel::placeBeside(const forms::Control& box, std::function<void()> place) {
    if (edited_ && edited_ != &box) leaveUnconfirmed();
    box_ = &box;
    place_ = std::move(place);
    place_();
    placedFor_ = layoutOfItsBox();
}

KeypadPanel::Layout KeypadPanel::layoutOfItsBox() const {
    const WindowArea box = areaOnWindow(*box_);
    const forms::Form* window = 数字框.ParentForm();
    return {box.left, box.top, window ? window->Width() : 0, window ? window->Height() : 0};
}

// While it serves its box it stays where it opened, so that the next press
// lands where the last did, and in front of whatever came up meanwhile (a
// button its figure showed, a panel opened, its box widening); what came
// up under it is reached again once it closes.  Only when the window was
// resized or the box itself moved is its place chosen again beside it.  It
// closes when its box no longer shows (it or a panel it lies in was
// hidden), has lost the focus, or lies behind a panel opened over it.
void KeypadPanel::keepServingItsBox() {
    if (!数字框.Visible() || !box_) return;
    if (!shownOnItsWindow(*box_) || !box_->hasFocus() || forms::coveredAtMiddle(*box_, &数字框)) {
        closeUnconfirmed();
        return;
    }
    if (layoutOfItsBox() != placedFor_) {
        const double left = 数字框.Left(), top = 数字框.Top();
        place_();
        placedFor_ = layoutOfItsBox();
        if (数字框.Left() != left || 数字框.Top() != top) 数字框.Cls();
    }
    数字框.ZOrder(0);
}

void KeypadPanel::beginKey(forms::TextBox& box, bool confirming) {
    if (edited_ && edited_ != &box) leaveUnconfirmed();
    // OK's own steps may open the keypad beside another box: this one is
    // confirmed by then.
    edited_ = confirming ? nullptr : &box;
}

void KeypadPanel::endKey(forms::TextBox& box, bool confirmed) {
    if (confirmed) forms::acceptEntry(box);
}

void KeypadPanel::closeUnconfirmed() {
    数字框.setVisible(false);
    leaveUnconfirmed();
}

// Where the box is the value the window saves, what the keypad typed stays
// as typed keys do; where only OK carries the figure beyond the box, the
// box goes back to what it was, so that the two never disagree.
void KeypadPanel::leaveUnconfirmed() {
    forms::TextBox* box = std::exchange(edited_, nullptr);
    if (onlyOkConfirms(box)) forms::putBackTypedEntry(box);
    else if (box) forms::acceptTypedEntry(*box);
}

void KeypadPanel::resetMarks() {
    for (int index = 0; index < keys_; ++index) 数字按钮(index).setTag("0");
}

bool KeypadPanel::marked(int index, int mark) const { return numberOf(数字按钮[index].Tag()) == mark; }

void KeypadPanel::drawFrame(int index, bool raised) {
    const forms::Label& key = 数字按钮(index);
    const double l = key.Left(), t = key.Top(), r = l + key.Width(), b = t + key.Height();
    const forms::Color lightFirst = raised ? kLightEdge : kDarkEdge;
    const forms::Color darkFirst = raised ? kDarkEdge : kLightEdge;
    数字框.Line(l, t, r, t, lightFirst);
    数字框.Line(r, t, r, b, darkFirst);
    数字框.Line(r, b, l, b, darkFirst);
    数字框.Line(l, b, l, t, lightFirst);
}

void KeypadPanel::数字框_MouseMove(int, int, double, double) {
    数字框.Cls();
    resetMarks();
}

void KeypadPanel::数字按钮_MouseMove(int index, int, int, double, double) {
    if (!marked(index, 0)) return;
    数字框.Cls();
    drawFrame(index, true);
    数字按钮(index).setTag("1");
}

void KeypadPanel::数字按钮_MouseDown(int index, int, int, double, double) {
    if (marked(index, 1)) drawFrame(index, false);
}

// A key that closed its keypad, or opened it beside another box, takes its
// frame along: the keypad then opens with its keys as painted.
void KeypadPanel::数字按钮_MouseUp(int index, int, int, double, double) {
    const double left = 数字框.Left(), top = 数字框.Top();
    if (keyReleased) keyReleased(index);
    if (!数字框.Visible() || 数字框.Left() != left || 数字框.Top() != top) 数字框.Cls();
}

}  // namespace tallyro
