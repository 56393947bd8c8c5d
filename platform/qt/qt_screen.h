#pragma once

#include "platform/forms/screen.h"

namespace platform {

class QtFormWindow;

// The desktop's screen: its size in pixels, twips per pixel from its logical resolution (15 at
// 96 dots per inch), and the pointer relative to the client area of the window shown on it (below
// its menu bar), which is where a maximised form's coordinates start. Needs a QApplication.
class QtScreen : public forms::Screen {
  public:
    // The window whose client area the pointer is measured from; none measures from the screen.
    void SetClientWindow(const QtFormWindow* window) { window_ = window; }

    int WidthPixels() const override;
    int HeightPixels() const override;
    int TwipsPerPixelX() const override;
    int TwipsPerPixelY() const override;
    forms::Point PointerPosition() const override;

  private:
    const QtFormWindow* window_ = nullptr;
};

} // namespace platform
