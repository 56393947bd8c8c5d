// Registering classes and type libraries in the key store, and the lookups a client makes before
// it loads a class.

#pragma once

#include "platform/com/guid.h"
#include "platform/system/key_store.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::inline com {

// Registration records in the key store, under the classes-root hive and with the desktop's key
// layout, so creation by ProgID finds a class as a desktop client would:
//   <ProgID>                          = type name;  <ProgID>\CLSID = {clsid}
//   CLSID\{clsid}                     = type name
//   CLSID\{clsid}\InprocServer32      = library path; ThreadingModel
//   CLSID\{clsid}\ProgID, \TypeLib, \Version, \ToolboxBitmap32, \MiscStatus\1, \Control
//   TypeLib\{libid}\<major.minor>     = help string; \<lcid hex>\linux = library path; \FLAGS;
//   \HELPDIR Interface\{iid}                   = interface name; \TypeLib = {libid}, Version
struct ClassRecord {
    Guid clsid;
    std::string progId;
    std::string typeName;
    std::filesystem::path library;
    std::string threadingModel = "Apartment";
    // Set for controls: the type library, version, toolbox bitmap and status bits.
    bool control = false;
    Guid typeLib;
    std::string version;
    int toolboxBitmap = 0;
    std::uint32_t miscStatus = 0;
};

struct InterfaceRecord {
    Guid iid;
    std::string name;
};

struct TypeLibRecord {
    Guid libid;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint32_t lcid;
    std::string help;
    std::filesystem::path library;
    std::vector<InterfaceRecord> interfaces;
};

// Each answers whether every entry was stored (or removed). Removing entries that are not there
// succeeds.
bool RegisterClass(platform::KeyStore& store, const ClassRecord& record);
bool UnregisterClass(platform::KeyStore& store, const ClassRecord& record);
bool RegisterTypeLib(platform::KeyStore& store, const TypeLibRecord& record);
bool UnregisterTypeLib(platform::KeyStore& store, const TypeLibRecord& record);

// Lookups a client makes before loading a class.
std::optional<Guid> ClassIdFromProgId(const platform::KeyStore& store, const std::string& progId);
// The library registered for the class. One that the machine's store names is loaded by every
// user, so it must pass platform::WhyNotTrusted: otherwise there is none, and `refusal`, when
// given, receives the library's path and the reason.
std::optional<std::string> InprocServerPath(const platform::KeyStore& store, const Guid& clsid,
                                            std::string* refusal = nullptr);

} // namespace platform::inline com
