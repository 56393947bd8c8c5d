// Line breaking for text boxes, in bytes of UTF-8: a word too wide for the box is cut only
// between whole characters.
#include "pdfwriter/capi/box_lines.h"

namespace pdfwriter::inline capi {

namespace {

// Widths measured as sums of floats may differ in their last bits from the box's width.
constexpr double SLACK = 1e-4;

size_t NextCharacter(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        ++at; // a continuation byte of the same character
    }
    return at;
}

size_t WordEnd(std::string_view text, size_t at) {
    while (at < text.size() && text[at] != ' ' && text[at] != '\n') {
        ++at;
    }
    return at;
}

// The end of the longest start of the word [begin, end) no wider than `width`: at least one
// character, so that every line sets something.
size_t FittingPart(std::string_view text, TextSpan word, double width, const MeasureSpan& measure) {
    size_t fit = NextCharacter(text, word.begin);
    while (fit < word.end) {
        const size_t next = NextCharacter(text, fit);
        if (measure({word.begin, next}) > width + SLACK) {
            break;
        }
        fit = next;
    }
    return fit;
}

} // namespace

BrokenText BreakIntoLines(std::string_view text, double width, size_t maxLines,
                          const MeasureSpan& measure) {
    BrokenText result;
    size_t at = 0;
    while (at < text.size() && result.lines.size() < maxLines) {
        BoxLine line;
        for (;;) {
            size_t begin = at;
            while (begin < text.size() && text[begin] == ' ') {
                ++begin;
            }
            if (begin == text.size() || text[begin] == '\n') {
                line.paragraphEnd = true;
                at = begin == text.size() ? begin : begin + 1;
                break;
            }
            const TextSpan word{begin, WordEnd(text, begin)};
            const size_t from = line.words.empty() ? word.begin : line.words.front().begin;
            if (measure({from, word.end}) <= width + SLACK) {
                line.words.push_back(word);
                at = word.end;
                continue;
            }
            if (line.words.empty()) {
                line.words.push_back({word.begin, FittingPart(text, word, width, measure)});
                at = line.words.back().end;
            } else {
                at = word.begin;
            }
            break;
        }
        result.lines.push_back(std::move(line));
    }
    result.next = at;
    return result;
}

} // namespace pdfwriter::inline capi
