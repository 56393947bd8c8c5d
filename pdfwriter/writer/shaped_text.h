// Text shaped by HarfBuzz for one font: glyphs with their positions, in runs of one script and
// direction, ready to be measured, broken into lines and shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pdfwriter::inline writer {

// One glyph as the shaper placed it, in thousandths of the font size. `advance` is the glyph's
// width in the font (its /W entry) and `adjust` what shaping adds to it (kerning: negative to
// close a pair); the glyph itself is drawn `xOffset` and `yOffset` from the pen (marks).
// [begin, end) is the UTF-8 text it stands for, which readers copy out: empty for the further
// glyphs of one character. `cluster` is the byte where its character starts.
struct ShapedGlyph {
    uint16_t glyph = 0;
    int advance = 0, adjust = 0, xOffset = 0, yOffset = 0;
    uint32_t cluster = 0, begin = 0, end = 0;
    bool space = false; // a space character (U+0020), which word spacing widens
};

// Characters of one script and direction. Bidirectional level: even left to right, odd right to
// left; the glyphs are in the order they are drawn, left to right.
struct ShapedRun {
    int level = 0;
    std::vector<ShapedGlyph> glyphs;
};

// Why text could not be shaped: not UTF-8 at `offset`, or a character the font lacks there.
struct TextFault {
    enum class Kind { None, NotUtf8, MissingGlyph } kind = Kind::None;
    size_t offset = 0;
    char32_t character = 0;
};

// A text shaped in font `fontId`: its runs in the order of the text, and the text itself.
struct ShapedText {
    int fontId = -1;
    std::string text;
    std::vector<ShapedRun> runs;
    // Whether the text reads from right to left as a whole (its first strong character does).
    bool rightToLeft = false;
};

// What the width of glyphs shown adds up from: thousandths of the size, glyphs (each takes the
// character spacing) and spaces (each takes the word spacing).
struct GlyphMeasure {
    double units = 0;
    int glyphs = 0, spaces = 0;
};

// Text shown whole a word at a time (DocumentWriter::PrepareLine): the words as its font keeps
// them, by index, in the order they are drawn, and what they measure.
struct WordLine {
    int fontId = -1;
    std::vector<int32_t> words;
    GlyphMeasure measure;
    // Which filling of the font's table of words the indexes are into (ShownWords::Generation).
    uint32_t generation = 0;
};

// The glyphs of the characters in bytes [begin, end) of a shaped text in the order they are drawn:
// the runs taking part reordered for display (a run's own glyphs are drawn as shaped).
std::vector<const ShapedGlyph*> GlyphsInOrder(const ShapedText& shaped, size_t begin, size_t end);

} // namespace pdfwriter::inline writer
