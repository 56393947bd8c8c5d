// Numbers and text formatted for PDF operands by the writer itself, the same in every locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pdfwriter::inline writer {

// One argument of the writer's own printf subset.
struct FormatArg {
    enum class Kind { Integer, Real, Text };
    FormatArg(int v) : kind(Kind::Integer), integer(v) {}
    FormatArg(long v) : kind(Kind::Integer), integer(v) {}
    FormatArg(long long v) : kind(Kind::Integer), integer(v) {}
    FormatArg(unsigned v) : kind(Kind::Integer), integer(v) {}
    FormatArg(double v) : kind(Kind::Real), real(v) {}
    FormatArg(float v) : kind(Kind::Real), real(v) {}
    FormatArg(const char* v) : kind(Kind::Text), text(v) {}
    FormatArg(std::string_view v) : kind(Kind::Text), text(v) {}
    FormatArg(const std::string& v) : kind(Kind::Text), text(v) {}

    Kind kind;
    int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

// Appends a real number the way every PDF operand is written: at most four decimals, no trailing
// zeros, "0" for magnitudes below 0.000015, whole numbers from 32768 up.
void AppendReal(std::string& out, double value);

// `value` as AppendReal writes it, counted in ten-thousandths; for magnitudes below 32768, which
// keep their four decimals.
int64_t TenThousandths(double value);

// Appends `format` with its conversions filled from `args` in order: %d %ld %X (with an optional
// zero-padded width), %s, %c, %f (AppendReal) and %%. Missing arguments format as nothing.
void AppendFormatted(std::string& out, std::string_view format,
                     std::initializer_list<FormatArg> args);

} // namespace pdfwriter::inline writer
