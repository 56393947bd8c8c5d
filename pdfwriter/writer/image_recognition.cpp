// What kind an image file is, from its first bytes, and the most of it that can matter, so a
// file is never read further than its header can justify.
#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/image_readers.h"
#include "pdfwriter/writer/number_format.h"

#include <cstring>

namespace pdfwriter::inline writer {

namespace {

// TGA image types: colour-mapped, true colour and grey, plain (1, 2, 3) or run-length encoded
// (9, 10, 11). A colour-mapped image must have a colour map; the others take none, and an image
// identifier of any length may follow the header.
bool IsTga(const uint8_t* b) {
    const uint8_t noColorMap[5] = {0, 0, 0, 0, 0};
    uint8_t type = b[2];
    if (type == 1 || type == 9) {
        return b[1] == 1 && (b[7] == 15 || b[7] == 16 || b[7] == 24 || b[7] == 32);
    }
    return b[1] == 0 && (type == 2 || type == 3 || type == 10 || type == 11) &&
           std::memcmp(b + 3, noColorMap, 5) == 0;
}

struct Extent {
    int64_t width = 0, height = 0;
};

// A JPEG file: the start-of-image marker, then segments up to a sound frame header.
bool IsJpeg(std::span<const uint8_t> file) {
    return file[2] == 0xFF && ReadJpegFrame(file).has_value();
}

std::optional<Extent> JpegExtent(ByteReader& in) {
    auto frame = ReadJpegFrame(in.bytes());
    return frame ? std::optional(Extent{frame->width, frame->height}) : std::nullopt;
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
        // OS/2 files have a header of 12 bytes with 16-bit sizes.
        const bool core = in.U32LE(14) == 12;
        auto width = core ? int32_t{in.U16LE(18)} : static_cast<int32_t>(in.U32LE(18));
        auto height = core ? int32_t{in.U16LE(20)} : static_cast<int32_t>(in.U32LE(22));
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

bool DecodableSize(int64_t width, int64_t height, std::string* refusal) {
    if (width * height <= MAX_IMAGE_PIXELS) {
        return true;
    }
    std::string why;
    AppendFormatted(why, "image of %ld x %ld pixels, more than the limit of %ld",
                    {width, height, MAX_IMAGE_PIXELS});
    Refuse(refusal, why);
    return false;
}

std::optional<JpegFrame> ReadJpegFrame(std::span<const uint8_t> file) {
    ByteReader in(file);
    if (in.U8(0) != 0xFF || in.U8(1) != 0xD8) {
        return std::nullopt;
    }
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
            uint16_t length = in.U16(at + 2);
            JpegFrame header{marker, in.U8(at + 4), in.U16(at + 7), in.U16(at + 5), in.U8(at + 9)};
            bool sound = (header.precision == 8 || header.precision == 12) && header.width > 0 &&
                         header.components >= 1 && header.components <= 4 &&
                         length == 8 + 3 * header.components;
            return in.failed() || !sound ? std::nullopt : std::optional(header);
        }
        if (marker == 0xDA || marker == 0xD9) { // scan data or the end before any frame header
            return std::nullopt;
        }
        at += 2 + in.U16(at + 2);
    }
    return std::nullopt;
}

ImageKind RecognizeImage(std::span<const uint8_t> file) {
    if (file.size() < 64) {
        return ImageKind::Unknown;
    }
    const uint8_t* b = file.data();
    if (IsJpeg(file)) {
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

std::optional<size_t> ImageFileLimit(std::span<const uint8_t> head, std::string* refusal) {
    ImageKind kind = RecognizeImage(head);
    if (kind == ImageKind::Unknown) {
        return Refuse(refusal, NOT_RECOGNISED);
    }
    ByteReader in(head);
    auto extent = ExtentOf(kind, in);
    if (!extent) {
        return Refuse(refusal, "image size not found in the header");
    }
    // A JPEG file's frame header cannot describe more than 65535 x 65535 pixels.
    if (kind != ImageKind::Jpeg && !DecodableSize(extent->width, extent->height, refusal)) {
        return std::nullopt;
    }
    int64_t pixels = extent->width * extent->height;
    // Each row may carry a few bytes of its own (padding, filter type, end-of-line code).
    return static_cast<size_t>(IMAGE_HEAD_BYTES + pixels * WorstBytesPerPixel(kind) +
                               extent->height * 8);
}

std::optional<DecodedImage> ReadImage(std::span<const uint8_t> file, std::string* refusal) {
    switch (RecognizeImage(file)) {
    case ImageKind::Jpeg:
        return ReadJpeg(file, refusal);
    case ImageKind::Png:
        return ReadPng(file, refusal);
    case ImageKind::Tga:
        return ReadTga(file, refusal);
    case ImageKind::Bmp:
        return ReadBmp(file, refusal);
    default:
        return Refuse(refusal, NOT_RECOGNISED);
    }
}

} // namespace pdfwriter::inline writer
