// Pages and what is drawn on them with paths: lines, curves, rectangles, line settings, colours.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

#include <array>
#include <initializer_list>

using namespace folivex_capi;

namespace {

constexpr const char* NOT_A_NUMBER = "a coordinate or size is not a finite number";

// Runs `draw` with the numbers as the writer's floats when a page is open and every number is
// finite.
template <size_t N, typename Draw>
folivex_status OnPage(folivex_document* document, const std::array<double, N>& numbers,
                      Draw&& draw) {
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        std::array<float, N> reals{};
        for (size_t i = 0; i < N; ++i) {
            auto real = Real(numbers[i]);
            if (!real) {
                return Fail(FOLIVEX_ERROR_ARGUMENT, NOT_A_NUMBER);
            }
            reals[i] = *real;
        }
        draw(*document->writer, reals);
        return Succeed();
    });
}

// Colour components lie in 0..1; the writer would clamp them, a caller is told instead.
template <typename Set>
folivex_status SetColor(folivex_document* document, double red, double green, double blue,
                        Set&& set) {
    return Guarded([&] {
        for (double component : {red, green, blue}) {
            if (!(component >= 0 && component <= 1)) {
                return Fail(FOLIVEX_ERROR_ARGUMENT, "a colour component is not between 0 and 1");
            }
        }
        return OnPage(document, std::array{red, green, blue},
                      [&](pdfwriter::DocumentWriter& writer, const auto& c) {
                          set(writer, c[0], c[1], c[2]);
                      });
    });
}

// Cap and join styles are 0, 1 or 2.
template <typename Set>
folivex_status SetStyle(folivex_document* document, int style, Set&& set) {
    return Guarded([&] {
        if (style < 0 || style > 2) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the style is not 0, 1 or 2");
        }
        return OnPage(document, std::array<double, 0>{},
                      [&](pdfwriter::DocumentWriter& writer, const auto&) { set(writer, style); });
    });
}

// Lines and curves go on from the current point of a path begun already.
template <size_t N, typename Draw>
folivex_status FromCurrentPoint(folivex_document* document, const std::array<double, N>& numbers,
                                Draw&& draw) {
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        if (!document->writer->BuildingPath()) {
            return Fail(FOLIVEX_ERROR_STATE, "no current point: begin the path with "
                                             "folivex_path_move or folivex_path_rectangle");
        }
        return OnPage(document, numbers, draw);
    });
}

} // namespace

folivex_status folivex_page_begin(folivex_document* document, double width, double height) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        if (document->pageOpen) {
            return Fail(FOLIVEX_ERROR_STATE, "a page is already open");
        }
        if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
            return status;
        }
        auto w = Real(width);
        auto h = Real(height);
        if (!w || !h || !document->writer->NewPage(*w, *h)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the page size is outside 3 to 14400 points (72 to 3240 for PDF 1.2)");
        }
        document->pageOpen = true;
        document->hasPage = true;
        document->selectedFont = -1;
        return Succeed();
    });
}

folivex_status folivex_page_end(folivex_document* document) {
    return OnPage(document, std::array<double, 0>{},
                  [&](pdfwriter::DocumentWriter& writer, const auto&) {
                      writer.EndPage();
                      document->pageOpen = false;
                  });
}

folivex_status folivex_path_move(folivex_document* document, double x, double y) {
    return OnPage(document, std::array{x, y}, [](pdfwriter::DocumentWriter& writer, const auto& p) {
        writer.MoveTo(p[0], p[1]);
    });
}

folivex_status folivex_path_line(folivex_document* document, double x, double y) {
    return FromCurrentPoint(
        document, std::array{x, y},
        [](pdfwriter::DocumentWriter& writer, const auto& p) { writer.LineTo(p[0], p[1]); });
}

folivex_status folivex_path_curve(folivex_document* document, double x1, double y1, double x2,
                                  double y2, double x3, double y3) {
    return FromCurrentPoint(document, std::array{x1, y1, x2, y2, x3, y3},
                            [](pdfwriter::DocumentWriter& writer, const auto& p) {
                                writer.CurveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
                            });
}

folivex_status folivex_path_rectangle(folivex_document* document, double x, double y, double width,
                                      double height) {
    return OnPage(document, std::array{x, y, width, height},
                  [](pdfwriter::DocumentWriter& writer, const auto& p) {
                      writer.Rectangle(p[0], p[1], p[2], p[3]);
                  });
}

folivex_status folivex_path_stroke(folivex_document* document) {
    return OnPage(document, std::array<double, 0>{},
                  [](pdfwriter::DocumentWriter& writer, const auto&) { writer.Stroke(); });
}

folivex_status folivex_path_fill(folivex_document* document) {
    return OnPage(document, std::array<double, 0>{},
                  [](pdfwriter::DocumentWriter& writer, const auto&) { writer.Fill(); });
}

folivex_status folivex_path_fill_stroke(folivex_document* document) {
    return OnPage(document, std::array<double, 0>{},
                  [](pdfwriter::DocumentWriter& writer, const auto&) { writer.StrokeAndFill(); });
}

folivex_status folivex_line_set_width(folivex_document* document, double width) {
    return Guarded([&] {
        if (!(width >= 0)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the line width is negative or not a number");
        }
        return OnPage(
            document, std::array{width},
            [](pdfwriter::DocumentWriter& writer, const auto& w) { writer.SetLineWidth(w[0]); });
    });
}

folivex_status folivex_line_set_cap(folivex_document* document, int cap) {
    return SetStyle(document, cap,
                    [](pdfwriter::DocumentWriter& writer, int style) { writer.SetLineCap(style); });
}

folivex_status folivex_line_set_join(folivex_document* document, int join) {
    return SetStyle(document, join, [](pdfwriter::DocumentWriter& writer, int style) {
        writer.SetLineJoin(style);
    });
}

folivex_status folivex_color_set_fill(folivex_document* document, double red, double green,
                                      double blue) {
    return SetColor(document, red, green, blue,
                    [](pdfwriter::DocumentWriter& writer, float r, float g, float b) {
                        writer.SetFillColor(r, g, b);
                    });
}

folivex_status folivex_color_set_stroke(folivex_document* document, double red, double green,
                                        double blue) {
    return SetColor(document, red, green, blue,
                    [](pdfwriter::DocumentWriter& writer, float r, float g, float b) {
                        writer.SetStrokeColor(r, g, b);
                    });
}
