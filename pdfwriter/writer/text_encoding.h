// Character-to-glyph bookkeeping for text shown in a font: WinAnsi and Mac Roman codes, glyph
// names, the bytes a text object shows, and measuring.
#pragma once

#include "pdfwriter/writer/font_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace pdfwriter::inline writer {

// The Unicode value of a Windows-1252 (WinAnsi) code; 0 for the codes that name no glyph.
uint32_t WinAnsiToUnicode(uint8_t code);

// The glyph name a WinAnsiEncoding font gives code `code` (PDF's standard names: "eacute",
// "Euro"); null for the codes that name no glyph.
const char* WinAnsiGlyphName(uint8_t code);

// The Unicode values readers may take a WinAnsi code's glyph name for: the code's own character
// and, for the few names the Adobe Glyph List gives two characters ("mu": U+00B5 and U+03BC),
// the other one too. Empty for the codes that name no glyph.
std::vector<uint32_t> UnicodesOfWinAnsiName(uint8_t code);

// The Mac OS Roman code of a Unicode value; 0 for a value that code page does not have.
uint8_t UnicodeToMacRoman(uint32_t unicode);

// The bytes a text object shows for `text` in `font`: the text itself for simple and non-embedded
// composite fonts (the codes are marked used), two-byte glyph numbers for embedded composite fonts
// (whose used-glyph set grows accordingly).
std::string ShownBytes(FontRecord& font, std::string_view text);

// Advance of `text` in 1/1000 em units summed per character, and the count of characters and
// of word spaces, which decide how character and word spacing add up.
struct TextMeasure {
    double units = 0;
    int characters = 0;
    int spaces = 0;
};
TextMeasure MeasureText(const FontRecord& font, std::string_view text);

} // namespace pdfwriter::inline writer
