// Writes and removes class and type library entries in the key store, in the desktop's key layout,
// and looks up a class by ProgID and its library by class id.

#include "platform/com/registration.h"

#include "platform/system/trusted_path.h"

#include <cstdio>

namespace platform::inline com {

namespace {

using platform::Hive;
using platform::KeyStore;

// Every key this file reads or writes lies under the classes root.
constexpr Hive CLASSES = Hive::ClassesRoot;

std::string ClassKey(const Guid& clsid) {
    return "CLSID\\" + clsid.ToString();
}

std::string VersionText(std::uint16_t major, std::uint16_t minor) {
    return std::to_string(major) + "." + std::to_string(minor);
}

std::string TypeLibVersionKey(const TypeLibRecord& record) {
    return "TypeLib\\" + record.libid.ToString() + "\\" +
           VersionText(record.majorVersion, record.minorVersion);
}

// Locale ids appear as lowercase hexadecimal without leading zeros: 0 gives "0" and 0x409 gives
// "409".
std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
    return text;
}

// Each key's unnamed value is its default value, as on the desktop.
bool SetDefault(KeyStore& store, const std::string& key, const std::string& value) {
    return store.SetValue(CLASSES, key, "", value);
}

// A key that is already absent counts as removed, so unregistering twice still reports success.
bool RemoveKey(KeyStore& store, const std::string& key) {
    return !store.KeyExists(CLASSES, key) || store.DeleteKey(CLASSES, key);
}

} // namespace

bool RegisterClass(KeyStore& store, const ClassRecord& record) {
    const std::string key = ClassKey(record.clsid);
    const std::string library = record.library.string();
    // The && chain stops at the first failed write and leaves earlier entries in place. The links
    // run both ways: ProgID\CLSID names the class, and CLSID\{id}\ProgID names the ProgID.
    bool ok =
        SetDefault(store, record.progId, record.typeName) &&
        SetDefault(store, record.progId + "\\CLSID", record.clsid.ToString()) &&
        SetDefault(store, key, record.typeName) &&
        SetDefault(store, key + "\\ProgID", record.progId) &&
        SetDefault(store, key + "\\InprocServer32", library) &&
        store.SetValue(CLASSES, key + "\\InprocServer32", "ThreadingModel", record.threadingModel);
    // Controls also get a Control marker, their type library, version, MiscStatus and a toolbox
    // bitmap value made of the library path, a comma and the bitmap number.
    if (ok && record.control) {
        ok = SetDefault(store, key + "\\Control", "") &&
             SetDefault(store, key + "\\TypeLib", record.typeLib.ToString()) &&
             SetDefault(store, key + "\\Version", record.version) &&
             SetDefault(store, key + "\\ToolboxBitmap32",
                        library + ", " + std::to_string(record.toolboxBitmap)) &&
             SetDefault(store, key + "\\MiscStatus", "0") &&
             SetDefault(store, key + "\\MiscStatus\\1", std::to_string(record.miscStatus));
    }
    return ok;
}

bool UnregisterClass(KeyStore& store, const ClassRecord& record) {
    // Both removals run even when the first fails, so one stuck key does not leave the other
    // behind.
    bool progIdGone = RemoveKey(store, record.progId);
    bool classGone = RemoveKey(store, ClassKey(record.clsid));
    return progIdGone && classGone;
}

bool RegisterTypeLib(KeyStore& store, const TypeLibRecord& record) {
    const std::string key = TypeLibVersionKey(record);
    const std::string library = record.library.string();
    // For version 1.0 and lcid 0 the library path goes under TypeLib\{libid}\1.0\0\linux, and
    // HELPDIR holds the library's directory.
    bool ok = SetDefault(store, key, record.help) &&
              SetDefault(store, key + "\\" + Hex(record.lcid) + "\\linux", library) &&
              SetDefault(store, key + "\\FLAGS", "0") &&
              SetDefault(store, key + "\\HELPDIR", record.library.parent_path().string());
    const std::string version = VersionText(record.majorVersion, record.minorVersion);
    for (const InterfaceRecord& interface : record.interfaces) {
        const std::string interfaceKey = "Interface\\" + interface.iid.ToString();
        // Each interface points back at its library's id and version text, such as "1.0". Once ok
        // is false, later interfaces are not written.
        ok = ok && SetDefault(store, interfaceKey, interface.name) &&
             SetDefault(store, interfaceKey + "\\TypeLib", record.libid.ToString()) &&
             store.SetValue(CLASSES, interfaceKey + "\\TypeLib", "Version", version);
    }
    return ok;
}

bool UnregisterTypeLib(KeyStore& store, const TypeLibRecord& record) {
    bool ok = true;
    for (const InterfaceRecord& interface : record.interfaces) {
        // RemoveKey comes before `&& ok`, so every interface is still tried after a failure.
        ok = RemoveKey(store, "Interface\\" + interface.iid.ToString()) && ok;
    }
    ok = RemoveKey(store, TypeLibVersionKey(record)) && ok;
    // The library's key goes too once no other version is registered under it.
    const std::string libraryKey = "TypeLib\\" + record.libid.ToString();
    // Removing the last version leaves the library's key without subkeys, so it is deleted; while
    // another version remains, it stays.
    if (store.KeyExists(CLASSES, libraryKey) && store.SubKeys(CLASSES, libraryKey).empty()) {
        ok = store.DeleteKey(CLASSES, libraryKey) && ok;
    }
    return ok;
}

namespace {

std::optional<std::string> DefaultText(const KeyStore& store, const std::string& key) {
    std::optional<platform::KeyValue> value = store.QueryValue(CLASSES, key, "");
    // A default value that is missing or is not a string counts as absent.
    if (!value || !std::holds_alternative<std::string>(*value)) {
        return std::nullopt;
    }
    return std::get<std::string>(*value);
}

} // namespace

std::optional<Guid> ClassIdFromProgId(const KeyStore& store, const std::string& progId) {
    std::optional<std::string> text = DefaultText(store, progId + "\\CLSID");
    return text ? Guid::Parse(*text) : std::nullopt;
}

std::optional<std::string> InprocServerPath(const KeyStore& store, const Guid& clsid,
                                            std::string* refusal) {
    auto found = store.FindValue(CLASSES, ClassKey(clsid) + "\\InprocServer32", "");
    const std::string* path = found ? std::get_if<std::string>(&found->value) : nullptr;
    // A missing or empty path counts as unregistered and leaves `refusal` untouched, which
    // CreateInstance reports as REGDB_E_CLASSNOTREG.
    if (!path || path->empty()) {
        return std::nullopt;
    }
    // Only entries from the machine's store go through WhyNotTrusted; any other entry's path is
    // returned without that check.
    if (found->fromMachine) {
        if (auto reason = platform::WhyNotTrusted(*path, platform::PathKind::File)) {
            if (refusal) {
                *refusal =
                    "the library " + *path + " registered for every user is not loaded: " + *reason;
            }
            // Returning nothing with `refusal` filled is what CreateInstance turns into
            // E_ACCESSDENIED.
            return std::nullopt;
        }
    }
    return *path;
}

} // namespace platform::inline com
