#pragma once

#include <cstdint>
#include <span>
#include <string>

// Image files built byte by byte, so a test states exactly what the file holds.
namespace pdfwriter::inline writer::test {

std::string Le16(int value);
std::string Le32(uint32_t value);

// A BMP file with a 40-byte information header, the given palette and pixel data (rows as stored:
// bottom-up, padded), grown to the 64 bytes a recognised file has.
std::string Bmp(int width, int height, int bits, int compression, const std::string& palette,
                const std::string& pixels);

// 2 x 2, 24 bits: bottom row blue, white; top row red, green.
std::string TwoByTwoBmp();
// The same as an OS/2 bitmap, whose header is 12 bytes.
std::string TwoByTwoOs2Bmp();
// Its pixels as the readers give them: top row first, red, green, blue.
extern const std::string kTopRedGreenBottomBlueWhite;

// A true-colour TGA: image type 2 (plain) or 10 (run-length), `identifier` after the header,
// `descriptor` (0x20: top row first), the pixel data as stored; grown to 64 bytes.
std::string Tga(int imageType, int width, int height, int depth, const std::string& identifier,
                int descriptor, const std::string& pixels);

// `jpeg` (without a JFIF segment) as a camera writes it: an Exif segment right after the start.
std::string WithExif(const std::string& jpeg);

// `jpeg` (baseline, as libjpeg writes it) with its first Huffman table after the frame header
// damaged: its end marker still in place, its frame header sound.
std::string WithBogusMarkerLength(const std::string& jpeg);

inline std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

} // namespace pdfwriter::inline writer::test
