// The control's members as calls on the writer: properties read and stored through the member
// table, methods that do nothing while no document is open, and pixel blocks kept by handle.
#include "pdfwriter/control/folivex_ctrl.h"

#include "pdfwriter/control/folivex_typelib.h"
#include "platform/system/fontconfig_fonts.h"

#include <limits>
#include <variant>

namespace pdfwriter::inline control {

namespace {

using platform::com::Variant;

// There is one overload for each field type of ControlProperties; std::visit picks one by the type
// of the member pointer in the table row.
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
    // Each reader mirrors the ToVariant overload of the same field type, so a property reads back
    // as the type it was stored with.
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

// The high 16 bits are the major version and the low 16 the minor; LoadVersion compares only the
// high half.
constexpr std::uint32_t VERSION = 0x00010000; // 1.0

} // namespace

// fonts_ is made once per control and outlives every writer, since Open hands *fonts_ to each
// document it opens.
CFolivexCtrl::CFolivexCtrl(platform::com::ModuleLock& module)
    : DispatchObject(FolivexDispatchInfo()), hold_(module),
      fonts_(std::make_unique<platform::FontconfigFonts>()) {}

platform::com::HResult CFolivexCtrl::QueryInterface(const platform::com::Guid& iid, void** object) {
    // A null object pointer falls through to DispatchObject; the native interface is
    // reference-counted before it is handed out.
    if (object && iid == IID_IFolivexNative) {
        AddRef();
        *object = static_cast<IFolivexNative*>(this);
        return platform::com::S_OK;
    }
    return DispatchObject::QueryInterface(iid, object);
}

Variant CFolivexCtrl::GetProperty(const platform::com::MemberInfo& member) {
    // The row's field is a variant of pointers to ControlProperties members; visiting it reads
    // that member and converts it by its own type.
    return std::visit([&](auto field) { return ToVariant(properties_.*field); },
                      FindMember(member.id)->field);
}

void CFolivexCtrl::PutProperty(const platform::com::MemberInfo& member, const Variant& value) {
    const ControlMember& row = *FindMember(member.id);
    // The value is stored even with no document open, and the row's effect reaches the writer only
    // when one exists. Values assigned before Open are therefore kept in properties_.
    std::visit([&](auto field) { FromVariant(value, properties_.*field); }, row.field);
    if (member.id == DISPID_StrokeColor) {
        // The stroke colour is applied again at the next MoveTo; see the comment there.
        strokeColorPending_ = true;
    }
    if (writer_ && row.effect) {
        row.effect(properties_, *writer_);
    }
}

Variant CFolivexCtrl::CallMethod(const platform::com::MemberInfo& member, const Args& args) {
    // Methods are dispatched through the member-function pointer in the member table's row.
    return (this->*FindMember(member.id)->body)(args);
}

Variant CFolivexCtrl::NewPage(const Args&) {
    if (writer_) {
        // The page size is read from the paper properties each time, so a change applies from the
        // next page.
        writer_->NewPage(properties_.paperWidth, properties_.paperHeight);
    }
    return {};
}

Variant CFolivexCtrl::EndPage(const Args&) {
    if (writer_) {
        writer_->EndPage();
    }
    return {};
}

Variant CFolivexCtrl::Open(const Args& a) {
    // The document open so far is dropped unfinished: its file stays as it was.
    writer_.reset();
    const std::string& filename = a[0].bstr();
    // Preset so an empty name leaves this message; DocumentWriter::Open is given lastError and may
    // write its own reason there.
    properties_.lastError = "no file name";
    if (!filename.empty()) {
        writer_ = pdfwriter::DocumentWriter::Open(filename, *fonts_, pdfwriter::PdfVersion::V13,
                                                  &properties_.lastError);
    }
    if (writer_) {
        // Read when images are drawn and fonts written, so values assigned before Open hold for
        // the document.
        writer_->SetShareImages(properties_.shareImages);
        writer_->SetSubsetFonts(properties_.subsetFonts);
        writer_->SetJpegPassThrough(properties_.jpegPassThrough);
        writer_->SetCompactOutput(properties_.compactOutput);
        properties_.lastError.clear();
    }
    // Returns 0 when a document is open, -1 otherwise.
    return Variant::I4(writer_ ? 0 : -1);
}

Variant CFolivexCtrl::Close(const Args&) {
    bool written = true;
    if (writer_) {
        // The writer is dropped whether or not it closed properly, so a second Close finds none
        // and returns 0.
        written = writer_->Close();
        properties_.lastError = written ? "" : writer_->LastError();
        writer_.reset();
    }
    return Variant::I4(written ? 0 : -1);
}

Variant CFolivexCtrl::TextOut(const Args& a) {
    if (writer_) {
        writer_->TextOut(a[0].bstr());
    }
    // The drawing methods return true whether or not a document is open.
    return Variant::Bool(true);
}

Variant CFolivexCtrl::MoveTo(const Args& a) {
    if (writer_) {
        // NewPage resets the page's colours, so a stroke colour assigned before it is applied
        // again.
        if (strokeColorPending_) {
            // The effect is taken from the StrokeColor row and applied with the current properties
            // before the path begins.
            FindMember(DISPID_StrokeColor)->effect(properties_, *writer_);
            strokeColorPending_ = false;
        }
        writer_->MoveTo(a[0].r4(), a[1].r4());
    }
    return Variant::Bool(true);
}

Variant CFolivexCtrl::LineTo(const Args& a) {
    if (writer_) {
        writer_->LineTo(a[0].r4(), a[1].r4());
    }
    return Variant::Bool(true);
}

Variant CFolivexCtrl::CurveTo(const Args& a) {
    if (writer_) {
        writer_->CurveTo(a[0].r4(), a[1].r4(), a[2].r4(), a[3].r4(), a[4].r4(), a[5].r4());
    }
    return Variant::Bool(true);
}

Variant CFolivexCtrl::Stroke(const Args&) {
    if (writer_) {
        writer_->Stroke();
    }
    return Variant::Bool(true);
}

Variant CFolivexCtrl::Fill(const Args&) {
    if (writer_) {
        writer_->Fill();
    }
    return Variant::Bool(true);
}

Variant CFolivexCtrl::StrokeAndFill(const Args&) {
    if (writer_) {
        writer_->StrokeAndFill();
    }
    return Variant::Bool(true);
}

void CFolivexCtrl::KeepOutcome() {
    // Called after InitFont, ImageOut, Encrypt and a drawn memory image, so lastError reflects the
    // latest of these.
    properties_.lastError = writer_ ? writer_->LastError() : "no document open";
}

Variant CFolivexCtrl::InitFont(const Args& a) {
    // With no document the id is -1, and KeepOutcome records that none is open.
    int id = writer_ ? writer_->AddFont(a[0].bstr(), properties_.fontEmbed) : -1;
    KeepOutcome();
    return Variant::I4(id);
}

Variant CFolivexCtrl::SetRect(const Args& a) {
    if (writer_) {
        writer_->Rectangle(a[0].r4(), a[1].r4(), a[2].r4(), a[3].r4());
    }
    return Variant::I4(0);
}

Variant CFolivexCtrl::TextOutXY(const Args& a) {
    if (writer_) {
        writer_->TextOutXY(a[0].r4(), a[1].r4(), a[2].bstr());
    }
    return Variant::R4(0);
}

Variant CFolivexCtrl::ImageOut(const Args& a) {
    if (writer_) {
        writer_->ImageOut(a[0].r4(), a[1].r4(), a[2].bstr(), properties_.imageScaleX,
                          properties_.imageScaleY);
    }
    KeepOutcome();
    return Variant::R4(0);
}

Variant CFolivexCtrl::StringWidth(const Args& a) {
    // With no document the width is 0.
    return Variant::R4(writer_ ? writer_->StringWidth(a[0].bstr()) : 0.0f);
}

Variant CFolivexCtrl::Encrypt(const Args& a) {
    // The writer cuts the passwords to their 32 bytes once they are in the handler's encoding.
    bool on = writer_ && writer_->Encrypt(a[0].i4(), a[1].bstr(), a[2].bstr());
    KeepOutcome();
    return Variant::I4(on ? 0 : -1);
}

std::int32_t CFolivexCtrl::AddImageMemory(std::vector<std::uint8_t> rgb) {
    // Handles count up from nextImage_; once it reaches INT32_MAX, 0 is returned instead of a
    // handle and the block is not kept.
    if (nextImage_ == std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    images_[nextImage_] = std::move(rgb);
    return nextImage_++;
}

Variant CFolivexCtrl::ImageOutMem(const Args& a) {
    // The missing-document case is checked first, so an unknown handle then reports no document
    // open.
    auto found = images_.find(a[2].i4());
    if (!writer_) {
        KeepOutcome();
    } else if (found == images_.end()) {
        properties_.lastError = "unknown image handle";
    } else {
        DrawImageMemory(a[0].r4(), a[1].r4(), found->second, a[3].r4(), a[4].r4());
    }
    // Always returns 0; the outcome is read from LastError.
    return Variant::I4(0);
}

void CFolivexCtrl::DrawImageMemory(float x, float y, const std::vector<std::uint8_t>& rgb,
                                   float width, float height) {
    const auto available = static_cast<float>(rgb.size());
    // Written as negations so NaN is refused too; each side must be between 1 and the block's byte
    // count.
    if (!(width >= 1 && width <= available) || !(height >= 1 && height <= available)) {
        properties_.lastError = "width or height out of range";
        return;
    }
    // Pixel counts arrive as floating-point numbers and are used as whole numbers.
    int columns = static_cast<int>(width);
    // The casts truncate: a width of 2.9 becomes 2 columns.
    int rows = static_cast<int>(height);
    // The product is taken in 64 bits so it cannot overflow. Example: a 30-byte block with 4 by 3
    // pixels needs 36 bytes and is refused.
    if (static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows) * 3 > rgb.size()) {
        // The block is smaller than the image described: nothing is read past its end.
        properties_.lastError = "image smaller than width x height pixels";
        return;
    }
    writer_->ImageOutMem(x, y, rgb.data(), columns, rows, properties_.imageScaleX,
                         properties_.imageScaleY);
    KeepOutcome();
}

Variant CFolivexCtrl::AboutBox(const Args&) {
    // With no dialogs object, nothing is shown.
    if (dialogs_) {
        dialogs_->ShowMessage("About Folivex Control",
                              "Folivex Control, Version 1.0\nCopyright (C) Corvantis",
                              platform::MessageButtons::Ok, platform::MessageAnswer::Ok);
    }
    return {};
}

std::uint32_t CFolivexCtrl::SaveVersion() {
    return VERSION;
}

platform::com::HResult CFolivexCtrl::LoadVersion(std::uint32_t version) {
    // Only the major half is compared: 0x00010005 is accepted and 0x00020000 returns E_INVALIDARG.
    if (version >> 16 != VERSION >> 16) {
        return platform::com::E_INVALIDARG;
    }
    // An accepted load resets every property to its default, lastError included, and clears the
    // pending stroke colour.
    properties_ = ControlProperties{};
    strokeColorPending_ = false;
    return platform::com::S_OK;
}

} // namespace pdfwriter::inline control
