// Text broken into the lines of a box: at spaces, at line breaks, and inside a word too wide.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace pdfwriter::inline capi {

// A run of bytes of the text: [begin, end).
struct TextSpan {
    size_t begin = 0, end = 0;
};

// One line of a box: its words in order, their spaces between them; whether it ends a paragraph
// (at a line break or the end of the text), which justified text does not stretch.
struct BoxLine {
    std::vector<TextSpan> words;
    bool paragraphEnd = false;
};

// The width of a run of the text, as it is shown on its own.
using MeasureSpan = std::function<double(TextSpan)>;

struct BrokenText {
    std::vector<BoxLine> lines;
    // The byte of the first character not set: after the spaces or the line break that ended the
    // last line; the text's size when all of it was set.
    size_t next = 0;
};

// At most `maxLines` lines of UTF-8 `text` no wider than `width`, filled word by word. Words are
// runs of characters between spaces (bytes 32) and line breaks (bytes 10); the spaces between two
// words of a line are kept, those at the start or end of a line left out. A word wider than the
// box is broken between characters, each line holding at least one character.
BrokenText BreakIntoLines(std::string_view text, double width, size_t maxLines,
                          const MeasureSpan& measure);

} // namespace pdfwriter::inline capi
