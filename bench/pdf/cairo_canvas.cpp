// Pack drawing on cairo: y flipped from PDF's bottom-up page space, JPEG files decoded by
// libjpeg into image surfaces that keep the file attached so cairo can store it unchanged.

#include "cairo_canvas.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <vector>

namespace {

// Keeps the libjpeg error manager first, so the err pointer libjpeg hands to error_exit can be
// cast back to the whole struct to reach the jump buffer.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// The JPEG file as a cairo image surface with the file attached as its JPEG data; null when it
// cannot be decoded.
cairo_surface_t* LoadJpeg(const std::filesystem::path& path) {
    // The whole file is read into a heap vector. On success its ownership passes to the surface
    // through the mime-data callback below; on the error path it is deleted by hand.
    std::ifstream in(path, std::ios::binary);
    auto* file = new std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.base);
    // Replaces libjpeg's default fatal-error handler with a jump back to the setjmp below, so a
    // bad file gives a null result instead of ending the process.
    error.base.error_exit = [](j_common_ptr c) {
        std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1);
    };
    cairo_surface_t* surface = nullptr;
    // setjmp returns zero when first called and nonzero only after a decoding error jumps back
    // here, where everything made so far is released.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface != nullptr) {
            cairo_surface_destroy(surface);
        }
        delete file;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file->data(), file->size());
    jpeg_read_header(&info, TRUE);
    // Asks for 3-byte RGB output, which is what the row buffer of width * 3 bytes and the packing
    // loop expect.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    // RGB24 holds each pixel as a native 32-bit word with red in bits 16 to 23, green in 8 to 15
    // and blue in 0 to 7. The stride can exceed width * 4, so rows are addressed through it.
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        auto* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Bytes (10, 20, 30) become 0xFF0A141E. The top byte is unused by RGB24.
            out[x] = 0xFF000000u | uint32_t{row[3 * x]} << 16 | uint32_t{row[3 * x + 1]} << 8 |
                     row[3 * x + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Pixels were written straight into the surface's memory, so cairo must be told they changed.
    cairo_surface_mark_dirty(surface);
    // Attaches the untouched file bytes as the surface's JPEG data, so the PDF surface can store
    // the file as it is rather than re-encode the pixels. The callback deletes the vector when
    // cairo drops the data.
    cairo_surface_set_mime_data(
        surface, CAIRO_MIME_TYPE_JPEG, file->data(), file->size(),
        [](void* bytes) { delete static_cast<std::vector<unsigned char>*>(bytes); }, file);
    return surface;
}

} // namespace

// The surface starts at 595 x 842 points, and NewPage sets each page's own size.
CairoCanvas::CairoCanvas(const std::filesystem::path& out, const std::filesystem::path& fontFile)
    : surface_(cairo_pdf_surface_create(out.c_str(), 595, 842)),
      cairo_(cairo_create(static_cast<cairo_surface_t*>(surface_))) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The font face is set only when FreeType opens the file; otherwise cairo's default font stays
    // selected and face_ stays null.
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, fontFile.c_str(), 0, &face) == 0) {
        face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
        cairo_set_font_face(static_cast<cairo_t*>(cairo_), static_cast<cairo_font_face_t*>(face_));
    }
    library_ = library;
}

// The image surfaces are released first, then the context, which holds a reference to the PDF
// surface.
CairoCanvas::~CairoCanvas() {
    for (auto& [path, image] : images_) {
        cairo_surface_destroy(static_cast<cairo_surface_t*>(image));
    }
    cairo_destroy(static_cast<cairo_t*>(cairo_));
    cairo_surface_destroy(static_cast<cairo_surface_t*>(surface_));
    if (face_ != nullptr) {
        cairo_font_face_destroy(static_cast<cairo_font_face_t*>(face_));
    }
    // The FreeType face stays with the library, which the process ends with.
}

// The size applies to the page about to be drawn. height_ is kept for flipping y in every later
// call.
void CairoCanvas::NewPage(float width, float height) {
    cairo_pdf_surface_set_size(static_cast<cairo_surface_t*>(surface_), width, height);
    height_ = height;
    auto* cr = static_cast<cairo_t*>(cairo_);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0, 0, 0);
}

void CairoCanvas::Text(float size, float x, float y, const std::string& text) {
    auto* cr = static_cast<cairo_t*>(cairo_);
    cairo_set_font_size(cr, size);
    // Flips the baseline: on an 842-point page, y = 800 lands 42 points below the top.
    cairo_move_to(cr, x, height_ - y);
    cairo_show_text(cr, text.c_str());
}

void CairoCanvas::Cell(float x, float y, float side) {
    auto* cr = static_cast<cairo_t*>(cairo_);
    // cairo's rectangle starts at its top-left corner: y = 675 with side 25 on 842 gives a top at
    // 142.
    cairo_rectangle(cr, x, height_ - y - side, side, side);
    cairo_stroke(cr);
}

void CairoCanvas::Image(float x, float y, float scale, const std::filesystem::path& jpeg) {
    // Only the image drawn last stays decoded: a logo on every page is decoded once, a photo per
    // page never piles up.
    auto at = images_.find(jpeg.string());
    if (at == images_.end()) {
        for (auto& [path, image] : images_) {
            cairo_surface_destroy(static_cast<cairo_surface_t*>(image));
        }
        images_.clear();
        // A file that fails to decode is stored as null too, so it is not decoded again while it
        // stays the last image, and it is skipped below.
        at = images_.emplace(jpeg.string(), LoadJpeg(jpeg)).first;
    }
    auto* image = static_cast<cairo_surface_t*>(at->second);
    if (image == nullptr) {
        return;
    }
    auto* cr = static_cast<cairo_t*>(cairo_);
    const double h = scale * cairo_image_surface_get_height(image);
    // save and restore keep the translation, the scale and the image source from reaching later
    // text and cells, which go back to black.
    cairo_save(cr);
    // The image's top sits h points above y. The 100-pixel logo at scale 1 and y = 60 starts 842 -
    // 60 - 100 = 682 below the top.
    cairo_translate(cr, x, height_ - y - h);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void CairoCanvas::EndPage() {
    cairo_show_page(static_cast<cairo_t*>(cairo_));
}

// Finishing writes out the rest of the document. Any error cairo met along the way shows in the
// surface status.
bool CairoCanvas::Finish() {
    cairo_surface_finish(static_cast<cairo_surface_t*>(surface_));
    return cairo_surface_status(static_cast<cairo_surface_t*>(surface_)) == CAIRO_STATUS_SUCCESS;
}
