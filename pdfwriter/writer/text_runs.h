// Text split into runs of one script and one direction, and those runs put in display order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pdfwriter::inline writer {

// Bytes [begin, end) of the text, in one script (HarfBuzz's tag of it: 'Grek', 'Zyyy' for none),
// at a bidirectional level (even: left to right).
struct TextRun {
    size_t begin = 0, end = 0;
    uint32_t script = 0;
    int level = 0;
};

struct TextRuns {
    std::vector<TextRun> runs; // in the order of the text
    bool rightToLeft = false;  // the text's own direction: that of its first strong character
};

// The runs of valid UTF-8 `text`. Bidirectional text goes as far as this, short of the full
// Unicode algorithm: a letter's script gives its direction (Hebrew, Arabic and the other
// right-to-left scripts); digits read left to right; the text's direction is that of its first
// letter (left to right when it has none); spaces and punctuation between two letters of one
// direction take it, others take the text's direction; marks go with the letter before them.
// There are no embeddings, overrides or isolates and no mirrored brackets.
TextRuns SplitIntoRuns(std::string_view text);

// The one run of 7-bit text (the most common), read left to right: Latin when it has a letter,
// which lends its script to the rest, else of no script; as SplitIntoRuns gives it, but also for
// empty text. Nothing for other text.
std::optional<TextRun> AsciiRun(std::string_view text);

// The display order of runs at `levels` (in text order): each stretch at a level or above
// reversed, from the highest level down to the lowest odd one. Indexes into `levels`.
std::vector<size_t> DisplayOrder(const std::vector<int>& levels);

} // namespace pdfwriter::inline writer
