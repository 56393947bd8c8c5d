// Unicode text shown whole a word at a time. A word that the font lets nothing reach across a
// space from shapes alike wherever it stands (TextShaper::WordGlyphs), so once its glyphs have
// their CIDs, its codes and the moves between them are the same in every line: they are kept
// with the font and written as they are, and only the moves before, after and between words are
// worked out again. Words are drawn in the order of the text, left to right, as ShowShaped draws
// text whose runs all read that way.
#include "pdfwriter/writer/document_state.h"
#include "pdfwriter/writer/glyph_array.h"
#include "pdfwriter/writer/text_runs.h"
#include "pdfwriter/writer/unicode_codes.h"
#include "pdfwriter/writer/utf8_text.h"

namespace pdfwriter::inline writer {

namespace {

// `glyphs`, shaped from `bytes` alone in `run`, as a word the line may take, or nothing when the
// line must be shaped whole: a glyph missing or raised, or a first glyph that does not start
// the word (a character HarfBuzz removes, whose bytes would go to the word before).
std::optional<ShownWord> Kept(std::vector<ShapedGlyph> glyphs, std::string_view bytes,
                              const TextRun& run) {
    if (glyphs.empty() || glyphs.front().cluster != 0) {
        return std::nullopt;
    }
    ShownWord word;
    for (const ShapedGlyph& g : glyphs) {
        if (g.glyph == 0 || g.yOffset != 0) {
            return std::nullopt;
        }
        word.units += g.advance + g.adjust;
    }
    AssignText(glyphs, TextRun{0, bytes.size(), run.script, run.level}, bytes);
    for (const ShapedGlyph& g : glyphs) {
        word.spaces += g.space;
    }
    word.glyphCount = static_cast<int>(glyphs.size());
    word.glyphs = std::move(glyphs);
    return word;
}

// The word's glyphs given CIDs, and its codes written as GlyphArray writes them between its first
// glyph's offset and its last glyph's adjustment, spaces not widened. A word of spaces keeps its
// glyphs and their CIDs too, for lines with word spacing. False when the font has no room for
// more CIDs.
bool Code(FontRecord& font, ShownWord& word, std::string_view bytes) {
    word.cids.clear();
    for (const ShapedGlyph& g : word.glyphs) {
        const auto cid = CidFor(font, g.glyph, bytes.substr(g.begin, g.end - g.begin));
        if (!cid) {
            return false;
        }
        word.cids.push_back(*cid);
    }
    std::string shown;
    GlyphArray array(shown);
    const size_t last = word.glyphs.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const ShapedGlyph& g = word.glyphs[i];
        array.Move(i == 0 ? 0 : g.xOffset);
        array.Code(word.cids[i]);
        array.Move(i == last ? 0 : g.adjust - g.xOffset);
    }
    // Past the array's and the string's opening.
    word.codes = shown.substr(2);
    word.lead = word.glyphs.front().xOffset;
    word.trail = word.glyphs.back().adjust - word.glyphs.back().xOffset;
    if (word.spaces == 0) {
        word.glyphs = {};
        word.cids = {};
    }
    word.coded = true;
    return true;
}

} // namespace

std::optional<WordLine> DocumentWriter::PrepareLine(int fontId, std::string_view text) const {
    if (!IsUnicodeFont(fontId) || FirstInvalidByte(text)) {
        return std::nullopt;
    }
    FontRecord& font = state_->fonts[fontId];
    ShownWords& shown = font.shownWords;
    if (shown.size() >= ShownWords::MOST) {
        shown.Clear();
    }
    WordLine line;
    line.fontId = fontId;
    for (const TextRun& run : SplitIntoRuns(text).runs) {
        if (run.level % 2 == 1) {
            return std::nullopt;
        }
        // Words and the spaces between them, as TextShaper::ShapeWords takes them.
        for (size_t begin = run.begin, end = begin; begin < run.end; begin = end) {
            const bool space = text[begin] == ' ';
            while (end < run.end && (text[end] == ' ') == space) {
                ++end;
            }
            const std::string_view bytes = text.substr(begin, end - begin);
            int32_t index = shown.Find(run.script, run.level, bytes);
            if (index < 0) {
                const std::vector<ShapedGlyph>* glyphs = font.shaper->WordGlyphs(bytes, run);
                std::optional<ShownWord> kept;
                if (glyphs) {
                    kept = Kept(*glyphs, bytes, run);
                }
                if (!kept) {
                    return std::nullopt;
                }
                index = shown.Add(run.script, run.level, bytes, std::move(*kept));
            }
            const ShownWord& word = shown[index];
            line.words.push_back(index);
            line.measure.units += static_cast<double>(word.units);
            line.measure.glyphs += word.glyphCount;
            line.measure.spaces += word.spaces;
        }
    }
    return line;
}

bool DocumentWriter::ShowLine(float x, float y, const WordLine& line) {
    if (!ShowsUnicode(line.fontId, x, y) || line.words.empty()) {
        return true;
    }
    DocumentState& doc = *state_;
    FontRecord& font = doc.fonts[line.fontId];
    ShownWords& shown = font.shownWords;
    for (int32_t index : line.words) {
        if (!shown[index].coded && !Code(font, shown[index], shown.Bytes(index))) {
            return doc.Refuse("the font has no room for more glyphs");
        }
    }
    const float width = MeasuredAdvanceWidth(line.measure);
    const double spaceMove = BeginShaped(x, y, width);
    std::string& operators = doc.textOperators;
    operators.clear();
    GlyphArray array(operators);
    for (int32_t index : line.words) {
        const ShownWord& word = shown[index];
        // Without word spacing a space moves by whole thousandths, as written in its codes.
        if (word.spaces == 0 || spaceMove == 0) {
            array.Move(word.lead);
            array.Codes(word.codes);
            array.Move(word.trail);
        } else {
            for (size_t i = 0; i < word.glyphs.size(); ++i) {
                array.Glyph(word.cids[i], word.glyphs[i], spaceMove);
            }
        }
    }
    array.Finish();
    EndShaped(operators, width);
    return true;
}

} // namespace pdfwriter::inline writer
