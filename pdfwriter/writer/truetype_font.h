// The writer's own reader of TrueType and OpenType tables, for metrics and cmap lookups.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace pdfwriter::inline writer {

// The tables of a TrueType or OpenType font program that the writer needs for metrics and
// character mapping. Every read is bounds-checked; a damaged program is refused.
class TrueTypeFont {
  public:
    static std::optional<TrueTypeFont> Read(std::shared_ptr<const std::vector<uint8_t>> program);

    // Glyph of a Unicode value (non-symbolic fonts) or of a symbol-cmap code; 0 when none.
    uint16_t GlyphForCode(uint32_t code) const;
    // Adds every glyph a reader may draw for byte `code` of a simple font whose character is
    // `unicode` (0 for a symbolic font or a code without one). Readers choose among the cmap
    // subtables by rules of their own, so each subtable is asked the way a reader would ask it:
    // Unicode ones for the character, Mac Roman for its Mac code or the code itself, the symbol
    // one for the code, the code at 0xF000 and the code in the font's first character's page.
    void AddGlyphsForCode(uint8_t code, uint32_t unicode, std::set<uint16_t>& glyphs) const;
    // Advance width of a glyph in font units.
    int Advance(uint16_t glyph) const;
    // Font units scaled to 1/1000 em.
    int Scale(double units) const { return static_cast<int>(units * 1000.0 / unitsPerEm); }

    const std::vector<uint8_t>& program() const { return *program_; }
    std::shared_ptr<const std::vector<uint8_t>> shared_program() const { return program_; }

    bool cff = false;      // "OTTO": outlines in a CFF table
    bool symbolic = false; // only a symbol cmap
    int unitsPerEm = 1000;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int typoAscender = 0, typoDescender = 0, capHeight = 0, xHeight = 0;
    int weightClass = 400;
    uint16_t firstCharIndex = 0;
    double italicAngle = 0;
    int underlinePosition = 0, underlineThickness = 0;
    bool fixedPitch = false;
    int numGlyphs = 0;

  private:
    std::shared_ptr<const std::vector<uint8_t>> program_;
    size_t cmap_ = 0;         // offset of the cmap table
    size_t cmapSubtable_ = 0; // offset of the chosen format 4 or 12 subtable
    size_t hmtx_ = 0;
    int numberOfHMetrics_ = 0;
};

} // namespace pdfwriter::inline writer
