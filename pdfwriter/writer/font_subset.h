// Reduction of composite fonts' programs to the glyphs shown, and why simple fonts are reduced
// otherwise.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace pdfwriter::inline writer {

// A font program reduced to the glyphs given (HarfBuzz's subsetter). Glyph numbers are kept, so
// the codes shown with Identity-H stay valid. Empty when the subsetter fails.
//
// Composite fonts and simple fonts are reduced by different subsetters on purpose. A composite
// font's codes are glyph numbers (Identity-H): readers never consult its cmap or glyph names, so
// HarfBuzz may rewrite those tables as it does. A simple font's codes reach their glyphs through
// the font's own tables, and each reader asks them its own way (any cmap subtable, the character
// of a glyph name, the post table's names). hb_subset, even keeping glyph numbers
// (HB_SUBSET_FLAGS_RETAIN_GIDS), rebuilds the cmap from Unicode values only, dropping the Mac Roman
// and symbol subtables some readers use first, and keeps the post names only when asked; a page
// could then look different in one reader. ReduceToGlyphs (truetype_subset.h) leaves cmap exactly
// as it is and the kept glyphs' names and metrics, and only empties the glyphs no reader can reach.
std::vector<uint8_t> SubsetFontProgram(const std::vector<uint8_t>& program,
                                       const std::map<uint16_t, uint32_t>& glyphs);

// The same for a font of Unicode text, whose glyphs were chosen and placed by the shaper before
// they reached the document: the layout tables (GSUB, GPOS, GDEF) have done their work, and the
// hinting instructions, which readers drawing at any scale do not run, are left out too.
std::vector<uint8_t> SubsetShapedFontProgram(const std::vector<uint8_t>& program,
                                             const std::set<uint16_t>& glyphs);

} // namespace pdfwriter::inline writer
