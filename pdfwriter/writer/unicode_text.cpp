// Unicode text shown and measured: shaped glyphs become two-byte CIDs in a TJ array whose numbers
// carry the shaper's kerning, mark offsets and word spacing, so the width measured is the width
// readers draw.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/glyph_array.h"
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/real_limits.h"
#include "pdfwriter/writer/unicode_codes.h"

#include <limits>

namespace pdfwriter::inline writer {

namespace {

// Sums every glyph whose cluster falls in the half-open range [begin, end), across all runs, so
// glyphs outside the range add nothing and an empty range measures zero.
GlyphMeasure Measure(const ShapedText& shaped, size_t begin, size_t end) {
    GlyphMeasure measure;
    for (const ShapedRun& run : shaped.runs) {
        for (const ShapedGlyph& g : run.glyphs) {
            if (g.cluster >= begin && g.cluster < end) {
                // Units are thousandths of the font size, and the shaper's adjustment is counted
                // with the advance so kerning widens or narrows the measured width exactly as it
                // moves the drawn glyph.
                measure.units += g.advance + g.adjust;
                ++measure.glyphs;
                measure.spaces += g.space;
            }
        }
    }
    return measure;
}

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
    return MeasuredAdvanceWidth(Measure(shaped, begin, end));
}

float DocumentWriter::MeasuredAdvanceWidth(const GlyphMeasure& measure) const {
    const StateLevel& s = state_->cur();
    // For example, 1500 units at size 12 give 18, three glyphs at character spacing 0.5 add 1.5,
    // and one space at word spacing 2 adds 2, so the width is 21.5 when scaling is 1.
    const double width = measure.units * s.fontSize * 0.001 + measure.glyphs * s.charSpacing +
                         measure.spaces * s.wordSpacing;
    return static_cast<float>(width * s.scaling);
}

float DocumentWriter::ShapedStringWidth(const ShapedText& shaped) const {
    // The largest size_t as the end takes in every cluster the text has.
    return MeasuredStringWidth(Measure(shaped, 0, std::numeric_limits<size_t>::max()));
}

float DocumentWriter::MeasuredStringWidth(const GlyphMeasure& measure) const {
    // The text matrix's horizontal scale turns the text-space width into the width on the page.
    return MeasuredAdvanceWidth(measure) * state_->cur().tm[0];
}

float DocumentWriter::ShapedFontAdvance(const ShapedText& shaped, float size) const {
    return MeasuredFontAdvance(Measure(shaped, 0, std::numeric_limits<size_t>::max()), size);
}

float DocumentWriter::MeasuredFontAdvance(const GlyphMeasure& measure, float size) const {
    // Only the glyph advances count here, at the given size, so character spacing, word spacing
    // and scaling leave this result unchanged.
    return static_cast<float>(measure.units * size * 0.001);
}

bool DocumentWriter::ShowsUnicode(int fontId, float x, float y) const {
    const DocumentState& doc = *state_;
    // Text is shown only in the current font, while drawing, outside path construction, and at
    // finite coordinates.
    return fontId == doc.cur().fontId && IsUnicodeFont(fontId) && doc.Drawing() &&
           doc.mode != Mode::Path && AllFinite({x, y});
}

double DocumentWriter::BeginShaped(float x, float y, float width) {
    StateLevel& s = state_->cur();
    s.tm[4] = s.lineX = ClampReal(x);
    s.tm[5] = ClampReal(y);
    BeginShowing(x, y, width);
    // Word spacing applies to one-byte code 32 only: a space's CID is widened in the array.
    const StateLevel& shown = state_->cur();
    // This is word spacing in thousandths of the font size, so word spacing 2 at size 12 becomes
    // about 166.7 units of extra advance for each space glyph.
    return shown.wordSpacing * 1000.0 / shown.fontSize;
}

void DocumentWriter::EndShaped(std::string_view operators, float width) {
    state_->out.Write(operators);
    state_->cur().tm[4] += width;
}

bool DocumentWriter::ShowShaped(float x, float y, const ShapedText& shaped, size_t begin,
                                size_t end) {
    // Returning true with nothing written means the text is skipped rather than reported as an
    // error.
    if (!ShowsUnicode(shaped.fontId, x, y)) {
        return true;
    }
    const std::vector<const ShapedGlyph*> glyphs = GlyphsInOrder(shaped, begin, end);
    if (glyphs.empty()) {
        return true;
    }
    DocumentState& doc = *state_;
    FontRecord& font = doc.fonts[shaped.fontId];
    std::vector<uint16_t> cids;
    cids.reserve(glyphs.size());
    for (const ShapedGlyph* g : glyphs) {
        const auto cid = CidFor(font, g->glyph,
                                std::string_view(shaped.text).substr(g->begin, g->end - g->begin));
        if (!cid) {
            // The refusal happens before BeginShaped, so no operators are written for text that
            // cannot be shown whole.
            return doc.Refuse("the font has no room for more glyphs");
        }
        cids.push_back(*cid);
    }
    // The width is measured before showing begins, so EndShaped moves the text matrix by the same
    // width that BeginShowing was given.
    const float width = ShapedAdvanceWidth(shaped, begin, end);
    const double spaceMove = BeginShaped(x, y, width);
    const StateLevel& shown = doc.cur();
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
            // For example, rise 0, an offset of 200 and size 10 raise the glyph by 2.
            AppendFormatted(operators, "%f Ts\n", {shown.rise + raised * shown.fontSize * 0.001});
        }
        array.Glyph(cids[i], g, spaceMove);
    }
    array.Finish();
    // The rise is restored so that later text sits on the baseline again.
    if (raised != 0) {
        AppendFormatted(operators, "%f Ts\n", {shown.rise});
    }
    EndShaped(operators, width);
    return true;
}

} // namespace pdfwriter::inline writer
