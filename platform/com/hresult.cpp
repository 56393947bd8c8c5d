// Result codes described for people: the code in hexadecimal and what it means.

#include "platform/com/hresult.h"

#include <cstdio>

namespace platform::inline com {

namespace {

// Maps each code that hresult.h names to a short phrase and returns null for any other code, so
// the caller can print the number alone.
const char* Meaning(HResult hr) {
    switch (hr) {
    case S_OK:
        return "success";
    case S_FALSE:
        return "success, nothing done";
    case E_NOTIMPL:
        return "not implemented";
    case E_NOINTERFACE:
        return "interface not supported";
    case E_POINTER:
        return "null pointer";
    case E_FAIL:
        return "failure";
    case E_OUTOFMEMORY:
        return "out of memory";
    case E_INVALIDARG:
        return "invalid argument";
    case DISP_E_MEMBERNOTFOUND:
        return "member not found";
    case DISP_E_TYPEMISMATCH:
        return "type mismatch";
    case DISP_E_UNKNOWNNAME:
        return "unknown name";
    case DISP_E_EXCEPTION:
        return "exception occurred";
    case DISP_E_BADVARTYPE:
        return "bad variant type";
    case DISP_E_OVERFLOW:
        return "value out of range";
    case DISP_E_BADPARAMCOUNT:
        return "wrong number of arguments";
    case CLASS_E_NOAGGREGATION:
        return "class cannot be aggregated";
    case CLASS_E_CLASSNOTAVAILABLE:
        return "class not available from this library";
    case E_ACCESSDENIED:
        return "access denied";
    case REGDB_E_CLASSNOTREG:
        return "class not registered";
    case SELFREG_E_TYPELIB:
        return "type library could not be registered";
    case SELFREG_E_CLASS:
        return "classes could not be registered";
    case CO_E_CLASSSTRING:
        return "ProgID not registered";
    case CO_E_DLLNOTFOUND:
        return "library could not be loaded";
    case CO_E_ERRORINDLL:
        return "library lacks its entry points";
    default:
        return nullptr;
    }
}

} // namespace

std::string DescribeHResult(HResult hr) {
    char code[16];
    // The cast to unsigned prints a negative failure as its full 32-bit pattern with leading
    // zeros: E_FAIL gives 0x80004005 and S_FALSE gives 0x00000001. Ten characters plus the
    // terminator always fit the 16-byte buffer.
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    const char* meaning = Meaning(hr);
    // A known code gets its phrase in parentheses, as in "0x80004005 (failure)". An unknown one,
    // such as 0x80070002, comes back as the bare hexadecimal text.
    return meaning ? std::string(code) + " (" + meaning + ")" : std::string(code);
}

} // namespace platform::inline com
