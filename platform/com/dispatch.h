// IDispatch, the interface automation clients call members through, and a base object that
// checks every call against its interface description.

#pragma once

#include "platform/com/type_info.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::inline com {

// {00020400-0000-0000-C000-000000000046}
inline constexpr Guid IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// How a member is reached; the values are the desktop's DISPATCH_* flags. A client that does not
// know whether a name is a property or a method passes Method | PropertyGet.
enum InvokeFlags : std::uint16_t { Method = 1, PropertyGet = 2, PropertyPut = 4 };

// Late binding: names become DISPIDs through the type information, and members are called by
// DISPID with a list of variant arguments in their declared order (first parameter first).
class IDispatch : public IUnknown {
  public:
    // The description of the interface; valid while the object lives.
    virtual const InterfaceInfo& GetTypeInfo() = 0;

    // names[0] is a member, any further names are its parameters; `ids` receives one DISPID per
    // name (a parameter's is its position). DISP_E_UNKNOWNNAME when any name is unknown, whose id
    // is then DISPID_UNKNOWN.
    virtual HResult GetIDsOfNames(const std::vector<std::string>& names,
                                  std::vector<DispId>& ids) = 0;

    // Calls member `id`. Arguments are coerced to the declared types. Results:
    // DISP_E_MEMBERNOTFOUND for an unknown id or a flag that does not fit the member,
    // DISP_E_BADPARAMCOUNT, DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW for an argument that does not
    // fit (its index goes to `badArgument` when given), E_OUTOFMEMORY or DISP_E_EXCEPTION when the
    // member failed unexpectedly. `result` (may be null) receives a get's value or a method's
    // result.
    virtual HResult Invoke(DispId id, std::uint16_t flags, const std::vector<Variant>& args,
                           Variant* result, std::size_t* badArgument) = 0;
};

// An IDispatch driven by its interface description: the checks of Invoke live here once, and the
// object supplies only the three operations, with arguments already of the declared types.
class DispatchObject : public RefCounted<IDispatch> {
  public:
    explicit DispatchObject(const InterfaceInfo& info) : info_(info) {}

    HResult QueryInterface(const Guid& iid, void** object) override;
    const InterfaceInfo& GetTypeInfo() override { return info_; }
    HResult GetIDsOfNames(const std::vector<std::string>& names, std::vector<DispId>& ids) override;
    HResult Invoke(DispId id, std::uint16_t flags, const std::vector<Variant>& args,
                   Variant* result, std::size_t* badArgument) override;

  protected:
    virtual Variant GetProperty(const MemberInfo& member) = 0;
    virtual void PutProperty(const MemberInfo& member, const Variant& value) = 0;
    virtual Variant CallMethod(const MemberInfo& member, const std::vector<Variant>& args) = 0;

  private:
    HResult InvokeMember(DispId id, std::uint16_t flags, const std::vector<Variant>& args,
                         Variant* result, std::size_t* badArgument);
    const InterfaceInfo& info_;
};

} // namespace platform::inline com
