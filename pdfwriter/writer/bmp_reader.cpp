// Windows and OS/2 bitmaps decoded to RGB: 1- to 32-bit pixels, bit-field masks, RLE4 and RLE8,
// rows bottom-up or top-down.
#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/image_readers.h"

#include <algorithm>
#include <array>
#include <bit>

namespace pdfwriter::inline writer {

namespace {

struct BmpHeader {
    size_t pixelOffset = 0;
    size_t paletteOffset = 0;
    int width = 0;
    int height = 0; // rows; stored bottom-up unless topDown
    bool topDown = false;
    int bits = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    std::array<uint32_t, 3> masks{}; // red, green, blue bits of a 16- or 32-bit pixel
    uint32_t alphaMask = 0;          // opacity bits of a 32-bit pixel; 0: none
    size_t paletteEntryBytes = 4;    // blue, green, red and (but for OS/2 files) a spare byte
};

constexpr uint32_t RLE8 = 1;
constexpr uint32_t RLE4 = 2;
constexpr uint32_t BIT_FIELDS = 3;

// The channel a mask selects, widened to 8 bits by repeating its bits (5 bits abcde become
// abcdeabc), so full intensity stays 255 whatever the channel's width.
uint8_t Channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    int shift = std::countr_zero(mask);
    int width = std::countr_one(mask >> shift);
    uint32_t value = (pixel & mask) >> shift;
    if (width >= 8) {
        return static_cast<uint8_t>(value >> (width - 8));
    }
    uint32_t widened = value;
    int filled = width;
    while (filled < 8) {
        widened = widened << width | value;
        filled += width;
    }
    return static_cast<uint8_t>(widened >> (filled - 8));
}

// The OS/2 header of 12 bytes: 16-bit sizes, rows from the bottom, no compression, and a
// palette of three bytes an entry.
constexpr uint32_t CORE_HEADER = 12;

std::optional<BmpHeader> ReadHeader(ByteReader& in) {
    BmpHeader h;
    h.pixelOffset = in.U32LE(10);
    uint32_t infoSize = in.U32LE(14);
    const bool core = infoSize == CORE_HEADER;
    auto width = core ? int32_t{in.U16LE(18)} : static_cast<int32_t>(in.U32LE(18));
    auto height = core ? int32_t{in.U16LE(20)} : static_cast<int32_t>(in.U32LE(22));
    uint16_t planes = in.U16LE(core ? 22 : 26);
    h.bits = in.U16LE(core ? 24 : 28);
    h.compression = core ? 0 : in.U32LE(30);
    h.colorsUsed = core ? 0 : in.U32LE(46);
    h.paletteEntryBytes = core ? 3 : 4;
    if (in.failed() || (infoSize < 40 && !core) || infoSize > in.size() || planes != 1 ||
        width <= 0 || height == 0 || height == INT32_MIN || (core && h.bits == 16) ||
        (core && h.bits == 32)) {
        return std::nullopt;
    }
    bool bitsOk =
        h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32;
    bool compressionOk = h.compression == 0 || (h.compression == RLE8 && h.bits == 8) ||
                         (h.compression == RLE4 && h.bits == 4) ||
                         (h.compression == BIT_FIELDS && (h.bits == 16 || h.bits == 32));
    h.width = width;
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    if (!bitsOk || !compressionOk ||
        (h.topDown && (h.compression == RLE8 || h.compression == RLE4)) ||
        int64_t{h.width} * h.height > MAX_IMAGE_PIXELS) {
        return std::nullopt;
    }
    h.paletteOffset = 14 + static_cast<size_t>(infoSize);
    if (h.compression == BIT_FIELDS) {
        // The masks follow a 40-byte header; later headers hold them in the same place.
        h.masks = {in.U32LE(54), in.U32LE(58), in.U32LE(62)};
        if (infoSize == 40) {
            h.paletteOffset += 12;
        } else if (infoSize >= 56 && h.bits == 32) {
            h.alphaMask = in.U32LE(66); // headers from the fourth version on name an alpha mask
        }
    } else if (h.bits == 16) {
        h.masks = {0x7C00, 0x03E0, 0x001F}; // 5 bits each
    } else {
        h.masks = {0xFF0000, 0x00FF00, 0x0000FF}; // the fourth byte unused
    }
    for (uint32_t mask : {h.masks[0], h.masks[1], h.masks[2], h.alphaMask}) {
        // A channel's bits are contiguous and lie within the pixel.
        uint32_t bits = mask >> std::countr_zero(mask | (1u << 31));
        if ((bits & (bits + 1)) != 0 || (h.bits == 16 && mask > 0xFFFF)) {
            return std::nullopt;
        }
    }
    if (in.failed()) {
        return std::nullopt;
    }
    return h;
}

// Palette entries are blue, green, red and a spare byte (none in OS/2 files); entries the file
// lacks stay black.
// The colour table of a palette image (1, 4 or 8 bits); true-colour images have none, and what
// follows their header is pixel data.
std::array<std::array<uint8_t, 3>, 256> ReadPalette(ByteReader& in, const BmpHeader& h) {
    std::array<std::array<uint8_t, 3>, 256> palette{};
    if (h.bits > 8) {
        return palette;
    }
    size_t entries = size_t{1} << h.bits;
    if (h.colorsUsed != 0 && h.colorsUsed < entries) {
        entries = h.colorsUsed;
    }
    for (size_t i = 0; i < entries; ++i) {
        size_t at = h.paletteOffset + h.paletteEntryBytes * i;
        if (!in.Has(at, h.paletteEntryBytes)) {
            break;
        }
        palette[i] = {in.U8(at + 2), in.U8(at + 1), in.U8(at)};
    }
    return palette;
}

// Palette indexes of a run-length encoded bitmap (RLE8 or RLE4), bottom row first. Pixels the
// data never reaches keep index 0.
std::optional<std::vector<uint8_t>> DecodeRle(ByteReader& in, const BmpHeader& h) {
    std::vector<uint8_t> indexes(static_cast<size_t>(h.width) * h.height, 0);
    bool four = h.bits == 4;
    size_t at = h.pixelOffset;
    int64_t x = 0, y = 0;
    auto put = [&](uint8_t index) {
        if (x < h.width && y < h.height) {
            indexes[static_cast<size_t>(y) * h.width + x] = index;
        }
        ++x;
    };
    while (y < h.height) {
        if (!in.Has(at, 2)) {
            return std::nullopt;
        }
        uint8_t count = in.U8(at), value = in.U8(at + 1);
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) {
                put(four ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
            }
        } else if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // delta
            if (!in.Has(at, 2)) {
                return std::nullopt;
            }
            x += in.U8(at);
            y += in.U8(at + 1);
            at += 2;
        } else { // absolute run of `value` pixels, padded to an even number of bytes
            size_t bytes = four ? (value + 1) / 2 : value;
            if (!in.Has(at, bytes)) {
                return std::nullopt;
            }
            for (int i = 0; i < value; ++i) {
                uint8_t b = in.U8(at + (four ? i / 2 : i));
                put(four ? (i % 2 == 0 ? b >> 4 : b & 15) : b);
            }
            at += bytes + (bytes & 1);
        }
    }
    return indexes;
}

} // namespace

