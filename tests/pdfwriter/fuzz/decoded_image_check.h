#pragma once

#include "pdfwriter/writer/image_readers.h"

#include <optional>

// What every image reader's fuzz target asks of a decoded image: each pixel readable and the
// buffer exactly as large as its dimensions say, so a short buffer shows up under the sanitizers.
inline void CheckDecodedImage(const std::optional<pdfwriter::DecodedImage>& image) {
    if (!image) {
        return;
    }
    volatile uint8_t sum = 0;
    for (uint8_t b : image->pixels) {
        sum = sum + b;
    }
    if (image->pixels.size() !=
        static_cast<size_t>(image->width) * image->height * image->bitsPerPixel / 8) {
        __builtin_trap();
    }
}
