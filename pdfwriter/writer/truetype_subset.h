// Reduction of simple TrueType fonts to the glyphs their codes can reach, glyph numbers kept.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace pdfwriter::inline writer {

// A TrueType font program reduced to some of its glyphs.
struct ReducedProgram {
    std::vector<uint8_t> program;
    std::set<uint16_t> glyphs; // those kept: the ones asked for, glyph 0 and their components
};

// Keeps the outlines of `glyphs`, of glyph 0 and of every glyph their composite glyphs are built
// from, and empties every other glyph. Glyph numbers stay as they are, so the font's own cmap
// maps every code exactly as in the whole program and the kept glyphs keep their metrics (hmtx)
// and names (post); the emptied glyphs' metrics are cleared and their names dropped. Tables
// readers never use to draw a simple font (layout, kerning, signatures) are left out and the
// checksums made anew. Nothing when the program is not one it can read soundly (a
// table out of bounds, loca out of order or past glyf, a glyph number past the glyph count, a
// truncated glyph): the caller then embeds the program whole.
std::optional<ReducedProgram> ReduceToGlyphs(std::span<const uint8_t> program,
                                             const std::set<uint16_t>& glyphs);

// The six capital letters that tag a reduced font's name ("ABCDEF+Name"), the same for the same
// glyph set: FNV-1a (32 bits) over the glyph numbers as big-endian pairs of bytes, taken modulo
// 26^6 and written in base 26, most significant letter first.
std::string SubsetTag(const std::set<uint16_t>& glyphs);

} // namespace pdfwriter::inline writer
