// The headless platform's screen: a size, a pointer and a clipboard set by the test or script.

#pragma once

#include "platform/forms/design_area.h"
#include "platform/forms/screen.h"

namespace platform::inline headless {

// A screen of any size for tests: 15 twips per pixel (96 dots per inch) unless told otherwise, and
// a pointer that moves only when told, and a clipboard of its own.
class HeadlessScreen : public platform::forms::Screen {
  public:
    HeadlessScreen(int width = platform::forms::DESIGN_WIDTH,
                   int height = platform::forms::DESIGN_HEIGHT)
        : width_(width), height_(height) {}

    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetTwipsPerPixel(int x, int y) {
        twipsX_ = x;
        twipsY_ = y;
    }
    void SetPointer(int x, int y) { pointer_ = {x, y}; }

    int WidthPixels() const override { return width_; }
    int HeightPixels() const override { return height_; }
    int TwipsPerPixelX() const override { return twipsX_; }
    int TwipsPerPixelY() const override { return twipsY_; }
    platform::forms::Point PointerPosition() const override { return pointer_; }
    std::string ClipboardText() const override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }

  private:
    int width_;
    int height_;
    int twipsX_ = 15;
    int twipsY_ = 15;
    platform::forms::Point pointer_;
    std::string clipboard_;
};

} // namespace platform::inline headless
