// In-process server libraries: their four entry points, loading one, and creating a registered
// class's objects by class id or ProgID.

#pragma once

#include "platform/com/class_factory.h"
#include "platform/com/registration.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::inline com {

// The four entry points every in-process server library exports with C linkage.
extern "C" {
using DllGetClassObjectFunction = HResult (*)(const Guid& clsid, const Guid& iid, void** object);
using DllCanUnloadNowFunction = HResult (*)();
using DllRegisterServerFunction = HResult (*)();
using DllUnregisterServerFunction = HResult (*)();
}

// A server library loaded for its entry points. It is unloaded when this object goes, unless it
// still serves objects or is locked (DllCanUnloadNow says no): objects it made keep it loaded for
// the rest of the process, as the desktop keeps an in-process server until asked to free it.
class ServerLibrary {
  public:
    // Nothing when the library cannot be loaded (`failure` CO_E_DLLNOTFOUND) or lacks an entry
    // point (CO_E_ERRORINDLL); `error` then receives the loader's message. Both may be null.
    static std::optional<ServerLibrary> Load(const std::filesystem::path& path,
                                             std::string* error = nullptr,
                                             HResult* failure = nullptr);
    ServerLibrary(ServerLibrary&& other) noexcept;
    ServerLibrary& operator=(ServerLibrary&&) = delete;
    ~ServerLibrary();

    HResult GetClassObject(const Guid& clsid, const Guid& iid, void** object) const;
    HResult CanUnloadNow() const { return canUnloadNow_(); }
    HResult RegisterServer() const { return registerServer_(); }
    HResult UnregisterServer() const { return unregisterServer_(); }

  private:
    explicit ServerLibrary(void* handle) : handle_(handle) {}
    void* handle_;
    DllGetClassObjectFunction getClassObject_ = nullptr;
    DllCanUnloadNowFunction canUnloadNow_ = nullptr;
    DllRegisterServerFunction registerServer_ = nullptr;
    DllUnregisterServerFunction unregisterServer_ = nullptr;
};

// Creates an object of a registered class: looks up the class's library in `store`, loads it and
// asks its class factory for interface `iid`. REGDB_E_CLASSNOTREG when the class is not registered,
// E_ACCESSDENIED when the machine's store names a library not every user can trust (`refusal`,
// when given, then says which and why), CO_E_DLLNOTFOUND / CO_E_ERRORINDLL when its library cannot
// be loaded, otherwise the factory's result.
HResult CreateInstance(const platform::KeyStore& store, const Guid& clsid, const Guid& iid,
                       void** object, std::string* refusal = nullptr);
// The same by ProgID; CO_E_CLASSSTRING when the ProgID is not registered.
HResult CreateInstanceByProgId(const platform::KeyStore& store, const std::string& progId,
                               const Guid& iid, void** object, std::string* refusal = nullptr);

// The file of the loaded library or program that holds `address` (a library finds its own path
// this way to register it).
std::filesystem::path ModulePathOf(const void* address);

} // namespace platform::inline com
