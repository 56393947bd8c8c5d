// Pack drawing as property puts and method calls on the control by DISPID, each failing call
// reported on stderr and remembered for Finish.

#include "control_canvas.h"

#include "pdfwriter/control/folivex_ctrl.h"
#include "pdfwriter/control/folivex_ids.h"

#include <cstdio>

// module_ is declared before control_, so it exists before the control is made. Attach takes over
// the new object's reference instead of adding one.
ControlCanvas::ControlCanvas(const std::filesystem::path& out)
    : control_(platform::com::ComPtr<platform::com::IDispatch>::Attach(
          new pdfwriter::control::CFolivexCtrl(module_))) {
    using namespace pdfwriter::control;
    // All five options are put true before the document is opened.
    for (platform::com::DispId option :
         {DISPID_ShareImages, DISPID_SubsetFonts, DISPID_JpegPassThrough, DISPID_CompactOutput,
          DISPID_FontEmbed}) {
        Put(option, platform::com::Variant::Bool(true));
    }
    // Open's return value counts as failure when nonzero, and so does a failed Invoke, which Call
    // has already recorded in failed_.
    failed_ =
        failed_ ||
        Call(pdfwriter::control::DISPID_Open, {platform::com::Variant::Bstr(out.string())}).i4() !=
            0;
    // The font is chosen by family name, not by file. A negative id counts as failure.
    font_ = Call(pdfwriter::control::DISPID_InitFont, {platform::com::Variant::Bstr("DejaVu Sans")})
                .i4();
    failed_ = failed_ || font_ < 0;
}

ControlCanvas::~ControlCanvas() {
    // Releases the control explicitly, before module_ is destroyed.
    control_.Reset();
}

// The result is returned even when Invoke fails, as whatever the default Variant holds, so callers
// reading i4 see that value.
platform::com::Variant ControlCanvas::Call(platform::com::DispId id,
                                           const std::vector<platform::com::Variant>& args) {
    platform::com::Variant result;
    if (control_->Invoke(id, platform::com::Method, args, &result, nullptr) !=
        platform::com::S_OK) {
        std::fprintf(stderr, "control: member %d failed\n", static_cast<int>(id));
        failed_ = true;
    }
    return result;
}

void ControlCanvas::Put(platform::com::DispId id, const platform::com::Variant& value) {
    if (control_->Invoke(id, platform::com::PropertyPut, {value}, nullptr, nullptr) !=
        platform::com::S_OK) {
        std::fprintf(stderr, "control: member %d not set\n", static_cast<int>(id));
        failed_ = true;
    }
}

// Paper size is put before each NewPage call and line width after it, on every page.
void ControlCanvas::NewPage(float width, float height) {
    Put(pdfwriter::control::DISPID_PaperWidth, platform::com::Variant::R4(width));
    Put(pdfwriter::control::DISPID_PaperHeight, platform::com::Variant::R4(height));
    Call(pdfwriter::control::DISPID_NewPage);
    Put(pdfwriter::control::DISPID_LineWidth, platform::com::Variant::R4(1));
}

// Font and size are put again before each string, since the canvas interface passes them per call.
void ControlCanvas::Text(float size, float x, float y, const std::string& text) {
    Put(pdfwriter::control::DISPID_FontID, platform::com::Variant::I4(font_));
    Put(pdfwriter::control::DISPID_FontSize, platform::com::Variant::R4(size));
    Call(pdfwriter::control::DISPID_TextOutXY,
         {platform::com::Variant::R4(x), platform::com::Variant::R4(y),
          platform::com::Variant::Bstr(text)});
}

void ControlCanvas::Cell(float x, float y, float side) {
    Call(pdfwriter::control::DISPID_SetRect,
         {platform::com::Variant::R4(x), platform::com::Variant::R4(y),
          platform::com::Variant::R4(side), platform::com::Variant::R4(side)});
    Call(pdfwriter::control::DISPID_Stroke);
}

// Both scales are put before every image. The file goes by path each time, with no cache on this
// side.
void ControlCanvas::Image(float x, float y, float scale, const std::filesystem::path& jpeg) {
    Put(pdfwriter::control::DISPID_ImageScaleX, platform::com::Variant::R4(scale));
    Put(pdfwriter::control::DISPID_ImageScaleY, platform::com::Variant::R4(scale));
    Call(pdfwriter::control::DISPID_ImageOut,
         {platform::com::Variant::R4(x), platform::com::Variant::R4(y),
          platform::com::Variant::Bstr(jpeg.string())});
}

void ControlCanvas::EndPage() {
    Call(pdfwriter::control::DISPID_EndPage);
}

bool ControlCanvas::Finish() {
    // Close runs even when failed_ is already set, so the document is still closed.
    return Call(pdfwriter::control::DISPID_Close).i4() == 0 && !failed_;
}
