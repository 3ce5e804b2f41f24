// Windows.  A window is a class derived from Form with its controls as
// members; there is one program-wide instance per window class, created and
// loaded (Form_Load) on first use by the<T>(), and released by Unload so that
// the next use starts afresh.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/drawing.h"
#include "platform/forms/picture.h"

namespace tallyro::forms {

class Form : public Container, public Surface {
public:
    // A new window is hidden; its size is its client area (it draws its own
    // frame when BorderStyle is None).
    Form();
    ~Form() override;

    // The title the system shows for the window.
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    const forms::Picture& Picture() const { return picture_; }
    void setPicture(const forms::Picture& picture);
    // None: no system title bar or border.  Sizable (the default) otherwise.
    forms::BorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(forms::BorderStyle style);
    // Maximised, the window takes the screen's size; back to normal, its
    // previous place and size.
    forms::WindowState WindowState() const { return windowState_; }
    void setWindowState(forms::WindowState state);
    double ScaleWidth() const { return Width(); }
    double ScaleHeight() const { return Height(); }

    // Shows the window modeless and brings it to the front.
    void Show();
    void Hide() { setVisible(false); }
    void setVisible(bool visible) override;
    // Runs Form_Unload, hides the window and releases the program-wide
    // instance (destroyed once the running events are done).
    void Unload();
    // Runs Form_Load once (the<T>() does it; a window made by hand calls it).
    void Load();
    bool isLoaded() const { return loaded_; }

    // The control that has the focus (nullptr: the window itself).
    Control* ActiveControl() const { return activeControl_; }
    // The window itself takes the focus from its controls: keys then reach
    // its own key handlers.
    void focusItself();

    std::function<void()> Resize;
    // Raised once the events settle after a control of the window appeared,
    // went, moved, changed its size or was brought to the front or sent
    // behind; what the handler itself changes raises it no further.
    std::function<void()> ControlsRearranged;

protected:
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    void geometryChanged() override;
    void paint(detail::Painter& painter) const override;
    forms::Font surfaceFont() const override { return Font(); }
    Color surfaceForeColor() const override { return ForeColor(); }
    void drawingChanged(const DrawOp* added) override;
    bool focusable() const override { return false; }

private:
    friend struct detail::Access;
    void moveFocusTo(Control* control);
    std::string caption_;
    forms::Picture picture_;
    forms::BorderStyle borderStyle_ = forms::BorderStyle::FixedSingle;
    forms::WindowState windowState_ = forms::WindowState::Normal;
    double normalLeft_ = 0, normalTop_ = 0, normalWidth_ = 0, normalHeight_ = 0;
    Control* activeControl_ = nullptr;
    bool loaded_ = false;
    bool unloading_ = false;
    bool rearrangedPending_ = false;
    bool raisingRearranged_ = false;
};

namespace detail {
Form* findForm(std::type_index type);
void adoptForm(std::type_index type, std::unique_ptr<Form> form);
}  // namespace detail

// The program-wide instance of a window class, created and loaded on first use.
template <class T>
T& the() {
    if (Form* form = detail::findForm(typeid(T))) return static_cast<T&>(*form);
    auto created = std::make_unique<T>();
    T& form = *created;
    detail::adoptForm(typeid(T), std::move(created));
    return form;
}

// Whether the window class has a loaded instance (creates nothing).
template <class T>
bool isLoaded() {
    return detail::findForm(typeid(T)) != nullptr;
}

// Unloads the window if it is loaded.
template <class T>
void unload() {
    if (Form* form = detail::findForm(typeid(T))) form->Unload();
}

// Unloads every window and destroys them (tests call it between tests).
void unloadAllForms();

// The program-wide instances loaded now, in no particular order.
std::vector<Form*> loadedForms();

// The panels open over the window now: a dialog or a pop-up lying in front
// of controls of the window, with a box or a button of its own (one open
// inside another stands for it).  Tab keeps to them; with none open it
// moves through the whole window.
std::vector<const Container*> openPanels(const Form& form);

// Marks a panel that opens over its window where what lay under it gives
// way while it is open (a board hidden under an order panel): nothing
// shows under it, yet it is a panel in front as long as it shows.
void opensOverItsWindow(Container& panel);

}  // namespace tallyro::forms
