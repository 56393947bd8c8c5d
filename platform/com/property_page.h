// The property page interface: one page of a control's property sheet in a form designer.

#pragma once

#include "platform/com/unknown.h"

#include <string>
#include <vector>

namespace platform::inline com {

// {B196B28D-BAB4-101A-B69C-00AA00341D07}, as on the desktop.
inline constexpr Guid IID_IPropertyPage{
    0xB196B28D, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

struct PropertyPageInfo {
    std::string title;
    std::vector<std::string> controls; // the editable controls the page holds
};

// A page of a control's property sheet, as a form designer shows it.
class IPropertyPage : public IUnknown {
  public:
    virtual HResult GetPageInfo(PropertyPageInfo& info) = 0;
    // The objects whose properties the page edits.
    virtual HResult SetObjects(const std::vector<IUnknown*>& objects) = 0;
    // S_OK when the page holds changes not yet applied, otherwise S_FALSE.
    virtual HResult IsPageDirty() = 0;
    virtual HResult Apply() = 0;
};

} // namespace platform::inline com
