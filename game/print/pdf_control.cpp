// Creates the PDF writer control by its ProgID and calls its members by DISPID.

#include "game/print/pdf_control.h"

#include "pdfwriter/control/folivex_ids.h"
#include "platform/com/inproc_server.h"

namespace gridlark {

using platform::com::Variant;

std::optional<PdfControl> PdfControl::Create(const platform::KeyStore& store,
                                             std::string* refusal) {
    platform::com::ComPtr<platform::com::IDispatch> control;
    platform::com::HResult hr = platform::com::CreateInstanceByProgId(
        store, folivex::CONTROL_PROG_ID, platform::com::IID_IDispatch, control.Receive(), refusal);
    if (platform::com::Failed(hr) || !control) {
        return std::nullopt;
    }
    return PdfControl(std::move(control));
}

Variant PdfControl::Call(platform::com::DispId id, const std::vector<Variant>& args) {
    Variant result;
    if (platform::com::Failed(
            control_->Invoke(id, platform::com::Method, args, &result, nullptr))) {
        return {};
    }
    return result;
}

void PdfControl::Put(platform::com::DispId id, const Variant& value) {
    control_->Invoke(id, platform::com::PropertyPut, {value}, nullptr, nullptr);
}

namespace {
// A method result as a number; a call that failed counts as the control's own failure value.
std::int32_t ResultNumber(const Variant& result) {
    return result.type() == platform::com::VarType::I4 ? result.i4() : -1;
}
} // namespace

std::int32_t PdfControl::Open(const std::string& path) {
    return ResultNumber(Call(folivex::DISPID_Open, {Variant::Bstr(path)}));
}

void PdfControl::Close() {
    Call(folivex::DISPID_Close);
}

void PdfControl::NewPage() {
    Call(folivex::DISPID_NewPage);
}

void PdfControl::EndPage() {
    Call(folivex::DISPID_EndPage);
}

std::int32_t PdfControl::InitFont(const std::string& name) {
    return ResultNumber(Call(folivex::DISPID_InitFont, {Variant::Bstr(name)}));
}

void PdfControl::SetRect(float x, float y, float width, float height) {
    Call(folivex::DISPID_SetRect,
         {Variant::R4(x), Variant::R4(y), Variant::R4(width), Variant::R4(height)});
}

void PdfControl::Stroke() {
    Call(folivex::DISPID_Stroke);
}

void PdfControl::TextOutXY(float x, float y, const std::string& text) {
    Call(folivex::DISPID_TextOutXY, {Variant::R4(x), Variant::R4(y), Variant::Bstr(text)});
}

void PdfControl::ImageOut(float x, float y, const std::string& path) {
    Call(folivex::DISPID_ImageOut, {Variant::R4(x), Variant::R4(y), Variant::Bstr(path)});
}

void PdfControl::SetTitle(const std::string& title) {
    Put(folivex::DISPID_Title, Variant::Bstr(title));
}

void PdfControl::SetFontID(std::int32_t font) {
    Put(folivex::DISPID_FontID, Variant::I4(font));
}

void PdfControl::SetFontSize(float size) {
    Put(folivex::DISPID_FontSize, Variant::R4(size));
}

void PdfControl::SetTextColor(std::uint32_t color) {
    Put(folivex::DISPID_TextColor, Variant::UI4(color));
}

void PdfControl::SetStrokeColor(std::uint32_t color) {
    Put(folivex::DISPID_StrokeColor, Variant::UI4(color));
}

void PdfControl::SetFillColor(std::uint32_t color) {
    Put(folivex::DISPID_FillColor, Variant::UI4(color));
}

} // namespace gridlark
