// Greys, black-and-white and palettes found by looking at every pixel, and samples packed to 1, 2,
// 4 or 8 bits.
#include "pdfwriter/writer/image_storage.h"

#include <algorithm>
#include <unordered_map>

namespace pdfwriter::inline writer {

namespace {

bool AllGrey(std::span<const uint8_t> rgb) {
    for (size_t i = 0; i < rgb.size(); i += 3) {
        if (rgb[i] != rgb[i + 1] || rgb[i] != rgb[i + 2]) {
            return false;
        }
    }
    return true;
}

// Values of `bits` each (1, 2, 4 or 8), `width` a row, packed high bits first.
std::vector<uint8_t> Pack(const std::vector<uint8_t>& values, int width, int height, int bits) {
    const size_t columns = static_cast<size_t>(width);
    // Each row is rounded up to whole bytes, so rows start on a byte: a width of 5 at 2 bits is 10
    // bits, which takes 2 bytes a row.
    const size_t rowBytes = (columns * bits + 7) / 8;
    std::vector<uint8_t> packed(rowBytes * height, 0);
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
        for (size_t x = 0; x < columns; ++x) {
            size_t bit = x * bits;
            // The shift puts a value's bits high first within its byte: at 2 bits, x = 3 gives bit
            // 6, a shift of 8 - 2 - 6 = 0, so it fills the lowest two bits of the first byte.
            packed[y * rowBytes + bit / 8] |=
                static_cast<uint8_t>(values[y * columns + x] << (8 - bits - bit % 8));
        }
    }
    return packed;
}

// The fewest index bits for that many colours: 3 colours take 2 bits, 5 take 4, 17 take 8.
int BitsFor(size_t colours) {
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

// Palette indexes of the pixels, colours numbered as they first appear; nothing past 256 colours.
bool Index(std::span<const uint8_t> rgb, std::vector<uint8_t>& palette,
           std::vector<uint8_t>& indexes) {
    std::unordered_map<uint32_t, uint8_t> known;
    indexes.resize(rgb.size() / 3);
    for (size_t i = 0; i < indexes.size(); ++i) {
        const uint8_t* p = rgb.data() + 3 * i;
        uint32_t colour = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
        // A new colour takes the count of colours before it as its index, so indexes follow first
        // appearance; the 257th would wrap to 0 as uint8_t, which the check below refuses.
        auto [at, added] = known.try_emplace(colour, static_cast<uint8_t>(known.size()));
        if (added) {
            if (known.size() > 256) {
                return false;
            }
            palette.insert(palette.end(), p, p + 3);
        }
        indexes[i] = at->second;
    }
    return true;
}

} // namespace

StoredSamples CompactSamples(std::span<const uint8_t> pixels, int width, int height,
                             int components) {
    // The pixels at 8 bits as given, returned unchanged when no smaller form applies.
    StoredSamples stored{components, 8, {}, {pixels.begin(), pixels.end()}};
    const size_t count = static_cast<size_t>(width) * height;
    if (components == 3 && AllGrey(pixels)) {
        stored.components = 1;
        stored.samples.resize(count);
        for (size_t i = 0; i < count; ++i) {
            stored.samples[i] = pixels[3 * i];
        }
    }
    if (stored.components == 1) {
        bool blackAndWhite = std::all_of(stored.samples.begin(), stored.samples.end(),
                                         [](uint8_t v) { return v == 0 || v == 255; });
        if (blackAndWhite) {
            for (uint8_t& v : stored.samples) {
                // 255 becomes 1 and 0 stays 0, so at 1 bit per grey sample white stays 1 and black
                // 0.
                v = v != 0;
            }
            stored.samples = Pack(stored.samples, width, height, 1);
            stored.bitsPerComponent = 1;
        }
        return stored;
    }
    // Only RGB is tried as a palette; other component counts stay as given.
    if (components != 3) {
        return stored;
    }
    std::vector<uint8_t> palette, indexes;
    if (!Index(pixels, palette, indexes)) {
        return stored;
    }
    int bits = BitsFor(palette.size() / 3);
    // For 100 x 100 pixels in 3 colours: 2 bits, 25 bytes a row, 2500 + 9 palette bytes, which is
    // less than 30000, so indexed.
    size_t indexedBytes = (static_cast<size_t>(width) * bits + 7) / 8 * height + palette.size();
    if (indexedBytes < pixels.size()) {
        stored = {1, bits, std::move(palette), Pack(indexes, width, height, bits)};
    }
    return stored;
}

} // namespace pdfwriter::inline writer
