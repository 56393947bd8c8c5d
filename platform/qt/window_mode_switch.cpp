// Full screen or ordinary window as the mode says, F11 and Escape, and the player's window kept.

#include "platform/qt/window_mode_switch.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace platform {

void WindowModeSwitch::ShowMaximized() {
    if (mode_.fullScreen) {
        if (!window_.isFullScreen() || !window_.isVisible()) {
            window_.showFullScreen();
        }
        return;
    }
    // An ordinary window keeps the size the player gave it, also when the form asks again.
    if (!window_.isVisible() || window_.isMinimized() || window_.isFullScreen()) {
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
    showing_ = true;
    window_.showNormal();
    if (!windowed.isEmpty()) {
        window_.setGeometry(windowed);
    }
    // Maximised over the ordinary place, which it goes back to when the player restores it.
    if (maximized) {
        window_.showMaximized();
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

} // namespace platform
