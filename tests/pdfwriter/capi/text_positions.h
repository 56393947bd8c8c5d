// Where readers place the words of a page: poppler's word boxes and mupdf's character origins.
#pragma once

#include <string>
#include <vector>

namespace pdfwriter::inline capi::test {

// A word as a reader sees it: its text and the start of its baseline, in points from the page's
// top-left corner.
struct PlacedWord {
    std::string text;
    double x = 0, y = 0;
};

// The words of page 1 from pdftotext -bbox, whose boxes reach from the font's ascent to its
// descent: the baseline is `descent` points (negative) above the bottom of each box.
std::vector<PlacedWord> PopplerWords(const std::string& file, double descent);
// The characters of page 1 from mutool's structured text, each with its origin.
std::vector<PlacedWord> MupdfCharacters(const std::string& file);
// Its words: characters split at spaces and wherever the next one does not start on the same
// baseline within 1.5 `advance` after the one before (text of one fixed-pitch font and size).
std::vector<PlacedWord> MupdfWords(const std::string& file, double advance);

} // namespace pdfwriter::inline capi::test
