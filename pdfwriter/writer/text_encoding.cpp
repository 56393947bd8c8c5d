// The code page tables (Windows-1252, Mac OS Roman, WinAnsiEncoding's glyph names) and the
// bytes and widths of text in a font.
#include "pdfwriter/writer/text_encoding.h"

#include "platform/system/code_page_text.h"

namespace pdfwriter::inline writer {

namespace {

// Codes 128..159 of Windows-1252; the rest of the code page equals Unicode, except 127.
constexpr uint16_t WIN_ANSI_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Codes 128..255 of Mac OS Roman; codes 32..126 equal ASCII.
constexpr uint16_t MAC_ROMAN_HIGH[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// Glyph names of codes 32..255 of WinAnsiEncoding; null where the encoding has none.
constexpr const char* WIN_ANSI_NAMES[224] = {
    "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash", "zero",
    "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "colon", "semicolon",
    "less", "equal", "greater", "question", "at", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
    "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "bracketleft",
    "backslash", "bracketright", "asciicircum", "underscore", "grave", "a", "b", "c", "d", "e", "f",
    "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y",
    "z", "braceleft", "bar", "braceright", "asciitilde", nullptr,
    // 128..159
    "Euro", nullptr, "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl",
    "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", nullptr, "Zcaron", nullptr,
    nullptr, "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash",
    "emdash", "tilde", "trademark", "scaron", "guilsinglright", "oe", nullptr, "zcaron",
    "Ydieresis",
    // 160..255
    "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",
    "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered",
    "macron", "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph",
    "periodcentered", "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter",
    "onehalf", "threequarters", "questiondown", "Agrave", "Aacute", "Acircumflex", "Atilde",
    "Adieresis", "Aring", "AE", "Ccedilla", "Egrave", "Eacute", "Ecircumflex", "Edieresis",
    "Igrave", "Iacute", "Icircumflex", "Idieresis", "Eth", "Ntilde", "Ograve", "Oacute",
    "Ocircumflex", "Otilde", "Odieresis", "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex",
    "Udieresis", "Yacute", "Thorn", "germandbls", "agrave", "aacute", "acircumflex", "atilde",
    "adieresis", "aring", "ae", "ccedilla", "egrave", "eacute", "ecircumflex", "edieresis",
    "igrave", "iacute", "icircumflex", "idieresis", "eth", "ntilde", "ograve", "oacute",
    "ocircumflex", "otilde", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex",
    "udieresis", "yacute", "thorn", "ydieresis"};

// The names of WinAnsiEncoding the Adobe Glyph List maps to two characters, with both.
struct TwoCharacterName {
    // This is the WinAnsiEncoding glyph name that the table is searched by.
    const char* name;
    uint32_t first, second;
};
// Because the lookup is by name, both code 32 and code 160 ("space") give U+0020 and U+00A0, and
// code 173 ("hyphen") gives U+002D and U+00AD.
constexpr TwoCharacterName TWO_CHARACTER_NAMES[] = {{"space", 0x0020, 0x00A0},
                                                    {"hyphen", 0x002D, 0x00AD},
                                                    {"macron", 0x00AF, 0x02C9},
                                                    {"mu", 0x00B5, 0x03BC},
                                                    {"periodcentered", 0x00B7, 0x2219}};

} // namespace

const char* WinAnsiGlyphName(uint8_t code) {
    // The table covers 32..255, so any code of 32 or more is a valid index; 127 and the unassigned
    // codes in 128..159 hold null.
    return code < 32 ? nullptr : WIN_ANSI_NAMES[code - 32];
}

// A null name gives an empty list. A name listed with two characters gives both; any other name
// gives its code's own Unicode value.
std::vector<uint32_t> UnicodesOfWinAnsiName(uint8_t code) {
    const char* name = WinAnsiGlyphName(code);
    if (name == nullptr) {
        return {};
    }
    for (const TwoCharacterName& two : TWO_CHARACTER_NAMES) {
        if (std::string_view(two.name) == name) {
            return {two.first, two.second};
        }
    }
    return {WinAnsiToUnicode(code)};
}

// Control codes and 127 give 0. Codes 128..159 are looked up in the table, where unassigned codes
// also hold 0. Every other code is its own Unicode value: 200 gives U+00C8.
uint32_t WinAnsiToUnicode(uint8_t code) {
    if (code < 32 || code == 127) {
        return 0;
    }
    if (code >= 128 && code < 160) {
        return WIN_ANSI_HIGH[code - 128];
    }
    return code;
}

// Printable ASCII maps to itself. Anything else is found by a linear search of the 128 high codes;
// zero skips the search and gives the same 0 as a value not found.
uint8_t UnicodeToMacRoman(uint32_t unicode) {
    if (unicode >= 32 && unicode < 127) {
        return static_cast<uint8_t>(unicode);
    }
    for (int i = 0; i < 128 && unicode != 0; ++i) {
        if (MAC_ROMAN_HIGH[i] == unicode) {
            return static_cast<uint8_t>(128 + i);
        }
    }
    return 0;
}

std::string ShownBytes(FontRecord& font, std::string_view text) {
    // A simple font shows each byte as its code, and every byte is marked in usedCodes.
    if (!font.composite) {
        for (char c : text) {
            font.usedCodes.set(static_cast<uint8_t>(c));
        }
        return std::string(text);
    }
    // A composite font that is not embedded shows the bytes as given, and nothing is recorded.
    if (!font.embed) {
        return std::string(text);
    }
    std::string codes;
    // The text is decoded with the font's charset, and each character's glyph number is written
    // high byte first: glyph 0x0123 becomes the bytes 0x01 and 0x23.
    for (char32_t c : platform::FromCodePage(text, font.charset)) {
        uint16_t glyph = font.font->GlyphForCode(c);
        font.usedGlyphs.emplace(glyph, c);
        codes.push_back(static_cast<char>(glyph >> 8));
        codes.push_back(static_cast<char>(glyph & 0xFF));
    }
    return codes;
}

TextMeasure MeasureText(const FontRecord& font, std::string_view text) {
    TextMeasure measure;
    // For a simple font, each byte adds its entry from the 256-entry widths, and byte 32 counts as
    // a word space.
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
    for (char32_t c : platform::FromCodePage(text, font.charset)) {
        if (font.embed) {
            // An embedded font adds the scaled advance of the glyph that the character maps to,
            // the same glyph ShownBytes writes.
            measure.units += font.font->Scale(font.font->Advance(font.font->GlyphForCode(c)));
        } else {
            measure.units += 1000; // the descendant's default width, as readers use it
        }
        ++measure.characters;
        measure.spaces += (c == U' ' && !font.embed);
    }
    return measure;
}

} // namespace pdfwriter::inline writer
