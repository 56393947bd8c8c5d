// Full screen and ordinary window for a Qt window, switched with F11 and left with Escape.

#pragma once

#include "platform/qt/window_mode.h"

class QKeyEvent;
class QWidget;

namespace platform::inline qt {

// Shows a window's maximised form as the player chose, full screen or in an ordinary window; F11
// switches between the two and Escape leaves the full screen. The ordinary window the player moved,
// sized or maximised is how the next one shows.
class WindowModeSwitch {
  public:
    WindowModeSwitch(QWidget& window, WindowMode& mode) : window_(window), mode_(mode) {}

    void ShowMaximized();
    // A form's ordinary (not maximised) window, shown where the player last had one.
    void ShowNormal();
    // F11 and Escape; true when taken.
    bool TakeKey(const QKeyEvent& event);
    // Called when the window moved or was sized.
    void RememberGeometry();
    // Called when the window's state changed: a maximised or restored ordinary window is how the
    // next one shows.
    void RememberState();
    // Called when the window comes on the screen: a state asked for before is made now.
    void Exposed();

  private:
    // An ordinary window where the player last had one.
    void ShowWindowed();
    // Whether the window manager has put the window on the screen (it has been exposed).
    bool OnScreen() const;
    void SetFullScreen(bool fullScreen);

    void Changed() const;

    QWidget& window_;
    WindowMode& mode_;
    // The window is being shown as the mode says: its state changes are not the player's.
    bool showing_ = false;
    // The window was asked to show maximised before it was on the screen.
    bool pending_ = false;
};

} // namespace platform::inline qt
