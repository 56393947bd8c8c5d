// The key store records of the control, its property page and its type library, built from the
// ids and the type library so that registering and removing write and erase the same entries.
#include "pdfwriter/control/folivex_registration.h"

#include "pdfwriter/control/folivex_ids.h"
#include "pdfwriter/control/folivex_typelib.h"
#include "platform/com/registration.h"

namespace pdfwriter::inline control {

namespace {

// The status bits of the control: set-client-site-first, invisible-at-run-time,
// activate-when-visible, inside-out, can't-link-inside, recompose-on-resize.
constexpr std::uint32_t MISC_STATUS = 0x20000 | 0x400 | 0x100 | 0x80 | 0x10 | 0x1;

// Built afresh on each call from the same ids and type library, so registering and removing pass
// equal records. The record marks the class as a control, ties it to the type library, and gives
// it the first toolbox bitmap and the status bits above.
platform::com::ClassRecord ControlRecord(const std::filesystem::path& library) {
    const platform::com::TypeLibInfo& typeLib = FolivexTypeLib();
    platform::com::ClassRecord record;
    record.clsid = CLSID_Folivex;
    record.progId = CONTROL_PROG_ID;
    record.typeName = "Folivex Control";
    record.library = library;
    record.control = true;
    record.typeLib = typeLib.libid;
    // The version comes from the type library's numbers: major 1 and minor 0 give "1.0".
    record.version =
        std::to_string(typeLib.majorVersion) + "." + std::to_string(typeLib.minorVersion);
    record.toolboxBitmap = 1;
    record.miscStatus = MISC_STATUS;
    return record;
}

// Carries only identity and the library path; the type library, control flag and status bits keep
// their defaults, so the page is registered as a plain class.
platform::com::ClassRecord PropPageRecord(const std::filesystem::path& library) {
    platform::com::ClassRecord record;
    record.clsid = CLSID_FolivexPropPage;
    record.progId = PROP_PAGE_PROG_ID;
    record.typeName = "Folivex Property Page";
    record.library = library;
    return record;
}

// Starts with an empty interface list and copies in each interface's id and name from the type
// library. Every interface it declares is then registered together with the library.
platform::com::TypeLibRecord TypeLibRecord(const std::filesystem::path& library) {
    const platform::com::TypeLibInfo& typeLib = FolivexTypeLib();
    platform::com::TypeLibRecord record{typeLib.libid,
                                        typeLib.majorVersion,
                                        typeLib.minorVersion,
                                        typeLib.lcid,
                                        typeLib.help,
                                        library,
                                        {}};
    for (const platform::com::InterfaceInfo& interface : typeLib.interfaces) {
        record.interfaces.push_back({interface.iid, interface.name});
    }
    return record;
}

} // namespace

// The type library is registered first; if that fails, no class entry is written and the result is
// SELFREG_E_TYPELIB. The || short-circuits, so a failed control record skips the property page
// record.
platform::com::HResult RegisterFolivex(platform::KeyStore& store,
                                       const std::filesystem::path& library) {
    if (!platform::com::RegisterTypeLib(store, TypeLibRecord(library))) {
        return platform::com::SELFREG_E_TYPELIB;
    }
    if (!platform::com::RegisterClass(store, ControlRecord(library)) ||
        !platform::com::RegisterClass(store, PropPageRecord(library))) {
        return platform::com::SELFREG_E_CLASS;
    }
    return platform::com::S_OK;
}

// A failed type library removal returns before any class is touched. The two class removals are
// separate statements, so both are attempted even when the first fails, and either failure yields
// SELFREG_E_CLASS.
platform::com::HResult UnregisterFolivex(platform::KeyStore& store,
                                         const std::filesystem::path& library) {
    if (!platform::com::UnregisterTypeLib(store, TypeLibRecord(library))) {
        return platform::com::SELFREG_E_TYPELIB;
    }
    bool controlGone = platform::com::UnregisterClass(store, ControlRecord(library));
    bool pageGone = platform::com::UnregisterClass(store, PropPageRecord(library));
    return controlGone && pageGone ? platform::com::S_OK : platform::com::SELFREG_E_CLASS;
}

} // namespace pdfwriter::inline control
