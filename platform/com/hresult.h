// The component model's result codes, with the desktop's own numeric values.

#pragma once

#include <cstdint>
#include <string>

namespace platform::inline com {

// Result codes as the component object model reports them: negative values are failures. The
// numeric values are the desktop's own, so a client that prints them gives familiar codes.
using HResult = std::int32_t;

constexpr HResult MakeHResult(std::uint32_t bits) {
    return static_cast<HResult>(bits);
}

inline constexpr HResult S_OK = 0;
inline constexpr HResult S_FALSE = 1;
inline constexpr HResult E_NOTIMPL = MakeHResult(0x80004001);
inline constexpr HResult E_NOINTERFACE = MakeHResult(0x80004002);
inline constexpr HResult E_POINTER = MakeHResult(0x80004003);
inline constexpr HResult E_FAIL = MakeHResult(0x80004005);
inline constexpr HResult E_ACCESSDENIED = MakeHResult(0x80070005);
inline constexpr HResult E_OUTOFMEMORY = MakeHResult(0x8007000E);
inline constexpr HResult E_INVALIDARG = MakeHResult(0x80070057);
inline constexpr HResult DISP_E_MEMBERNOTFOUND = MakeHResult(0x80020003);
inline constexpr HResult DISP_E_TYPEMISMATCH = MakeHResult(0x80020005);
inline constexpr HResult DISP_E_UNKNOWNNAME = MakeHResult(0x80020006);
inline constexpr HResult DISP_E_EXCEPTION = MakeHResult(0x80020009);
inline constexpr HResult DISP_E_BADVARTYPE = MakeHResult(0x80020008);
inline constexpr HResult DISP_E_OVERFLOW = MakeHResult(0x8002000A);
inline constexpr HResult DISP_E_BADPARAMCOUNT = MakeHResult(0x8002000E);
inline constexpr HResult CLASS_E_NOAGGREGATION = MakeHResult(0x80040110);
inline constexpr HResult CLASS_E_CLASSNOTAVAILABLE = MakeHResult(0x80040111);
inline constexpr HResult REGDB_E_CLASSNOTREG = MakeHResult(0x80040154);
inline constexpr HResult SELFREG_E_TYPELIB = MakeHResult(0x80040200);
inline constexpr HResult SELFREG_E_CLASS = MakeHResult(0x80040201);
inline constexpr HResult CO_E_CLASSSTRING = MakeHResult(0x800401F3);
inline constexpr HResult CO_E_DLLNOTFOUND = MakeHResult(0x800401F8);
inline constexpr HResult CO_E_ERRORINDLL = MakeHResult(0x800401F9);

constexpr bool Succeeded(HResult hr) {
    return hr >= 0;
}
constexpr bool Failed(HResult hr) {
    return hr < 0;
}

// "0x80020006 (unknown name)": the code in hexadecimal and, when known, what it means.
std::string DescribeHResult(HResult hr);

} // namespace platform::inline com
