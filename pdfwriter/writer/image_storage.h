// The smallest sample form a decoded image can be stored in without changing a pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pdfwriter::inline writer {

// The samples of an image as the document stores them.
struct StoredSamples {
    int components = 3;           // 1 (grey or palette indexes), 3 (RGB) or 4 (CMYK)
    int bitsPerComponent = 8;     // 1, 2, 4 or 8
    std::vector<uint8_t> palette; // red, green, blue of each index; empty unless indexed
    std::vector<uint8_t> samples; // rows packed, each starting on a byte
};

// The smallest form of `pixels` (8-bit samples, `components` a pixel) that draws exactly the same
// colours: grey when every pixel is grey, one bit a pixel when they are all black or white,
// indexes of 1, 2, 4 or 8 bits into a palette of at most 256 colours when that with its palette
// is smaller than the colours themselves; the pixels as they are otherwise.
StoredSamples CompactSamples(std::span<const uint8_t> pixels, int width, int height,
                             int components);

} // namespace pdfwriter::inline writer
