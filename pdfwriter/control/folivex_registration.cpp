#include "pdfwriter/control/folivex_registration.h"

#include "pdfwriter/control/folivex_ids.h"
#include "pdfwriter/control/folivex_typelib.h"
#include "platform/com/registration.h"

namespace folivex {

namespace {

// The status bits of the control: set-client-site-first, invisible-at-run-time,
// activate-when-visible, inside-out, can't-link-inside, recompose-on-resize.
constexpr std::uint32_t MISC_STATUS = 0x20000 | 0x400 | 0x100 | 0x80 | 0x10 | 0x1;

com::ClassRecord ControlRecord(const std::filesystem::path& library) {
    const com::TypeLibInfo& typeLib = FolivexTypeLib();
    com::ClassRecord record;
    record.clsid = CLSID_Folivex;
    record.progId = CONTROL_PROG_ID;
    record.typeName = "Folivex Control";
    record.library = library;
    record.control = true;
    record.typeLib = typeLib.libid;
    record.version =
        std::to_string(typeLib.majorVersion) + "." + std::to_string(typeLib.minorVersion);
    record.toolboxBitmap = 1;
    record.miscStatus = MISC_STATUS;
    return record;
}

com::ClassRecord PropPageRecord(const std::filesystem::path& library) {
    com::ClassRecord record;
    record.clsid = CLSID_FolivexPropPage;
    record.progId = PROP_PAGE_PROG_ID;
    record.typeName = "Folivex Property Page";
    record.library = library;
    return record;
}

com::TypeLibRecord TypeLibRecord(const std::filesystem::path& library) {
    const com::TypeLibInfo& typeLib = FolivexTypeLib();
    com::TypeLibRecord record{typeLib.libid,
                              typeLib.majorVersion,
                              typeLib.minorVersion,
                              typeLib.lcid,
                              typeLib.help,
                              library,
                              {}};
    for (const com::InterfaceInfo& interface : typeLib.interfaces) {
        record.interfaces.push_back({interface.iid, interface.name});
    }
    return record;
}

} // namespace

com::HResult RegisterFolivex(platform::KeyStore& store, const std::filesystem::path& library) {
    if (!com::RegisterTypeLib(store, TypeLibRecord(library))) {
        return com::SELFREG_E_TYPELIB;
    }
    if (!com::RegisterClass(store, ControlRecord(library)) ||
        !com::RegisterClass(store, PropPageRecord(library))) {
        return com::SELFREG_E_CLASS;
    }
    return com::S_OK;
}

com::HResult UnregisterFolivex(platform::KeyStore& store, const std::filesystem::path& library) {
    if (!com::UnregisterTypeLib(store, TypeLibRecord(library))) {
        return com::SELFREG_E_TYPELIB;
    }
    bool controlGone = com::UnregisterClass(store, ControlRecord(library));
    bool pageGone = com::UnregisterClass(store, PropPageRecord(library));
    return controlGone && pageGone ? com::S_OK : com::SELFREG_E_CLASS;
}

} // namespace folivex
