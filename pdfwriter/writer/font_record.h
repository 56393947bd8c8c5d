// Everything the document keeps of a font from its addition to Close: descriptor values, widths,
// the program, and the codes or glyphs the pages used.
#pragma once

#include "pdfwriter/writer/shown_words.h"
#include "pdfwriter/writer/text_shaper.h"
#include "pdfwriter/writer/truetype_font.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pdfwriter::inline writer {

// PDF font descriptor flags.
inline constexpr int32_t FLAG_FIXED_PITCH = 1;
inline constexpr int32_t FLAG_SYMBOLIC = 4;
inline constexpr int32_t FLAG_NON_SYMBOLIC = 32;
inline constexpr int32_t FLAG_ITALIC = 64;
inline constexpr int32_t FLAG_SMALL_CAP = 131072;
inline constexpr int32_t FLAG_FORCE_BOLD = 262144;

// A CFF-flavoured OpenType font as a document embeds it: a Type 1 font whose program is the bare
// CFF table (Type1C), shown through WinAnsiEncoding with the font's own glyph names where they
// differ from the encoding's.
struct CompactFontProgram {
    std::string postScriptName;
    std::vector<uint8_t> cff;
    std::map<uint8_t, std::string> differences; // code -> the font's name of the glyph it shows
};

// One font of the document (one id). Bold and italic variants are further records sharing the
// same program and metrics.
struct FontRecord {
    int64_t objectNumber = 0;
    std::string faceName;
    bool embed = false;
    // An embedded font's program reduced to the glyphs shown (true) or whole (false); unset, the
    // document's choice (SetSubsetFonts) for simple fonts and reduced for composite ones.
    std::optional<bool> subset;
    bool usedOnPage = false;
    int charset = 0;
    bool composite = false;
    bool symbolic = false;

    // Descriptor values in 1/1000 em.
    std::array<int, 4> bbox{};
    int ascent = 0, descent = 0, capHeight = 0, xHeight = 0;
    int italicAngle = 0;
    int stemV = 0;
    int underlinePosition = 0, underlineThickness = 0;
    int32_t flags = 0;
    std::array<int, 256> widths{};

    std::shared_ptr<const TrueTypeFont> font;
    // Embedded CFF-flavoured fonts: their program as a Type 1 font carries it; null otherwise.
    std::shared_ptr<const CompactFontProgram> compact;
    // Simple fonts: the codes shown.
    std::bitset<256> usedCodes;
    // Embedded composite fonts: the glyphs shown, each with the Unicode value it stands for.
    std::map<uint16_t, uint32_t> usedGlyphs;

    // Fonts of Unicode text (AddUnicodeFont): composite, embedded, their text shaped.
    std::shared_ptr<const TextShaper> shaper;
    // Their codes are CIDs from 1, one for each glyph and the text it stood for where first shown,
    // so readers copy out each glyph's own text also where one glyph shows several characters.
    std::map<std::pair<uint16_t, std::string>, uint16_t> cidOf;
    std::vector<std::pair<uint16_t, std::string>> cidGlyphs; // of CID 1, 2, ...
    // The CID each glyph got first, by glyph (0: none yet), which nearly every glyph shown again
    // has: found without building a key.
    std::vector<uint16_t> firstCidOfGlyph;
    // Words shown in the font, with their CIDs (DocumentWriter::PrepareLine).
    ShownWords shownWords;
};

} // namespace pdfwriter::inline writer
