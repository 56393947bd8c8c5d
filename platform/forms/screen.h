#pragma once

namespace forms {

struct Point {
    int x = 0;
    int y = 0;
};

// The screen the forms are shown on: its size in pixels, how many twips (1/1440 inch) a pixel
// holds on each axis, and where the pointer is, in pixels from the top-left corner of the area a
// maximised form's client area starts at.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual int WidthPixels() const = 0;
    virtual int HeightPixels() const = 0;
    virtual int TwipsPerPixelX() const = 0;
    virtual int TwipsPerPixelY() const = 0;
    virtual Point PointerPosition() const = 0;
};

} // namespace forms
