#include "pdfwriter/writer/image_readers.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace pdfwriter {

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

// Every kind of PNG becomes 8-bit RGB, or 8-bit gray for gray images: palettes are expanded,
// 16-bit samples cut to 8, alpha dropped. Kept free of objects with destructors between the jump
// point and the library, so the error jump skips none.
bool Decode(png_structp png, png_infop info, MemorySource& source, DecodedImage& image,
            std::vector<png_bytep>& rows) {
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
    png_set_strip_alpha(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    int channels = png_get_channels(png, info);
    if ((channels != 1 && channels != 3) || png_get_bit_depth(png, info) != 8) {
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

std::optional<DecodedImage> ReadPng(std::span<const uint8_t> file) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png == nullptr) {
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    MemorySource source{file};
    DecodedImage image;
    std::vector<png_bytep> rows;
    bool ok = info != nullptr && Decode(png, info, source, image, rows);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    if (!ok) {
        return std::nullopt;
    }
    return image;
}

} // namespace pdfwriter
