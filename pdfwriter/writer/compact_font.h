// CFF-flavoured OpenType fonts made ready to embed in a PDF 1.3 document.
#pragma once

#include "pdfwriter/writer/font_record.h"
#include "pdfwriter/writer/truetype_font.h"

#include <optional>
#include <string>

namespace pdfwriter::inline writer {

// What a CFF-flavoured OpenType font needs to be embedded as a Type 1 font (PDF 1.3 has no other
// place for CFF outlines): its CFF table, PostScript name and glyph names, read with FreeType.
// Nothing, and why in `refusal`, for a font that cannot travel so: one keyed by CIDs (it has no
// glyph names for an encoding to reach), with only a symbol cmap, or without a CFF table (CFF2).
std::optional<CompactFontProgram> ReadCompactFont(const TrueTypeFont& font, std::string& refusal);

} // namespace pdfwriter::inline writer
