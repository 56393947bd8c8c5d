// UTF-8 decoded strictly and mapped to PDFDocEncoding: Latin-1 but for codes 0x18..0x1F,
// 0x80..0x9E and the euro sign at 0xA0.
#include "pdfwriter/writer/pdf_doc_encoding.h"

#include <cstdint>
#include <cstdio>

namespace pdfwriter {

namespace {

// The characters of codes 0x18..0x1F and 0x80..0x9E, where the encoding leaves Unicode's order.
constexpr uint16_t MARKS[8] = {0x02D8, 0x02C7, 0x02C6, 0x02D9, 0x02DD, 0x02DB, 0x02DA, 0x02DC};
constexpr uint16_t HIGH[31] = {0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192, 0x2044,
                               0x2039, 0x203A, 0x2212, 0x2030, 0x201E, 0x201C, 0x201D, 0x2018,
                               0x2019, 0x201A, 0x2122, 0xFB01, 0xFB02, 0x0141, 0x0152, 0x0160,
                               0x0178, 0x017D, 0x0131, 0x0142, 0x0153, 0x0161, 0x017E};
constexpr uint32_t EURO = 0x20AC;

// The code of `c`; -1 when the encoding lacks it.
int CodeOf(uint32_t c) {
    if ((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r' ||
        (c >= 0xA1 && c <= 0xFF && c != 0xAD)) {
        return static_cast<int>(c);
    }
    if (c == EURO) {
        return 0xA0;
    }
    for (int i = 0; i < 8; ++i) {
        if (MARKS[i] == c) {
            return 0x18 + i;
        }
    }
    for (int i = 0; i < 31; ++i) {
        if (HIGH[i] == c) {
            return 0x80 + i;
        }
    }
    return -1;
}

// The character starting at `at`, moving `at` past it; nothing for a malformed sequence, an
// overlong form or a surrogate.
std::optional<uint32_t> NextCharacter(std::string_view s, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    uint8_t lead = byte(at);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || s.size() - at <= static_cast<size_t>(extra)) {
        return std::nullopt;
    }
    uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    constexpr uint32_t SMALLEST[4] = {0, 0x80, 0x800, 0x10000};
    if (c < SMALLEST[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    at += 1 + extra;
    return c;
}

} // namespace

std::optional<std::string> ToPdfDocEncoding(std::string_view utf8, std::string& refusal) {
    std::string encoded;
    for (size_t at = 0; at < utf8.size();) {
        auto c = NextCharacter(utf8, at);
        if (!c) {
            refusal = "password not valid UTF-8";
            return std::nullopt;
        }
        int code = CodeOf(*c);
        if (code < 0) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(*c));
            refusal = std::string("password character ") + name + " not in PDFDocEncoding";
            return std::nullopt;
        }
        encoded += static_cast<char>(code);
    }
    return encoded;
}

} // namespace pdfwriter
