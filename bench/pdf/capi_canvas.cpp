// Pack drawing through the C calls: every status checked, the first failure printed with the
// library's last error and remembered for Finish.

#include "capi_canvas.h"

#include <cstdio>

// When the document cannot be created, no font is added, and Check has already recorded the
// failure.
CapiCanvas::CapiCanvas(const std::filesystem::path& out, const std::filesystem::path& fontFile) {
    Check(folivex_document_create_file(out.c_str(), &doc_));
    if (doc_ != nullptr) {
        Check(folivex_font_add_file(doc_, fontFile.c_str(), &font_));
    }
}

CapiCanvas::~CapiCanvas() {
    folivex_document_free(doc_);
}

// Only the first failure is printed, read right after the failing call. Later failures change
// nothing, since failed_ is already set.
void CapiCanvas::Check(folivex_status status) {
    if (status != FOLIVEX_OK && !failed_) {
        std::fprintf(stderr, "C library: %s\n", folivex_last_error());
        failed_ = true;
    }
}

void CapiCanvas::NewPage(float width, float height) {
    Check(folivex_page_begin(doc_, width, height));
}

void CapiCanvas::Text(float size, float x, float y, const std::string& text) {
    Check(folivex_font_select(doc_, font_, size));
    Check(folivex_text_show(doc_, x, y, text.c_str()));
}

void CapiCanvas::Cell(float x, float y, float side) {
    Check(folivex_path_rectangle(doc_, x, y, side, side));
    Check(folivex_path_stroke(doc_));
}

void CapiCanvas::Image(float x, float y, float scale, const std::filesystem::path& jpeg) {
    // An entry is made only for a path seen for the first time. Only then is the file loaded, so a
    // file that failed to load is not tried again.
    auto [at, added] = images_.try_emplace(jpeg.string(), -1);
    if (added) {
        Check(folivex_image_load_file(doc_, jpeg.c_str(), &at->second));
    }
    int width = 0, height = 0;
    // Pixel size times scale gives the drawn size in points.
    Check(folivex_image_get_size(doc_, at->second, &width, &height));
    Check(folivex_image_draw(doc_, at->second, x, y, scale * width, scale * height));
}

void CapiCanvas::EndPage() {
    Check(folivex_page_end(doc_));
}

// A failure in finishing counts like any earlier one.
bool CapiCanvas::Finish() {
    Check(folivex_document_finish(doc_));
    return !failed_;
}
