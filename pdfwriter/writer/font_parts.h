// The pieces the writers of each kind of font share: names, font program streams, ToUnicode
// values, and the writer of fonts that take Unicode text.
#pragma once

#include "pdfwriter/writer/document_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pdfwriter::inline writer {

// A face name as PDF name text (without the slash).
std::string FontName(const std::string& faceName);

// A font program stream: a TrueType program (FontFile2, with its length as /Length1) or a compact
// Type 1 one (FontFile3, /Subtype /Type1C).
void WriteFontFile(DocumentState& doc, int64_t number, const std::vector<uint8_t>& program,
                   bool compact);

// A Unicode value as the hexadecimal digits of its UTF-16BE form.
void AppendUtf16Hex(std::string& out, uint32_t unicode);

// A font of Unicode text (unicode_font_writer.cpp): a Type 0 font over a CIDFontType2 of the
// glyphs shown, with its CIDs' widths, glyphs and text.
void WriteUnicodeFont(DocumentState& doc, int id, const FontRecord& font);

} // namespace pdfwriter::inline writer
