// Type information: what a type library says about its interfaces, members and classes.

#pragma once

#include "platform/com/guid.h"
#include "platform/com/variant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::inline com {

using DispId = std::int32_t;
inline constexpr DispId DISPID_UNKNOWN = -1;

// What a type library says about a dispatch interface: enough for a client to call every member by
// name, check its arguments and show help.
struct ParamInfo {
    std::string name;
    VarType type;
};

enum class MemberKind { Property, Method };

struct MemberInfo {
    DispId id;
    std::string name;
    MemberKind kind;
    VarType type;         // a property's type, a method's result type (Empty: no result)
    std::string typeName; // the declared type when it is an alias ("OLE_COLOR"), else empty
    std::vector<ParamInfo> params;
    std::string help;
    // A method whose I4 result tells success (0) from failure (-1), so a client such as a script
    // driver can stop on it; other -1 results (no font found) are answers, not failures.
    bool resultIsStatus = false;
    // A property a client may read but not assign.
    bool readOnly = false;

    // "TextOutXY(x As R4, y As R4, text As BSTR) As R4", "FontSize As R4 (property)",
    // "LastError As BSTR (read-only property)".
    std::string Signature() const;
};

struct InterfaceInfo {
    std::string name;
    Guid iid;
    std::string help;
    std::vector<MemberInfo> members;

    // Names compare without regard to case, as automation names do.
    const MemberInfo* FindByName(std::string_view name) const;
    const MemberInfo* FindById(DispId id) const;
};

struct CoClassInfo {
    std::string name;
    Guid clsid;
    std::string help;
};

struct TypeLibInfo {
    std::string name;
    Guid libid;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint32_t lcid;
    std::string help;
    std::string helpFile;
    std::vector<InterfaceInfo> interfaces;
    std::vector<CoClassInfo> coclasses;

    const InterfaceInfo* FindInterface(const Guid& iid) const;
};

bool NamesEqual(std::string_view a, std::string_view b);

} // namespace platform::inline com
