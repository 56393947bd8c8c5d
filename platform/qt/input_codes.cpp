// Qt's key, modifier and mouse button values mapped to the forms' codes.

#include "platform/qt/input_codes.h"

#include "platform/forms/controls.h"
#include "platform/forms/keys.h"

#include <QKeyEvent>

namespace platform::inline qt {

// Qt gives letters and digits their uppercase character codes (Qt::Key_A is 'A', Qt::Key_0 is
// '0'), so those keys pass through as they are; every key not matched below ends in the default
// and gives 0.
int KeyCodeOf(const QKeyEvent& event) {
    int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // Qt numbers F1 to F12 one after another, so the offset from Qt::Key_F1 picks the form's
        // key: F5 is 4 past F1 and gives KEY_F1 + 4.
        return platform::forms::KEY_F1 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return platform::forms::KEY_BACK;
    case Qt::Key_Tab:
        return platform::forms::KEY_TAB;
    // The main Return key and the keypad's Enter both give KEY_RETURN.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return platform::forms::KEY_RETURN;
    case Qt::Key_Escape:
        return platform::forms::KEY_ESCAPE;
    case Qt::Key_Space:
        return platform::forms::KEY_SPACE;
    case Qt::Key_Left:
        return platform::forms::KEY_ARROW_LEFT;
    case Qt::Key_Up:
        return platform::forms::KEY_ARROW_UP;
    case Qt::Key_Right:
        return platform::forms::KEY_ARROW_RIGHT;
    case Qt::Key_Down:
        return platform::forms::KEY_ARROW_DOWN;
    case Qt::Key_Delete:
        return platform::forms::KEY_DELETE;
    default:
        return 0;
    }
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    // Each modifier sets its own mask bit: Shift with Ctrl gives SHIFT_MASK | CTRL_MASK, and no
    // modifier gives 0; the Meta key is not passed on.
    return (modifiers & Qt::ShiftModifier ? platform::forms::SHIFT_MASK : 0) |
           (modifiers & Qt::ControlModifier ? platform::forms::CTRL_MASK : 0) |
           (modifiers & Qt::AltModifier ? platform::forms::ALT_MASK : 0);
}

int MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return platform::forms::RIGHT_BUTTON;
    case Qt::MiddleButton:
        return platform::forms::MIDDLE_BUTTON;
    default:
        return platform::forms::LEFT_BUTTON;
    }
}

// A held middle button is not reported, so holding only it gives 0.
int HeldButtonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? platform::forms::LEFT_BUTTON : 0) |
           (buttons & Qt::RightButton ? platform::forms::RIGHT_BUTTON : 0);
}

} // namespace platform::inline qt
