// The member table of _DFolivex: one row per property or method, from which the type
// information and the dispatching are both derived.
#pragma once

#include "pdfwriter/control/control_properties.h"
#include "platform/com/type_info.h"
#include "platform/com/variant.h"

#include <variant>
#include <vector>

namespace pdfwriter::inline writer {
class DocumentWriter;
}

namespace pdfwriter::inline control {

class CFolivexCtrl;

// Where a property's value is kept; the alternative's type is the property's storage type, and it
// decides the type the property is declared with.
using PropertyField = std::variant<std::string ControlProperties::*, float ControlProperties::*,
                                   std::int32_t ControlProperties::*, bool ControlProperties::*,
                                   std::uint32_t ControlProperties::*>;

// What assigning a property does to the open document; null for a property read when it is used.
using PropertyEffect = void (*)(const ControlProperties&, pdfwriter::DocumentWriter&);

// A method's body; the arguments are already of the declared types.
using MethodBody =
    platform::com::Variant (CFolivexCtrl::*)(const std::vector<platform::com::Variant>&);

// One member of _DFolivex: what a client sees of it and what the control does with it.
struct ControlMember {
    platform::com::MemberInfo info;
    PropertyField field{}; // properties only
    PropertyEffect effect = nullptr;
    MethodBody body = nullptr; // methods only
};

// Every member in ascending DISPID order, AboutBox (-552) last. The type information, name
// lookup, property reads and assignments and method calls are all driven by this table.
const std::vector<ControlMember>& FolivexMembers();

// The row of member `id`; null for an id the interface does not have.
const ControlMember* FindMember(platform::com::DispId id);

} // namespace pdfwriter::inline control
