// Pages and what is drawn on them with paths: lines, curves, rectangles, arcs and ellipses, their
// painting and clipping, line settings, colours.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

using namespace pdfwriter::capi;

namespace {

// Reported when Real gives nothing for a number: NaN, an infinity, or a value beyond float's
// range.
constexpr const char* NOT_A_NUMBER = "a coordinate or size is not a finite number";

// Runs `draw` with the numbers as the writer's floats when a page is open and every number is
// finite, and the first `Placed` of them (coordinates and sizes; angles are not) are within what
// readers place.
template <size_t Placed = SIZE_MAX, size_t N, typename Draw>
folivex_status OnPage(folivex_document* document, const std::array<double, N>& numbers,
                      Draw&& draw) {
    // The page is checked before any number, so a call with no open page reports that even when
    // its numbers are also bad.
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        // Every element is overwritten by the loop before draw sees it, or the call returns first.
        std::array<float, N> reals{};
        for (size_t i = 0; i < N; ++i) {
            // Placeable runs on one number at a time, so the first bad number decides the status.
            // For folivex_path_arc, Placed is 3: x, y and the radius must lie within -32767 to
            // 32767, while the two angles only need to be finite. With the default SIZE_MAX, every
            // number is checked.
            if (folivex_status status = i < Placed ? Placeable({numbers[i]}) : FOLIVEX_OK;
                status != FOLIVEX_OK) {
                return status;
            }
            // A finite number passes Placeable only if it is within the range, so Real can refuse
            // only NaN and the infinities here.
            auto real = Real(numbers[i]);
            if (!real) {
                return Fail(FOLIVEX_ERROR_ARGUMENT, NOT_A_NUMBER);
            }
            reals[i] = *real;
        }
        // NeedPage succeeded, so a page is open. pageOpen is set only after NeedWriter and NewPage
        // succeed in folivex_page_begin, so writer is set.
        draw(*document->writer, reals);
        return Succeed();
    });
}

// Colour components lie in 0..1; the writer would clamp them, a caller is told instead.
template <size_t N, typename Set>
folivex_status SetColor(folivex_document* document, const std::array<double, N>& components,
                        Set&& set) {
    // The range is checked before the page, so a component such as 1.2 is refused as an argument
    // even with no page open.
    return Guarded([&] {
        for (double component : components) {
            // Written as a negated test so that NaN, for which both comparisons are false, is
            // refused too.
            if (!(component >= 0 && component <= 1)) {
                return Fail(FOLIVEX_ERROR_ARGUMENT, "a colour component is not between 0 and 1");
            }
        }
        // Components in 0..1 always pass Placeable, so OnPage only adds the page check and the
        // conversion to float.
        return OnPage(document, components, set);
    });
}

// Settings of the graphics state cannot be written inside a path: it is painted first.
template <size_t N, typename Set>
folivex_status OutsidePath(folivex_document* document, const std::array<double, N>& numbers,
                           Set&& set) {
    // Checked before OnPage so that a setting is never written into the path being built.
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        if (document->writer->BuildingPath()) {
            return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
        }
        return OnPage(document, numbers, set);
    });
}

// Painting and clipping end a path, so they need one.
template <typename Paint>
folivex_status WithPath(folivex_document* document, Paint&& paint) {
    // Painting and clipping take no numbers, so they go to the writer directly rather than through
    // OnPage.
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        if (!document->writer->BuildingPath()) {
            return Fail(FOLIVEX_ERROR_STATE, "there is no path to paint: begin one with "
                                             "folivex_path_move, a rectangle, arc or ellipse");
        }
        paint(*document->writer);
        return Succeed();
    });
}

// Radii are not negative.
folivex_status Radii(std::initializer_list<double> radii) {
    // The negated test refuses NaN as well as negative values; a radius of 0 is accepted.
    for (double radius : radii) {
        if (!(radius >= 0)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "a radius is negative or not a number");
        }
    }
    return FOLIVEX_OK;
}

// Cap and join styles are 0, 1 or 2.
template <typename Set>
folivex_status SetStyle(folivex_document* document, int style, Set&& set) {
    // The style is checked before the page. An empty array makes OnPage do only its page check,
    // and the captured style reaches the writer unchanged.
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
    // BuildingPath stands for having a current point: folivex_path_move, a rectangle, an arc or an
    // ellipse each begin a path.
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

// Checks run in order: document, no page already open, writer. The writer is opened here on the
// first page, so folivex_document_set_version still takes effect before it.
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
        // A size that is not finite gives nothing and is refused with the same message as a size
        // NewPage rejects, for example 2 or 20000 points.
        auto w = Real(width);
        auto h = Real(height);
        if (!w || !h || !document->writer->NewPage(*w, *h)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the page size is outside 3 to 14400 points (72 to 3240 for PDF 1.2)");
        }
        // Set only once NewPage has succeeded, so a refused size leaves the document with no page
        // open.
        document->pageOpen = true;
        // Remembered for Finish, which refuses a document that never had a page.
        document->hasPage = true;
        // A font selection does not carry over to a new page: text on this page needs
        // folivex_font_select again.
        document->selectedFont = -1;
        return Succeed();
    });
}

