// The composite font of Unicode text, written at Close: Type 0 with Identity-H over a
// CIDFontType2 whose CIDs were given out as glyphs were shown (CIDToGIDMap), their widths (/W),
// the program reduced to their glyphs with their numbers kept, and the text each CID stands for
// (ToUnicode) so readers copy and search exactly the text that was shown.
#include "pdfwriter/writer/font_parts.h"
#include "pdfwriter/writer/font_subset.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/pdf_strings.h"
#include "pdfwriter/writer/truetype_subset.h"
#include "pdfwriter/writer/utf8_text.h"

#include <set>

namespace pdfwriter::inline writer {

namespace {

// A ToUnicode entry's text may be 512 bytes long; a cluster that long is no reader's word.
constexpr size_t MOST_UTF16_BYTES = 512;

std::string Utf16Hex(std::string_view utf8) {
    std::string utf16;
    for (size_t at = 0; at < utf8.size();) {
        const auto c = NextCharacter(utf8, at);
        if (!c) {
            break;
        }
        std::string one;
        AppendUtf16(one, *c);
        if (utf16.size() + one.size() > MOST_UTF16_BYTES) {
            break;
        }
        utf16 += one;
    }
    std::string hex;
    AppendHex(hex, reinterpret_cast<const uint8_t*>(utf16.data()), utf16.size());
    return hex;
}

void WriteCidToUnicode(DocumentState& doc, int64_t number, const FontRecord& font) {
    doc.BeginObject(number);
    doc.out.Write("<<\n");
    doc.BeginStream(number, "/Filter /FlateDecode\n");
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo\n<<\n/Registry (Adobe)\n/Ordering (UCS)\n/Supplement 0\n"
                       ">> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // The further glyphs of one character stand for no text of their own and have no entry.
    std::vector<std::string> entries;
    for (size_t i = 0; i < font.cidGlyphs.size(); ++i) {
        const std::string& text = font.cidGlyphs[i].second;
        if (!text.empty()) {
            std::string entry;
            AppendFormatted(entry, "<%04X> <%s>\n", {static_cast<int>(i + 1), Utf16Hex(text)});
            entries.push_back(std::move(entry));
        }
    }
    constexpr size_t PER_BLOCK = 100;
    for (size_t first = 0; first < entries.size(); first += PER_BLOCK) {
        const size_t block = std::min(PER_BLOCK, entries.size() - first);
        AppendFormatted(cmap, "%d beginbfchar\n", {static_cast<int>(block)});
        for (size_t i = first; i < first + block; ++i) {
            cmap += entries[i];
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    doc.out.Write(cmap);
    doc.EndStream();
}

// The glyph of each CID, two bytes each, CID 0 the missing glyph.
void WriteCidToGidMap(DocumentState& doc, int64_t number, const FontRecord& font) {
    doc.BeginObject(number);
    doc.out.Write("<<\n");
    doc.BeginStream(number, "/Filter /FlateDecode\n");
    std::string map(2, '\0');
    for (const auto& [glyph, text] : font.cidGlyphs) {
        map.push_back(static_cast<char>(glyph >> 8));
        map.push_back(static_cast<char>(glyph & 0xFF));
    }
    doc.out.Write(map);
    doc.EndStream();
}

} // namespace

void WriteUnicodeFont(DocumentState& doc, int id, const FontRecord& font) {
    std::set<uint16_t> glyphs{0};
    for (const auto& [glyph, text] : font.cidGlyphs) {
        glyphs.insert(glyph);
    }
    const std::vector<uint8_t> subset = font.subset.value_or(true)
                                            ? SubsetShapedFontProgram(font.font->program(), glyphs)
                                            : std::vector<uint8_t>();
    const std::vector<uint8_t>& program = subset.empty() ? font.font->program() : subset;
    // Only a reduced program's name carries a tag, the same for the same glyphs.
    const std::string name =
        (subset.empty() ? "" : SubsetTag(glyphs) + "+") + FontName(font.faceName);

    doc.BeginObject(font.objectNumber);
    const int64_t descendant = doc.Reserve();
    const int64_t toUnicode = doc.Reserve();
    doc.out.Format("<<\n/Type /Font\n/Subtype /Type0\n/Name /F%d\n/BaseFont /%s\n"
                   "/Encoding /Identity-H\n/DescendantFonts [%ld 0 R]\n/ToUnicode %ld 0 R\n>>\n"
                   "endobj\n",
                   {id, name, descendant, toUnicode});

    doc.BeginObject(descendant);
    const int64_t descriptor = doc.Reserve();
    const int64_t cidToGid = doc.Reserve();
    std::string widths = "/W [1 [";
    for (const auto& [glyph, text] : font.cidGlyphs) {
        AppendFormatted(widths, "%d ", {font.font->Scale(font.font->Advance(glyph))});
    }
    widths += "]]\n";
    doc.out.Format("<<\n/Type /Font\n/Subtype /CIDFontType2\n/BaseFont /%s\n"
                   "/CIDSystemInfo\n<<\n/Registry (Adobe)\n/Ordering (Identity)\n/Supplement 0\n"
                   ">>\n/FontDescriptor %ld 0 R\n%s/CIDToGIDMap %ld 0 R\n>>\nendobj\n",
                   {name, descriptor, font.cidGlyphs.empty() ? std::string() : widths, cidToGid});

    doc.BeginObject(descriptor);
    const int64_t fontFile = doc.Reserve();
    // The glyphs are reached by number, never by a standard encoding: symbolic.
    const int32_t flags = (font.flags & ~FLAG_NON_SYMBOLIC) | FLAG_SYMBOLIC;
    doc.out.Format("<<\n/Type /FontDescriptor\n/FontName /%s\n/Flags %ld\n"
                   "/FontBBox [%d %d %d %d]\n/ItalicAngle %d\n/Ascent %d\n/Descent %d\n"
                   "/CapHeight %d\n/StemV %d\n",
                   {name, flags, font.bbox[0], font.bbox[1], font.bbox[2], font.bbox[3],
                    font.italicAngle, font.ascent, font.descent, font.capHeight, font.stemV});
    if (font.xHeight > 0) {
        doc.out.Format("/XHeight %d\n", {font.xHeight});
    }
    doc.out.Format("/FontFile2 %ld 0 R\n>>\nendobj\n", {fontFile});
    WriteFontFile(doc, fontFile, program, false);
    WriteCidToGidMap(doc, cidToGid, font);
    WriteCidToUnicode(doc, toUnicode, font);
}

} // namespace pdfwriter::inline writer
