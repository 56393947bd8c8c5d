#pragma once

#include "platform/com/type_info.h"

namespace folivex {

// The type library FOLIVEXLib: _DFolivex with every member's DISPID, types, parameter names and
// help string, the empty event interface and the coclass. Built once, never changed.
const com::TypeLibInfo& FolivexTypeLib();
const com::InterfaceInfo& FolivexDispatchInfo();

} // namespace folivex
