#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/image_readers.h"

#include <cstring>

namespace pdfwriter {

namespace {

// A JPEG file starts with an application segment that names its layout: JFIF, Exif (cameras and
// phones) or Adobe (CMYK and YCCK images).
bool IsJpeg(const uint8_t* b) {
    if (b[0] != 0xFF || b[1] != 0xD8 || b[2] != 0xFF) {
        return false;
    }
    return (b[3] == 0xE0 && std::memcmp(b + 6, "JFIF", 4) == 0) ||
           (b[3] == 0xE1 && std::memcmp(b + 6, "Exif", 4) == 0) ||
           (b[3] == 0xEE && std::memcmp(b + 6, "Adobe", 5) == 0);
}

// True-colour TGA without a colour map, uncompressed (2) or run-length encoded (10); an image
// identifier of any length may follow the header.
bool IsTga(const uint8_t* b) {
    const uint8_t noColorMap[5] = {0, 0, 0, 0, 0};
    return b[1] == 0 && (b[2] == 2 || b[2] == 10) && std::memcmp(b + 3, noColorMap, 5) == 0;
}

struct Extent {
    int64_t width = 0, height = 0;
};

// The size a JPEG's frame header (SOFn) gives, found by walking the segments before it.
std::optional<Extent> JpegExtent(ByteReader& in) {
    size_t at = 2;
    while (in.Has(at, 4)) {
        if (in.U8(at) != 0xFF) {
            return std::nullopt;
        }
        uint8_t marker = in.U8(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            Extent extent{in.U16(at + 7), in.U16(at + 5)};
            return in.failed() ? std::nullopt : std::optional(extent);
        }
        if (marker == 0xDA) { // scan data before any frame header
            return std::nullopt;
        }
        at += 2 + in.U16(at + 2);
    }
    return std::nullopt;
}

std::optional<Extent> ExtentOf(ImageKind kind, ByteReader& in) {
    Extent extent;
    switch (kind) {
    case ImageKind::Jpeg:
        return JpegExtent(in);
    case ImageKind::Png:
        extent = {in.U32(16), in.U32(20)};
        break;
    case ImageKind::Tga:
        extent = {in.U16LE(12), in.U16LE(14)};
        break;
    case ImageKind::Bmp: {
        auto width = static_cast<int32_t>(in.U32LE(18));
        auto height = static_cast<int32_t>(in.U32LE(22));
        extent = {width < 0 ? -int64_t{width} : width, height < 0 ? -int64_t{height} : height};
        break;
    }
    case ImageKind::Unknown:
        return std::nullopt;
    }
    return in.failed() ? std::nullopt : std::optional(extent);
}

// Stored bytes a pixel can take in the least compact encoding each kind allows: 32-bit BMP; a
// run-length TGA packet per 32-bit pixel; 16-bit RGBA PNG samples with incompressible data;
// JPEG noise at the highest quality, generously.
int64_t WorstBytesPerPixel(ImageKind kind) {
    switch (kind) {
    case ImageKind::Bmp:
        return 4;
    case ImageKind::Tga:
        return 5;
    case ImageKind::Png:
        return 9;
    default:
        return 8;
    }
}

} // namespace

ImageKind RecognizeImage(std::span<const uint8_t> file) {
    if (file.size() < 64) {
        return ImageKind::Unknown;
    }
    const uint8_t* b = file.data();
    if (IsJpeg(b)) {
        return ImageKind::Jpeg;
    }
    if (b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E && b[3] == 0x47) {
        return ImageKind::Png;
    }
    if (IsTga(b)) {
        return ImageKind::Tga;
    }
    if (b[0] == 'B' && b[1] == 'M') {
        return ImageKind::Bmp;
    }
    return ImageKind::Unknown;
}

std::optional<size_t> ImageFileLimit(std::span<const uint8_t> head) {
    ImageKind kind = RecognizeImage(head);
    ByteReader in(head);
    auto extent = ExtentOf(kind, in);
    if (!extent || extent->width * extent->height > MAX_IMAGE_PIXELS) {
        return std::nullopt;
    }
    int64_t pixels = extent->width * extent->height;
    // Each row may carry a few bytes of its own (padding, filter type, end-of-line code).
    return static_cast<size_t>(IMAGE_HEAD_BYTES + pixels * WorstBytesPerPixel(kind) +
                               extent->height * 8);
}

std::optional<DecodedImage> ReadImage(std::span<const uint8_t> file) {
    switch (RecognizeImage(file)) {
    case ImageKind::Jpeg:
        return ReadJpeg(file);
    case ImageKind::Png:
        return ReadPng(file);
    case ImageKind::Tga:
        return ReadTga(file);
    case ImageKind::Bmp:
        return ReadBmp(file);
    default:
        return std::nullopt;
    }
}

} // namespace pdfwriter
