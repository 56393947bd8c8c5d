/*
 * Makes the control in the test's own process and drives it by name, as a late-bound client would.
 * Id looks a name up through GetIDsOfNames, and Call and Put pass that id to Invoke. Each failure
 * is recorded as a gtest expectation, so the test goes on. Free helpers build Variants and run
 * qpdf and pdftotext on a written file through RunProcess.
 */
#include "tests/pdfwriter/control/control_harness.h"

#include "platform/system/process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace pdfwriter::inline control::test {

// module_ is declared before object_, so it is already constructed when it is handed to the new
// control.
Control::Control()
    : object_(platform::com::ComPtr<platform::com::IDispatch>::Attach(
          new pdfwriter::control::CFolivexCtrl(module_))) {}

Control::~Control() {
    // The native interface is released before the object it was obtained from.
    native_.Reset();
    object_.Reset();
}

pdfwriter::control::IFolivexNative& Control::native() {
    // QueryInterface runs only on first use; later calls reuse the pointer held in native_.
    if (!native_) {
        EXPECT_EQ(
            object_->QueryInterface(pdfwriter::control::IID_IFolivexNative, native_.Receive()),
            platform::com::S_OK);
    }
    return *native_;
}

platform::com::DispId Control::Id(const std::string& name) {
    std::vector<platform::com::DispId> ids;
    EXPECT_EQ(object_->GetIDsOfNames({name}, ids), platform::com::S_OK) << name;
    // An unknown name still yields an id, DISPID_UNKNOWN, so Invoke runs and its failure is
    // reported against the name.
    return ids.empty() ? platform::com::DISPID_UNKNOWN : ids[0];
}

platform::com::Variant Control::Call(const std::string& name,
                                     std::vector<platform::com::Variant> args) {
    platform::com::Variant result;
    // Flagging both Method and PropertyGet lets one call either run a method or read a property.
    platform::com::HResult hr = object_->Invoke(
        Id(name), platform::com::Method | platform::com::PropertyGet, args, &result, nullptr);
    EXPECT_EQ(hr, platform::com::S_OK) << name << ": " << platform::com::DescribeHResult(hr);
    return result;
}

void Control::Put(const std::string& name, const platform::com::Variant& value) {
    platform::com::HResult hr =
        object_->Invoke(Id(name), platform::com::PropertyPut, {value}, nullptr, nullptr);
    EXPECT_EQ(hr, platform::com::S_OK) << name << ": " << platform::com::DescribeHResult(hr);
}

platform::com::Variant Str(const std::string& text) {
    return platform::com::Variant::Bstr(text);
}
platform::com::Variant Num(double value) {
    return platform::com::Variant::R8(value);
}

std::string UncompressedPdf(const std::filesystem::path& pdf) {
    tests::support::TempDir dir;
    auto out = dir / "qdf.pdf";
    auto result = platform::RunProcess(
        "qpdf", {"--qdf", "--object-streams=disable", pdf.string(), out.string()});
    // qpdf exit code 3 (finished with warnings) counts as success. When no output file was made,
    // the result is empty.
    EXPECT_TRUE(result && (result->exitCode == 0 || result->exitCode == 3))
        << "qpdf could not rewrite " << pdf;
    std::error_code error;
    return std::filesystem::exists(out, error) ? tests::support::ReadFile(out) : std::string();
}

bool QpdfCheckPasses(const std::filesystem::path& pdf, std::string* report) {
    auto result = platform::RunProcess("qpdf", {"--check", pdf.string()});
    if (report && result) {
        *report = result->output;
    }
    // The report is filled only when qpdf ran, and the check passes only on exit code 0.
    return result && result->exitCode == 0;
}

std::string PdfText(const std::filesystem::path& pdf) {
    auto result = platform::RunProcess("pdftotext", {"-layout", pdf.string(), "-"});
    // Empty when pdftotext could not run or failed.
    return result && result->exitCode == 0 ? result->output : std::string();
}

} // namespace pdfwriter::inline control::test
