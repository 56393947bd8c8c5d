// The benchmark canvas that draws a pack through the control's dispatch interface.

#pragma once

#include "platform/com/class_factory.h"
#include "platform/com/dispatch.h"
#include "puzzle_pack.h"

#include <filesystem>
#include <string>
#include <vector>

// The control as a pack canvas, driven late-bound through its dispatch interface as the game
// drives it (by DISPID), with every option on: ShareImages, SubsetFonts,
// JpegPassThrough and CompactOutput, the font embedded.
class ControlCanvas : public bench::pdf::Canvas {
  public:
    explicit ControlCanvas(const std::filesystem::path& out);
    ~ControlCanvas() override;
    ControlCanvas(const ControlCanvas&) = delete;
    ControlCanvas& operator=(const ControlCanvas&) = delete;

    void NewPage(float width, float height) override;
    void Text(float size, float x, float y, const std::string& text) override;
    void Cell(float x, float y, float side) override;
    void Image(float x, float y, float scale, const std::filesystem::path& jpeg) override;
    void EndPage() override;
    // Closes the document; false when any call failed.
    bool Finish();

  private:
    platform::com::Variant Call(platform::com::DispId id,
                                const std::vector<platform::com::Variant>& args = {});
    void Put(platform::com::DispId id, const platform::com::Variant& value);

    platform::com::ModuleLock module_;
    platform::com::ComPtr<platform::com::IDispatch> control_;
    int font_ = -1;
    bool failed_ = false;
};
