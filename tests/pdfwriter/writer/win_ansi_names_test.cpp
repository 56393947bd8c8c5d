// The glyph names of WinAnsiEncoding, against the encoding table readers use and the Adobe Glyph
// List's characters for them.
#include "pdfwriter/writer/text_encoding.h"

#include <gtest/gtest.h>

namespace {

using pdfwriter::UnicodesOfWinAnsiName;
using pdfwriter::WinAnsiGlyphName;

// Checks both directions over all 256 byte values: a byte has a glyph name exactly when
// WinAnsiToUnicode gives it a nonzero character.
TEST(WinAnsiNames, EveryCodeWithACharacterHasAName) {
    for (int code = 0; code < 256; ++code) {
        auto byte = static_cast<uint8_t>(code);
        EXPECT_EQ(WinAnsiGlyphName(byte) != nullptr, pdfwriter::WinAnsiToUnicode(byte) != 0)
            << code;
    }
}

// Each case pins a byte's name and every character that name stands for, in ascending order. A
// name shared by two bytes, such as "space" at 0x20 and 0xA0, lists the same characters for both.
TEST(WinAnsiNames, NamesAndTheirCharacters) {
    struct Case {
        uint8_t code;
        const char* name;
        std::vector<uint32_t> unicodes;
    };
    const std::vector<Case> cases = {
        {0x20, "space", {0x20, 0xA0}},  {0x27, "quotesingle", {0x27}},
        {0x60, "grave", {0x60}},        {0x7E, "asciitilde", {0x7E}},
        {0x80, "Euro", {0x20AC}},       {0x8C, "OE", {0x152}},
        {0x9F, "Ydieresis", {0x178}},   {0xA0, "space", {0x20, 0xA0}},
        {0xAD, "hyphen", {0x2D, 0xAD}}, {0xAF, "macron", {0xAF, 0x2C9}},
        {0xB5, "mu", {0xB5, 0x3BC}},    {0xB7, "periodcentered", {0xB7, 0x2219}},
        {0xD7, "multiply", {0xD7}},     {0xDF, "germandbls", {0xDF}},
        {0xFF, "ydieresis", {0xFF}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(WinAnsiGlyphName(c.code), nullptr) << int{c.code};
        EXPECT_STREQ(WinAnsiGlyphName(c.code), c.name);
        EXPECT_EQ(UnicodesOfWinAnsiName(c.code), c.unicodes) << c.name;
    }
    // 0x81 has no name and 0x7F has no characters, so the lookups give nullptr and an empty list.
    EXPECT_EQ(WinAnsiGlyphName(0x81), nullptr);
    EXPECT_TRUE(UnicodesOfWinAnsiName(0x7F).empty());
}

} // namespace
