#include "tests/pdfwriter/writer/image_files.h"

#include <algorithm>

namespace pdfwriter::inline writer::test {

std::string Le16(int v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
}

std::string Le32(uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

std::string Bmp(int width, int height, int bits, int compression, const std::string& palette,
                const std::string& pixels) {
    std::string info = Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(bits) +
                       Le32(compression) + Le32(pixels.size()) + Le32(2835) + Le32(2835) + Le32(0) +
                       Le32(0);
    uint32_t offset = 14 + 40 + palette.size();
    std::string file =
        "BM" + Le32(offset + pixels.size()) + Le32(0) + Le32(offset) + info + palette + pixels;
    file.resize(std::max<size_t>(file.size(), 64), '\0'); // recognised files have 64 bytes
    return file;
}

std::string TwoByTwoBmp() {
    std::string bottom = std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8);
    std::string top = std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    return Bmp(2, 2, 24, 0, "", bottom + top);
}

std::string TwoByTwoOs2Bmp() {
    // A 12-byte header: width, height, planes and bits in 16 bits each; no palette at 24 bits.
    std::string info = Le32(12) + Le16(2) + Le16(2) + Le16(1) + Le16(24);
    std::string bottom = std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8);
    std::string top = std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    std::string file = "BM" + Le32(26 + 16) + Le32(0) + Le32(26) + info + bottom + top;
    file.resize(64, '\0');
    return file;
}

const std::string kTopRedGreenBottomBlueWhite("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF",
                                              12);

std::string Tga(int imageType, int width, int height, int depth, const std::string& identifier,
                int descriptor, const std::string& pixels) {
    std::string header{static_cast<char>(identifier.size()), 0, static_cast<char>(imageType)};
    std::string file = header + std::string(9, '\0') + Le16(width) + Le16(height) +
                       static_cast<char>(depth) + static_cast<char>(descriptor) + identifier +
                       pixels;
    file.resize(std::max<size_t>(file.size(), 64), '\0');
    return file;
}

std::string WithExif(const std::string& jpeg) {
    // APP1, length 2 + 6 + 8, "Exif\0\0", then an empty little-endian TIFF header.
    std::string exif = std::string("\xFF\xE1\x00\x10"
                                   "Exif\0\0",
                                   10) +
                       std::string("II*\0\x08\0\0\0", 8);
    return jpeg.substr(0, 2) + exif + jpeg.substr(2);
}

std::string WithBogusMarkerLength(const std::string& jpeg) {
    // The first Huffman table after the frame header claims a length of 1, less than its own two
    // length bytes: libjpeg stops at it ("Bogus marker length").
    size_t frame = jpeg.find("\xFF\xC0");
    size_t table = jpeg.find("\xFF\xC4", frame);
    std::string damaged = jpeg;
    damaged[table + 2] = 0;
    damaged[table + 3] = 1;
    return damaged;
}

} // namespace pdfwriter::inline writer::test
