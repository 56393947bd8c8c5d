#pragma once

#include "platform/qt/window_mode.h"

class QKeyEvent;
class QWidget;

namespace platform {

// Shows a window's maximised form as the player chose, full screen or in an ordinary window; F11
// switches between the two and Escape leaves the full screen. The ordinary window the player moved
// or sized is where the next one shows.
class WindowModeSwitch {
  public:
    WindowModeSwitch(QWidget& window, WindowMode& mode) : window_(window), mode_(mode) {}

    void ShowMaximized();
    // F11 and Escape; true when taken.
    bool TakeKey(const QKeyEvent& event);
    // Called when the window moved or was sized.
    void RememberGeometry();

  private:
    // An ordinary window where the player last had one.
    void ShowWindowed();
    void SetFullScreen(bool fullScreen);

    QWidget& window_;
    WindowMode& mode_;
};

} // namespace platform
