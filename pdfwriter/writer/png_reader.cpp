// PNG files decoded from memory with libpng into 8-bit grey or RGB, any opacity split off into a
// channel of its own, the library's errors caught through a jump.
#include "pdfwriter/writer/image_readers.h"

#include <csetjmp>
#include <cstring>
#include <png.h>
#include <string>

namespace pdfwriter::inline writer {

namespace {

struct MemorySource {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->at) {
        png_error(png, "truncated");
    }
    std::memcpy(data, source->bytes.data() + source->at, length);
    source->at += length;
}

// The library's messages are for the writer, which has nowhere to show them: an error ends the
// load through the jump, a warning is dropped. Neither goes to the host's standard error.
[[noreturn]] void OnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The sample depths the format allows for each colour type; the library refuses other pairs.
bool DepthAllowed(int colorType, int bitDepth) {
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case PNG_COLOR_TYPE_PALETTE:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case PNG_COLOR_TYPE_RGB:
    case PNG_COLOR_TYPE_GRAY_ALPHA:
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return bitDepth == 8 || bitDepth == 16;
    default:
        return false;
    }
}

// Every kind of PNG becomes 8-bit RGB, or 8-bit gray for gray images: palettes are expanded,
// 16-bit samples cut to 8; opacity, from an alpha channel or a transparent colour (tRNS), follows
// each pixel's colour as one more sample, and `channels` counts them all. Kept free of objects
// with destructors between the jump point and the library, so the error jump skips none.
bool Decode(png_structp png, png_infop info, MemorySource& source, DecodedImage& image,
            std::vector<png_bytep>& rows, int& channels) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_read_fn(png, &source, ReadFromMemory);
    png_set_user_limits(png, 1u << 20, 1u << 20);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    if (int64_t{width} * height > MAX_IMAGE_PIXELS) {
        return false;
    }
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    channels = png_get_channels(png, info);
    if (channels < 1 || channels > 4 || png_get_bit_depth(png, info) != 8) {
        return false;
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.bitsPerPixel = 8 * channels;
    size_t rowBytes = static_cast<size_t>(width) * channels;
    if (png_get_rowbytes(png, info) != rowBytes) {
        return false;
    }
    image.pixels.resize(rowBytes * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = image.pixels.data() + rowBytes * y;
    }
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

} // namespace

std::optional<DecodedImage> ReadPng(std::span<const uint8_t> file, std::string* refusal) {
    // The header chunk comes first: depth and colour type at bytes 24 and 25.
    if (file.size() >= 26 && !DepthAllowed(file[25], file[24])) {
        return Refuse(refusal, "unsupported PNG colour type " + std::to_string(file[25]) +
                                   " with " + std::to_string(file[24]) + "-bit samples");
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png == nullptr) {
        return Refuse(refusal, "out of memory");
    }
    png_infop info = png_create_info_struct(png);
    MemorySource source{file};
    DecodedImage image;
    std::vector<png_bytep> rows;
    int channels = 0;
    bool ok = info != nullptr && Decode(png, info, source, image, rows, channels);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (!ok) {
        return Refuse(refusal, "damaged or truncated PNG file");
    }
    if (channels == 2 || channels == 4) {
        SplitAlpha(image, channels);
    }
    return image;
}

} // namespace pdfwriter::inline writer
