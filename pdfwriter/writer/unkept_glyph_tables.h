// The metrics and names a reduced TrueType program keeps: those of its kept glyphs alone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pdfwriter::inline writer {

// hmtx with the advance and side bearing of every glyph not kept set to 0 (`longMetrics` is hhea's
// numberOfHMetrics); the advance the glyphs past the long metrics share stays. As it was when the
// table is shorter than its glyphs need.
std::vector<uint8_t> ClearUnkeptMetrics(std::span<const uint8_t> hmtx, size_t longMetrics,
                                        const std::vector<bool>& kept);

// post naming the kept glyphs alone: in format 2 every other glyph is named ".notdef" and the names
// no kept glyph uses are dropped. Other formats, and a table it cannot read soundly, as they were.
std::vector<uint8_t> KeepNamesOfKeptGlyphs(std::span<const uint8_t> post,
                                           const std::vector<bool>& kept);

} // namespace pdfwriter::inline writer
