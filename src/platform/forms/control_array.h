// Control arrays: elements indexed as the windows index them (from 0 or 1,
// with gaps), each event handler getting the element's index.  Elements made
// at run time (Load) copy the design properties of the lowest element and
// start hidden.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/controls.h"

namespace tallyro::forms {

namespace detail {
void setControlIndex(Control& control, int index, const void* array);
void setArrayTakesPresses(Control& control, std::function<bool()> takesPresses);
}  // namespace detail

template <class T>
class ControlArray {
public:
    // An empty array whose elements go into `parent` unless add() names another.
    explicit ControlArray(Container* parent) : parent_(parent) {}
    ControlArray(Container* parent, std::initializer_list<int> designIndices) : parent_(parent) {
        for (int index : designIndices) add(index);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // A design-time element (visible), in the array's container or another.
    T& add(int index, Container* parent = nullptr) {
        if (elements_.count(index)) throw std::logic_error("control array index already used");
        auto element = std::make_unique<T>(parent ? parent : parent_);
        T& added = *element;
        setIndex(added, index);
        wire(added, index);
        elements_[index] = std::move(element);
        return added;
    }

    // Creates element `index` at run time from the lowest element: same
    // container and design properties, hidden.
    T& Load(int index) {
        if (elements_.empty()) throw std::logic_error("control array has no element to copy");
        const T& model = *elements_.begin()->second;
        T& added = add(index, model.Parent());
        static_cast<Control&>(added).copyFrom(model);
        added.setVisible(false);
        return added;
    }
    // Removes an element made at run time (or any element).
    void Unload(int index) { elements_.erase(index); }

    bool exists(int index) const { return elements_.count(index) != 0; }
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& operator()(int index) { return at(index); }
    T& at(int index) const {
        auto found = elements_.find(index);
        if (found == elements_.end())
            throw std::out_of_range("control array element " + std::to_string(index) +
                                    " does not exist");
        return *found->second;
    }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    std::vector<int> indices() const {
        std::vector<int> result;
        for (const auto& entry : elements_) result.push_back(entry.first);
        return result;
    }

    // ---- Handlers shared by the elements, with the element's index ----
    std::function<void(int index)> Click, DblClick, GotFocus, LostFocus, Change, Scroll, Tick;
    std::function<void(int index, int button, int shift, double x, double y)> MouseDown, MouseUp,
        MouseMove;
    std::function<void(int index, int& keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int index, int& keyAscii)> KeyPress;

private:
    void setIndex(Control& control, int index);

    void wire(T& element, int index) {
        element.Click = [this, index] { if (Click) Click(index); };
        element.DblClick = [this, index] { if (DblClick) DblClick(index); };
        element.GotFocus = [this, index] { if (GotFocus) GotFocus(index); };
        element.LostFocus = [this, index] { if (LostFocus) LostFocus(index); };
        element.MouseDown = [this, index](int b, int s, double x, double y) {
            if (MouseDown) MouseDown(index, b, s, x, y);
        };
        element.MouseUp = [this, index](int b, int s, double x, double y) {
            if (MouseUp) MouseUp(index, b, s, x, y);
        };
        element.MouseMove = [this, index](int b, int s, double x, double y) {
            if (MouseMove) MouseMove(index, b, s, x, y);
        };
        detail::setArrayTakesPresses(element, [this] { return Click || MouseDown || MouseUp; });
        element.KeyDown = [this, index](int& k, int s) { if (KeyDown) KeyDown(index, k, s); };
        element.KeyUp = [this, index](int& k, int s) { if (KeyUp) KeyUp(index, k, s); };
        element.KeyPress = [this, index](int& k) { if (KeyPress) KeyPress(index, k); };
        if constexpr (requires { element.Change; })
            element.Change = [this, index] { if (Change) Change(index); };
        if constexpr (requires { element.Scroll; })
            element.Scroll = [this, index] { if (Scroll) Scroll(index); };
        if constexpr (requires { element.Tick; })
            element.Tick = [this, index] { if (Tick) Tick(index); };
    }

    Container* parent_;
    std::map<int, std::unique_ptr<T>> elements_;
};

template <class T>
void ControlArray<T>::setIndex(Control& control, int index) {
    detail::setControlIndex(control, index, this);
}

}  // namespace tallyro::forms
