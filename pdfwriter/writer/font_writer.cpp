// Font dictionaries, descriptors, font files and ToUnicode maps, written at Close.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/font_parts.h"
#include "pdfwriter/writer/font_subset.h"
#include "pdfwriter/writer/freetype_face.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/pdf_strings.h"
#include "pdfwriter/writer/text_encoding.h"
#include "pdfwriter/writer/truetype_subset.h"
#include "platform/system/font_service.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace pdfwriter::inline writer {

namespace {

// A fixed tag that prefixes the composite fonts' names and their ToUnicode CMap names, whatever
// glyphs they keep.
constexpr const char* SUBSET_TAG = "ABCDEF+";

const char* StyleSuffix(const FontRecord& font) {
    bool italic = font.flags & FLAG_ITALIC;
    bool bold = font.flags & FLAG_FORCE_BOLD;
    // Bold comes only from FLAG_FORCE_BOLD and italic from FLAG_ITALIC. With both set, the result
    // is ",BoldItalic" rather than two suffixes.
    return italic && bold ? ",BoldItalic" : italic ? ",Italic" : bold ? ",Bold" : "";
}

// The encoding of a compact Type 1 font: WinAnsiEncoding, with the font's own names where it
// spells them otherwise.
std::string CompactEncoding(const CompactFontProgram& compact) {
    if (compact.differences.empty()) {
        return "/WinAnsiEncoding";
    }
    // With differences, the encoding is written inline as a dictionary rather than as a reference.
    // For example, a single entry {0x80: "Euro"} yields "/Differences [128 /Euro ]", with name
    // text escaped by AppendNameText.
    std::string encoding = "<<\n/Type /Encoding\n/BaseEncoding /WinAnsiEncoding\n/Differences [";
    for (const auto& [code, name] : compact.differences) {
        AppendFormatted(encoding, "%d /", {code});
        AppendNameText(encoding, name);
        encoding += " ";
    }
    encoding += "]\n>>";
    return encoding;
}

// The embedded program reduced to every glyph a reader may draw for the shown codes; nothing when
// the font is not to be reduced or its program cannot be read soundly enough, and it is embedded
// whole. Readers differ in how they find a WinAnsi code's glyph in a TrueType font: through any of
// the cmap subtables, with the character of the code's glyph name (the Adobe Glyph List gives a
// few names two characters: "mu" is U+00B5 and U+03BC), or by that name in the post table. The
// glyphs all of them reach are kept, so each reader draws from the subset what it drew from the
// whole font.
std::optional<ReducedProgram> ReduceSimpleFont(const DocumentState& doc, const FontRecord& font) {
    // Only an embedded, non-compact font whose own or document-wide subset choice is true is
    // reduced. Compact fonts go through ReduceCompactFont instead.
    if (!font.embed || !font.subset.value_or(doc.subsetFonts) || font.compact) {
        return std::nullopt;
    }
    // May be null when FreeType cannot open the program. The loop then keeps only the glyphs
    // reached through the cmap, skipping the post-name lookup.
    auto names = FreeTypeFace::Open(font.font->shared_program());
    std::set<uint16_t> glyphs;
    for (int code = 0; code < 256; ++code) {
        if (!font.usedCodes[code]) {
            continue;
        }
        auto byte = static_cast<uint8_t>(code);
        // Symbolic fonts are asked by code alone, with Unicode 0. Their glyphs are not reached
        // through WinAnsi characters or names.
        if (font.symbolic) {
            font.font->AddGlyphsForCode(byte, 0, glyphs);
            continue;
        }
        // Every character the code's glyph name may stand for is looked up. A name with two
        // characters, such as "mu", keeps both cmap targets.
        for (uint32_t unicode : UnicodesOfWinAnsiName(byte)) {
            font.font->AddGlyphsForCode(byte, unicode, glyphs);
        }
        const char* name = WinAnsiGlyphName(byte);
        // Glyph 0 from the name lookup means "not found" and is not added here.
        if (uint16_t named = names && name ? names->GlyphNamed(name) : 0; named != 0) {
            glyphs.insert(named);
        }
    }
    return ReduceToGlyphs(font.font->program(), glyphs);
}

// A compact font's CFF program reduced to the glyphs of the codes shown and glyph 0, by HarfBuzz,
// which keeps their numbers and the names readers find them by; nothing when the font is not to
// be reduced or the subsetter fails, and it is embedded whole.
std::optional<ReducedProgram> ReduceCompactFont(const DocumentState& doc, const FontRecord& font) {
    if (!font.embed || !font.subset.value_or(doc.subsetFonts) || !font.compact) {
        return std::nullopt;
    }
    // Glyph 0 is seeded so the subset always keeps it, whatever codes were used.
    std::map<uint16_t, uint32_t> glyphs{{0, 0}};
    for (int code = 0; code < 256; ++code) {
        const uint32_t unicode = WinAnsiToUnicode(static_cast<uint8_t>(code));
        // Unused codes and characters the font has no glyph for give 0 and are skipped. emplace
        // keeps the first Unicode value when two codes share a glyph.
        if (uint16_t glyph = font.usedCodes[code] ? font.font->GlyphForCode(unicode) : 0) {
            glyphs.emplace(glyph, unicode);
        }
    }
    auto subset = std::make_shared<const std::vector<uint8_t>>(
        SubsetFontProgram(font.font->program(), glyphs));
    // The subsetter returns a whole OpenType font. The bare CFF table is taken back out through
    // FreeType, and either an empty subset or a missing table falls back to the whole CFF.
    auto face = subset->empty() ? nullptr : FreeTypeFace::Open(subset);
    auto cff = face ? face->CffTable() : std::nullopt;
    if (!cff) {
        return std::nullopt;
    }
    ReducedProgram reduced{std::move(*cff), {}};
    for (const auto& [glyph, unicode] : glyphs) {
        reduced.glyphs.insert(glyph);
    }
    return reduced;
}

void WriteSimpleFont(DocumentState& doc, int id, const FontRecord& font) {
    const CompactFontProgram* compact = font.compact.get();
    std::optional<ReducedProgram> reduced =
        compact ? ReduceCompactFont(doc, font) : ReduceSimpleFont(doc, font);
    const std::string& baseName = compact ? compact->postScriptName : font.faceName;
    // A reduced program's name gets a tag computed from its kept glyphs and a plus sign. A program
    // embedded whole keeps the bare name.
    std::string name =
        reduced ? SubsetTag(reduced->glyphs) + "+" + FontName(baseName) : FontName(baseName);
    const char* suffix = StyleSuffix(font);
    doc.BeginObject(font.objectNumber);
    doc.out.Format("<<\n/Type /Font\n/Subtype /%s\n/Name /F%d\n/BaseFont /%s%s",
                   {compact ? "Type1" : "TrueType", id, name, font.embed ? "" : suffix});
    // Every code from 0 to 255 gets an entry, in 16 rows of 16. Row 4, column 1 is index 65, the
    // width of code 65.
    std::string widths = "/FirstChar 0\n/LastChar 255\n/Widths [\n";
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            AppendFormatted(widths, " %d", {font.widths[row * 16 + column]});
        }
        widths += "\n";
    }
    widths += "]\n";
    doc.out.Write(widths);
    if (compact) {
        doc.out.Format("/Encoding %s\n", {CompactEncoding(*compact)});
    } else if (!font.symbolic) {
        doc.out.Format("/Encoding /%s\n", {"WinAnsiEncoding"});
    }
    // The descriptor's number is reserved before the dictionary closes, because the font
    // dictionary refers to it before the descriptor itself is written.
    int64_t descriptor = doc.Reserve();
    doc.out.Format("/FontDescriptor %ld 0 R\n>>\nendobj\n", {descriptor});

    doc.BeginObject(descriptor);
    doc.out.Format("<<\n/Type /FontDescriptor\n/FontName /%s%s/Flags %ld\n"
                   "/FontBBox [%d %d %d %d]\n/Ascent %d\n/CapHeight %d\n/Descent %d\n"
                   "/ItalicAngle %d\n/StemV %d\n",
                   {name, suffix, font.embed && !compact ? FLAG_SYMBOLIC : font.flags, font.bbox[0],
                    font.bbox[1], font.bbox[2], font.bbox[3], font.ascent, font.capHeight,
                    font.descent, font.italicAngle, font.stemV});
    if (font.xHeight > 0) {
        doc.out.Format("/XHeight %d\n", {font.xHeight});
    }
    int64_t fontFile = 0;
    if (font.embed) {
        fontFile = doc.Reserve();
        doc.out.Format("/FontFile%d %ld 0 R\n", {compact ? 3 : 2, fontFile});
    }
    doc.out.Write(">>\nendobj\n");
    // A reduced program replaces the whole one only when reduction succeeded. Otherwise the
    // unreduced CFF or TrueType program goes into the font file stream.
    if (compact) {
        WriteFontFile(doc, fontFile, reduced ? reduced->program : compact->cff, true);
    } else if (font.embed) {
        WriteFontFile(doc, fontFile, reduced ? reduced->program : font.font->program(), false);
    }
}