folivex_status folivex_page_end(folivex_document* document) {
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        // Refused before EndPage, so the page stays open and the caller can restore the states and
        // end it again.
        if (document->writer->SavedStates() > 0) {
            return Fail(FOLIVEX_ERROR_STATE, STATE_OPEN);
        }
        document->writer->EndPage();
        // Cleared before the output check: the page has ended even when its bytes failed to reach
        // their file, function or memory, and that failure is then returned by every later call.
        document->pageOpen = false;
        // The page has just been handed to the file or write function.
        if (folivex_status status = CheckOutput(*document); status != FOLIVEX_OK) {
            return status;
        }
        return Succeed();
    });
}

folivex_status folivex_path_move(folivex_document* document, double x, double y) {
    // Goes through OnPage without a path check, because a move may begin a path or start a new
    // subpath in one already being built.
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
    // Width and height go through the same range check as the corner; their sign is not checked.
    return OnPage(document, std::array{x, y, width, height},
                  [](pdfwriter::DocumentWriter& writer, const auto& p) {
                      writer.Rectangle(p[0], p[1], p[2], p[3]);
                  });
}

folivex_status folivex_path_close(folivex_document* document) {
    // Closing needs a path, as painting does, but it leaves the path open for more segments.
    return WithPath(document, [](pdfwriter::DocumentWriter& writer) { writer.ClosePath(); });
}

folivex_status folivex_path_arc(folivex_document* document, double x, double y, double radius,
                                double start_degrees, double end_degrees) {
    return Guarded([&] {
        // Radii is checked before the page, as the colour ranges are.
        if (folivex_status status = Radii({radius}); status != FOLIVEX_OK) {
            return status;
        }
        return OnPage<3>(document, std::array{x, y, radius, start_degrees, end_degrees},
                         [](pdfwriter::DocumentWriter& writer, const auto& a) {
                             // The radius is passed twice, as both radii of the ellipse the writer
                             // draws the arc on. With (100, 100, 50, 0, 450), only 100, 100 and 50
                             // are range-checked, and the angles 0 and 450 only need to be finite.
                             writer.Arc(a[0], a[1], a[2], a[2], a[3], a[4]);
                         });
    });
}

folivex_status folivex_path_circle(folivex_document* document, double x, double y, double radius) {
    // A circle is an ellipse with equal radii, so the radius is checked and placed twice through
    // folivex_path_ellipse.
    return folivex_path_ellipse(document, x, y, radius, radius);
}

folivex_status folivex_path_ellipse(folivex_document* document, double x, double y, double radius_x,
                                    double radius_y) {
    return Guarded([&] {
        if (folivex_status status = Radii({radius_x, radius_y}); status != FOLIVEX_OK) {
            return status;
        }
        return OnPage(document, std::array{x, y, radius_x, radius_y},
                      [](pdfwriter::DocumentWriter& writer, const auto& e) {
                          writer.Ellipse(e[0], e[1], e[2], e[3]);
                      });
    });
}

folivex_status folivex_path_stroke(folivex_document* document) {
    return WithPath(document, [](pdfwriter::DocumentWriter& writer) { writer.Stroke(); });
}

folivex_status folivex_path_fill(folivex_document* document) {
    // The fill rule is read when the path is painted, so a folivex_path_set_fill_rule call made
    // while the path is being built still applies to it.
    return WithPath(document,
                    [&](pdfwriter::DocumentWriter& writer) { writer.Fill(document->fillRule); });
}

folivex_status folivex_path_fill_stroke(folivex_document* document) {
    return WithPath(document, [&](pdfwriter::DocumentWriter& writer) {
        writer.StrokeAndFill(document->fillRule);
    });
}

folivex_status folivex_path_clip(folivex_document* document) {
    return WithPath(document,
                    [&](pdfwriter::DocumentWriter& writer) { writer.Clip(document->fillRule); });
}

folivex_status folivex_path_set_fill_rule(folivex_document* document, int rule) {
    return Guarded([&] {
        // Needs only a document, not a page: the rule is kept on the document and lasts across
        // pages until it is changed.
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        // Any int other than the two enum values is refused, so the ternary below only has to tell
        // the two apart.
        if (rule != FOLIVEX_FILL_EVEN_ODD && rule != FOLIVEX_FILL_NONZERO) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the fill rule is not a FOLIVEX_FILL_ value");
        }
        document->fillRule = rule == FOLIVEX_FILL_EVEN_ODD ? pdfwriter::FillRule::EvenOdd
                                                           : pdfwriter::FillRule::NonZero;
        return Succeed();
    });
}

