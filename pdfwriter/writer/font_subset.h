#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace pdfwriter {

// A font program reduced to the glyphs given (HarfBuzz's subsetter). Glyph numbers are kept, so
// the codes shown with Identity-H stay valid. Empty when the subsetter fails.
std::vector<uint8_t> SubsetFontProgram(const std::vector<uint8_t>& program,
                                       const std::map<uint16_t, uint32_t>& glyphs);

} // namespace pdfwriter
