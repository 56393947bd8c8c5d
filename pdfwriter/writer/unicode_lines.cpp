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

// `glyphs`, shaped from `bytes` alone in `run`, given their text, and what the word measures; or
// nothing when the line must be shaped whole: a glyph missing or raised, or a first glyph that
// does not start the word (a character HarfBuzz removes, whose bytes would go to the word before).
std::optional<ShownWord> Kept(std::vector<ShapedGlyph>& glyphs, std::string_view bytes,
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
    return word;
}

// `bytes`, a word of `wordSize` bytes and the spaces after it, with its word and its spaces
// shaped alone as TextShaper::ShapeWords shapes them, kept in the font's table by `key`, its
// spaces alone too; -1 when the line must be shaped whole.
int32_t Keep(FontRecord& font, std::string_view bytes, size_t wordSize, const TextRun& run,
             const WordKey& key) {
    ShownWords& shown = font.shownWords;
    ShownWord kept;
    if (wordSize > 0 && wordSize < bytes.size()) {
        const std::string_view spaces = bytes.substr(wordSize);
        const WordKey spacesKey = ShownWords::Key(run.script, run.level, spaces);
        kept.spacesIndex = shown.Find(spacesKey);
        if (kept.spacesIndex < 0 &&
            (kept.spacesIndex = Keep(font, spaces, 0, run, spacesKey)) < 0) {
            return -1;
        }
    }
    std::vector<ShapedGlyph> glyphs;
    // The word, then its spaces.
    for (const bool word : {true, false}) {
        const size_t begin = word ? 0 : wordSize;
        const std::string_view part = bytes.substr(begin, word ? wordSize : bytes.size() - begin);
        if (part.empty()) {
            continue;
        }
        const std::vector<ShapedGlyph>* shaped = font.shaper->WordGlyphs(part, run);
        if (!shaped) {
            return -1;
        }
        std::vector<ShapedGlyph> partGlyphs = *shaped;
        const std::optional<ShownWord> measured = Kept(partGlyphs, part, run);
        if (!measured) {
            return -1;
        }
        kept.units += measured->units;
        kept.glyphCount += measured->glyphCount;
        kept.spaces += measured->spaces;
        for (ShapedGlyph& g : partGlyphs) {
            g.cluster += static_cast<uint32_t>(begin);
            g.begin += static_cast<uint32_t>(begin);
            g.end += static_cast<uint32_t>(begin);
            glyphs.push_back(g);
        }
        if (word) {
            kept.wordGlyphs = measured->glyphCount;
        }
    }
    return shown.Add(key, kept, std::move(glyphs));
}

// The words of `run` with the spaces after each, as TextShaper::ShapeWords takes them, added to
// `line`, each found in the font's table or shaped and kept there. False when one of them must
// be shaped with the line.
bool TakeWords(FontRecord& font, std::string_view text, const TextRun& run, WordLine& line) {
    ShownWords& shown = font.shownWords;
    for (size_t begin = run.begin, end = begin; begin < run.end; begin = end) {
        size_t spaces = begin;
        while (spaces < run.end && text[spaces] != ' ') {
            ++spaces;
        }
        end = spaces;
        while (end < run.end && text[end] == ' ') {
            ++end;
        }
        const std::string_view bytes = text.substr(begin, end - begin);
        const WordKey key = ShownWords::Key(run.script, run.level, bytes);
        int32_t index = shown.Find(key);
        if (index < 0 && (index = Keep(font, bytes, spaces - begin, run, key)) < 0) {
            return false;
        }
        const ShownWord& word = shown[index];
        line.words.push_back(index);
        line.measure.units += static_cast<double>(word.units);
        line.measure.glyphs += word.glyphCount;
        line.measure.spaces += word.spaces;
    }
    return true;
}

