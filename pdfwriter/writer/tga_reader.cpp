#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/image_readers.h"

#include <algorithm>
#include <cstring>

namespace pdfwriter {

namespace {

constexpr uint8_t RUN_LENGTH = 10; // image type of run-length encoded true colour

// The pixels of a run-length encoded image, in file order. Each packet's header byte holds its
// pixel count less one in the low seven bits; with the high bit set one pixel follows, to be
// repeated, otherwise that many pixels follow. Packets may run on from one row into the next.
std::optional<std::vector<uint8_t>> DecodeRunLength(ByteReader& in, size_t at, size_t pixels,
                                                    size_t bytesPerPixel) {
    std::vector<uint8_t> decoded(pixels * bytesPerPixel);
    const uint8_t* file = in.bytes().data();
    size_t done = 0;
    while (done < pixels) {
        if (!in.Has(at, 1)) {
            return std::nullopt;
        }
        uint8_t header = in.U8(at++);
        size_t count = std::min<size_t>((header & 0x7F) + 1u, pixels - done);
        bool repeated = header & 0x80;
        size_t stored = repeated ? bytesPerPixel : count * bytesPerPixel;
        if (!in.Has(at, stored)) {
            return std::nullopt;
        }
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* pixel = file + at + (repeated ? 0 : i * bytesPerPixel);
            std::memcpy(decoded.data() + (done + i) * bytesPerPixel, pixel, bytesPerPixel);
        }
        at += stored;
        done += count;
    }
    return decoded;
}

} // namespace

std::optional<DecodedImage> ReadTga(std::span<const uint8_t> file) {
    ByteReader in(file);
    uint8_t imageType = in.U8(2);
    int width = in.U16LE(12);
    int height = in.U16LE(14);
    int depth = in.U8(16);
    uint8_t descriptor = in.U8(17);
    size_t start = 18 + static_cast<size_t>(in.U8(0)); // skips the image identifier
    if (in.failed() || width == 0 || height == 0 || (depth != 24 && depth != 32) ||
        int64_t{width} * height > MAX_IMAGE_PIXELS) {
        return std::nullopt;
    }
    size_t bytesPerPixel = depth / 8;
    size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
    std::span<const uint8_t> stored;
    std::optional<std::vector<uint8_t>> decoded;
    if (imageType == RUN_LENGTH) {
        decoded = DecodeRunLength(in, start, static_cast<size_t>(width) * height, bytesPerPixel);
        if (!decoded) {
            return std::nullopt;
        }
        stored = *decoded;
    } else {
        if (!in.Has(start, rowBytes * height)) {
            return std::nullopt;
        }
        stored = file.subspan(start, rowBytes * height);
    }
    bool topFirst = descriptor & 0x20; // origin at the top-left instead of the bottom-left
    DecodedImage image{width, height, 24, {}};
    image.pixels.resize(static_cast<size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        int fileRow = topFirst ? row : height - 1 - row;
        const uint8_t* src = stored.data() + rowBytes * fileRow;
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
