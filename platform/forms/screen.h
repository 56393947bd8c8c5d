// The screen the forms are shown on: its size, twips per pixel, the pointer and the clipboard.

#pragma once

#include <string>

namespace platform::inline forms {

struct Point {
    int x = 0;
    int y = 0;
};

// The screen the forms are shown on: its size in pixels, how many twips (1/1440 inch) a pixel
// holds on each axis, and where the pointer is, in pixels from the top-left corner of the area a
// maximised form's client area starts at. The desktop's clipboard goes with it.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual int WidthPixels() const = 0;
    virtual int HeightPixels() const = 0;
    virtual int TwipsPerPixelX() const = 0;
    virtual int TwipsPerPixelY() const = 0;
    virtual Point PointerPosition() const = 0;
    // The desktop's clipboard as UTF-8 text, empty when it holds no text; and text put on it.
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

} // namespace platform::inline forms
