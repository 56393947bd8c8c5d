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
com::ModuleLock& Module() {
    static com::ModuleLock module;
    return module;
}

template <class T>
com::HResult HandOutFactory(const com::Guid& iid, void** object) {
    auto* factory = new com::ClassFactory<T>(Module());
    com::HResult hr = factory->QueryInterface(iid, object);
    factory->Release();
    return hr;
}

std::filesystem::path ThisLibrary();

} // namespace

FOLIVEX_EXPORT com::HResult DllGetClassObject(const com::Guid& clsid, const com::Guid& iid,
                                              void** object) {
    if (!object) {
        return com::E_POINTER;
    }
    *object = nullptr;
    if (clsid == folivex::CLSID_Folivex) {
        return HandOutFactory<folivex::CFolivexCtrl>(iid, object);
    }
    if (clsid == folivex::CLSID_FolivexPropPage) {
        return HandOutFactory<folivex::CFolivexPropPage>(iid, object);
    }
    return com::CLASS_E_CLASSNOTAVAILABLE;
}

FOLIVEX_EXPORT com::HResult DllCanUnloadNow() {
    return Module().InUse() ? com::S_FALSE : com::S_OK;
}

FOLIVEX_EXPORT com::HResult DllRegisterServer() {
    platform::KeyStore store = platform::KeyStore::Default();
    return folivex::RegisterFolivex(store, ThisLibrary());
}

FOLIVEX_EXPORT com::HResult DllUnregisterServer() {
    platform::KeyStore store = platform::KeyStore::Default();
    return folivex::UnregisterFolivex(store, ThisLibrary());
}

namespace {

std::filesystem::path ThisLibrary() {
    return com::ModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
}

} // namespace
