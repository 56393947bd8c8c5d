// Opacity of decoded images: kept only where some pixel is not opaque, and turned into a stencil
// for documents that cannot show partial opacity.
#include "pdfwriter/writer/image_readers.h"

#include <algorithm>

namespace pdfwriter::inline writer {

namespace {
constexpr uint8_t HALF_OPAQUE = 128;
constexpr uint8_t OPAQUE = 255;
} // namespace

void DropOpaqueAlpha(std::vector<uint8_t>& alpha) {
    if (std::all_of(alpha.begin(), alpha.end(), [](uint8_t a) { return a == OPAQUE; })) {
        alpha.clear();
    }
}

void SplitAlpha(DecodedImage& image, int channels) {
    const size_t pixels = static_cast<size_t>(image.width) * image.height;
    const size_t colour = static_cast<size_t>(channels) - 1;
    image.alpha.resize(pixels);
    uint8_t* samples = image.pixels.data();
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* in = samples + i * channels;
        image.alpha[i] = in[colour];
        std::copy(in, in + colour, samples + i * colour); // never ahead of what is still to read
    }
    image.pixels.resize(pixels * colour);
    image.bitsPerPixel = static_cast<int>(8 * colour);
    DropOpaqueAlpha(image.alpha);
}

std::vector<uint8_t> StencilOf(const std::vector<uint8_t>& alpha, int width) {
    if (std::none_of(alpha.begin(), alpha.end(), [](uint8_t a) { return a < HALF_OPAQUE; })) {
        return {};
    }
    const size_t columns = static_cast<size_t>(width);
    const size_t rowBytes = (columns + 7) / 8;
    const size_t rows = columns == 0 ? 0 : alpha.size() / columns;
    std::vector<uint8_t> stencil(rowBytes * rows, 0);
    for (size_t y = 0; y < rows; ++y) {
        for (size_t x = 0; x < columns; ++x) {
            if (alpha[y * columns + x] < HALF_OPAQUE) {
                stencil[y * rowBytes + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
            }
        }
    }
    return stencil;
}

} // namespace pdfwriter::inline writer
