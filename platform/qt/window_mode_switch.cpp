// Full screen or ordinary window as the mode says, F11 and Escape, and the player's window kept.

#include "platform/qt/window_mode_switch.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform::inline qt {

void WindowModeSwitch::Exposed() {
    if (pending_) {
        ShowMaximized();
    }
}

bool WindowModeSwitch::OnScreen() const {
    const QWindow* handle = window_.windowHandle();
    return handle != nullptr && handle->isExposed();
}

void WindowModeSwitch::ShowNormal() {
    if (window_.isVisible() && !window_.isMinimized() && !window_.isMaximized()) {
        return;
    }
    // An ordinary window shows where the player last had one, not where the system would put a
    // new one: that place would then be remembered as the player's.
    showing_ = true;
    if (!window_.isVisible() && !mode_.windowedGeometry.isEmpty()) {
        window_.setGeometry(mode_.windowedGeometry);
    }
    window_.showNormal();
    showing_ = false;
}

void WindowModeSwitch::ShowMaximized() {
    if (mode_.fullScreen) {
        if (!window_.isFullScreen() || !window_.isVisible()) {
            window_.showFullScreen();
        }
        return;
    }
    // An ordinary window keeps the size the player gave it, also when the form asks again; one the
    // player had maximised (a form shown in an ordinary window first, as the menu is) is maximised.
    if (!window_.isVisible() || window_.isMinimized() || window_.isFullScreen() ||
        (mode_.maximized && !window_.isMaximized())) {
        ShowWindowed();
    }
}

bool WindowModeSwitch::TakeKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_F11 && event.modifiers() == Qt::NoModifier) {
        SetFullScreen(!mode_.fullScreen);
        return true;
    }
    // Escape reaches here only when the form had nothing open for it to close.
    if (event.key() == Qt::Key_Escape && mode_.fullScreen && window_.isFullScreen()) {
        SetFullScreen(false);
        return true;
    }
    return false;
}

void WindowModeSwitch::RememberGeometry() {
    if (!showing_ && !mode_.fullScreen && window_.isVisible() &&
        window_.windowState() == Qt::WindowNoState &&
        mode_.windowedGeometry != window_.geometry()) {
        mode_.windowedGeometry = window_.geometry();
        Changed();
    }
}

void WindowModeSwitch::RememberState() {
    const Qt::WindowStates state = window_.windowState();
    if (showing_ || mode_.fullScreen || !window_.isVisible() ||
        (state & (Qt::WindowMinimized | Qt::WindowFullScreen))) {
        return;
    }
    const bool maximized = state.testFlag(Qt::WindowMaximized);
    if (maximized != mode_.maximized) {
        mode_.maximized = maximized;
        Changed();
    }
}

void WindowModeSwitch::Changed() const {
    if (mode_.changed) {
        mode_.changed();
    }
}

void WindowModeSwitch::ShowWindowed() {
    // Taken before the window is shown, whose own resizing would be taken for the player's.
    const QRect windowed = mode_.windowedGeometry;
    const bool maximized = mode_.maximized;
    // A window shown a moment ago that the window manager has not put on the screen yet would lose
    // a maximise asked for now: it is made once the window is there (Exposed).
    if (maximized && window_.isVisible() && !OnScreen()) {
        pending_ = true;
        return;
    }
    pending_ = false;
    showing_ = true;
    // A window not on the screen yet goes there in its state, which a window manager takes with
    // the window. The ordinary place is set first, as the one a restore goes back to.
    if (!window_.isVisible()) {
        if (!windowed.isEmpty()) {
            window_.setGeometry(windowed);
        }
        window_.setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
        window_.show();
    } else {
        // Only a state the window leaves is asked to end: a request crossing the maximise below
        // may leave the window manager's answer to the earlier one.
        if (window_.isFullScreen() || window_.isMinimized()) {
            window_.showNormal();
        }
        if (!windowed.isEmpty() && !window_.isMaximized()) {
            window_.setGeometry(windowed);
        }
        // Maximised over the ordinary place, which it goes back to when the player restores it.
        if (maximized) {
            window_.showMaximized();
        }
    }
    showing_ = false;
}

void WindowModeSwitch::SetFullScreen(bool fullScreen) {
    mode_.fullScreen = fullScreen;
    Changed();
    if (fullScreen) {
        window_.showFullScreen();
        return;
    }
    // The first ordinary window takes three quarters of the desktop's free area, centred, so the
    // player sees at once that it is one.
    if (mode_.windowedGeometry.isEmpty()) {
        const QRect free = window_.screen()->availableGeometry();
        const QSize size = free.size() * 3 / 4;
        mode_.windowedGeometry =
            QRect(free.center() - QPoint(size.width(), size.height()) / 2, size);
    }
    ShowWindowed();
}

} // namespace platform::inline qt
