// The type library assembled from the member table on first use, so the declared interface
// cannot drift from what the control answers.
#include "pdfwriter/control/folivex_typelib.h"

#include "pdfwriter/control/folivex_ids.h"
#include "pdfwriter/control/folivex_members.h"

namespace pdfwriter::inline control {

namespace {

platform::com::InterfaceInfo BuildDispatchInfo() {
    platform::com::InterfaceInfo info{
        "_DFolivex", DIID__DFolivex, "Dispatch interface for Folivex Control", {}};
    for (const ControlMember& member : FolivexMembers()) {
        info.members.push_back(member.info);
    }
    return info;
}

platform::com::TypeLibInfo BuildTypeLib() {
    return {
        "FOLIVEXLib",
        LIBID_FOLIVEXLib,
        1,
        0,
        1033,
        "Folivex ActiveX Control module",
        "folivex.hlp",
        {BuildDispatchInfo(),
         {"_DFolivexEvents", DIID__DFolivexEvents, "Event interface for Folivex Control", {}}},
        {{"Folivex", CLSID_Folivex, "Folivex Control"}},
    };
}

} // namespace

const platform::com::TypeLibInfo& FolivexTypeLib() {
    static const platform::com::TypeLibInfo typeLib = BuildTypeLib();
    return typeLib;
}

const platform::com::InterfaceInfo& FolivexDispatchInfo() {
    return FolivexTypeLib().interfaces.front();
}

} // namespace pdfwriter::inline control
