// A form's controls, its keyboard focus and its life from Load to Unload.

#include "platform/forms/form.h"

namespace platform::inline forms {

// Controls are keyed by name and index together, and a control outside an array is stored under
// index -1, so Find("x") misses element ("x", 0) of an array named x.
Control* Form::Find(const std::string& name, int index) const {
    auto found = controls_.find({name, index});
    return found == controls_.end() ? nullptr : found->second.get();
}

void Form::SetFocus(Control& control) {
    // The request is ignored for a control of another form, a hidden or disabled one, or the one
    // already focused, so GotFocus is never raised twice in a row for the same control.
    if (&control.form() != this || !control.Visible() || !control.Enabled() ||
        focused_ == &control) {
        return;
    }
    focused_ = &control;
    // Clearing the remembered control means a RegainFocus after the program chose the focus itself
    // does nothing.
    lostFocus_ = nullptr;
    Notify(nullptr);
    control.RaiseGotFocus();
}

void Form::LoseFocus() {
    if (!focused_) {
        return;
    }
    // The control is kept so that RegainFocus can give the focus back; the listener hears of it as
    // a change of the form itself.
    lostFocus_ = focused_;
    focused_ = nullptr;
    Notify(nullptr);
}

void Form::RegainFocus() {
    if (!focused_ && lostFocus_) {
        // SetFocus may still refuse if the control was hidden or disabled meanwhile, and
        // lostFocus_ then stays set.
        SetFocus(*lostFocus_);
    }
}

void Form::Load() {
    if (loaded_) {
        return;
    }
    // loaded_ is set before the Load handler runs, so a handler that calls Load or Show again
    // returns at once instead of raising Load a second time.
    loaded_ = true;
    Notify(nullptr);
    if (on.Load) {
        on.Load();
    }
}

void Form::Show() {
    Load();
    if (!loaded_) {
        return; // Load unloaded the form again
    }
    Visible = true;
    if (on.Activate) {
        on.Activate();
    }
}

void Form::Hide() {
    Visible = false;
}

bool Form::Unload() {
    if (!loaded_) {
        return true;
    }
    // The QueryUnload handler keeps the form loaded by setting cancel to anything but 0.
    int cancel = 0;
    if (on.QueryUnload) {
        on.QueryUnload(cancel);
    }
    if (cancel != 0) {
        return false;
    }
    loaded_ = false;
    Visible = false;
    if (on.Unload) {
        on.Unload();
    }
    Notify(nullptr);
    return true;
}

void Form::RaiseClick() const {
    if (on.Click) {
        on.Click();
    }
}

void Form::Notify(Control* control) {
    if (listener_) {
        listener_->FormChanged(*this, control);
    }
}

} // namespace platform::inline forms
