// The player's pointer and keys turned into control and form events in one fixed order, the same
// for every front end.

#include "platform/forms/input.h"

namespace platform::inline forms {

namespace {

bool IsVisual(const Control& control) {
    switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::PictureBox:
    case ControlKind::ListBox:
    case ControlKind::TextBox:
        return true;
    default:
        return false;
    }
}

} // namespace

VisualControl* ControlAt(const Form& form, int x, int y) {
    return ControlAt(form, [x, y](const VisualControl& control) {
        return control.PointerBounds().Contains(x, y);
    });
}

VisualControl* ControlAt(const Form& form, const std::function<bool(const VisualControl&)>& under) {
    const auto& controls = form.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* control = *it;
        if (!IsVisual(*control) || !control->Visible() || !control->Enabled()) {
            continue;
        }
        auto* visual = static_cast<VisualControl*>(control);
        if (under(*visual) && visual->TakesPointer()) {
            return visual;
        }
    }
    return nullptr;
}

void PointerDown(VisualControl& control, int button, int x, int y) {
    if (control.kind() == ControlKind::ListBox || control.kind() == ControlKind::TextBox) {
        control.SetFocus();
    }
    control.RaiseMouseDown(button, 0, x - control.Left(), y - control.Top());
}

void PointerUp(VisualControl& control, int button, int x, int y, bool click) {
    control.RaiseMouseUp(button, 0, x - control.Left(), y - control.Top());
    if (click) {
        control.RaiseClick();
    }
}

void ClickControl(VisualControl& control, int button, int x, int y) {
    PointerDown(control, button, x, y);
    PointerUp(control, button, x, y, true);
}

void ClickAt(Form& form, int button, int x, int y) {
    if (VisualControl* control = ControlAt(form, x, y)) {
        ClickControl(*control, button, x, y);
    } else {
        form.RaiseClick();
    }
}

void DoubleClickControl(VisualControl& control, int button, int x, int y) {
    PointerDown(control, button, x, y);
    PointerUp(control, button, x, y, false);
    control.RaiseDblClick();
}

bool ChooseArea(const PictureBox& picture, int area) {
    const Form& form = picture.form();
    if (!form.Visible() || !form.Enabled() || !picture.Visible() || !picture.Enabled() ||
        area < 0 || area >= static_cast<int>(picture.HotAreas().size())) {
        return false;
    }
    picture.RaiseAreaClick(area);
    return true;
}

bool ChooseMenu(const Menu& menu) {
    const Form& form = menu.form();
    if (!form.Visible() || !form.Enabled()) {
        return false;
    }
    // Menus drop down from one another by name; a bound on the walk guards against a cycle.
    const Control* step = &menu;
    for (size_t depth = 0; step && depth <= form.controls().size(); ++depth) {
        if (!step->Visible() || !step->Enabled()) {
            return false;
        }
        const std::string& parent = static_cast<const Menu*>(step)->parent;
        if (parent.empty()) {
            menu.RaiseClick();
            return true;
        }
        step = form.Find(parent);
        if (step && step->kind() != ControlKind::Menu) {
            return false;
        }
    }
    return false;
}

namespace {

// The form's KeyPress, then `control`'s unless the form swallowed the key.
void KeyPressTo(Form& form, Control* control, int keyAscii) {
    if (form.on.KeyPress) {
        form.on.KeyPress(keyAscii);
    }
    if (keyAscii != 0 && control) {
        control->RaiseKeyPress(keyAscii);
    }
}

} // namespace

void PressKey(Form& form, int keyAscii) {
    // A key reaches the form only when its window is active again.
    form.RegainFocus();
    KeyPressTo(form, form.focused(), keyAscii);
}

bool KeyDown(Form& form, int keyCode, int shift) {
    // A key reaches the form only when its window is active again.
    form.RegainFocus();
    if (form.on.KeyDown) {
        form.on.KeyDown(keyCode, shift);
    }
    if (keyCode != 0 && form.focused()) {
        form.focused()->RaiseKeyDown(keyCode, shift);
    }
    return keyCode == 0;
}

bool TypeKey(Form& form, int keyCode, int shift, int keyAscii) {
    form.RegainFocus();
    Control* const pressedOn = form.focused();
    const bool taken = keyCode != 0 && KeyDown(form, keyCode, shift);
    if (keyAscii != 0) {
        KeyPressTo(form, pressedOn, keyAscii);
    }
    return taken;
}

void TickTimers(Form& form) {
    // A tick may add or remove controls' handlers but never controls, so the list is stable.
    for (Control* control : form.controls()) {
        if (control->kind() == ControlKind::Timer && static_cast<Timer*>(control)->Running()) {
            control->RaiseTimer();
        }
    }
}

} // namespace platform::inline forms
