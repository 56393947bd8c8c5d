// The checks a CFF font must pass to be embedded, and the glyph names its WinAnsi codes reach
// it by where they differ from the standard ones.
#include "pdfwriter/writer/compact_font.h"

#include "pdfwriter/writer/freetype_face.h"
#include "pdfwriter/writer/text_encoding.h"

namespace pdfwriter::inline writer {

std::optional<CompactFontProgram> ReadCompactFont(const TrueTypeFont& font, std::string& refusal) {
    auto face = FreeTypeFace::Open(font.shared_program());
    if (!face) {
        refusal = "CFF font program damaged";
        return std::nullopt;
    }
    if (face->CidKeyed()) {
        refusal = "CID-keyed CFF font cannot be embedded";
        return std::nullopt;
    }
    if (font.symbolic) {
        refusal = "CFF symbol font cannot be embedded";
        return std::nullopt;
    }
    auto cff = face->CffTable();
    if (!cff) {
        refusal = "no CFF table (CFF2 outlines cannot be embedded)";
        return std::nullopt;
    }
    CompactFontProgram program{face->PostScriptName(), std::move(*cff), {}};
    if (program.postScriptName.empty()) {
        refusal = "CFF font without a PostScript name";
        return std::nullopt;
    }
    // Each code shows the glyph the cmap gives its character, as for TrueType fonts, so widths and
    // outlines agree; readers reach it by name, so a name the font spells its own way is listed.
    for (int code = 32; code < 256; ++code) {
        auto byte = static_cast<uint8_t>(code);
        const char* standard = WinAnsiGlyphName(byte);
        uint16_t glyph = standard ? font.GlyphForCode(WinAnsiToUnicode(byte)) : 0;
        std::string name = glyph != 0 ? face->GlyphName(glyph) : "";
        if (!name.empty() && name != standard) {
            program.differences[byte] = name;
        }
    }
    return program;
}

} // namespace pdfwriter::inline writer
