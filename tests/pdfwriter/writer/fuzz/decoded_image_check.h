#pragma once

#include "pdfwriter/writer/image_readers.h"

#include <optional>

// What every image reader's fuzz target asks of a decoded image: each pixel readable and the
// buffers (colours, and opacity when there is any) exactly as large as its dimensions say, so a
// short buffer shows up under the sanitizers.
inline void CheckDecodedImage(const std::optional<pdfwriter::DecodedImage>& image) {
    if (!image) {
        return;
    }
    volatile uint8_t sum = 0;
    for (uint8_t b : image->pixels) {
        sum = sum + b;
    }
    const size_t pixels = static_cast<size_t>(image->width) * image->height;
    if (image->pixels.size() != pixels * image->bitsPerPixel / 8 ||
        (!image->alpha.empty() && image->alpha.size() != pixels)) {
        __builtin_trap();
    }
}
