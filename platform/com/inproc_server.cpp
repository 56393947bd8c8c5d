// Loading an in-process server library and creating its objects by class id or ProgID, after
// looking the class up in the key store.

#include "platform/com/inproc_server.h"

#include <dlfcn.h>

namespace platform::inline com {

namespace {

// Looks an exported name up in the loaded library and casts it to the requested function pointer
// type. A missing export yields a null pointer, which Load checks for.
template <class Function>
Function Symbol(void* handle, const char* name) {
    return reinterpret_cast<Function>(dlsym(handle, name));
}

} // namespace

std::optional<ServerLibrary> ServerLibrary::Load(const std::filesystem::path& path,
                                                 std::string* error, HResult* failure) {
    // RTLD_NOW resolves every symbol at load, so unresolved dependencies fail here instead of at a
    // later call. RTLD_LOCAL keeps this library's symbols from resolving references in libraries
    // loaded later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (failure) {
            *failure = CO_E_DLLNOTFOUND;
        }
        if (error) {
            // The fallback message covers the case where dlerror has no message to give.
            const char* message = dlerror();
            *error = message ? message : "cannot load " + path.string();
        }
        return std::nullopt;
    }
    ServerLibrary library(handle);
    library.getClassObject_ = Symbol<DllGetClassObjectFunction>(handle, "DllGetClassObject");
    library.canUnloadNow_ = Symbol<DllCanUnloadNowFunction>(handle, "DllCanUnloadNow");
    library.registerServer_ = Symbol<DllRegisterServerFunction>(handle, "DllRegisterServer");
    library.unregisterServer_ = Symbol<DllUnregisterServerFunction>(handle, "DllUnregisterServer");
    if (!library.getClassObject_ || !library.canUnloadNow_ || !library.registerServer_ ||
        !library.unregisterServer_) {
        if (failure) {
            *failure = CO_E_ERRORINDLL;
        }
        if (error) {
            *error = path.string() + " does not export the four server entry points";
        }
        // Nulling canUnloadNow_ makes the destructor of `library` close the handle unconditionally
        // when this return destroys it, without calling into a library that failed the check.
        library.canUnloadNow_ = nullptr; // unload it on the way out
        return std::nullopt;
    }
    return library;
}

// Takes the handle and leaves null in the source, so only one object's destructor can close the
// library. The entry points are plain pointers and are copied.
ServerLibrary::ServerLibrary(ServerLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), getClassObject_(other.getClassObject_),
      canUnloadNow_(other.canUnloadNow_), registerServer_(other.registerServer_),
      unregisterServer_(other.unregisterServer_) {}

ServerLibrary::~ServerLibrary() {
    // A null canUnloadNow_ closes the library outright. Otherwise only S_OK closes it, and any
    // other answer leaves it loaded for the rest of the process, because the handle goes with this
    // object.
    if (handle_ && (!canUnloadNow_ || canUnloadNow_() == S_OK)) {
        dlclose(handle_);
    }
}

HResult ServerLibrary::GetClassObject(const Guid& clsid, const Guid& iid, void** object) const {
    return getClassObject_(clsid, iid, object);
}

HResult CreateInstance(const platform::KeyStore& store, const Guid& clsid, const Guid& iid,
                       void** object, std::string* refusal) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    // InprocServerPath leaves `refused` empty when the class has no library entry and fills it
    // when a machine-wide entry is rejected. That difference chooses REGDB_E_CLASSNOTREG or
    // E_ACCESSDENIED.
    std::string refused;
    std::optional<std::string> path = InprocServerPath(store, clsid, &refused);
    if (!path) {
        if (refused.empty()) {
            return REGDB_E_CLASSNOTREG;
        }
        if (refusal) {
            *refusal = std::move(refused);
        }
        return E_ACCESSDENIED;
    }
    // Load sets `failure` whenever it returns nothing, so this S_OK starting value is not what
    // gets returned below.
    HResult failure = S_OK;
    std::optional<ServerLibrary> library = ServerLibrary::Load(*path, nullptr, &failure);
    if (!library) {
        return failure;
    }
    // `factory` is declared after `library`, so it is released first, before the library's
    // destructor asks DllCanUnloadNow whether it may unload.
    ComPtr<IClassFactory> factory;
    HResult hr = library->GetClassObject(clsid, IID_IClassFactory, factory.Receive());
    if (Failed(hr)) {
        return hr;
    }
    // No outer object is passed, so the new object is not aggregated. On success the object still
    // holds its library, so the destructor of `library` leaves it loaded.
    return factory->CreateInstance(nullptr, iid, object);
}

HResult CreateInstanceByProgId(const platform::KeyStore& store, const std::string& progId,
                               const Guid& iid, void** object, std::string* refusal) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    // A ProgID is one key name: a backslash would reach into other keys.
    if (progId.empty() || progId.find('\\') != std::string::npos) {
        return CO_E_CLASSSTRING;
    }
    std::optional<Guid> clsid = ClassIdFromProgId(store, progId);
    if (!clsid) {
        return CO_E_CLASSSTRING;
    }
    // `refusal` is passed through, so a ProgID whose library is refused reports the same reason as
    // a class id would.
    return CreateInstance(store, *clsid, iid, object, refusal);
}

std::filesystem::path ModulePathOf(const void* address) {
    Dl_info info{};
    // A zero return means the address lies in no loaded object, and the empty path then reports
    // that.
    if (dladdr(address, &info) == 0 || !info.dli_fname) {
        return {};
    }
    std::error_code error;
    // A relative name from the loader is resolved against the current directory. If that fails,
    // the name is returned exactly as the loader gave it.
    std::filesystem::path path = std::filesystem::absolute(info.dli_fname, error);
    return error ? std::filesystem::path(info.dli_fname) : path;
}

} // namespace platform::inline com
