#pragma once

#include <filesystem>
#include <vector>

namespace game::inline print::test {

// What one page draws where, in PDF points from the lower-left corner: the rectangles of its `re`
// operators (x, y, width, height) and the origins of its text (the translation part of each `Tm`).
struct PageMarks {
    struct Rectangle {
        double x, y, width, height;
    };
    struct Point {
        double x, y;
    };
    std::vector<Rectangle> rectangles;
    std::vector<Point> textOrigins;
};

// Read from the page's content streams as `qpdf --qdf` writes them, uncompressed.
PageMarks PageMarksOf(const std::filesystem::path& pdf, int page);

} // namespace game::inline print::test
