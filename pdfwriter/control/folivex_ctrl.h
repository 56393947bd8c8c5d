#pragma once

#include "pdfwriter/control/folivex_native.h"
#include "pdfwriter/writer/document_writer.h"
#include "platform/com/class_factory.h"
#include "platform/com/dispatch.h"
#include "platform/system/font_service.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace folivex {

// The property values of _DFolivex. Those without an initial value of their own read back as the
// document defaults they stand for until assigned: line width 1, cap 0, join 0, miter limit 10,
// black, no rotation, no underline, no font (-1).
struct ControlProperties {
    std::string title, keywords, author, subject, creator;
    float charSpace = 0, wordSpace = 0, lineWidth = 1;
    float paperWidth = 595, paperHeight = 842;
    float textRise = 0, textLeading = 0;
    std::int32_t fontId = -1;
    float fontSize = 10;
    bool fontBold = false;
    std::int32_t fontItalicAngle = 0;
    bool fontEmbed = false;
    std::uint32_t textColor = 0, strokeColor = 0, fillColor = 0;
    std::int32_t lineCap = 0, lineJoin = 0;
    float textRotation = 0, lineMiterLength = 10;
    bool textUnderLine = false;
    float imageScaleX = 1, imageScaleY = 1;
};

// The Folivex control: a thin layer over one document writer, reached through _DFolivex. It owns
// the writer from a successful Open to Close; while none is open, methods return their plain
// results and property assignments only store the value.
class CFolivexCtrl : public com::DispatchObject, public IFolivexNative {
  public:
    explicit CFolivexCtrl(com::ModuleLock& module);

    com::HResult QueryInterface(const com::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return DispatchObject::AddRef(); }
    std::uint32_t Release() override { return DispatchObject::Release(); }

    void SetDialogService(platform::DialogService* dialogs) override { dialogs_ = dialogs; }
    std::int32_t AddImageMemory(std::vector<std::uint8_t> rgb) override;
    void RemoveImageMemory(std::int32_t handle) override { images_.erase(handle); }
    std::uint32_t SaveVersion() override;
    com::HResult LoadVersion(std::uint32_t version) override;

  protected:
    com::Variant GetProperty(const com::MemberInfo& member) override;
    void PutProperty(const com::MemberInfo& member, const com::Variant& value) override;
    com::Variant CallMethod(const com::MemberInfo& member,
                            const std::vector<com::Variant>& args) override;

  private:
    void ApplyProperty(com::DispId id);
    std::int32_t Open(const std::string& filename);
    void MoveTo(float x, float y);
    void ImageOutMem(float x, float y, std::int32_t image, float width, float height);
    void AboutBox();

    com::ModuleLock::Hold hold_;
    std::unique_ptr<platform::FontService> fonts_;
    platform::DialogService* dialogs_ = nullptr;
    ControlProperties properties_;
    bool strokeColorPending_ = false;
    std::unique_ptr<pdfwriter::DocumentWriter> writer_;
    std::map<std::int32_t, std::vector<std::uint8_t>> images_;
    std::int32_t nextImage_ = 1;
};

} // namespace folivex