struct CidCollection {
    const char* encoding;
    const char* ordering;
    int supplement;
};

// Each known charset picks a predefined CMap and a character collection. Every other charset value
// falls back to GBK with GB1 supplement 2.
CidCollection CollectionFor(int charset) {
    switch (charset) {
    case platform::SHIFT_JIS_CHARSET:
        return {"90ms-RKSJ-H", "Japan1", 2};
    case platform::HANGUL_CHARSET:
        return {"KSCms-UHC-H", "Korea1", 1};
    case platform::BIG5_CHARSET:
        return {"ETen-B5-H", "CNS1", 0};
    default:
        return {"GBK-EUC-H", "GB1", 2};
    }
}

// Writes a Type 0 font with no font program and no /W or /DW. Every CID therefore takes the PDF
// default width of 1000, and a reader must supply glyphs from the named collection.
void WriteCompositeFont(DocumentState& doc, const FontRecord& font) {
    std::string name = FontName(font.faceName);
    CidCollection collection = CollectionFor(font.charset);
    doc.BeginObject(font.objectNumber);
    int64_t descendant = doc.Reserve();
    doc.out.Format("<<\n/Type /Font\n/Subtype /Type0\n/BaseFont /%s/DescendantFonts [%d 0 R]\n"
                   "/Encoding /%s\n>>\nendobj\n",
                   {name, descendant, collection.encoding});

    doc.BeginObject(descendant);
    int64_t descriptor = doc.Reserve();
    doc.out.Format("<<\n/Type /Font\n/Subtype /CIDFontType2\n/BaseFont /%s/WinCharSet %d"
                   "/FontDescriptor %d 0 R\n/CIDSystemInfo\n<<\n/Registry(Adobe)\n"
                   "/Ordering(%s)\n/Supplement %d\n>>\n>>\nendobj\n",
                   {name, font.charset, descriptor, collection.ordering, collection.supplement});

    doc.BeginObject(descriptor);
    doc.out.Format("<<\n/Type /FontDescriptor\n/FontName /%s/Flags %ld\n"
                   "/FontBBox [%d %d %d %d]\n/MissingWidth 500\n/ItalicAngle %d\n/StemV %d\n",
                   {name, font.flags, font.bbox[0], font.bbox[1], font.bbox[2], font.bbox[3],
                    font.italicAngle, font.stemV});
    // /StdVW is written only for a positive stem width, while /StemV is always written.
    if (font.stemV > 0) {
        doc.out.Format("/StdVW %d\n", {font.stemV});
    }
    if (font.xHeight > 0) {
        doc.out.Format("/XHeight %d\n", {font.xHeight});
    }
    doc.out.Format("/CapHeight %d\n/Ascent %d\n/Descent %d\n/Leading 141\n/MaxWidth 1000\n"
                   "/AvgWidth 500\n/Style\n<< /Panose <000000000000000000000000> >>\n>>\n"
                   "endobj\n",
                   {font.capHeight, font.ascent, font.descent});
}

