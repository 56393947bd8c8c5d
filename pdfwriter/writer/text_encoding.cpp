#include "pdfwriter/writer/text_encoding.h"

#include "platform/system/font_service.h"

#include <cerrno>
#include <iconv.h>

namespace pdfwriter {

namespace {

// Codes 128..159 of Windows-1252; the rest of the code page equals Unicode, except 127.
constexpr uint16_t WIN_ANSI_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

uint32_t WinAnsiToUnicode(uint8_t code) {
    if (code < 32 || code == 127) {
        return 0;
    }
    if (code >= 128 && code < 160) {
        return WIN_ANSI_HIGH[code - 128];
    }
    return code;
}

std::u32string DecodeCharset(int charset, std::string_view bytes) {
    std::u32string result;
    iconv_t cd = iconv_open("UTF-32LE", platform::CodePageName(charset));
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return result;
    }
    std::string input(bytes);
    char* in = input.data();
    size_t inLeft = input.size();
    std::string output(4 * inLeft + 4, '\0');
    char* out = output.data();
    size_t outLeft = output.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == EILSEQ || errno == EINVAL) { // skip a byte that starts no character
            ++in;
            --inLeft;
        } else {
            break;
        }
    }
    iconv_close(cd);
    size_t produced = output.size() - outLeft;
    for (size_t i = 0; i + 3 < produced; i += 4) {
        auto b = reinterpret_cast<const uint8_t*>(output.data() + i);
        result.push_back(static_cast<char32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24));
    }
    return result;
}

std::string ShownBytes(FontRecord& font, std::string_view text) {
    if (!font.composite || !font.embed) {
        return std::string(text);
    }
    std::string codes;
    for (char32_t c : DecodeCharset(font.charset, text)) {
        uint16_t glyph = font.font->GlyphForCode(c);
        font.usedGlyphs.emplace(glyph, c);
        codes.push_back(static_cast<char>(glyph >> 8));
        codes.push_back(static_cast<char>(glyph & 0xFF));
    }
    return codes;
}

TextMeasure MeasureText(const FontRecord& font, std::string_view text) {
    TextMeasure measure;
    if (!font.composite) {
        for (char c : text) {
            measure.units += font.widths[static_cast<uint8_t>(c)];
            ++measure.characters;
            measure.spaces += c == ' ';
        }
        return measure;
    }
    // Word spacing applies to the single-byte code 32: the East Asian CMaps have it, two-byte
    // Identity-H codes never are one.
    for (char32_t c : DecodeCharset(font.charset, text)) {
        if (font.embed) {
            measure.units += font.font->Scale(font.font->Advance(font.font->GlyphForCode(c)));
        } else {
            measure.units += 1000; // the descendant's default width, as readers use it
        }
        ++measure.characters;
        measure.spaces += (c == U' ' && !font.embed);
    }
    return measure;
}

} // namespace pdfwriter
