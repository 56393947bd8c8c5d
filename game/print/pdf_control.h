// The play screen's PDF writer, the Folivex control driven through its dispatch interface.

#pragma once

#include "platform/com/dispatch.h"
#include "platform/system/key_store.h"

#include <optional>
#include <string>
#include <vector>

namespace gridlark {

// The play screen's PDF writer `pdfwindow`: the Folivex control created from its registration in
// the key store and driven late-bound, by DISPID, through its dispatch interface alone.
class PdfControl {
  public:
    // The control registered as "FOLIVEX.FolivexCtrl.1" in `store`; nothing when it cannot be made.
    // When the machine's store names a library not every user can trust, `refusal` says which and
    // why.
    static std::optional<PdfControl> Create(const platform::KeyStore& store,
                                            std::string* refusal = nullptr);

    // The members printing uses, in the control's own names.
    std::int32_t Open(const std::string& path);
    void Close();
    void NewPage();
    void EndPage();
    std::int32_t InitFont(const std::string& name);
    void SetRect(float x, float y, float width, float height);
    void Stroke();
    void TextOutXY(float x, float y, const std::string& text);
    void ImageOut(float x, float y, const std::string& path);
    void SetTitle(const std::string& title);
    void SetFontID(std::int32_t font);
    void SetFontSize(float size);
    // Colours are 0x00BBGGRR, red in the low byte.
    void SetTextColor(std::uint32_t color);
    void SetStrokeColor(std::uint32_t color);
    void SetFillColor(std::uint32_t color);

  private:
    explicit PdfControl(platform::com::ComPtr<platform::com::IDispatch> control)
        : control_(std::move(control)) {}
    // Calls a method; the empty variant when Invoke fails.
    platform::com::Variant Call(platform::com::DispId id,
                                const std::vector<platform::com::Variant>& args = {});
    void Put(platform::com::DispId id, const platform::com::Variant& value);
    platform::com::ComPtr<platform::com::IDispatch> control_;
};

} // namespace gridlark
