#include "pdfwriter/control/folivex_prop_page.h"

namespace folivex {

com::HResult CFolivexPropPage::QueryInterface(const com::Guid& iid, void** object) {
    if (!object) {
        return com::E_POINTER;
    }
    if (iid == com::IID_IUnknown || iid == com::IID_IPropertyPage) {
        AddRef();
        *object = static_cast<com::IPropertyPage*>(this);
        return com::S_OK;
    }
    *object = nullptr;
    return com::E_NOINTERFACE;
}

com::HResult CFolivexPropPage::GetPageInfo(com::PropertyPageInfo& info) {
    info.title = "General";
    info.controls.clear();
    return com::S_OK;
}

com::HResult CFolivexPropPage::SetObjects(const std::vector<com::IUnknown*>&) {
    return com::S_OK; // nothing on the page reads or writes the objects
}

} // namespace folivex
