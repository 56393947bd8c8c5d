// Creates the PDF writer control by its ProgID and calls its members by DISPID, each result read
// back as the type the control declares for it.

#include "game/print/pdf_control.h"

#include "pdfwriter/control/folivex_ids.h"
#include "platform/com/inproc_server.h"

namespace game::inline print {

using platform::com::Variant;
using platform::com::VarType;

// Creation goes through the key store's registration of the ProgID; a failed HRESULT and a null
// interface both give nothing, and any refusal text is filled in by CreateInstanceByProgId.
std::optional<PdfControl> PdfControl::Create(const platform::KeyStore& store,
                                             std::string* refusal) {
    platform::com::ComPtr<platform::com::IDispatch> control;
    platform::com::HResult hr = platform::com::CreateInstanceByProgId(
        store, pdfwriter::control::CONTROL_PROG_ID, platform::com::IID_IDispatch, control.Receive(),
        refusal);
    if (platform::com::Failed(hr) || !control) {
        return std::nullopt;
    }
    return PdfControl(std::move(control));
}

// Only a failed HRESULT gives nothing; on success whatever variant the control put in result is
// returned, and the typed helpers below decide what it means.
std::optional<Variant> PdfControl::Call(platform::com::DispId id,
                                        const std::vector<Variant>& args) {
    Variant result;
    if (platform::com::Failed(
            control_->Invoke(id, platform::com::Method, args, &result, nullptr))) {
        return std::nullopt;
    }
    return result;
}

// The value goes as the single argument and no result is asked for; the return says only whether
// Invoke succeeded.
bool PdfControl::Put(platform::com::DispId id, const Variant& value) {
    return platform::com::Succeeded(
        control_->Invoke(id, platform::com::PropertyPut, {value}, nullptr, nullptr));
}

namespace {

// A number result; a call that failed, or gave no number, counts as the control's failure value.
std::int32_t NumberResult(const std::optional<Variant>& result) {
    // A result of any type other than I4 becomes -1, so a caller testing for 0 cannot take a
    // mistyped reply for success.
    return result && result->type() == VarType::I4 ? result->i4() : -1;
}

float RealResult(const std::optional<Variant>& result) {
    // Only an R4 result counts; a reply of any other type gives -1.0.
    return result && result->type() == VarType::R4 ? result->r4() : -1.0f;
}

bool BoolResult(const std::optional<Variant>& result) {
    // False unless the call succeeded and came back as a Bool that is true.
    return result && result->type() == VarType::Bool && result->boolean();
}

} // namespace

std::int32_t PdfControl::Open(const std::string& path) {
    // The path travels as a BSTR; the control's own 0 or -1 is passed through.
    return NumberResult(Call(pdfwriter::control::DISPID_Open, {Variant::Bstr(path)}));
}

std::int32_t PdfControl::Close() {
    return NumberResult(Call(pdfwriter::control::DISPID_Close));
}

// LastError is read as a property, not called as a method; a failed read or a non-string answer
// gives a fallback sentence, never the empty text that would mean no error.
std::string PdfControl::LastError() {
    Variant text;
    if (platform::com::Failed(control_->Invoke(pdfwriter::control::DISPID_LastError,
                                               platform::com::PropertyGet, {}, &text, nullptr)) ||
        text.type() != VarType::Bstr) {
        return "the PDF writer did not say why";
    }
    return text.bstr();
}

// NewPage and EndPage count as done whenever Invoke succeeds, whatever value the control returned.
bool PdfControl::NewPage() {
    return Call(pdfwriter::control::DISPID_NewPage).has_value();
}

bool PdfControl::EndPage() {
    return Call(pdfwriter::control::DISPID_EndPage).has_value();
}

std::int32_t PdfControl::InitFont(const std::string& name) {
    return NumberResult(Call(pdfwriter::control::DISPID_InitFont, {Variant::Bstr(name)}));
}

// The four coordinates are sent as R4 in x, y, width, height order; a non-I4 reply becomes -1.
std::int32_t PdfControl::SetRect(float x, float y, float width, float height) {
    return NumberResult(
        Call(pdfwriter::control::DISPID_SetRect,
             {Variant::R4(x), Variant::R4(y), Variant::R4(width), Variant::R4(height)}));
}

bool PdfControl::Stroke() {
    return BoolResult(Call(pdfwriter::control::DISPID_Stroke));
}

// TextOutXY and ImageOut pass the control's R4 result through, or -1.0 when it did not come back
// as R4.
float PdfControl::TextOutXY(float x, float y, const std::string& text) {
    return RealResult(Call(pdfwriter::control::DISPID_TextOutXY,
                           {Variant::R4(x), Variant::R4(y), Variant::Bstr(text)}));
}

float PdfControl::ImageOut(float x, float y, const std::string& path) {
    return RealResult(Call(pdfwriter::control::DISPID_ImageOut,
                           {Variant::R4(x), Variant::R4(y), Variant::Bstr(path)}));
}

bool PdfControl::SetTitle(const std::string& title) {
    return Put(pdfwriter::control::DISPID_Title, Variant::Bstr(title));
}

bool PdfControl::SetFontID(std::int32_t font) {
    return Put(pdfwriter::control::DISPID_FontID, Variant::I4(font));
}

bool PdfControl::SetFontSize(float size) {
    return Put(pdfwriter::control::DISPID_FontSize, Variant::R4(size));
}

// The three colour setters send the value as an unsigned 32-bit UI4.
bool PdfControl::SetTextColor(std::uint32_t color) {
    return Put(pdfwriter::control::DISPID_TextColor, Variant::UI4(color));
}

bool PdfControl::SetStrokeColor(std::uint32_t color) {
    return Put(pdfwriter::control::DISPID_StrokeColor, Variant::UI4(color));
}

bool PdfControl::SetFillColor(std::uint32_t color) {
    return Put(pdfwriter::control::DISPID_FillColor, Variant::UI4(color));
}

} // namespace game::inline print
