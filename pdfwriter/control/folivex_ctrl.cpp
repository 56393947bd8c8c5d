#include "pdfwriter/control/folivex_ctrl.h"

#include "pdfwriter/control/folivex_typelib.h"
#include "platform/system/fontconfig_fonts.h"

#include <cmath>
#include <limits>
#include <variant>

namespace folivex {

namespace {

using com::Variant;
using P = ControlProperties;

// Where each property's value lives; the variant's type is the property's storage type.
using Field =
    std::variant<std::string P::*, float P::*, std::int32_t P::*, bool P::*, std::uint32_t P::*>;

Field FieldOf(com::DispId id) {
    switch (id) {
    case DISPID_Title:
        return &P::title;
    case DISPID_Keywords:
        return &P::keywords;
    case DISPID_Author:
        return &P::author;
    case DISPID_Subject:
        return &P::subject;
    case DISPID_Creator:
        return &P::creator;
    case DISPID_CharSpace:
        return &P::charSpace;
    case DISPID_WordSpace:
        return &P::wordSpace;
    case DISPID_LineWidth:
        return &P::lineWidth;
    case DISPID_PaperWidth:
        return &P::paperWidth;
    case DISPID_PaperHeight:
        return &P::paperHeight;
    case DISPID_TextRise:
        return &P::textRise;
    case DISPID_TextLeading:
        return &P::textLeading;
    case DISPID_FontID:
        return &P::fontId;
    case DISPID_FontSize:
        return &P::fontSize;
    case DISPID_FontBold:
        return &P::fontBold;
    case DISPID_FontItalicAngle:
        return &P::fontItalicAngle;
    case DISPID_FontEmbed:
        return &P::fontEmbed;
    case DISPID_TextColor:
        return &P::textColor;
    case DISPID_StrokeColor:
        return &P::strokeColor;
    case DISPID_FillColor:
        return &P::fillColor;
    case DISPID_LineCap:
        return &P::lineCap;
    case DISPID_LineJoin:
        return &P::lineJoin;
    case DISPID_TextRotation:
        return &P::textRotation;
    case DISPID_LineMiterLength:
        return &P::lineMiterLength;
    case DISPID_TextUnderLine:
        return &P::textUnderLine;
    case DISPID_ImageScaleX:
        return &P::imageScaleX;
    case DISPID_ImageScaleY:
        return &P::imageScaleY;
    }
    return &P::title; // not reached: only property DISPIDs come here
}

Variant ToVariant(const std::string& value) {
    return Variant::Bstr(value);
}
Variant ToVariant(float value) {
    return Variant::R4(value);
}
Variant ToVariant(std::int32_t value) {
    return Variant::I4(value);
}
Variant ToVariant(bool value) {
    return Variant::Bool(value);
}
Variant ToVariant(std::uint32_t value) {
    return Variant::UI4(value);
}

// The dispatch layer has already coerced `value` to the property's declared type.
void FromVariant(const Variant& value, std::string& out) {
    out = value.bstr();
}
void FromVariant(const Variant& value, float& out) {
    out = value.r4();
}
void FromVariant(const Variant& value, std::int32_t& out) {
    out = value.i4();
}
void FromVariant(const Variant& value, bool& out) {
    out = value.boolean();
}
void FromVariant(const Variant& value, std::uint32_t& out) {
    out = value.ui4();
}

struct Rgb {
    float r, g, b;
};

// OLE_COLOR 0x00BBGGRR: red in the low byte.
Rgb ToRgb(std::uint32_t color) {
    return {static_cast<float>(color & 0xFF) / 255.0f,
            static_cast<float>(color >> 8 & 0xFF) / 255.0f,
            static_cast<float>(color >> 16 & 0xFF) / 255.0f};
}

constexpr std::uint32_t kVersion = 0x00010000; // 1.0
constexpr size_t kMaxPasswordLength = 32;

} // namespace

CFolivexCtrl::CFolivexCtrl(com::ModuleLock& module)
    : DispatchObject(FolivexDispatchInfo()), hold_(module),
      fonts_(std::make_unique<platform::FontconfigFonts>()) {}

com::HResult CFolivexCtrl::QueryInterface(const com::Guid& iid, void** object) {
    if (object && iid == IID_IFolivexNative) {
        AddRef();
        *object = static_cast<IFolivexNative*>(this);
        return com::S_OK;
    }
    return DispatchObject::QueryInterface(iid, object);
}

Variant CFolivexCtrl::GetProperty(const com::MemberInfo& member) {
    return std::visit([&](auto field) { return ToVariant(properties_.*field); },
                      FieldOf(member.id));
}

void CFolivexCtrl::PutProperty(const com::MemberInfo& member, const Variant& value) {
    std::visit([&](auto field) { FromVariant(value, properties_.*field); }, FieldOf(member.id));
    if (member.id == DISPID_StrokeColor) {
        strokeColorPending_ = true;
    }
    if (writer_) {
        ApplyProperty(member.id);
    }
}

void CFolivexCtrl::ApplyProperty(com::DispId id) {
    const ControlProperties& p = properties_;
    pdfwriter::DocumentWriter& w = *writer_;
    switch (id) {
    case DISPID_Title:
        w.SetInfo(pdfwriter::InfoEntry::Title, p.title);
        break;
    case DISPID_Keywords:
        w.SetInfo(pdfwriter::InfoEntry::Keywords, p.keywords);
        break;
    case DISPID_Author:
        w.SetInfo(pdfwriter::InfoEntry::Author, p.author);
        break;
    case DISPID_Subject:
        w.SetInfo(pdfwriter::InfoEntry::Subject, p.subject);
        break;
    case DISPID_Creator:
        w.SetInfo(pdfwriter::InfoEntry::Creator, p.creator);
        break;
    case DISPID_CharSpace:
        w.SetCharSpacing(p.charSpace);
        break;
    case DISPID_WordSpace:
        w.SetWordSpacing(p.wordSpace);
        break;
    case DISPID_LineWidth:
        w.SetLineWidth(p.lineWidth);
        break;
    case DISPID_TextRise:
        w.SetRise(p.textRise);
        break;
    case DISPID_TextLeading:
        w.SetLeading(p.textLeading);
        break;
    case DISPID_FontID:
    case DISPID_FontSize:
        w.SelectFont(p.fontId, p.fontSize);
        break;
    case DISPID_FontBold:
    case DISPID_FontItalicAngle:
        w.SelectStyle(p.fontBold, p.fontItalicAngle);
        break;
    case DISPID_TextColor:
    case DISPID_FillColor: {
        Rgb rgb = ToRgb(id == DISPID_TextColor ? p.textColor : p.fillColor);
        w.SetFillColor(rgb.r, rgb.g, rgb.b);
        break;
    }
    case DISPID_StrokeColor: {
        Rgb rgb = ToRgb(p.strokeColor);
        w.SetStrokeColor(rgb.r, rgb.g, rgb.b);
        break;
    }
    case DISPID_LineCap:
        w.SetLineCap(p.lineCap);
        break;
    case DISPID_LineJoin:
        w.SetLineJoin(p.lineJoin);
        break;
    case DISPID_TextRotation:
        w.SetRotation(p.textRotation);
        break;
    case DISPID_LineMiterLength:
        w.SetMiterLimit(p.lineMiterLength);
        break;
    case DISPID_TextUnderLine:
        w.SetUnderline(p.textUnderLine);
        break;
    default:
        break; // page size, FontEmbed and image scales are read when used
    }
}

Variant CFolivexCtrl::CallMethod(const com::MemberInfo& member, const std::vector<Variant>& a) {
    const Variant kTrue = Variant::Bool(true);
    const Variant kZeroI4 = Variant::I4(0);
    const Variant kZeroR4 = Variant::R4(0);
    switch (member.id) {
    case DISPID_Open:
        return Variant::I4(Open(a[0].bstr()));
    case DISPID_AboutBox:
        AboutBox();
        return {};
    }
    pdfwriter::DocumentWriter* w = writer_.get();
    switch (member.id) {
    case DISPID_NewPage:
        if (w) {
            w->NewPage(properties_.paperWidth, properties_.paperHeight);
        }
        return {};
    case DISPID_EndPage:
        if (w) {
            w->EndPage();
        }
        return {};
    case DISPID_Close:
        if (w) {
            w->Close();
            writer_.reset();
        }
        return kZeroI4;
    case DISPID_TextOut:
        if (w) {
            w->TextOut(a[0].bstr());
        }
        return kTrue;
    case DISPID_MoveTo:
        MoveTo(a[0].r4(), a[1].r4());
        return kTrue;
    case DISPID_LineTo:
        if (w) {
            w->LineTo(a[0].r4(), a[1].r4());
        }
        return kTrue;
    case DISPID_CurveTo:
        if (w) {
            w->CurveTo(a[0].r4(), a[1].r4(), a[2].r4(), a[3].r4(), a[4].r4(), a[5].r4());
        }
        return kTrue;
    case DISPID_Stroke:
        if (w) {
            w->Stroke();
        }
        return kTrue;
    case DISPID_Fill:
        if (w) {
            w->Fill();
        }
        return kTrue;
    case DISPID_StrokeAndFill:
        if (w) {
            w->StrokeAndFill();
        }
        return kTrue;
    case DISPID_InitFont:
        return Variant::I4(w ? w->AddFont(a[0].bstr(), properties_.fontEmbed) : -1);
    case DISPID_SetRect:
        if (w) {
            w->Rectangle(a[0].r4(), a[1].r4(), a[2].r4(), a[3].r4());
        }
        return kZeroI4;
    case DISPID_TextOutXY:
        if (w) {
            w->TextOutXY(a[0].r4(), a[1].r4(), a[2].bstr());
        }
        return kZeroR4;
    case DISPID_ImageOut:
        if (w) {
            w->ImageOut(a[0].r4(), a[1].r4(), a[2].bstr(), properties_.imageScaleX,
                        properties_.imageScaleY);
        }
        return kZeroR4;
    case DISPID_ImageOutMem:
        ImageOutMem(a[0].r4(), a[1].r4(), a[2].i4(), a[3].r4(), a[4].r4());
        return kZeroI4;
    case DISPID_StringWidth:
        return Variant::R4(w ? w->StringWidth(a[0].bstr()) : 0.0f);
    case DISPID_Encrypt:
        if (w) {
            w->Encrypt(a[0].i4(), a[1].bstr().substr(0, kMaxPasswordLength),
                       a[2].bstr().substr(0, kMaxPasswordLength));
        }
        return {};
    }
    return {};
}

std::int32_t CFolivexCtrl::Open(const std::string& filename) {
    // The document open so far is dropped unfinished before its file could be the one truncated.
    writer_.reset();
    if (filename.empty()) {
        return -1;
    }
    writer_ = pdfwriter::DocumentWriter::Open(filename, *fonts_);
    return writer_ ? 0 : -1;
}

void CFolivexCtrl::MoveTo(float x, float y) {
    if (!writer_) {
        return;
    }
    // NewPage resets the page's colours, so a stroke colour assigned before it is applied again.
    if (strokeColorPending_) {
        ApplyProperty(DISPID_StrokeColor);
        strokeColorPending_ = false;
    }
    writer_->MoveTo(x, y);
}

std::int32_t CFolivexCtrl::AddImageMemory(std::vector<std::uint8_t> rgb) {
    if (nextImage_ == std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    images_[nextImage_] = std::move(rgb);
    return nextImage_++;
}

void CFolivexCtrl::ImageOutMem(float x, float y, std::int32_t image, float width, float height) {
    auto found = images_.find(image);
    if (!writer_ || found == images_.end()) {
        return;
    }
    const auto available = static_cast<float>(found->second.size());
    if (!(width >= 1 && width <= available) || !(height >= 1 && height <= available)) {
        return;
    }
    // Pixel counts arrive as floating-point numbers and are used as whole numbers.
    int columns = static_cast<int>(width);
    int rows = static_cast<int>(height);
    if (static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows) * 3 >
        found->second.size()) {
        return; // the block is smaller than the image described: nothing is read past its end
    }
    writer_->ImageOutMem(x, y, found->second.data(), columns, rows, properties_.imageScaleX,
                         properties_.imageScaleY);
}

void CFolivexCtrl::AboutBox() {
    if (dialogs_) {
        dialogs_->ShowMessage("About Folivex Control",
                              "Folivex Control, Version 1.0\nCopyright (C) Corvantis",
                              platform::MessageButtons::Ok, platform::MessageAnswer::Ok);
    }
}

std::uint32_t CFolivexCtrl::SaveVersion() {
    return kVersion;
}

com::HResult CFolivexCtrl::LoadVersion(std::uint32_t version) {
    if (version >> 16 != kVersion >> 16) {
        return com::E_INVALIDARG;
    }
    properties_ = ControlProperties{};
    strokeColorPending_ = false;
    return com::S_OK;
}

} // namespace folivex
