// The desktop's screen, as the forms laid out for the design area see it.

#pragma once

#include "platform/forms/screen.h"

#include <QSize>

namespace platform::inline qt {

class QtFormWindow;

// The desktop's screen as forms laid out for a design area see it: its size in design pixels (the
// screen at the factor that fits the design area into it, never smaller than the design area, so
// a small screen shows the forms scaled down), twips per pixel from its logical resolution (15 at
// 96 dots per inch), and the pointer in the forms' pixels of the window shown on it, measured from
// its client area (below its menu bar) through the window's scale; while the window's form handles
// a click or another pointer event, the pointer is where that event happened. Needs a QApplication.
class QtScreen : public platform::forms::Screen {
  public:
    explicit QtScreen(QSize designArea) : designArea_(designArea) {}

    // The window whose client area the pointer is measured from; none measures from the screen.
    void SetClientWindow(const QtFormWindow* window) { window_ = window; }

    int WidthPixels() const override;
    int HeightPixels() const override;
    int TwipsPerPixelX() const override;
    int TwipsPerPixelY() const override;
    platform::forms::Point PointerPosition() const override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;

  private:
    QSize DesignPixels() const;

    QSize designArea_;
    const QtFormWindow* window_ = nullptr;
};

} // namespace platform::inline qt
