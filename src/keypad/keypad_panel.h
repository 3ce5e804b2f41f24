// The on-screen keypad of a window: its picture box `数字框` showing the
// painted keys, the transparent key areas `数字按钮` laid over them, and the
// highlighting of the key under the pointer.  A key's mark (its Tag, read as
// a number: 0 unmarked, 1 marked) keeps the key from being drawn again while
// the pointer moves inside it.  What a released key does is the window's
// business (key_engine.h); the panel only reports the release.
#pragma once

#include <functional>

#include "platform/forms/forms.h"

namespace tallyro {

class KeypadPanel {
public:
    static constexpr forms::Color kLightEdge = forms::rgb(122, 144, 124);
    static constexpr forms::Color kDarkEdge = forms::rgb(57, 68, 114);

    // Makes `panel` a keypad of 14 keys (0-13) or 18 keys (0-17).  The 18-key
    // panel shows its own face; a 14-key panel shows the picture its window
    // sets from `数字图` when it loads.
    KeypadPanel(forms::PictureBox& panel, int keys);
    KeypadPanel(const KeypadPanel&) = delete;
    KeypadPanel& operator=(const KeypadPanel&) = delete;

    forms::PictureBox& 数字框;
    forms::ControlArray<forms::Label> 数字按钮;

    int keyCount() const { return keys_; }
    // Every key's mark back to "0", in index order (the end of a key press).
    void resetMarks();

    // The window's handling of a released key (any mouse button).
    std::function<void(int index)> keyReleased;

    // Puts the panel beside `box`, the box it opens on: `place` moves it
    // there (the window's placement, keypad_place.h).  While it serves that
    // box it stays there, in front of whatever comes up at its window (a
    // button, a panel, the box widening); `place` runs again only when the
    // window was resized or the box itself moved.  It types only into the
    // box with the focus: it closes when the box loses the focus, no longer
    // shows (it or a panel it lies in was hidden) or lies under a panel
    // opened over it; a press on the keypad itself leaves the focus in the
    // box.  Opened beside another box, it leaves the last as closing does.
    void placeBeside(const forms::Control& box, std::function<void()> place);

    // What its keys type is the person's edit of the box they reach (forms
    // entry_edit.h), which begins with the first key since the keypad
    // opened there or since OK.  Closed without OK, or opened beside
    // another box, the keypad leaves that box as confirmOnlyByOk says (put
    // back as it was before the edit, with the boxes its keys emptied
    // along, or kept).  A key the window's own steps end (OK) confirms it.
    void beginKey(forms::TextBox& box, bool confirming);
    void endKey(forms::TextBox& box, bool confirmed);
    // Hidden, and what it typed and nobody confirmed left as confirmOnlyByOk says.
    void closeUnconfirmed();
    // Where only OK carries the figure beyond the box (a sale line), the
    // keypad closed without it puts the box back; elsewhere the box is the
    // value the window saves, and what the keypad typed stays there, as
    // typed keys do.
    void confirmOnlyByOk() { onlyOkConfirmsAll_ = true; }
    void confirmOnlyByOk(const forms::TextBox& box) { onlyOkConfirmsBox_ = &box; }
    bool onlyOkConfirms(const forms::TextBox* box) const {
        return onlyOkConfirmsAll_ || (box && box == onlyOkConfirmsBox_);
    }

    void 数字框_MouseMove(int button, int shift, double x, double y);
    void 数字按钮_MouseMove(int index, int button, int shift, double x, double y);
    void 数字按钮_MouseDown(int index, int button, int shift, double x, double y);
    void 数字按钮_MouseUp(int index, int button, int shift, double x, double y);

private:
    void keepServingItsBox();
    void leaveUnconfirmed();
    bool marked(int index, int mark) const;
    // The key's outline: top, right, bottom, left; raised is light above and
    // to the left, sunken the reverse.
    void drawFrame(int index, bool raised);
    // Where its box lay on the window, and the window's size.
    struct Layout {
        double boxLeft = 0, boxTop = 0, windowWidth = 0, windowHeight = 0;
        bool operator==(const Layout&) const = default;
    };
    Layout layoutOfItsBox() const;

    int keys_;
    const forms::Control* box_ = nullptr;
    std::function<void()> place_;
    Layout placedFor_;
    forms::TextBox* edited_ = nullptr;  // the box its unconfirmed keys went into
    bool onlyOkConfirmsAll_ = false;
    const forms::TextBox* onlyOkConfirmsBox_ = nullptr;
};

}  // namespace tallyro
