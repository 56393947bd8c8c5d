// Adding fonts by face name and selecting fonts and their bold and italic variants.
#include "pdfwriter/writer/compact_font.h"
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/real_limits.h"
#include "pdfwriter/writer/text_encoding.h"
#include "platform/system/font_service.h"

#include <cmath>

namespace pdfwriter::inline writer {

namespace {

constexpr size_t MAX_FACE_NAME = 31;
// Beyond the control's limit, what a family name can be while the name written for it stays within
// the 127 bytes a PDF name may have.
constexpr size_t MAX_LONG_FACE_NAME = 63;

// True for the four East Asian multibyte character sets (Shift JIS, Hangul, GB2312, Big5); AddFont
// marks such faces composite and refuses to embed them when their outlines are CFF.
bool IsComposite(int charset) {
    return charset == platform::SHIFT_JIS_CHARSET || charset == platform::HANGUL_CHARSET ||
           charset == platform::GB2312_CHARSET || charset == platform::BIG5_CHARSET;
}

// Rounds to the nearest integer with halves moved away from zero, because the cast truncates
// toward zero: 2.5 becomes 3.0 and then 3, -2.5 becomes -3.0 and then -3, and 2.4 becomes 2.9 and
// then 2.
int RoundHalfAway(double v) {
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

// Descriptor values, widths and flags from the font's tables.
void DescribeFont(FontRecord& record, const TrueTypeFont& font) {
    // Reads the font's tables and writes their values into the record scaled by font.Scale, so it
    // must run before the TrueTypeFont is moved into the record.
    record.bbox = {font.Scale(font.xMin), font.Scale(font.yMin), font.Scale(font.xMax),
                   font.Scale(font.yMax)};
    record.ascent = font.Scale(font.typoAscender);
    record.descent = font.Scale(font.typoDescender);
    // A cap height of zero in the font falls back to 666; otherwise it is scaled and rounded here,
    // e.g. 1434 units at 2048 per em gives 700.195, which rounds to 700.
    record.capHeight =
        font.capHeight == 0 ? 666 : RoundHalfAway(font.capHeight * 1000.0 / font.unitsPerEm);
    record.xHeight = font.Scale(font.xHeight);
    record.italicAngle = static_cast<int>(font.italicAngle);
    record.underlinePosition = font.Scale(font.underlinePosition);
    record.underlineThickness = font.Scale(font.underlineThickness);
    // Stem width is derived from the weight class: 400 gives 400/65 ≈ 6.15, squared ≈ 37.9, plus
    // 50 truncates to 87; 700 gives ≈ 166, which passes the test for FLAG_FORCE_BOLD below.
    double stem = font.weightClass / 65.0;
    record.stemV = static_cast<int>(50 + stem * stem);
    record.symbolic = font.symbolic;
    for (int code = 0; code < 256; ++code) {
        // A symbolic font is looked up in the 256-code page named by the high byte of
        // firstCharIndex, so 0xF020 with code 0x41 looks up 0xF041. Other fonts map each byte
        // through WinAnsi to Unicode. A lookup of 0 takes glyph 0.
        uint32_t lookup = font.symbolic ? (font.firstCharIndex & 0xFF00u) + code
                                        : WinAnsiToUnicode(static_cast<uint8_t>(code));
        uint16_t glyph = lookup == 0 ? 0 : font.GlyphForCode(lookup);
        record.widths[code] = font.Scale(font.Advance(glyph));
    }
    int32_t flags = font.fixedPitch ? FLAG_FIXED_PITCH : 0;
    flags |= font.symbolic ? FLAG_SYMBOLIC : FLAG_NON_SYMBOLIC;
    if (font.italicAngle < 0) {
        flags |= FLAG_ITALIC;
    }
    const std::string& name = record.faceName;
    // Small caps are judged from the face name alone: any "Caps" in it, or a name ending in "SC".
    // This reads record.faceName, so the caller has to set the name before calling.
    if (name.find("Caps") != std::string::npos ||
        (name.size() >= 2 && name.compare(name.size() - 2, 2, "SC") == 0)) {
        flags |= FLAG_SMALL_CAP;
    }
    // Bold comes either from the name or from the stem width derived above.
    if (name.find("Bold") != std::string::npos || record.stemV > 135) {
        flags |= FLAG_FORCE_BOLD;
    }
    record.flags = flags;
}

} // namespace

// Returns the index of the font in doc.fonts, or -1 after doc.Refuse when the font is refused.
int DocumentWriter::AddFont(std::string_view faceName, bool embed, bool unicodeText) {
    DocumentState& doc = *state_;
    if (doc.closed) {
        doc.Refuse("document closed");
        return -1;
    }
    // A face name that was already added returns its existing index, and the embed and unicodeText
    // of this call are ignored.
    for (size_t id = 0; id < doc.fonts.size(); ++id) {
        if (doc.fonts[id].faceName == faceName) {
            doc.lastError.clear();
            return static_cast<int>(id);
        }
    }
    // The limit is 63 bytes when SetLongFaceNames is on and 31 otherwise. An empty name is always
    // refused.
    if (faceName.empty() ||
        faceName.size() > (doc.longFaceNames ? MAX_LONG_FACE_NAME : MAX_FACE_NAME)) {
        doc.Refuse(doc.longFaceNames ? "face name empty or longer than 63 bytes"
                                     : "face name empty or longer than 31 bytes");
        return -1;
    }
    std::string lookup(faceName);
    // A multiple master instance is looked up by its base face, cut just after "MM", so
    // "FooMM_400" looks up "FooMM". Such an instance cannot be embedded, which is refused before
    // any lookup.
    if (size_t mm = lookup.find("MM_"); mm != std::string::npos) {
        if (embed) {
            doc.Refuse("a multiple master instance cannot be embedded");
            return -1;
        }
        lookup.resize(mm + 2);
    }
    auto face = doc.fontService->FindFace(lookup);
    if (!face) {
        doc.Refuse("font not found");
        return -1;
    }
    // The program is moved out of the found face, so only face->charset is read from it
    // afterwards.
    auto program = std::make_shared<const std::vector<uint8_t>>(std::move(face->program));
    auto font = TrueTypeFont::Read(std::move(program));
    if (!font) {
        doc.Refuse("font program damaged or not TrueType or OpenType");
        return -1;
    }
    FontRecord record;
    record.faceName = std::string(faceName);
    record.charset = face->charset;
    record.composite = IsComposite(face->charset);
    record.embed = embed;
    // Only embedded CFF faces need the compact program. A composite one never reaches
    // ReadCompactFont and is refused with the preset message.
    if (embed && font->cff) {
        // CFF outlines cannot travel as a TrueType font file: they go as a Type 1 font's compact
        // program, or the face is refused rather than shown in another.
        std::string refusal = "CFF font of an East Asian character set cannot be embedded";
        std::optional<CompactFontProgram> compact;
        if (!record.composite) {
            compact = ReadCompactFont(*font, refusal);
        }
        if (!compact) {
            doc.Refuse(refusal);
            return -1;
        }
        record.compact = std::make_shared<const CompactFontProgram>(std::move(*compact));
    }
    // The record's face name is already set at this point, which DescribeFont's flag tests need,
    // and *font is still valid because it is only moved on the next line.
    DescribeFont(record, *font);
    record.font = std::make_shared<const TrueTypeFont>(std::move(*font));
    // Unicode text needs the glyphs themselves: an embedded program with TrueType outlines, which a
    // composite font carries in PDF 1.3. Other faces keep to the code page.
    if (unicodeText && embed && !record.font->cff) {
        // The shaper shares the record's font program. If it fails to open, the whole add is
        // refused rather than falling back to code-page text.
        record.shaper = TextShaper::Open(record.font);
        if (!record.shaper) {
            doc.Refuse("font program damaged or not TrueType or OpenType");
            return -1;
        }
    }
    // An object number is reserved only after every check has passed, so a refused font takes
    // none.
    record.objectNumber = doc.Reserve();
    doc.fonts.push_back(std::move(record));
    doc.lastError.clear();
    return static_cast<int>(doc.fonts.size()) - 1;
}

// Returns 0 when the font changed, and -1 for a bad id, a non-finite size, a size that clamps to
// zero, or the same font and size already in place. In the last case nothing is written.
int DocumentWriter::SelectFont(int fontId, float size) {
    DocumentState& doc = *state_;
    StateLevel& s = doc.cur();
    if (!std::isfinite(size)) {
        return -1;
    }
    size = ClampReal(size);
    if (fontId < 0 || static_cast<size_t>(fontId) >= doc.fonts.size() || size == 0 ||
        (fontId == s.fontId && size == s.fontSize)) {
        return -1;
    }
    // This is an assignment, not an accumulation: a font selected while no page is open is left
    // marked unused.
    doc.fonts[fontId].usedOnPage = doc.pageState == PageState::PageOpen;
    s.fontId = fontId;
    s.fontSize = size;
    doc.BeginTextObject();
    // The leading is reset to the new size each time a font is selected.
    SetLeading(size);
    return 0;
}

bool DocumentWriter::IsUnicodeFont(int fontId) const {
    const DocumentState& doc = *state_;
    // True only for a font that got a shaper, that is, one added with unicodeText and embed and
    // with TrueType outlines.
    return fontId >= 0 && static_cast<size_t>(fontId) < doc.fonts.size() &&
           doc.fonts[fontId].shaper != nullptr;
}

bool DocumentWriter::Metrics(int fontId, FontMetrics& metrics) const {
    const DocumentState& doc = *state_;
    // For an out-of-range id, `metrics` is left untouched.
    if (fontId < 0 || static_cast<size_t>(fontId) >= doc.fonts.size()) {
        return false;
    }
    const FontRecord& font = doc.fonts[fontId];
    metrics = {font.ascent, font.descent, font.capHeight, font.xHeight, font.bbox};
    return true;
}

void DocumentWriter::SetSubsetFonts(bool subset) {
    state_->subsetFonts = subset;
}

void DocumentWriter::SetFontSubset(int fontId, bool subset) {
    DocumentState& doc = *state_;
    // An out-of-range id is silently ignored.
    if (fontId >= 0 && static_cast<size_t>(fontId) < doc.fonts.size()) {
        doc.fonts[fontId].subset = subset;
    }
}

void DocumentWriter::SetLongFaceNames(bool longNames) {
    state_->longFaceNames = longNames;
}

// Looks among all records that share the current face name for one whose bold and italic flags fit
// the request. If none fits, it copies the last such record into a new variant, and the variant is
// then selected at the current size.
void DocumentWriter::SelectStyle(bool bold, int italicAngle) {
    DocumentState& doc = *state_;
    StateLevel& s = doc.cur();
    if (s.fontId < 0) {
        return;
    }
    const std::string name = doc.fonts[s.fontId].faceName;
    // A nonzero italic angle asks for italic, and its exact value must then match.
    int32_t wanted = (bold ? FLAG_FORCE_BOLD : 0) | (italicAngle != 0 ? FLAG_ITALIC : 0);
    int last = -1;
    for (size_t id = 0; id < doc.fonts.size(); ++id) {
        const FontRecord& font = doc.fonts[id];
        if (font.faceName != name) {
            continue;
        }
        last = static_cast<int>(id);
        // A request for plain style matches a record with neither flag set. Otherwise every wanted
        // flag must be set and the italic angle must be equal, so a request for bold alone (angle
        // 0) skips bold italic records.
        bool match = wanted != 0
                         ? (font.flags & wanted) == wanted && font.italicAngle == italicAngle
                         : (font.flags & (FLAG_FORCE_BOLD | FLAG_ITALIC)) == 0;
        if (match) {
            // The font is reselected only when the match differs from the current one, because
            // SelectFont would return -1 for the same font and size.
            if (static_cast<int>(id) != s.fontId) {
                SelectFont(static_cast<int>(id), s.fontSize);
            }
            return;
        }
    }
    // The copy shares the font program and its description but gets its own object number. All
    // usage and subsetting state is cleared so that the variant is written as a separate font.
    FontRecord variant = doc.fonts[last];
    variant.objectNumber = doc.Reserve();
    variant.usedOnPage = false;
    variant.usedCodes.reset();
    variant.usedGlyphs.clear();
    variant.cidOf.clear();
    variant.cidGlyphs.clear();
    variant.firstCidOfGlyph.clear();
    variant.shownWords.Clear();
    variant.flags = (variant.flags & ~(FLAG_FORCE_BOLD | FLAG_ITALIC)) | wanted;
    // Without italic, the angle is reset to 0 so that later plain or bold requests can match this
    // record.
    variant.italicAngle = wanted & FLAG_ITALIC ? italicAngle : 0;
    doc.fonts.push_back(std::move(variant));
    SelectFont(static_cast<int>(doc.fonts.size()) - 1, s.fontSize);
}

} // namespace pdfwriter::inline writer
