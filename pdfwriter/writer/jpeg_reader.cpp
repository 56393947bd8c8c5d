// JPEG files decoded and checked with libjpeg, its errors turned into refusals through a jump
// and its warnings counted rather than printed; CMYK turned into RGB.
#include "pdfwriter/writer/image_readers.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace pdfwriter::inline writer {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are shown to no one, only counted (libjpeg's own counting is in the handler replaced).
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) {
        ++info->err->num_warnings;
    }
}

// Turns 4-component pixels into RGB in place: each channel is what is left of white under its ink
// and the black, (255 - C) x (255 - K) / 255. Adobe's files store the components inverted
// (255 - ink), as Photoshop writes them.
void CmykToRgb(DecodedImage& image, bool inverted) {
    const size_t pixels = static_cast<size_t>(image.width) * image.height;
    uint8_t* out = image.pixels.data();
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* in = image.pixels.data() + 4 * i;
        unsigned c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[3 * i] = static_cast<uint8_t>((c * k + 127) / 255);
        out[3 * i + 1] = static_cast<uint8_t>((m * k + 127) / 255);
        out[3 * i + 2] = static_cast<uint8_t>((y * k + 127) / 255);
    }
    image.pixels.resize(pixels * 3);
    image.bitsPerPixel = 24;
}

// Decodes into `image`; false on any error. Kept free of objects with destructors between the
// jump point and the library, so the error jump skips none.
bool Decode(std::span<const uint8_t> file, DecodedImage& image) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    if (info.num_components == 1) {
        info.out_color_space = JCS_GRAYSCALE;
    } else if (info.num_components == 3) {
        info.out_color_space = JCS_RGB;
    } else if (info.num_components == 4) {
        info.out_color_space = JCS_CMYK; // the library turns YCCK into CMYK
    } else {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    if (int64_t{info.output_width} * info.output_height > MAX_IMAGE_PIXELS ||
        info.output_components != info.num_components) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.bitsPerPixel = 8 * info.output_components;
    size_t rowBytes = static_cast<size_t>(info.output_width) * info.output_components;
    image.pixels.resize(rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.pixels.data() + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    bool inverted = info.saw_Adobe_marker;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (image.bitsPerPixel == 32) {
        CmykToRgb(image, inverted);
    }
    return true;
}

// Decodes every scan of the file at an eighth of its size, one row at a time: all of the coded
// data is read and checked, little of it is transformed, and memory stays a row. Kept free of
// objects with destructors between the jump point and the library, as Decode is.
JpegCheck Check(std::span<const uint8_t> file) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return JpegCheck::Damaged;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * info.output_components, 1);
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, row, 1);
    }
    jpeg_finish_decompress(&info);
    // Damaged data libjpeg passed over (a lost marker, data cut short) is a warning, not an error.
    const bool clean = errors.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return clean ? JpegCheck::Clean : JpegCheck::Doubtful;
}

} // namespace

std::optional<DecodedImage> ReadJpeg(std::span<const uint8_t> file, std::string* refusal) {
    DecodedImage image;
    if (file.empty() || !Decode(file, image)) {
        return Refuse(refusal, DAMAGED_JPEG);
    }
    return image;
}

JpegCheck CheckJpeg(std::span<const uint8_t> file) {
    return file.empty() ? JpegCheck::Damaged : Check(file);
}

} // namespace pdfwriter::inline writer
