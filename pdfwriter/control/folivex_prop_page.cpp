// The property page's interface: an empty "General" page that ignores the objects it is given.
#include "pdfwriter/control/folivex_prop_page.h"

namespace pdfwriter::inline control {

platform::com::HResult CFolivexPropPage::QueryInterface(const platform::com::Guid& iid,
                                                        void** object) {
    if (!object) {
        return platform::com::E_POINTER;
    }
    if (iid == platform::com::IID_IUnknown || iid == platform::com::IID_IPropertyPage) {
        AddRef();
        *object = static_cast<platform::com::IPropertyPage*>(this);
        return platform::com::S_OK;
    }
    *object = nullptr;
    return platform::com::E_NOINTERFACE;
}

platform::com::HResult CFolivexPropPage::GetPageInfo(platform::com::PropertyPageInfo& info) {
    info.title = "General";
    info.controls.clear();
    return platform::com::S_OK;
}

platform::com::HResult CFolivexPropPage::SetObjects(const std::vector<platform::com::IUnknown*>&) {
    return platform::com::S_OK; // nothing on the page reads or writes the objects
}

} // namespace pdfwriter::inline control
