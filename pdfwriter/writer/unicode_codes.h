// The codes of a font of Unicode text: CIDs given to glyphs as they are first shown.
#pragma once

#include "pdfwriter/writer/font_record.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace pdfwriter::inline writer {

// The CID of `glyph` standing for `text`, given on first use; nothing once every CID is taken.
std::optional<uint16_t> CidFor(FontRecord& font, uint16_t glyph, std::string_view text);

} // namespace pdfwriter::inline writer
