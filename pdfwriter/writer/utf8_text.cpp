// Strict UTF-8 decoding: every sequence checked for its lead, its continuation bytes, its shortest
// form and its range, so a caller's bytes never become a character they do not spell.
#include "pdfwriter/writer/utf8_text.h"

#include <cstdio>

namespace pdfwriter::inline writer {

std::optional<char32_t> NextCharacter(std::string_view text, size_t& at) {
    if (at >= text.size()) {
        return std::nullopt;
    }
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    if (extra < 0 || text.size() - at <= static_cast<size_t>(extra)) {
        return std::nullopt;
    }
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    constexpr char32_t SMALLEST[4] = {0, 0x80, 0x800, 0x10000};
    if (c < SMALLEST[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    at += 1 + static_cast<size_t>(extra);
    return c;
}

std::optional<size_t> FirstInvalidByte(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        // Most text is 7-bit: those bytes are characters of their own, taken without decoding.
        if (static_cast<uint8_t>(text[at]) < 0x80) {
            ++at;
        } else if (!NextCharacter(text, at)) {
            return at;
        }
    }
    return std::nullopt;
}

std::string CharacterName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

void AppendUtf16(std::string& out, char32_t c) {
    const auto unit = [&](uint32_t u) {
        out.push_back(static_cast<char>(u >> 8));
        out.push_back(static_cast<char>(u & 0xFF));
    };
    if (c > 0xFFFF) {
        const uint32_t v = c - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(c);
    }
}

} // namespace pdfwriter::inline writer
