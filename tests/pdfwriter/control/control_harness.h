#pragma once

#include "pdfwriter/control/folivex_ctrl.h"
#include "platform/com/dispatch.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pdfwriter::inline control::test {

// A control made in the test's own process, driven late-bound by member name as a client does.
class Control {
  public:
    Control();
    ~Control();

    platform::com::IDispatch& dispatch() { return *object_; }
    pdfwriter::control::IFolivexNative& native();
    const platform::com::ModuleLock& module() const { return module_; }

    // The member's DISPID, found by name through GetIDsOfNames; the test fails when it is unknown.
    platform::com::DispId Id(const std::string& name);
    // Calls a method (or reads a property when `args` is empty) and returns its result; the test
    // fails when Invoke does.
    platform::com::Variant Call(const std::string& name,
                                std::vector<platform::com::Variant> args = {});
    void Put(const std::string& name, const platform::com::Variant& value);
    platform::com::Variant Get(const std::string& name) { return Call(name); }

  private:
    platform::com::ModuleLock module_;
    platform::com::ComPtr<platform::com::IDispatch> object_;
    platform::com::ComPtr<pdfwriter::control::IFolivexNative> native_;
};

platform::com::Variant Str(const std::string& text);
platform::com::Variant Num(double value);

// The page content of a PDF with its streams uncompressed (qpdf --qdf), for looking at operators.
std::string UncompressedPdf(const std::filesystem::path& pdf);
// What `qpdf --check` says, and whether it passed.
bool QpdfCheckPasses(const std::filesystem::path& pdf, std::string* report = nullptr);
// The text pdftotext finds in the document.
std::string PdfText(const std::filesystem::path& pdf);

} // namespace pdfwriter::inline control::test
