// The control object: its dispatch members, its native interface for in-process clients, and
// the writer it drives between Open and Close.
#pragma once

#include "pdfwriter/control/control_properties.h"
#include "pdfwriter/control/folivex_members.h"
#include "pdfwriter/control/folivex_native.h"
#include "pdfwriter/writer/document_writer.h"
#include "platform/com/class_factory.h"
#include "platform/com/dispatch.h"
#include "platform/system/font_service.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace pdfwriter::inline control {

// The Folivex control: a thin layer over one document writer, reached through _DFolivex. It owns
// the writer from a successful Open to Close; while none is open, methods return their plain
// results and property assignments only store the value.
class CFolivexCtrl : public platform::com::DispatchObject, public IFolivexNative {
  public:
    explicit CFolivexCtrl(platform::com::ModuleLock& module);

    platform::com::HResult QueryInterface(const platform::com::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return DispatchObject::AddRef(); }
    std::uint32_t Release() override { return DispatchObject::Release(); }

    void SetDialogService(platform::DialogService* dialogs) override { dialogs_ = dialogs; }
    std::int32_t AddImageMemory(std::vector<std::uint8_t> rgb) override;
    void RemoveImageMemory(std::int32_t handle) override { images_.erase(handle); }
    std::uint32_t SaveVersion() override;
    platform::com::HResult LoadVersion(std::uint32_t version) override;

  protected:
    platform::com::Variant GetProperty(const platform::com::MemberInfo& member) override;
    void PutProperty(const platform::com::MemberInfo& member,
                     const platform::com::Variant& value) override;
    platform::com::Variant CallMethod(const platform::com::MemberInfo& member,
                                      const std::vector<platform::com::Variant>& args) override;

  private:
    friend const std::vector<ControlMember>& FolivexMembers();
    using Args = std::vector<platform::com::Variant>;

    // The methods of _DFolivex, reached through the member table.
    platform::com::Variant NewPage(const Args& args);
    platform::com::Variant EndPage(const Args& args);
    platform::com::Variant Open(const Args& args);
    platform::com::Variant Close(const Args& args);
    platform::com::Variant TextOut(const Args& args);
    platform::com::Variant MoveTo(const Args& args);
    platform::com::Variant LineTo(const Args& args);
    platform::com::Variant CurveTo(const Args& args);
    platform::com::Variant Stroke(const Args& args);
    platform::com::Variant Fill(const Args& args);
    platform::com::Variant StrokeAndFill(const Args& args);
    platform::com::Variant InitFont(const Args& args);
    platform::com::Variant SetRect(const Args& args);
    platform::com::Variant TextOutXY(const Args& args);
    platform::com::Variant ImageOut(const Args& args);
    platform::com::Variant ImageOutMem(const Args& args);
    platform::com::Variant StringWidth(const Args& args);
    platform::com::Variant Encrypt(const Args& args);
    platform::com::Variant AboutBox(const Args& args);

    void DrawImageMemory(float x, float y, const std::vector<std::uint8_t>& rgb, float width,
                         float height);
    // Keeps for LastError why the writer's last call failed (empty when it did not), or that
    // there is no document to ask.
    void KeepOutcome();

    platform::com::ModuleLock::Hold hold_;
    std::unique_ptr<platform::FontService> fonts_;
    platform::DialogService* dialogs_ = nullptr;
    ControlProperties properties_;
    bool strokeColorPending_ = false;
    std::unique_ptr<pdfwriter::DocumentWriter> writer_;
    std::map<std::int32_t, std::vector<std::uint8_t>> images_;
    std::int32_t nextImage_ = 1;
};

} // namespace pdfwriter::inline control
