// Unicode text shown and measured: shaped glyphs become two-byte CIDs in a TJ array whose numbers
// carry the shaper's kerning, mark offsets and word spacing, so the width measured is the width
// readers draw.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/real_limits.h"

#include <limits>

namespace pdfwriter::inline writer {

namespace {

// CIDs are two bytes; CID 0 is the font's missing glyph.
constexpr size_t MOST_CIDS = 0xFFFF;

// Whether either byte of `cid` is one a literal string escapes: line ends, parentheses, backslash.
bool Escaped(size_t cid) {
    const auto escaped = [](size_t byte) {
        return byte == '\n' || byte == '\r' || byte == '(' || byte == ')' || byte == '\\';
    };
    return escaped(cid >> 8) || escaped(cid & 0xFF);
}

// The CID of `glyph` standing for `text`, given on first use; nothing once every CID is taken.
std::optional<uint16_t> CidFor(FontRecord& font, uint16_t glyph, std::string_view text) {
    if (glyph < font.firstCidOfGlyph.size()) {
        if (const uint16_t first = font.firstCidOfGlyph[glyph];
            first != 0 && font.cidGlyphs[first - 1].second == text) {
            return first;
        }
    }
    auto key = std::pair{glyph, std::string(text)};
    if (auto known = font.cidOf.find(key); known != font.cidOf.end()) {
        return known->second;
    }
    // CIDs one of whose bytes a literal string would escape are left unused (glyph 0, no text):
    // the codes shown stay two bytes each.
    while (font.cidGlyphs.size() < MOST_CIDS && Escaped(font.cidGlyphs.size() + 1)) {
        font.cidGlyphs.emplace_back(0, std::string());
    }
    if (font.cidGlyphs.size() >= MOST_CIDS) {
        return std::nullopt;
    }
    font.cidGlyphs.push_back(key);
    const auto cid = static_cast<uint16_t>(font.cidGlyphs.size());
    font.cidOf.emplace(std::move(key), cid);
    if (glyph >= font.firstCidOfGlyph.size()) {
        font.firstCidOfGlyph.resize(static_cast<size_t>(glyph) + 1);
    }
    if (font.firstCidOfGlyph[glyph] == 0) {
        font.firstCidOfGlyph[glyph] = cid;
    }
    return cid;
}

// Sums what the widths of glyphs shown add up from: thousandths of the size, glyphs (each takes
// the character spacing) and spaces (each takes the word spacing).
struct GlyphMeasure {
    double units = 0;
    int glyphs = 0, spaces = 0;
};

GlyphMeasure Measure(const ShapedText& shaped, size_t begin, size_t end) {
    GlyphMeasure measure;
    for (const ShapedRun& run : shaped.runs) {
        for (const ShapedGlyph& g : run.glyphs) {
            if (g.cluster >= begin && g.cluster < end) {
                measure.units += g.advance + g.adjust;
                ++measure.glyphs;
                measure.spaces += g.space;
            }
        }
    }
    return measure;
}

// A TJ array and its operator written into `shown`: codes gathered into literal strings, numbers
// between them. No code needs escaping (CidFor gives out none that would), so its two bytes go in
// as they are. A move after the last glyph changes nothing drawn and is left out.
class GlyphArray {
  public:
    explicit GlyphArray(std::string& shown) : shown_(shown) {}
    void Move(double thousandths) { pending_ += thousandths; }
    void Code(uint16_t cid) {
        if (!open_) {
            shown_ += '[';
            open_ = true;
        }
        if (pending_ != 0) {
            CloseString();
            AppendReal(shown_, -pending_);
            pending_ = 0;
        }
        if (!inString_) {
            shown_ += '(';
            inString_ = true;
        }
        shown_ += static_cast<char>(cid >> 8);
        shown_ += static_cast<char>(cid & 0xFF);
    }
    // Closes the array, when a glyph was added, so that another may follow.
    void Finish() {
        CloseString();
        pending_ = 0;
        if (open_) {
            shown_ += "] TJ\n";
            open_ = false;
        }
    }