// The glyphs given CIDs in the order they are drawn, and their codes written as GlyphArray writes
// them between the first glyph's offset and the last glyph's adjustment, spaces not widened; the
// spaces kept alone coded after them, which gives them the same CIDs. Spaces alone keep their
// glyphs and CIDs, for lines with word spacing. False when the font has no room for more CIDs.
bool Code(FontRecord& font, int32_t index) {
    ShownWords& shown = font.shownWords;
    WordGlyphs& kept = shown.Glyphs(index);
    const std::string_view bytes = shown.Bytes(index);
    kept.cids.clear();
    for (const ShapedGlyph& g : kept.glyphs) {
        const auto cid = CidFor(font, g.glyph, bytes.substr(g.begin, g.end - g.begin));
        if (!cid) {
            return false;
        }
        kept.cids.push_back(*cid);
    }
    ShownWord& word = shown[index];
    const size_t wordGlyphs = static_cast<size_t>(word.wordGlyphs);
    std::string codes;
    GlyphArray array(codes);
    const size_t last = kept.glyphs.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const ShapedGlyph& g = kept.glyphs[i];
        array.Move(i == 0 ? 0 : g.xOffset);
        array.Code(kept.cids[i]);
        if (i + 1 == wordGlyphs) {
            // Past the array's and the string's opening.
            word.wordCodesSize = codes.size() - 2;
            word.wordTrail = g.adjust - g.xOffset;
        }
        array.Move(i == last ? 0 : g.adjust - g.xOffset);
    }
    word.lead = kept.glyphs.front().xOffset;
    word.trail = kept.glyphs.back().adjust - kept.glyphs.back().xOffset;
    shown.SetCodes(index, std::string_view(codes).substr(2));
    if (wordGlyphs > 0) {
        kept = {};
    }
    const int32_t spacesIndex = word.spacesIndex;
    return spacesIndex < 0 || shown[spacesIndex].coded || Code(font, spacesIndex);
}

} // namespace

bool DocumentWriter::PrepareLine(int fontId, std::string_view text, WordLine& line) const {
    if (!IsUnicodeFont(fontId)) {
        return false;
    }
    FontRecord& font = state_->fonts[fontId];
    ShownWords& shown = font.shownWords;
    if (shown.size() >= ShownWords::MOST) {
        shown.Clear();
    }
    line.fontId = fontId;
    line.words.clear();
    line.measure = {};
    line.generation = shown.Generation();
    // 7-bit text is valid UTF-8 and one run, found in one pass.
    if (const std::optional<TextRun> ascii = AsciiRun(text)) {
        return TakeWords(font, text, *ascii, line);
    }
    if (FirstInvalidByte(text)) {
        return false;
    }
    for (const TextRun& run : SplitIntoRuns(text).runs) {
        if (run.level % 2 == 1 || !TakeWords(font, text, run, line)) {
            return false;
        }
    }
    return true;
}

bool DocumentWriter::ShowLine(float x, float y, const WordLine& line) {
    if (!ShowsUnicode(line.fontId, x, y)) {
        return true;
    }
    DocumentState& doc = *state_;
    FontRecord& font = doc.fonts[line.fontId];
    ShownWords& shown = font.shownWords;
    if (line.generation != shown.Generation()) {
        return doc.Refuse("the font let go of the line's words since it was prepared");
    }
    if (line.words.empty()) {
        return true;
    }
    for (int32_t index : line.words) {
        if (!shown[index].coded && !Code(font, index)) {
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
            array.Codes(shown.Codes(index));
            array.Move(word.trail);
            continue;
        }
        // With it, the word's codes, then each space widened.
        int32_t spacesIndex = index;
        if (word.wordGlyphs > 0) {
            array.Move(word.lead);
            array.Codes(shown.Codes(index).substr(0, word.wordCodesSize));
            array.Move(word.wordTrail);
            spacesIndex = word.spacesIndex;
        }
        const WordGlyphs& spaces = shown.Glyphs(spacesIndex);
        for (size_t i = 0; i < spaces.glyphs.size(); ++i) {
            array.Glyph(spaces.cids[i], spaces.glyphs[i], spaceMove);
        }
    }
    array.Finish();
    EndShaped(operators, width);
    return true;
}

} // namespace pdfwriter::inline writer
