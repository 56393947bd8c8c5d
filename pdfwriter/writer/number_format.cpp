// Integers, rounded reals and the printf subset, each digit appended by hand.
#include "pdfwriter/writer/number_format.h"

#include <algorithm>
#include <cmath>

namespace pdfwriter::inline writer {

namespace {

// The digits of `value` written backwards from `end`; where they start.
char* DigitsBefore(char* end, uint64_t value, unsigned base) {
    // A do-while so that zero still yields one digit, "0". Digits come out least significant
    // first, so they are written backwards from `end`.
    do {
        *--end = "0123456789ABCDEF"[value % base];
        value /= base;
    } while (value != 0);
    return end;
}

void AppendUnsigned(std::string& out, uint64_t value, unsigned base, int width, char pad) {
    // 24 bytes hold the longest 64-bit value in either base used here: 20 decimal digits or 16
    // hexadecimal ones.
    char digits[24];
    char* const end = digits + sizeof digits;
    char* start = DigitsBefore(end, value, base);
    // Padding goes before the digits, and a number already as wide as `width` or wider is never
    // cut.
    if (const int count = static_cast<int>(end - start); count < width) {
        out.append(static_cast<size_t>(width - count), pad);
    }
    out.append(start, static_cast<size_t>(end - start));
}

void AppendInteger(std::string& out, int64_t value, unsigned base, int width, char pad) {
    if (value < 0 && base == 10) {
        out.push_back('-');
        // The sign takes one column of the width and stays left of the zero padding. %05d of -42
        // pushes '-' and pads "42" to width 4 as "0042", giving "-0042". Negating in unsigned
        // arithmetic keeps INT64_MIN representable. Only base 10 gets a sign; under %X a negative
        // value is written as its 64-bit two's-complement pattern.
        AppendUnsigned(out, 0 - static_cast<uint64_t>(value), base, width - 1, pad);
    } else {
        AppendUnsigned(out, static_cast<uint64_t>(value), base, width, pad);
    }
}

// A real number as it is written: its sign, integer digits and four decimals.
struct WrittenReal {
    bool negative = false;
    uint64_t integer = 0;
    unsigned fraction = 0; // ten-thousandths
};

WrittenReal Written(double value) {
    double magnitude = std::fabs(value);
    // NaN fails every comparison, so the negated test sends it to the all-zero result along with
    // tiny magnitudes.
    if (!(magnitude >= 0.000015)) { // also catches NaN
        return {};
    }
    WrittenReal written;
    if (magnitude >= 32768.0) {
        // From 32768 up only the rounded whole part is kept, so 32768.6 gives 32769. The cap at
        // 9.0e18 keeps the conversion within uint64_t.
        written.integer = static_cast<uint64_t>(std::min(std::floor(magnitude + 0.5), 9.0e18));
    } else {
        double whole = std::floor(magnitude);
        written.integer = static_cast<uint64_t>(whole);
        written.fraction = static_cast<unsigned>(std::floor((magnitude - whole) * 10000.0 + 0.5));
        // Rounding can reach a whole unit. For 0.99996 the fraction is floor(9999.6 + 0.5) =
        // 10000, which is carried to give integer 1 and fraction 0, written "1".
        if (written.fraction >= 10000) {
            written.fraction -= 10000;
            ++written.integer;
        }
    }
    // For example, -0.00003 rounds to integer 0 and fraction 0, so it is written "0".
    written.negative = value < 0 && (written.integer != 0 || written.fraction != 0); // no "-0"
    return written;
}

} // namespace

void AppendReal(std::string& out, double value) {
    const WrittenReal written = Written(value);
    // Sign, up to 19 integer digits, the point and four decimals, built whole and appended once:
    // the writer writes millions of these.
    char text[32];
    // The sign and integer digits grow leftward from offset 24, and the decimals grow rightward.
    // The 24 places hold a sign and 19 digits, and the 8 after them hold the point and four
    // decimals.
    char* const point = text + 24;
    char* start = DigitsBefore(point, written.integer, 10);
    if (written.negative) {
        *--start = '-';
    }
    char* end = point;
    if (unsigned fraction = written.fraction; fraction != 0) {
        *end++ = '.';
        // Digits run from thousandths down and stop once the rest is zero, so no trailing zeros
        // appear. For 2.05, fraction 500 gives '0' and then '5' before stopping. A zero fraction
        // writes no point at all.
        for (unsigned unit = 1000; unit != 0 && fraction != 0; unit /= 10) {
            *end++ = static_cast<char>('0' + fraction / unit);
            fraction %= unit;
        }
    }
    out.append(start, static_cast<size_t>(end - start));
}

int64_t TenThousandths(double value) {
    const WrittenReal written = Written(value);
    // For example, -1.5 has integer 1 and fraction 5000, so 15000, negated to -15000.
    auto units = static_cast<int64_t>(written.integer * 10000 + written.fraction);
    return written.negative ? -units : units;
}

void AppendFormatted(std::string& out, std::string_view format,
                     std::initializer_list<FormatArg> args) {
    const FormatArg* next = args.begin();
    // Arguments are used in order. Once they run out, take yields null and the conversion writes
    // nothing.
    auto take = [&]() -> const FormatArg* { return next == args.end() ? nullptr : next++; };
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A '%' that is the last character is copied as it stands.
        if (c != '%' || i + 1 >= format.size()) {
            out.push_back(c);
            continue;
        }
        ++i;
        char pad = ' ';
        // Only a '0' right after '%' selects zero padding; any later zeros are width digits.
        if (format[i] == '0') {
            pad = '0';
            ++i;
        }
        int width = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            width = width * 10 + (format[i++] - '0');
        }
        // An 'l' is accepted and ignored, since every integer argument is already 64-bit.
        if (i < format.size() && format[i] == 'l') {
            ++i;
        }
        // A format that ends inside a conversion stops here, writing nothing for it.
        if (i >= format.size()) {
            break;
        }
        const FormatArg* arg = nullptr;
        switch (format[i]) {
        case '%':
            out.push_back('%');
            break;
        case 'd':
        case 'X':
            if ((arg = take()) != nullptr) {
                // A real under %d or %X is truncated toward zero by the cast, so 2.9 gives 2.
                int64_t v = arg->kind == FormatArg::Kind::Real ? static_cast<int64_t>(arg->real)
                                                               : arg->integer;
                AppendInteger(out, v, format[i] == 'X' ? 16 : 10, width, pad);
            }
            break;
        case 'f':
            if ((arg = take()) != nullptr) {
                AppendReal(out, arg->kind == FormatArg::Kind::Real
                                    ? arg->real
                                    : static_cast<double>(arg->integer));
            }
            break;
        case 's':
            if ((arg = take()) != nullptr) {
                // Non-text arguments have an empty `text`, so %s of a number appends nothing.
                out.append(arg->text);
            }
            break;
        case 'c':
            if ((arg = take()) != nullptr) {
                out.push_back(static_cast<char>(arg->integer));
            }
            break;
        default:
            // An unknown conversion writes its letter alone, dropping the '%', the flag and the
            // width: "%5q" gives "q".
            out.push_back(format[i]);
            break;
        }
    }
}

} // namespace pdfwriter::inline writer
