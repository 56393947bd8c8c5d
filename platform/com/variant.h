// Variant, the value an automation call carries, and the coercion of one type into another.

#pragma once

#include "platform/com/hresult.h"

#include <cstdint>
#include <string>
#include <variant>

namespace platform::inline com {

// The kinds of value an automation call carries. Bstr is text in the system code page (8-bit, as
// the writer emits it), not UTF-16: the dispatch layer of the desktop converted every BSTR that way
// before it reached the control.
enum class VarType { Empty, I4, UI4, R4, R8, Bool, Bstr };

const char* VarTypeName(VarType type); // "EMPTY", "I4", "UI4", "R4", "R8", "BOOL", "BSTR"

class Variant {
  public:
    Variant() = default;
    static Variant I4(std::int32_t value) { return Make<1>(value); }
    static Variant UI4(std::uint32_t value) { return Make<2>(value); }
    static Variant R4(float value) { return Make<3>(value); }
    static Variant R8(double value) { return Make<4>(value); }
    static Variant Bool(bool value) { return Make<5>(value); }
    static Variant Bstr(std::string value) { return Make<6>(std::move(value)); }

    VarType type() const { return static_cast<VarType>(value_.index()); }
    bool empty() const { return type() == VarType::Empty; }

    // Each accessor needs a variant of its own type.
    std::int32_t i4() const { return std::get<1>(value_); }
    std::uint32_t ui4() const { return std::get<2>(value_); }
    float r4() const { return std::get<3>(value_); }
    double r8() const { return std::get<4>(value_); }
    bool boolean() const { return std::get<5>(value_); }
    const std::string& bstr() const { return std::get<6>(value_); }

    // The value as a script shows it: numbers in decimal, BOOL as True/False, text in quotes.
    std::string ToDisplayString() const;

    friend bool operator==(const Variant&, const Variant&) = default;

  private:
    using Value =
        std::variant<std::monostate, std::int32_t, std::uint32_t, float, double, bool, std::string>;
    template <std::size_t Index, class T>
    static Variant Make(T&& value) {
        Variant result;
        result.value_.template emplace<Index>(std::forward<T>(value));
        return result;
    }
    Value value_;
};

// Converts `in` to `type`, as automation coerces arguments: numbers and BOOL convert among
// themselves (true is -1, numbers round half to even to integers), EMPTY becomes 0, false or "".
// Text and numbers do not convert into each other: DISP_E_TYPEMISMATCH. A number outside the
// target's range gives DISP_E_OVERFLOW. `out` is set only on success.
HResult ChangeType(const Variant& in, VarType type, Variant& out);

} // namespace platform::inline com
