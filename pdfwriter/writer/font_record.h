#pragma once

#include "pdfwriter/writer/truetype_font.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace pdfwriter {

// PDF font descriptor flags.
inline constexpr int32_t FLAG_FIXED_PITCH = 1;
inline constexpr int32_t FLAG_SYMBOLIC = 4;
inline constexpr int32_t FLAG_NON_SYMBOLIC = 32;
inline constexpr int32_t FLAG_ITALIC = 64;
inline constexpr int32_t FLAG_SMALL_CAP = 131072;
inline constexpr int32_t FLAG_FORCE_BOLD = 262144;

// One font of the document (one id). Bold and italic variants are further records sharing the
// same program and metrics.
struct FontRecord {
    int64_t objectNumber = 0;
    std::string faceName;
    bool embed = false;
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
    // Simple fonts: the codes shown.
    std::bitset<256> usedCodes;
    // Embedded composite fonts: the glyphs shown, each with the Unicode value it stands for.
    std::map<uint16_t, uint32_t> usedGlyphs;
};

} // namespace pdfwriter
