// Member signatures for help text, and finding members by name (without regard to case) or id.

#include "platform/com/type_info.h"

#include <algorithm>
#include <cctype>

namespace platform::inline com {

bool NamesEqual(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string MemberInfo::Signature() const {
    std::string declared = typeName.empty() ? VarTypeName(type) : typeName;
    if (kind == MemberKind::Property) {
        return name + " As " + declared + (readOnly ? " (read-only property)" : " (property)");
    }
    std::string text = name + "(";
    for (size_t i = 0; i < params.size(); ++i) {
        text += (i ? ", " : "") + params[i].name + " As " + VarTypeName(params[i].type);
    }
    text += ")";
    if (type != VarType::Empty) {
        text += " As " + declared;
    }
    return text;
}

const MemberInfo* InterfaceInfo::FindByName(std::string_view wanted) const {
    auto found = std::ranges::find_if(
        members, [&](const MemberInfo& member) { return NamesEqual(member.name, wanted); });
    return found == members.end() ? nullptr : &*found;
}

const MemberInfo* InterfaceInfo::FindById(DispId id) const {
    // Members are mostly numbered from 1 in their order: look there first, as every call does.
    if (id >= 1 && static_cast<size_t>(id) <= members.size() && members[id - 1].id == id) {
        return &members[id - 1];
    }
    auto found = std::ranges::find(members, id, &MemberInfo::id);
    return found == members.end() ? nullptr : &*found;
}

const InterfaceInfo* TypeLibInfo::FindInterface(const Guid& iid) const {
    auto found = std::ranges::find(interfaces, iid, &InterfaceInfo::iid);
    return found == interfaces.end() ? nullptr : &*found;
}

} // namespace platform::inline com