std::optional<DecodedImage> ReadBmp(std::span<const uint8_t> file, std::string* refusal) {
    constexpr std::string_view DAMAGED = "damaged, truncated or unsupported BMP file";
    ByteReader in(file);
    auto header = ReadHeader(in);
    if (!header) {
        return Refuse(refusal, DAMAGED);
    }
    const BmpHeader& h = *header;
    auto palette = ReadPalette(in, h);
    DecodedImage image{h.width, h.height, 24, {}, {}};
    image.pixels.resize(static_cast<size_t>(h.width) * h.height * 3);
    image.alpha.resize(h.alphaMask != 0 ? static_cast<size_t>(h.width) * h.height : 0);
    auto rowOf = [&](int storedRow) {
        return static_cast<size_t>(h.topDown ? storedRow : h.height - 1 - storedRow);
    };
    auto outRow = [&](int storedRow) {
        return image.pixels.data() + rowOf(storedRow) * h.width * 3;
    };

    if (h.compression == RLE8 || h.compression == RLE4) {
        auto indexes = DecodeRle(in, h);
        if (!indexes) {
            return Refuse(refusal, DAMAGED);
        }
        for (int y = 0; y < h.height; ++y) {
            uint8_t* dst = outRow(y);
            for (int x = 0; x < h.width; ++x, dst += 3) {
                const auto& c = palette[(*indexes)[static_cast<size_t>(y) * h.width + x]];
                dst[0] = c[0];
                dst[1] = c[1];
                dst[2] = c[2];
            }
        }
        return image;
    }

    size_t rowBytes = (static_cast<size_t>(h.width) * h.bits + 31) / 32 * 4;
    if (!in.Has(h.pixelOffset, rowBytes * h.height)) {
        return Refuse(refusal, DAMAGED);
    }
    for (int y = 0; y < h.height; ++y) {
        const uint8_t* src = file.data() + h.pixelOffset + rowBytes * y;
        uint8_t* dst = outRow(y);
        for (int x = 0; x < h.width; ++x, dst += 3) {
            if (h.bits == 24) {
                dst[0] = src[3 * x + 2];
                dst[1] = src[3 * x + 1];
                dst[2] = src[3 * x];
                continue;
            }
            if (h.bits >= 16) {
                const uint8_t* p = src + x * (h.bits / 8);
                uint32_t pixel = h.bits == 16
                                     ? static_cast<uint32_t>(p[0] | p[1] << 8)
                                     : static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) |
                                           static_cast<uint32_t>(p[3]) << 24;
                dst[0] = Channel(pixel, h.masks[0]);
                dst[1] = Channel(pixel, h.masks[1]);
                dst[2] = Channel(pixel, h.masks[2]);
                if (h.alphaMask != 0) {
                    image.alpha[rowOf(y) * h.width + x] = Channel(pixel, h.alphaMask);
                }
                continue;
            }
            int bitOffset = x * h.bits;
            uint8_t byte = src[bitOffset / 8];
            int shift = 8 - h.bits - bitOffset % 8;
            const auto& c = palette[(byte >> shift) & ((1 << h.bits) - 1)];
            dst[0] = c[0];
            dst[1] = c[1];
            dst[2] = c[2];
        }
    }
    // Many programs name an alpha mask and leave every alpha byte 0: such an image is meant
    // opaque, not invisible.
    if (std::all_of(image.alpha.begin(), image.alpha.end(), [](uint8_t a) { return a == 0; })) {
        image.alpha.clear();
    }
    DropOpaqueAlpha(image.alpha);
    return image;
}

} // namespace pdfwriter::inline writer
