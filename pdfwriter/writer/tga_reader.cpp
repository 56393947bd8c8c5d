#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/image_readers.h"

namespace pdfwriter {

std::optional<DecodedImage> ReadTga(std::span<const uint8_t> file) {
    ByteReader in(file);
    int width = in.U16LE(12);
    int height = in.U16LE(14);
    int depth = in.U8(16);
    uint8_t descriptor = in.U8(17);
    size_t start = 18 + static_cast<size_t>(in.U8(0)); // skips the image identifier
    if (in.failed() || width == 0 || height == 0 || (depth != 24 && depth != 32) ||
        int64_t{width} * height > kMaxImagePixels) {
        return std::nullopt;
    }
    size_t bytesPerPixel = depth / 8;
    size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
    if (!in.Has(start, rowBytes * height)) {
        return std::nullopt;
    }
    bool topFirst = descriptor & 0x20; // origin at the top-left instead of the bottom-left
    DecodedImage image{width, height, 24, {}};
    image.pixels.resize(static_cast<size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        int fileRow = topFirst ? row : height - 1 - row;
        const uint8_t* src = file.data() + start + rowBytes * fileRow;
        uint8_t* dst = image.pixels.data() + static_cast<size_t>(row) * width * 3;
        for (int x = 0; x < width; ++x, src += bytesPerPixel, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return image;
}

} // namespace pdfwriter
