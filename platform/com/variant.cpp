// Variants shown as a script shows them, and converted between types as automation coerces
// arguments.

#include "platform/com/variant.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>

namespace platform::inline com {

// The names Signature and help text print for each type; a value outside the enumeration gives
// "?".
const char* VarTypeName(VarType type) {
    switch (type) {
    case VarType::Empty:
        return "EMPTY";
    case VarType::I4:
        return "I4";
    case VarType::UI4:
        return "UI4";
    case VarType::R4:
        return "R4";
    case VarType::R8:
        return "R8";
    case VarType::Bool:
        return "BOOL";
    case VarType::Bstr:
        return "BSTR";
    }
    return "?";
}

std::string Variant::ToDisplayString() const {
    char text[64];
    switch (type()) {
    case VarType::Empty:
        return "Empty";
    case VarType::I4:
        return std::to_string(i4());
    case VarType::UI4:
        return std::to_string(ui4());
    case VarType::R4:
        // Seven significant digits for R4 and fifteen for R8 hide the noise of binary fractions:
        // 0.1f prints as 0.1, not 0.100000001.
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(r4()));
        return text;
    case VarType::R8:
        std::snprintf(text, sizeof text, "%.15g", r8());
        return text;
    case VarType::Bool:
        return boolean() ? "True" : "False";
    case VarType::Bstr:
        return "\"" + bstr() + "\"";
    }
    return {};
}

namespace {

// The numeric value of a number, BOOL or EMPTY; nothing for text.
std::optional<double> NumericValue(const Variant& in) {
    switch (in.type()) {
    case VarType::Empty:
        return 0.0;
    case VarType::I4:
        return in.i4();
    case VarType::UI4:
        return in.ui4();
    case VarType::R4:
        return in.r4();
    case VarType::R8:
        return in.r8();
    case VarType::Bool:
        // True counts as -1, so True coerced to I4 is -1 and to R8 is -1.0.
        return in.boolean() ? -1.0 : 0.0;
    case VarType::Bstr:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// The checks run in order: the same type is copied unchanged, EMPTY is never a target, BSTR is
// reached only from EMPTY (as ""), and every other target goes through the value as a double.
HResult ChangeType(const Variant& in, VarType type, Variant& out) {
    if (in.type() == type) {
        out = in;
        return S_OK;
    }
    if (type == VarType::Empty) {
        return DISP_E_TYPEMISMATCH;
    }
    if (type == VarType::Bstr) {
        if (!in.empty()) {
            return DISP_E_TYPEMISMATCH;
        }
        out = Variant::Bstr({});
        return S_OK;
    }
    std::optional<double> number = NumericValue(in);
    if (!number) {
        return DISP_E_TYPEMISMATCH;
    }
    double value = *number;
    switch (type) {
    case VarType::I4: {
        // With the default rounding mode, 2.5 becomes 2, 3.5 becomes 4 and -1.5 becomes -2.
        double rounded = std::nearbyint(value); // the default rounding mode: half to even
        // Written as a negated range test so that NaN, which fails every comparison, also
        // overflows; 2147483647.6 rounds to 2147483648 and overflows too.
        if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
            return DISP_E_OVERFLOW;
        }
        out = Variant::I4(static_cast<std::int32_t>(rounded));
        return S_OK;
    }
    case VarType::UI4: {
        double rounded = std::nearbyint(value);
        // -0.4 rounds to -0, which passes and stores 0; -0.6 rounds to -1 and overflows.
        if (!(rounded >= 0.0 && rounded <= 4294967295.0)) {
            return DISP_E_OVERFLOW;
        }
        out = Variant::UI4(static_cast<std::uint32_t>(rounded));
        return S_OK;
    }
    case VarType::R4:
        // Only finite values beyond the float range overflow, so 1e39 fails while infinity and NaN
        // pass on as float infinity and NaN.
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
            return DISP_E_OVERFLOW;
        }
        out = Variant::R4(static_cast<float>(value));
        return S_OK;
    case VarType::R8:
        out = Variant::R8(value);
        return S_OK;
    case VarType::Bool:
        // Any nonzero value becomes true, NaN included, since NaN compares unequal to 0.
        out = Variant::Bool(value != 0.0);
        return S_OK;
    case VarType::Empty:
    case VarType::Bstr:
        break;
    }
    return DISP_E_TYPEMISMATCH;
}

} // namespace platform::inline com