folivex_status folivex_line_set_width(folivex_document* document, double width) {
    return Guarded([&] {
        // A width of 0 is accepted; the negated test refuses NaN as well as negative widths.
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

folivex_status folivex_line_set_miter_limit(folivex_document* document, double limit) {
    return Guarded([&] {
        // A limit of exactly 1 is accepted; NaN fails the test and is refused.
        if (!(limit >= 1)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the miter limit is below 1 or not a number");
        }
        return OutsidePath(
            document, std::array{limit},
            [](pdfwriter::DocumentWriter& writer, const auto& l) { writer.SetMiterLimit(l[0]); });
    });
}

folivex_status folivex_line_set_dash(folivex_document* document, const double* lengths, int count,
                                     double phase) {
    return Guarded([&] {
        // A longer pattern helps no reader: a pattern repeats.
        constexpr int MAX_DASHES = 16;
        // NULL lengths are refused only when count is above 0: a count of 0 with NULL gives an
        // empty pattern, which means solid lines.
        if (count < 0 || count > MAX_DASHES || (count > 0 && lengths == nullptr)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the count is not 0 to 16, or the lengths are NULL");
        }
        std::vector<float> reals;
        bool anyLength = false;
        for (int i = 0; i < count; ++i) {
            auto real = Real(lengths[i]);
            // Each length is converted on its own, so the first NaN, infinity or negative value
            // stops the call before anything is written.
            if (!real || *real < 0) {
                return Fail(FOLIVEX_ERROR_ARGUMENT, "a dash length is negative or not a number");
            }
            anyLength = anyLength || *real > 0;
            reals.push_back(*real);
        }
        // A pattern such as {0, 0} is refused, while {0, 3} is accepted because one of its lengths
        // is above 0.
        if (count > 0 && !anyLength) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the dash lengths are all 0");
        }
        if (!(phase >= 0)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the dash phase is negative or not a number");
        }
        // Only the phase goes through OnPage's range check; the lengths are passed as already
        // converted. The lambda captures reals by reference, which is safe because OutsidePath
        // calls it before returning.
        return OutsidePath(
            document, std::array{phase},
            [&](pdfwriter::DocumentWriter& writer, const auto& p) { writer.SetDash(reals, p[0]); });
    });
}

folivex_status folivex_color_set_fill(folivex_document* document, double red, double green,
                                      double blue) {
    return SetColor(document, std::array{red, green, blue},
                    [](pdfwriter::DocumentWriter& writer, const auto& c) {
                        writer.SetFillColor(c[0], c[1], c[2]);
                    });
}

folivex_status folivex_color_set_stroke(folivex_document* document, double red, double green,
                                        double blue) {
    return SetColor(document, std::array{red, green, blue},
                    [](pdfwriter::DocumentWriter& writer, const auto& c) {
                        writer.SetStrokeColor(c[0], c[1], c[2]);
                    });
}

folivex_status folivex_color_set_fill_grey(folivex_document* document, double grey) {
    return SetColor(
        document, std::array{grey},
        [](pdfwriter::DocumentWriter& writer, const auto& c) { writer.SetFillGrey(c[0]); });
}

folivex_status folivex_color_set_stroke_grey(folivex_document* document, double grey) {
    return SetColor(
        document, std::array{grey},
        [](pdfwriter::DocumentWriter& writer, const auto& c) { writer.SetStrokeGrey(c[0]); });
}

folivex_status folivex_color_set_fill_cmyk(folivex_document* document, double cyan, double magenta,
                                           double yellow, double black) {
    return SetColor(document, std::array{cyan, magenta, yellow, black},
                    [](pdfwriter::DocumentWriter& writer, const auto& c) {
                        writer.SetFillCmyk(c[0], c[1], c[2], c[3]);
                    });
}

folivex_status folivex_color_set_stroke_cmyk(folivex_document* document, double cyan,
                                             double magenta, double yellow, double black) {
    return SetColor(document, std::array{cyan, magenta, yellow, black},
                    [](pdfwriter::DocumentWriter& writer, const auto& c) {
                        writer.SetStrokeCmyk(c[0], c[1], c[2], c[3]);
                    });
}

folivex_status folivex_color_set_alpha(folivex_document* document, double fill, double stroke) {
    return Guarded([&] {
        if (folivex_status status = NeedPage(document); status != FOLIVEX_OK) {
            return status;
        }
        // Checked before the opacity values, so a document of PDF 1.3 or older gets
        // FOLIVEX_ERROR_STATE even for out-of-range opacities. This relies on the PdfVersion
        // values being ordered by version.
        if (document->version < pdfwriter::PdfVersion::V14) {
            return Fail(FOLIVEX_ERROR_STATE,
                        "transparency needs PDF 1.4: choose it with folivex_document_set_version "
                        "before the first page");
        }
        // The negated test refuses NaN; values in 0..1 convert to float without loss of range.
        if (!(fill >= 0 && fill <= 1 && stroke >= 0 && stroke <= 1)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "an opacity is not between 0 and 1");
        }
        if (document->writer->BuildingPath()) {
            return Fail(FOLIVEX_ERROR_STATE, "a path is being built: paint it first");
        }
        // The writer can still refuse the opacity; WriterRefused then adds the writer's own reason
        // to the status message.
        if (!document->writer->SetAlpha(static_cast<float>(fill), static_cast<float>(stroke))) {
            return WriterRefused(*document, "opacity not set");
        }
        return Succeed();
    });
}
