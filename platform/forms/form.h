// The form model: a form's properties and events, its controls and focus, and the listener that
// a front end uses to follow every change.

#pragma once

#include "platform/forms/controls.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::inline forms {

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Told about every change of a form's model, so it can redraw what it shows. `control` is null
// when the form's own properties, its lifetime or its focus changed.
class FormListener {
  public:
    virtual ~FormListener() = default;
    virtual void FormChanged(Form& form, Control* control) = 0;
};

struct FormEvents {
    std::function<void()> Load;
    std::function<void(int& cancel)> QueryUnload;
    std::function<void()> Unload;
    std::function<void()> Activate;
    // A click on the form itself, where no control takes the pointer.
    std::function<void()> Click;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;
};

// A form: its own properties, its controls in creation order (later ones lie on top), the control
// holding the keyboard focus, and its life from Load to Unload.
class Form : public Element {
  public:
    explicit Form(std::string name) : Element(std::move(name)) {}

    Property<std::string> Caption{this, "Caption"};
    Property<bool> Visible{this, "Visible", false};
    Property<bool> Enabled{this, "Enabled", true};
    Property<Color> BackColor{this, "BackColor", 0xFFFFFF};
    Property<platform::forms::WindowState> WindowState{this, "WindowState",
                                                       platform::forms::WindowState::Normal};
    // The window's icon, a bitmap path.
    Property<std::string> Icon{this, "Icon"};

    FormEvents on;

    // Creates a control; `index` >= 0 makes it an element of the control array `name`.
    template <typename T>
    T& Add(const std::string& name, int index = -1) {
        auto control = std::make_unique<T>(*this, name, index);
        T& result = *control;
        order_.push_back(control.get());
        controls_[{name, index}] = std::move(control);
        return result;
    }

    // The control `name` (element `index` of an array), or null.
    Control* Find(const std::string& name, int index = -1) const;
    const std::vector<Control*>& controls() const { return order_; }

    Control* focused() const { return focused_; }
    // Gives `control` the focus and raises its GotFocus; a control that holds it already gets no
    // second GotFocus.
    void SetFocus(Control& control);
    // Another window took the focus (a message box, or the player went to another program): no
    // control holds it, so the next SetFocus raises GotFocus again.
    void LoseFocus();
    // The player acts on the form again: the control that lost the focus gets it back (and raises
    // GotFocus), unless the program gave the focus to a control itself meanwhile.
    void RegainFocus();

    bool loaded() const { return loaded_; }
    // Raises Load the first time, as touching a form does.
    void Load();
    // Loads the form if needed, makes it visible and raises Activate.
    void Show();
    void Hide();
    // Asks QueryUnload, then raises Unload and hides the form. False when QueryUnload cancelled.
    bool Unload();
    void RaiseClick() const;

    void SetListener(FormListener* listener) { listener_ = listener; }
    void Changed() override { Notify(nullptr); }
    void Notify(Control* control);

  private:
    std::map<std::pair<std::string, int>, std::unique_ptr<Control>> controls_;
    std::vector<Control*> order_;
    Control* focused_ = nullptr;
    Control* lostFocus_ = nullptr;
    bool loaded_ = false;
    FormListener* listener_ = nullptr;
};

} // namespace platform::inline forms
