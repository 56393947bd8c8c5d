#pragma once

#include "platform/com/class_factory.h"
#include "platform/com/property_page.h"

namespace folivex {

// The control's one property page, "General": it holds no editable controls and exchanges no
// property, so applying it changes nothing.
class CFolivexPropPage : public com::RefCounted<com::IPropertyPage> {
  public:
    explicit CFolivexPropPage(com::ModuleLock& module) : hold_(module) {}

    com::HResult QueryInterface(const com::Guid& iid, void** object) override;
    com::HResult GetPageInfo(com::PropertyPageInfo& info) override;
    com::HResult SetObjects(const std::vector<com::IUnknown*>& objects) override;
    com::HResult IsPageDirty() override { return com::S_FALSE; }
    com::HResult Apply() override { return com::S_OK; }

  private:
    com::ModuleLock::Hold hold_;
};

} // namespace folivex
