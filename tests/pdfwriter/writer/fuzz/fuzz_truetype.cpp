// Reads arbitrary bytes as a font file: the collection unpacking and code-page reading of the font
// service, then the writer's table reading, character mapping and advances, and the reduction of
// the program to the glyphs of a few codes, which done again on its own result changes nothing.
#include "pdfwriter/writer/text_encoding.h"
#include "pdfwriter/writer/truetype_font.h"
#include "pdfwriter/writer/truetype_subset.h"
#include "platform/system/sfnt_program.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto program = platform::StandaloneFontProgram({data, size}, 0);
    if (!program) {
        return 0;
    }
    platform::CharsetFromCodePages(*program);
    auto font = pdfwriter::TrueTypeFont::Read(
        std::make_shared<const std::vector<uint8_t>>(std::move(*program)));
    if (font) {
        for (uint32_t code : {0u, 32u, 65u, 0xE9u, 0x20ACu, 0x4E2Du, 0xF020u, 0x1F600u}) {
            font->Advance(font->GlyphForCode(code));
        }
        for (int glyph = 0; glyph < 300; ++glyph) {
            font->Advance(static_cast<uint16_t>(glyph));
        }
        std::set<uint16_t> glyphs;
        for (uint8_t code : {32, 65, 0x80, 0xE9}) {
            font->AddGlyphsForCode(code, pdfwriter::WinAnsiToUnicode(code), glyphs);
        }
        auto reduced = pdfwriter::ReduceToGlyphs(font->program(), glyphs);
        if (reduced) {
            auto again = pdfwriter::ReduceToGlyphs(reduced->program, reduced->glyphs);
            if (!again || again->program != reduced->program || again->glyphs != reduced->glyphs) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
