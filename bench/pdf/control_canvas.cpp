#include "control_canvas.h"

#include "pdfwriter/control/folivex_ctrl.h"

#include <cstdio>

ControlCanvas::ControlCanvas(const std::filesystem::path& out)
    : control_(com::ComPtr<com::IDispatch>::Attach(new folivex::CFolivexCtrl(module_))) {
    for (const char* option :
         {"ShareImages", "SubsetFonts", "JpegPassThrough", "CompactOutput", "FontEmbed"}) {
        Put(option, com::Variant::Bool(true));
    }
    failed_ = failed_ || Call("Open", {com::Variant::Bstr(out.string())}).i4() != 0;
    font_ = Call("InitFont", {com::Variant::Bstr("DejaVu Sans")}).i4();
    failed_ = failed_ || font_ < 0;
}

ControlCanvas::~ControlCanvas() {
    control_.Reset();
}

com::DispId ControlCanvas::Id(const std::string& name) {
    auto [at, added] = ids_.try_emplace(name, com::DISPID_UNKNOWN);
    if (added) {
        std::vector<com::DispId> ids;
        if (control_->GetIDsOfNames({name}, ids) == com::S_OK) {
            at->second = ids[0];
        }
    }
    return at->second;
}

com::Variant ControlCanvas::Call(const std::string& name, const std::vector<com::Variant>& args) {
    com::Variant result;
    if (control_->Invoke(Id(name), com::Method, args, &result, nullptr) != com::S_OK) {
        std::fprintf(stderr, "control: %s failed\n", name.c_str());
        failed_ = true;
    }
    return result;
}

void ControlCanvas::Put(const std::string& name, const com::Variant& value) {
    if (control_->Invoke(Id(name), com::PropertyPut, {value}, nullptr, nullptr) != com::S_OK) {
        std::fprintf(stderr, "control: %s not set\n", name.c_str());
        failed_ = true;
    }
}

void ControlCanvas::NewPage(float width, float height) {
    Put("PaperWidth", com::Variant::R4(width));
    Put("PaperHeight", com::Variant::R4(height));
    Call("NewPage");
    Put("LineWidth", com::Variant::R4(1));
}

void ControlCanvas::Text(float size, float x, float y, const std::string& text) {
    Put("FontID", com::Variant::I4(font_));
    Put("FontSize", com::Variant::R4(size));
    Call("TextOutXY", {com::Variant::R4(x), com::Variant::R4(y), com::Variant::Bstr(text)});
}

void ControlCanvas::Cell(float x, float y, float side) {
    Call("SetRect", {com::Variant::R4(x), com::Variant::R4(y), com::Variant::R4(side),
                     com::Variant::R4(side)});
    Call("Stroke");
}

void ControlCanvas::Image(float x, float y, float scale, const std::filesystem::path& jpeg) {
    Put("ImageScaleX", com::Variant::R4(scale));
    Put("ImageScaleY", com::Variant::R4(scale));
    Call("ImageOut", {com::Variant::R4(x), com::Variant::R4(y), com::Variant::Bstr(jpeg.string())});
}

void ControlCanvas::EndPage() {
    Call("EndPage");
}

bool ControlCanvas::Finish() {
    return Call("Close").i4() == 0 && !failed_;
}
