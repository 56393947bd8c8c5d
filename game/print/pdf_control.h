// The game's one client of the Folivex control: each member printing uses as a typed call that
// returns the control's own result.

#pragma once

#include "platform/com/dispatch.h"
#include "platform/system/key_store.h"

#include <optional>
#include <string>
#include <vector>

namespace game::inline print {

// The play screen's PDF writer `pdfwindow`: the Folivex control created from its registration in
// the key store and driven late-bound, by DISPID, through its dispatch interface alone. Every call
// returns what the control returned; a call the control could not take at all returns the value
// the control gives for a failure (-1, false), so a fault is never read as success.
class PdfControl {
  public:
    // The control registered as "FOLIVEX.FolivexCtrl.1" in `store`; nothing when it cannot be made.
    // When the machine's store names a library not every user can trust, `refusal` says which and
    // why.
    static std::optional<PdfControl> Create(const platform::KeyStore& store,
                                            std::string* refusal = nullptr);

    // The members printing uses, in the control's own names.
    // 0 when the document was begun, -1 when not (LastError says why).
    std::int32_t Open(const std::string& path);
    // 0 when the document was written whole and put in its file's place, -1 when not: the file
    // then holds what it held before (LastError says why).
    std::int32_t Close();
    // Why the control's last Open, Close, InitFont or ImageOut failed; empty when it did not.
    std::string LastError();
    bool NewPage();
    bool EndPage();
    // The font's id, or -1.
    std::int32_t InitFont(const std::string& name);
    std::int32_t SetRect(float x, float y, float width, float height);
    bool Stroke();
    float TextOutXY(float x, float y, const std::string& text);
    float ImageOut(float x, float y, const std::string& path);
    // Property assignments: whether the control took the value.
    bool SetTitle(const std::string& title);
    bool SetFontID(std::int32_t font);
    bool SetFontSize(float size);
    // Colours are 0x00BBGGRR, red in the low byte.
    bool SetTextColor(std::uint32_t color);
    bool SetStrokeColor(std::uint32_t color);
    bool SetFillColor(std::uint32_t color);

  private:
    explicit PdfControl(platform::com::ComPtr<platform::com::IDispatch> control)
        : control_(std::move(control)) {}
    // Calls a method; nothing when Invoke fails.
    std::optional<platform::com::Variant>
    Call(platform::com::DispId id, const std::vector<platform::com::Variant>& args = {});
    bool Put(platform::com::DispId id, const platform::com::Variant& value);
    platform::com::ComPtr<platform::com::IDispatch> control_;
};

} // namespace game::inline print
