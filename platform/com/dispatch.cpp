// Late binding by name and DISPID: argument counts and types are checked against the interface
// description before the object's own property or method is reached.

#include "platform/com/dispatch.h"

#include <new>

namespace platform::inline com {

HResult DispatchObject::QueryInterface(const Guid& iid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == info_.iid) {
        AddRef();
        *object = static_cast<IDispatch*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HResult DispatchObject::GetIDsOfNames(const std::vector<std::string>& names,
                                      std::vector<DispId>& ids) {
    ids.assign(names.size(), DISPID_UNKNOWN);
    if (names.empty()) {
        return E_INVALIDARG;
    }
    const MemberInfo* member = info_.FindByName(names[0]);
    if (!member) {
        return DISP_E_UNKNOWNNAME;
    }
    ids[0] = member->id;
    HResult hr = S_OK;
    for (size_t i = 1; i < names.size(); ++i) {
        for (size_t p = 0; p < member->params.size(); ++p) {
            if (NamesEqual(member->params[p].name, names[i])) {
                ids[i] = static_cast<DispId>(p);
            }
        }
        if (ids[i] == DISPID_UNKNOWN) {
            hr = DISP_E_UNKNOWNNAME;
        }
    }
    return hr;
}

namespace {

// Points `use` at the arguments as the member declares them (`typeOf(i)` the i-th's type): `args`
// themselves when each has its type already, as calls mostly do, else their copies coerced into
// `coerced`; or reports the first that does not fit.
template <typename TypeOf>
HResult CoerceArguments(const std::vector<Variant>& args, std::size_t declared, TypeOf typeOf,
                        std::vector<Variant>& coerced, const std::vector<Variant>*& use,
                        std::size_t* badArgument) {
    if (args.size() != declared) {
        return DISP_E_BADPARAMCOUNT;
    }
    use = &args;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].type() != typeOf(i)) {
            use = &coerced;
        }
    }
    if (use == &args) {
        return S_OK;
    }
    coerced.resize(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        HResult hr = ChangeType(args[i], typeOf(i), coerced[i]);
        if (Failed(hr)) {
            if (badArgument) {
                *badArgument = i;
            }
            return hr;
        }
    }
    return S_OK;
}

} // namespace

HResult DispatchObject::Invoke(DispId id, std::uint16_t flags, const std::vector<Variant>& args,
                               Variant* result, std::size_t* badArgument) {
    // Nothing the object throws may reach the client, which may not even be written in C++.
    try {
        return InvokeMember(id, flags, args, result, badArgument);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return DISP_E_EXCEPTION;
    }
}

HResult DispatchObject::InvokeMember(DispId id, std::uint16_t flags,
                                     const std::vector<Variant>& args, Variant* result,
                                     std::size_t* badArgument) {
    const MemberInfo* member = info_.FindById(id);
    if (!member) {
        return DISP_E_MEMBERNOTFOUND;
    }
    std::vector<Variant> coerced;
    const std::vector<Variant>* use = nullptr;
    if (member->kind == MemberKind::Method) {
        if (!(flags & Method)) {
            return DISP_E_MEMBERNOTFOUND;
        }
        HResult hr = CoerceArguments(
            args, member->params.size(), [&](size_t i) { return member->params[i].type; }, coerced,
            use, badArgument);
        if (Failed(hr)) {
            return hr;
        }
        Variant value = CallMethod(*member, *use);
        if (result) {
            *result = std::move(value);
        }
        return S_OK;
    }
    if (flags & PropertyPut) {
        if (member->readOnly) {
            return DISP_E_MEMBERNOTFOUND; // as for a property without a put accessor
        }
        HResult hr = CoerceArguments(
            args, 1, [&](size_t) { return member->type; }, coerced, use, badArgument);
        if (Failed(hr)) {
            return hr;
        }
        PutProperty(*member, (*use)[0]);
        return S_OK;
    }
    if (!(flags & (PropertyGet | Method))) {
        return DISP_E_MEMBERNOTFOUND;
    }
    if (!args.empty()) {
        return DISP_E_BADPARAMCOUNT;
    }
    Variant value = GetProperty(*member);
    if (result) {
        *result = std::move(value);
    }
    return S_OK;
}

} // namespace platform::inline com