void WriteToUnicode(DocumentState& doc, int64_t number, const FontRecord& font,
                    const std::string& name) {
    doc.BeginObject(number);
    doc.out.Write("<<\n");
    doc.BeginStream(number, "/Filter /FlateDecode\n");
    std::string cmap;
    AppendFormatted(cmap,
                    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                    "/CIDSystemInfo\n<<\n/Registry (%s%s)\n/Ordering (Vara1)\n/Supplement 0\n"
                    ">> def\n/CMapName /%s%s def\n/CMapType 2 def\n1 begincodespacerange\n"
                    "<0000> <FFFF>\nendcodespacerange\n",
                    {SUBSET_TAG, font.faceName, SUBSET_TAG, name});
    // PostScript CMaps allow at most 100 entries per bfrange section. For example, 250 glyphs
    // produce sections of 100, 100 and 50, and an empty glyph map produces none.
    constexpr size_t PER_BLOCK = 100;
    auto it = font.usedGlyphs.begin();
    size_t left = font.usedGlyphs.size();
    while (left > 0) {
        size_t block = std::min(left, PER_BLOCK);
        AppendFormatted(cmap, "%d beginbfrange\n", {static_cast<int>(block)});
        for (size_t i = 0; i < block; ++i, ++it) {
            // Each glyph is its own one-code range, in ascending glyph order from the map. It maps
            // a two-byte Identity-H code to the UTF-16BE text of its Unicode value.
            AppendFormatted(cmap, "<%04X> <%04X> <", {it->first, it->first});
            AppendUtf16Hex(cmap, it->second);
            cmap += ">\n";
        }
        cmap += "endbfrange\n";
        left -= block;
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    doc.out.Write(cmap);
    doc.EndStream();
}

void WriteEmbeddedCompositeFont(DocumentState& doc, int id, const FontRecord& font) {
    std::string name = FontName(font.faceName);
    // Composite fonts are reduced to their glyphs shown unless asked to travel whole.
    std::vector<uint8_t> subset = font.subset.value_or(true)
                                      ? SubsetFontProgram(font.font->program(), font.usedGlyphs)
                                      : std::vector<uint8_t>();
    // An empty vector means either that subsetting was not asked for or that the subsetter failed,
    // and the whole program is embedded in both cases.
    const std::vector<uint8_t>& program = subset.empty() ? font.font->program() : subset;
    // Only a subset's name carries the tag.
    const char* tag = font.subset.value_or(true) ? SUBSET_TAG : "";

    doc.BeginObject(font.objectNumber);
    // The descendant font and ToUnicode numbers are reserved before the Type 0 dictionary refers
    // to them, and their objects are written after it.
    int64_t descendant = doc.Reserve();
    int64_t toUnicode = doc.Reserve();
    doc.out.Format("<<\n/Type /Font\n/Subtype /Type0\n/Name /F%d\n/BaseFont /%s%s"
                   "/DescendantFonts [%d 0 R]\n/Encoding /Identity-H\n/ToUnicode %d 0 R\n>>\n"
                   "endobj\n",
                   {id, tag, name, descendant, toUnicode});

    doc.BeginObject(descendant);
    int64_t descriptor = doc.Reserve();
    std::string widths = "/W [";
    for (const auto& [glyph, unicode] : font.usedGlyphs) {
        // Each used glyph gets its own width entry, scaled to 1000 units per em. For example,
        // glyphs 3 and 5 give "/W [3 [500]5 [600]]", and glyphs absent from the array fall back to
        // /DW 1000.
        AppendFormatted(widths, "%d [%d]", {glyph, font.font->Scale(font.font->Advance(glyph))});
    }
    widths += "]\n";
    doc.out.Format("<<\n/Type /Font\n/Subtype /CIDFontType2\n/BaseFont /%s%s"
                   "/FontDescriptor %d 0 R\n/CIDSystemInfo\n<<\n/Registry (Adobe)\n"
                   "/Ordering (Identity)\n/Supplement 0\n>>\n/DW 1000\n%s>>\nendobj\n",
                   {tag, name, descriptor, widths});

    doc.BeginObject(descriptor);
    int64_t fontFile = doc.Reserve();
    doc.out.Format("<<\n/Type /FontDescriptor\n/FontName /%s%s/Flags %ld\n"
                   "/FontBBox [%d %d %d %d]\n/MissingWidth 500\n/ItalicAngle %d\n",
                   {tag, name, FLAG_SYMBOLIC, font.bbox[0], font.bbox[1], font.bbox[2],
                    font.bbox[3], font.italicAngle});
    if (font.stemV > 0) {
        doc.out.Format("/StemV %d\n", {font.stemV});
    }
    if (font.xHeight > 0) {
        doc.out.Format("/XHeight %d\n", {font.xHeight});
    }
    doc.out.Format("/CapHeight %d\n/Ascent %d\n/Descent %d\n/FontFile2 %d 0 R\n>>\nendobj\n",
                   {font.capHeight, font.ascent, font.descent, fontFile});
    WriteFontFile(doc, fontFile, program, false);
    WriteToUnicode(doc, toUnicode, font, name);
}

} // namespace

