// The property page class the control names in its registration.
#pragma once

#include "platform/com/class_factory.h"
#include "platform/com/property_page.h"

namespace pdfwriter::inline control {

// The control's one property page, "General": it holds no editable controls and exchanges no
// property, so applying it changes nothing.
class CFolivexPropPage : public platform::com::RefCounted<platform::com::IPropertyPage> {
  public:
    explicit CFolivexPropPage(platform::com::ModuleLock& module) : hold_(module) {}

    platform::com::HResult QueryInterface(const platform::com::Guid& iid, void** object) override;
    platform::com::HResult GetPageInfo(platform::com::PropertyPageInfo& info) override;
    platform::com::HResult
    SetObjects(const std::vector<platform::com::IUnknown*>& objects) override;
    platform::com::HResult IsPageDirty() override { return platform::com::S_FALSE; }
    platform::com::HResult Apply() override { return platform::com::S_OK; }

  private:
    platform::com::ModuleLock::Hold hold_;
};

} // namespace pdfwriter::inline control
