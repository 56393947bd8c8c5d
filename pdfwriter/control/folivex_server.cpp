// The four entry points of libfolivex.so, the only symbols the library exports.

#include "pdfwriter/control/folivex_ctrl.h"
#include "pdfwriter/control/folivex_ids.h"
#include "pdfwriter/control/folivex_prop_page.h"
#include "pdfwriter/control/folivex_registration.h"
#include "platform/com/inproc_server.h"

#define FOLIVEX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// What keeps this library loaded: its live objects, class objects and server locks. A loaded
// library is one module, so this is its one piece of library-wide state.
platform::com::ModuleLock& Module() {
    static platform::com::ModuleLock module;
    return module;
}

template <class T>
platform::com::HResult HandOutFactory(const platform::com::Guid& iid, void** object) {
    auto* factory = new platform::com::ClassFactory<T>(Module());
    platform::com::HResult hr = factory->QueryInterface(iid, object);
    factory->Release();
    return hr;
}

std::filesystem::path ThisLibrary();

} // namespace

FOLIVEX_EXPORT platform::com::HResult
DllGetClassObject(const platform::com::Guid& clsid, const platform::com::Guid& iid, void** object) {
    if (!object) {
        return platform::com::E_POINTER;
    }
    *object = nullptr;
    if (clsid == pdfwriter::control::CLSID_Folivex) {
        return HandOutFactory<pdfwriter::control::CFolivexCtrl>(iid, object);
    }
    if (clsid == pdfwriter::control::CLSID_FolivexPropPage) {
        return HandOutFactory<pdfwriter::control::CFolivexPropPage>(iid, object);
    }
    return platform::com::CLASS_E_CLASSNOTAVAILABLE;
}

FOLIVEX_EXPORT platform::com::HResult DllCanUnloadNow() {
    return Module().InUse() ? platform::com::S_FALSE : platform::com::S_OK;
}

FOLIVEX_EXPORT platform::com::HResult DllRegisterServer() {
    platform::KeyStore store = platform::KeyStore::Default();
    return pdfwriter::control::RegisterFolivex(store, ThisLibrary());
}

FOLIVEX_EXPORT platform::com::HResult DllUnregisterServer() {
    platform::KeyStore store = platform::KeyStore::Default();
    return pdfwriter::control::UnregisterFolivex(store, ThisLibrary());
}

namespace {

std::filesystem::path ThisLibrary() {
    return platform::com::ModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
}

} // namespace
