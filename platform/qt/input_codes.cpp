// Qt's key, modifier and mouse button values mapped to the forms' codes.

#include "platform/qt/input_codes.h"

#include "platform/forms/controls.h"
#include "platform/forms/keys.h"

#include <QKeyEvent>

namespace platform {

int KeyCodeOf(const QKeyEvent& event) {
    int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return forms::KEY_F1 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return forms::KEY_BACK;
    case Qt::Key_Tab:
        return forms::KEY_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return forms::KEY_RETURN;
    case Qt::Key_Escape:
        return forms::KEY_ESCAPE;
    case Qt::Key_Space:
        return forms::KEY_SPACE;
    case Qt::Key_Left:
        return forms::KEY_ARROW_LEFT;
    case Qt::Key_Up:
        return forms::KEY_ARROW_UP;
    case Qt::Key_Right:
        return forms::KEY_ARROW_RIGHT;
    case Qt::Key_Down:
        return forms::KEY_ARROW_DOWN;
    case Qt::Key_Delete:
        return forms::KEY_DELETE;
    default:
        return 0;
    }
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? forms::SHIFT_MASK : 0) |
           (modifiers & Qt::ControlModifier ? forms::CTRL_MASK : 0) |
           (modifiers & Qt::AltModifier ? forms::ALT_MASK : 0);
}

int MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return forms::RIGHT_BUTTON;
    case Qt::MiddleButton:
        return forms::MIDDLE_BUTTON;
    default:
        return forms::LEFT_BUTTON;
    }
}

int HeldButtonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? forms::LEFT_BUTTON : 0) |
           (buttons & Qt::RightButton ? forms::RIGHT_BUTTON : 0);
}

} // namespace platform
