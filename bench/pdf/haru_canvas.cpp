// Pack drawing on libharu: a text object per string, images loaded once by path, errors caught
// by the library's handler into a flag.

#include "haru_canvas.h"

#include <hpdf.h>

namespace {

// libharu calls this with the error number, the detail number and the user pointer given to
// HPDF_New, here the address of failed_.
void OnError(HPDF_STATUS, HPDF_STATUS, void* failed) {
    *static_cast<bool*>(failed) = true;
}

} // namespace

// failed_ is declared before pdf_, so it is initialised before HPDF_New stores its address.
HaruCanvas::HaruCanvas(const std::filesystem::path& fontFile, bool utf8)
    : pdf_(HPDF_New(OnError, &failed_)) {
    auto pdf = static_cast<HPDF_Doc>(pdf_);
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    if (utf8) {
        // UTF encodings must be enabled before the UTF-8 encoder can be made current.
        HPDF_UseUTFEncodings(pdf);
        HPDF_SetCurrentEncoder(pdf, "UTF-8");
    }
    // HPDF_TRUE asks for the font to be embedded. A null name leaves font_ null, which Save then
    // reports as failure.
    const char* name = HPDF_LoadTTFontFromFile(pdf, fontFile.c_str(), HPDF_TRUE);
    font_ = name ? HPDF_GetFont(pdf, name, utf8 ? "UTF-8" : "WinAnsiEncoding") : nullptr;
}

HaruCanvas::~HaruCanvas() {
    HPDF_Free(static_cast<HPDF_Doc>(pdf_));
}

void HaruCanvas::NewPage(float width, float height) {
    auto page = HPDF_AddPage(static_cast<HPDF_Doc>(pdf_));
    HPDF_Page_SetWidth(page, width);
    HPDF_Page_SetHeight(page, height);
    HPDF_Page_SetLineWidth(page, 1);
    // Kept for every later call until the next NewPage.
    page_ = page;
}

void HaruCanvas::Text(float size, float x, float y, const std::string& text) {
    auto page = static_cast<HPDF_Page>(page_);
    // Each string gets its own text object, with font and size set inside it.
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, static_cast<HPDF_Font>(font_), size);
    HPDF_Page_TextOut(page, x, y, text.c_str());
    HPDF_Page_EndText(page);
}

void HaruCanvas::Cell(float x, float y, float side) {
    auto page = static_cast<HPDF_Page>(page_);
    HPDF_Page_Rectangle(page, x, y, side, side);
    HPDF_Page_Stroke(page);
}

void HaruCanvas::Image(float x, float y, float scale, const std::filesystem::path& jpeg) {
    // The map's reference is written through, so the first lookup makes a null entry and the
    // loaded image is kept in it. A failed load stays null and is tried again next time.
    void*& image = images_[jpeg.string()];
    if (image == nullptr) {
        image = HPDF_LoadJpegImageFromFile(static_cast<HPDF_Doc>(pdf_), jpeg.c_str());
    }
    auto loaded = static_cast<HPDF_Image>(image);
    // Drawn size in points is pixel size times scale.
    HPDF_Page_DrawImage(static_cast<HPDF_Page>(page_), loaded, x, y,
                        scale * static_cast<float>(HPDF_Image_GetWidth(loaded)),
                        scale * static_cast<float>(HPDF_Image_GetHeight(loaded)));
}

bool HaruCanvas::Save(const std::filesystem::path& out) {
    // The save's own errors also reach failed_ through the handler, so the check below covers
    // them.
    HPDF_SaveToFile(static_cast<HPDF_Doc>(pdf_), out.c_str());
    return !failed_ && font_ != nullptr;
}
