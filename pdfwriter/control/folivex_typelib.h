// The control's type library as the dispatch layer and registration read it.
#pragma once

#include "platform/com/type_info.h"

namespace pdfwriter::inline control {

// The type library FOLIVEXLib: _DFolivex as the member table describes it (DISPIDs, types,
// parameter names and help strings), the empty event interface and the coclass. Built once, never
// changed.
const platform::com::TypeLibInfo& FolivexTypeLib();
const platform::com::InterfaceInfo& FolivexDispatchInfo();

} // namespace pdfwriter::inline control
