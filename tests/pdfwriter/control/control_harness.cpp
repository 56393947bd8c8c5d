#include "tests/control/control_harness.h"

#include "platform/system/process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace controltest {

Control::Control()
    : object_(com::ComPtr<com::IDispatch>::Attach(new folivex::CFolivexCtrl(module_))) {}

Control::~Control() {
    native_.Reset();
    object_.Reset();
}

folivex::IFolivexNative& Control::native() {
    if (!native_) {
        EXPECT_EQ(object_->QueryInterface(folivex::IID_IFolivexNative, native_.Receive()),
                  com::S_OK);
    }
    return *native_;
}

com::DispId Control::Id(const std::string& name) {
    std::vector<com::DispId> ids;
    EXPECT_EQ(object_->GetIDsOfNames({name}, ids), com::S_OK) << name;
    return ids.empty() ? com::DISPID_UNKNOWN : ids[0];
}

com::Variant Control::Call(const std::string& name, std::vector<com::Variant> args) {
    com::Variant result;
    com::HResult hr =
        object_->Invoke(Id(name), com::Method | com::PropertyGet, args, &result, nullptr);
    EXPECT_EQ(hr, com::S_OK) << name << ": " << com::DescribeHResult(hr);
    return result;
}

void Control::Put(const std::string& name, const com::Variant& value) {
    com::HResult hr = object_->Invoke(Id(name), com::PropertyPut, {value}, nullptr, nullptr);
    EXPECT_EQ(hr, com::S_OK) << name << ": " << com::DescribeHResult(hr);
}

com::Variant Str(const std::string& text) {
    return com::Variant::Bstr(text);
}
com::Variant Num(double value) {
    return com::Variant::R8(value);
}

std::string UncompressedPdf(const std::filesystem::path& pdf) {
    testsupport::TempDir dir;
    auto out = dir / "qdf.pdf";
    auto result = platform::RunProcess(
        "qpdf", {"--qdf", "--object-streams=disable", pdf.string(), out.string()});
    EXPECT_TRUE(result && (result->exitCode == 0 || result->exitCode == 3))
        << "qpdf could not rewrite " << pdf;
    std::error_code error;
    return std::filesystem::exists(out, error) ? testsupport::ReadFile(out) : std::string();
}

bool QpdfCheckPasses(const std::filesystem::path& pdf, std::string* report) {
    auto result = platform::RunProcess("qpdf", {"--check", pdf.string()});
    if (report && result) {
        *report = result->output;
    }
    return result && result->exitCode == 0;
}

std::string PdfText(const std::filesystem::path& pdf) {
    auto result = platform::RunProcess("pdftotext", {"-layout", pdf.string(), "-"});
    return result && result->exitCode == 0 ? result->output : std::string();
}

} // namespace controltest
