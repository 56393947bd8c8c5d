#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pdfwriter {

// Pixels decoded from an image file: rows top first, no padding; 24 bits per pixel (red, green,
// blue) or 8 (gray).
struct DecodedImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    std::vector<uint8_t> pixels;
};

enum class ImageKind { Unknown, Jpeg, Png, Tga, Bmp };

// Images larger than this many pixels are refused, so a hostile header cannot ask for gigabytes.
inline constexpr int64_t MAX_IMAGE_PIXELS = int64_t{1} << 26;

// The kind of an image file from its first 64 bytes (a shorter file is not recognised).
ImageKind RecognizeImage(std::span<const uint8_t> file);

// How much of a file is read before its size is judged: enough for headers, palettes and the
// metadata a camera or an editor puts before a JPEG's frame header.
inline constexpr size_t IMAGE_HEAD_BYTES = size_t{1} << 20;

// The most bytes a file starting with `head` (its first IMAGE_HEAD_BYTES, or all of a shorter
// file) can need for the image its header describes; nothing when it is not recognised or
// describes more than MAX_IMAGE_PIXELS pixels.
std::optional<size_t> ImageFileLimit(std::span<const uint8_t> head);

// Each reader refuses (nothing) a file that is truncated, damaged or of a variant it does not
// take; none reads outside `file`.
std::optional<DecodedImage> ReadBmp(std::span<const uint8_t> file);
std::optional<DecodedImage> ReadTga(std::span<const uint8_t> file);
std::optional<DecodedImage> ReadJpeg(std::span<const uint8_t> file);
std::optional<DecodedImage> ReadPng(std::span<const uint8_t> file);

// Recognises and decodes.
std::optional<DecodedImage> ReadImage(std::span<const uint8_t> file);

} // namespace pdfwriter