// Escaping of the face name is left entirely to AppendNameText. The leading slash is added by the
// callers' format strings.
std::string FontName(const std::string& faceName) {
    std::string name;
    AppendNameText(name, faceName);
    return name;
}

// A font program stream: a TrueType program (FontFile2, with its length as /Length1) or a compact
// Type 1 one (FontFile3, /Subtype /Type1C).
void WriteFontFile(DocumentState& doc, int64_t number, const std::vector<uint8_t>& program,
                   bool compact) {
    doc.BeginObject(number);
    doc.out.Write("<<\n");
    // /Length1, the uncompressed program size, is passed only for TrueType programs. Type1C
    // streams are marked by /Subtype and get no /Length1.
    doc.BeginStream(number,
                    compact ? "/Filter /FlateDecode\n/Subtype /Type1C\n" : "/Filter /FlateDecode\n",
                    compact ? std::nullopt : std::optional(static_cast<int64_t>(program.size())));
    doc.out.Write(program.data(), program.size());
    doc.EndStream();
}

void AppendUtf16Hex(std::string& out, uint32_t unicode) {
    if (unicode > 0xFFFF) {
        // Values above U+FFFF become surrogate pairs. For U+1F600, v is 0xF600, so the high unit
        // is 0xD800+0x3D=D83D and the low unit is 0xDC00+0x200=DE00, giving "D83DDE00".
        uint32_t v = unicode - 0x10000;
        AppendFormatted(out, "%04X%04X", {0xD800 + (v >> 10), 0xDC00 + (v & 0x3FF)});
    } else {
        AppendFormatted(out, "%04X", {unicode});
    }
}

void WriteFonts(DocumentState& doc) {
    // The font's index in doc.fonts is its id, which becomes its /F resource name.
    for (size_t id = 0; id < doc.fonts.size(); ++id) {
        const FontRecord& font = doc.fonts[id];
        // Fonts with a shaper are tested first, ahead of the composite and embedded tests, so they
        // always go to WriteUnicodeFont.
        if (font.shaper) {
            WriteUnicodeFont(doc, static_cast<int>(id), font);
        } else if (!font.composite) {
            WriteSimpleFont(doc, static_cast<int>(id), font);
        } else if (font.embed) {
            WriteEmbeddedCompositeFont(doc, static_cast<int>(id), font);
        } else {
            WriteCompositeFont(doc, font);
        }
    }
}

} // namespace pdfwriter::inline writer