  private:
    void CloseString() {
        if (inString_) {
            shown_ += ')';
            inString_ = false;
        }
    }
    std::string& shown_;
    double pending_ = 0;
    bool open_ = false, inString_ = false;
};

} // namespace

std::optional<ShapedText> DocumentWriter::Shape(int fontId, std::string_view text,
                                                TextFault& fault) const {
    fault = {};
    if (!IsUnicodeFont(fontId)) {
        return std::nullopt;
    }
    ShapedText shaped;
    shaped.fontId = fontId;
    if (!state_->fonts[fontId].shaper->Shape(text, shaped, fault)) {
        return std::nullopt;
    }
    return shaped;
}

float DocumentWriter::ShapedAdvanceWidth(const ShapedText& shaped, size_t begin, size_t end) const {
    const StateLevel& s = state_->cur();
    const GlyphMeasure measure = Measure(shaped, begin, end);
    const double width = measure.units * s.fontSize * 0.001 + measure.glyphs * s.charSpacing +
                         measure.spaces * s.wordSpacing;
    return static_cast<float>(width * s.scaling);
}

float DocumentWriter::ShapedStringWidth(const ShapedText& shaped) const {
    return ShapedAdvanceWidth(shaped, 0, std::numeric_limits<size_t>::max()) * state_->cur().tm[0];
}

float DocumentWriter::ShapedFontAdvance(const ShapedText& shaped, float size) const {
    return static_cast<float>(Measure(shaped, 0, std::numeric_limits<size_t>::max()).units * size *
                              0.001);
}

bool DocumentWriter::ShowShaped(float x, float y, const ShapedText& shaped, size_t begin,
                                size_t end) {
    DocumentState& doc = *state_;
    StateLevel& s = doc.cur();
    if (shaped.fontId != s.fontId || !IsUnicodeFont(s.fontId) || !doc.Drawing() ||
        doc.mode == Mode::Path || !AllFinite({x, y})) {
        return true;
    }
    const std::vector<const ShapedGlyph*> glyphs = GlyphsInOrder(shaped, begin, end);
    if (glyphs.empty()) {
        return true;
    }
    FontRecord& font = doc.fonts[s.fontId];
    std::vector<uint16_t> cids;
    cids.reserve(glyphs.size());
    for (const ShapedGlyph* g : glyphs) {
        const auto cid = CidFor(font, g->glyph,
                                std::string_view(shaped.text).substr(g->begin, g->end - g->begin));
        if (!cid) {
            return doc.Refuse("the font has no room for more glyphs");
        }
        cids.push_back(*cid);
    }
    s.tm[4] = s.lineX = ClampReal(x);
    s.tm[5] = ClampReal(y);
    const float width = ShapedAdvanceWidth(shaped, begin, end);
    BeginShowing(x, y, width);
    StateLevel& shown = doc.cur();
    // Word spacing applies to one-byte code 32 only: a space's CID is widened in the array.
    const double spaceMove = shown.wordSpacing * 1000.0 / shown.fontSize;
    std::string operators;
    operators.reserve(glyphs.size() * 2 + 16);
    GlyphArray array(operators);
    int raised = 0; // the mark offset the rise has now, in thousandths
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const ShapedGlyph& g = *glyphs[i];
        if (g.yOffset != raised) {
            // A mark set above or below the baseline: the rise moves it, outside any array.
            array.Finish();
            raised = g.yOffset;
            AppendFormatted(operators, "%f Ts\n", {shown.rise + raised * shown.fontSize * 0.001});
        }
        array.Move(g.xOffset);
        array.Code(cids[i]);
        array.Move(g.adjust - g.xOffset + (g.space ? spaceMove : 0));
    }
    array.Finish();
    if (raised != 0) {
        AppendFormatted(operators, "%f Ts\n", {shown.rise});
    }
    doc.out.Write(operators);
    shown.tm[4] += width;
    return true;
}

} // namespace pdfwriter::inline writer
