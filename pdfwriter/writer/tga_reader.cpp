// Truevision TGA files decoded to RGB or grey: colour-mapped, true-colour and grey images, plain
// or run-length encoded, either row order.
#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/image_readers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace pdfwriter::inline writer {

namespace {

// Image types: 1 colour-mapped, 2 true colour, 3 grey; 8 more for their run-length forms.
constexpr uint8_t COLOR_MAPPED = 1;
constexpr uint8_t GREY = 3;
constexpr uint8_t RUN_LENGTH = 8;

constexpr std::string_view DAMAGED = "damaged or truncated TGA file";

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

// A colour as red, green, blue and opacity.
using Rgba = std::array<uint8_t, 4>;

// A stored 15-, 16-, 24- or 32-bit colour, blue first; 15- and 16-bit ones hold five bits of each
// channel, widened by repeating their top bits. Opacity comes from the fourth byte only when the
// image says its pixels carry eight attribute bits.
Rgba ColourAt(const uint8_t* p, int bits, bool alpha) {
    if (bits == 15 || bits == 16) {
        unsigned v = p[0] | p[1] << 8;
        auto widen = [](unsigned five) { return static_cast<uint8_t>(five << 3 | five >> 2); };
        return {widen(v >> 10 & 31), widen(v >> 5 & 31), widen(v & 31), 255};
    }
    return {p[2], p[1], p[0], bits == 32 && alpha ? p[3] : uint8_t{255}};
}

} // namespace

std::optional<DecodedImage> ReadTga(std::span<const uint8_t> file, std::string* refusal) {
    ByteReader in(file);
    uint8_t imageType = in.U8(2);
    uint16_t mapFirst = in.U16LE(3), mapLength = in.U16LE(5);
    int mapBits = in.U8(7);
    int width = in.U16LE(12);
    int height = in.U16LE(14);
    int depth = in.U8(16);
    uint8_t descriptor = in.U8(17);
    if (in.failed() || width == 0 || height == 0) {
        return Refuse(refusal, DAMAGED);
    }
    uint8_t baseType = imageType & ~RUN_LENGTH;
    bool mapped = baseType == COLOR_MAPPED, grey = baseType == GREY;
    bool depthOk = mapped ? depth == 8 : grey ? depth == 8 : depth == 24 || depth == 32;
    if (!depthOk) {
        return Refuse(refusal, "unsupported TGA pixel depth " + std::to_string(depth));
    }
    if (int64_t{width} * height > MAX_IMAGE_PIXELS) {
        return Refuse(refusal, "file larger than the limit");
    }
    // The low four bits count the attribute (alpha) bits of a pixel; without eight of them the
    // fourth byte of a 32-bit colour means nothing.
    bool alpha = (descriptor & 0x0F) == 8;
    size_t mapAt = 18 + static_cast<size_t>(in.U8(0)); // after the image identifier
    size_t mapEntryBytes = (static_cast<size_t>(mapBits) + 7) / 8;
    size_t start = mapAt + (in.U8(1) == 1 ? mapLength * mapEntryBytes : 0);
    if (mapped && (mapLength == 0 || !in.Has(mapAt, mapLength * mapEntryBytes))) {
        return Refuse(refusal, DAMAGED);
    }

    size_t bytesPerPixel = depth / 8;
    size_t pixels = static_cast<size_t>(width) * height;
    size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
    std::span<const uint8_t> stored;
    std::optional<std::vector<uint8_t>> decoded;
    if (imageType & RUN_LENGTH) {
        decoded = DecodeRunLength(in, start, pixels, bytesPerPixel);
        if (!decoded) {
            return Refuse(refusal, DAMAGED);
        }
        stored = *decoded;
    } else {
        if (!in.Has(start, rowBytes * height)) {
            return Refuse(refusal, DAMAGED);
        }
        stored = file.subspan(start, rowBytes * height);
    }

    bool topFirst = descriptor & 0x20; // origin at the top-left instead of the bottom-left
    const int outBytes = grey ? 1 : 3;
    DecodedImage image{width, height, 8 * outBytes, {}, {}};
    image.pixels.resize(pixels * outBytes);
    image.alpha.resize(alpha && !grey ? pixels : 0);
    for (int row = 0; row < height; ++row) {
        int fileRow = topFirst ? row : height - 1 - row;
        const uint8_t* src = stored.data() + rowBytes * fileRow;
        size_t first = static_cast<size_t>(row) * width;
        for (int x = 0; x < width; ++x, src += bytesPerPixel) {
            if (grey) {
                image.pixels[first + x] = src[0];
                continue;
            }
            Rgba colour;
            if (mapped) {
                size_t index = src[0];
                if (index < mapFirst || index - mapFirst >= mapLength) {
                    return Refuse(refusal, DAMAGED);
                }
                colour = ColourAt(file.data() + mapAt + (index - mapFirst) * mapEntryBytes, mapBits,
                                  alpha);
            } else {
                colour = ColourAt(src, depth, alpha);
            }
            std::copy(colour.begin(), colour.begin() + 3, image.pixels.begin() + (first + x) * 3);
            if (!image.alpha.empty()) {
                image.alpha[first + x] = colour[3];
            }
        }
    }
    DropOpaqueAlpha(image.alpha);
    return image;
}

} // namespace pdfwriter::inline writer
