// Drawing through the C library: the graphics state, transforms, paths, painting, clipping and
// colours, each drawn on a page of 100 x 100 points and read back as pixels by poppler and mupdf.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using Rgb = std::array<int, 3>;
// The page background where nothing is painted.
constexpr Rgb WHITE{255, 255, 255};
// PDF's starting fill and stroke colour, which most cases draw in without setting a colour.
constexpr Rgb BLACK{0, 0, 0};

// A pixel of the page rendered at 72 dpi: the one holding the point (x, y) of the page, whose
// origin is its bottom-left corner.
struct Probe {
    // Page points with the origin at the bottom-left. Probes sit on .5 so the point falls in the
    // middle of a pixel, away from the anti-aliased edge of a shape.
    double x, y;
    // Compared channel by channel within TOLERANCE, in both readers.
    Rgb expected;
};

// One case of the parameterised test. `what` names it in failure messages and through PrintTo.
// `draw` issues library calls on a page already begun. `probes` are the pixels checked afterwards.
struct Drawing {
    const char* what;
    std::function<void(folivex_document*)> draw;
    std::vector<Probe> probes;
};

// Parameters print as their case, not as their bytes.
void PrintTo(const Drawing& value, std::ostream* out) {
    *out << value.what;
}

// Every channel within this of the expected value: anti-aliasing and colour conversion differ a
// little between readers.
constexpr int TOLERANCE = 40;

// The `doc`, SavedFile and SavedBytes used in these tests come from CapiTest; the parameter adds
// one Drawing per instantiated case.
class CapiDrawingTest : public CapiTest, public ::testing::WithParamInterface<Drawing> {};

// Renders at 72 dpi, so one point is one pixel, and the probe coordinates map straight to raster
// cells.
TEST_P(CapiDrawingTest, ReadersPaintThePixelsWorkedOut) {
    const Drawing& drawing = GetParam();
    // Each draw function assumes an open 100 x 100 page, so the page is begun here rather than in
    // the cases.
    ASSERT_EQ(folivex_page_begin(doc, 100, 100), FOLIVEX_OK);
    drawing.draw(doc);
    const std::string file = SavedFile();
    // The file is checked for structure first, so a malformed file fails here instead of as
    // puzzling pixels.
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file)) << drawing.what;
    for (auto renderer :
         {pdfwriter::writer::test::Renderer::Poppler, pdfwriter::writer::test::Renderer::Mupdf}) {
        const pdfwriter::writer::test::Raster page =
            pdfwriter::writer::test::RenderPage(file, 72, renderer);
        // The width check confirms the one-point-per-pixel scale that the probe arithmetic relies
        // on.
        ASSERT_EQ(page.width, 100) << drawing.what;
        for (const Probe& probe : drawing.probes) {
            // Raster rows count from the top, so y is flipped. A probe at (20.5, 20.5) reads
            // column 20 and row floor(79.5) = 79.
            const auto pixel = page.At(static_cast<int>(std::floor(probe.x)),
                                       static_cast<int>(std::floor(100 - probe.y)));
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(pixel[c], probe.expected[c], TOLERANCE)
                    << drawing.what << ", renderer " << static_cast<int>(renderer) << ", point ("
                    << probe.x << ", " << probe.y << ") channel " << c;
            }
        }
    }
}

// Each call must succeed for the drawing to mean anything.
void Ok(folivex_status status) {
    // EXPECT rather than ASSERT, so a case goes on and reports every failing call, each with the
    // library's last error text.
    EXPECT_EQ(status, FOLIVEX_OK) << folivex_last_error();
}

// The fill consumes the path, so the next call in a case starts a new one.
void FillRectangle(folivex_document* d, double x, double y, double w, double h) {
    Ok(folivex_path_rectangle(d, x, y, w, h));
    Ok(folivex_path_fill(d));
}

const Drawing DRAWINGS[] = {
    {"a colour set after a save is gone after the restore",
     [](folivex_document* d) {
         // The save keeps the starting black fill, so the restore takes the red away again and the
         // rectangle below, 10..30 on each axis, fills black where the probe at (20.5, 20.5)
         // looks.
         Ok(folivex_state_save(d));
         Ok(folivex_color_set_fill(d, 1, 0, 0));
         Ok(folivex_state_restore(d));
         FillRectangle(d, 10, 10, 20, 20);
     },
     {{20.5, 20.5, BLACK}}},
    {"a translation moves the origin",
     [](folivex_document* d) {
         // The rectangle drawn at 0..10 lands at 50..60. The white probe at (5.5, 5.5) shows
         // nothing is left at the untransformed place.
         Ok(folivex_transform_translate(d, 50, 50));
         FillRectangle(d, 0, 0, 10, 10);
     },
     {{55.5, 55.5, BLACK}, {5.5, 5.5, WHITE}}},
    {"a scale stretches x and y apart: 10..20 becomes 20..40 across and 30..60 up",
     [](folivex_document* d) {
         // The probes at x 15.5, y 65.5 and y 25.5 sit just past the scaled edges at 20, 60 and
         // 30; an unscaled rectangle would leave (30.5, 45.5) white.
         Ok(folivex_transform_scale(d, 2, 3));
         FillRectangle(d, 10, 10, 10, 10);
     },
     {{30.5, 45.5, BLACK}, {15.5, 45.5, WHITE}, {30.5, 65.5, WHITE}, {30.5, 25.5, WHITE}}},
    {"a quarter turn takes (x, y) to (-y, x)",
     [](folivex_document* d) {
         // A positive angle turns counter-clockwise. The probe at (50.5, 70.5) lies above the
         // turned rectangle and (30.5, 30.5) to its left.
         Ok(folivex_transform_rotate(d, 90));
         FillRectangle(d, 10, -60, 40, 20); // to x 40..60, y 10..50
     },
     {{50.5, 30.5, BLACK}, {50.5, 70.5, WHITE}, {30.5, 30.5, WHITE}}},
    {"transforms apply in turn: translated, then the new space scaled",
     [](folivex_document* d) {
         // Order matters: scaling first and then translating by 50 would move the origin to x =
         // 100 in page terms and push the square off the page.
         Ok(folivex_transform_translate(d, 50, 0));
         Ok(folivex_transform_scale(d, 2, 2));
         FillRectangle(d, 0, 0, 10, 10); // x 50..70, y 0..20
     },
     {{60.5, 10.5, BLACK}, {15.5, 10.5, WHITE}, {60.5, 30.5, WHITE}}},
    {"a matrix of its own skews: (x, y) goes to (x + y, y)",
     [](folivex_document* d) {
         // With the matrix (a, b, c, d, e, f), x' = a x + c y + e and y' = b x + d y + f. Here
         // that gives x + y and y, so only x is shifted, by y.
         Ok(folivex_transform_concat(d, 1, 0, 1, 1, 0, 0));
         FillRectangle(d, 0, 40, 10, 20); // a parallelogram; at y = 50 it spans x 50..60
     },
     {{55.5, 50.5, BLACK}, {5.5, 50.5, WHITE}}},
    {"closing a path strokes the line back to its start",
     [](folivex_document* d) {
         // The triangle (10, 10), (90, 10), (90, 90) has no side through (50, 50) except the
         // closing diagonal. Without the close that probe stays white. (30.5, 70.5) lies 28 points
         // from the diagonal, well outside the 4-point line.
         Ok(folivex_line_set_width(d, 4));
         Ok(folivex_path_move(d, 10, 10));
         Ok(folivex_path_line(d, 90, 10));
         Ok(folivex_path_line(d, 90, 90));
         Ok(folivex_path_close(d));
         Ok(folivex_path_stroke(d));
     },
     {{50.5, 50.5, BLACK}, {30.5, 70.5, WHITE}}},
    {"a circle is round: inside near its edge filled, the square's corner not",
     [](folivex_document* d) {
         // The two black probes near the edge lie 27.5 from the centre, inside the radius of 30.
         // (75.5, 75.5) lies 36.1 away, outside the circle but inside its bounding square 20..80.
         Ok(folivex_path_circle(d, 50, 50, 30));
         Ok(folivex_path_fill(d));
     },
     {{50.5, 50.5, BLACK}, {50.5, 77.5, BLACK}, {22.5, 50.5, BLACK}, {75.5, 75.5, WHITE}}},
    {"an ellipse has its two radii",
     [](folivex_document* d) {
         // (85.5, 50.5) gives (35.5/40)^2 + (0.5/10)^2 = 0.79, inside; with the radii swapped it
         // would be outside. (50.5, 63.5) is 13.5 above the centre, past the vertical radius of
         // 10.
         Ok(folivex_path_ellipse(d, 50, 50, 40, 10));
         Ok(folivex_path_fill(d));
     },
     {{85.5, 50.5, BLACK}, {50.5, 55.5, BLACK}, {50.5, 63.5, WHITE}, {93.5, 50.5, WHITE}}},
    {"an arc to a greater angle turns counter-clockwise",
     [](folivex_document* d) {
         Ok(folivex_line_set_width(d, 4));
         // The arc runs from (80, 50) to (50, 80). The white probe at (71.5, 28.5) mirrors the
         // black one below the centre, where a clockwise arc would pass; (20.5, 50.5) is at 180
         // degrees, which neither direction reaches.
         Ok(folivex_path_arc(d, 50, 50, 30, 0, 90));
         Ok(folivex_path_stroke(d));
     },
     // 30 points from the centre at 45 degrees: 21.2 along each axis.
     {{71.5, 71.5, BLACK}, {71.5, 28.5, WHITE}, {20.5, 50.5, WHITE}}},
    {"an arc to a smaller angle turns clockwise",
     [](folivex_document* d) {
         Ok(folivex_line_set_width(d, 4));
         // From (80, 50) down to (50, 20), passing (71.2, 28.8), so the probe above the centre
         // that was black in the previous case is now white.
         Ok(folivex_path_arc(d, 50, 50, 30, 0, -90));
         Ok(folivex_path_stroke(d));
     },
     {{71.5, 28.5, BLACK}, {71.5, 71.5, WHITE}}},
    {"an arc goes on from the current point with a line to its start",
     [](folivex_document* d) {
         Ok(folivex_line_set_width(d, 4));
         // The arc starts at 180 degrees, at (20, 50), so a line joins (10, 50) to it, and the
         // probe at (15.5, 50.5) lies on that line.
         Ok(folivex_path_move(d, 10, 50));
         Ok(folivex_path_arc(d, 50, 50, 30, 180, 270));
         Ok(folivex_path_stroke(d));
     },
     // The arc ends at (50, 20) with a butt cap; at x = 45.5 it passes y = 20.3.
     {{15.5, 50.5, BLACK}, {45.5, 20.5, BLACK}, {50.5, 80.5, WHITE}}},
    {"dashes of 10 and gaps of 10 along y = 50",
     [](folivex_document* d) {
         // Starting at x = 0, the pattern is on 0..10, off 10..20, on 20..30, off 30..40. Each
         // probe sits in the middle of one of these pieces.
         const double dashes[] = {10, 10};
         Ok(folivex_line_set_dash(d, dashes, 2, 0));
         Ok(folivex_line_set_width(d, 4));
         Ok(folivex_path_move(d, 0, 50));
         Ok(folivex_path_line(d, 100, 50));
         Ok(folivex_path_stroke(d));
     },
     {{5.5, 50.5, BLACK}, {15.5, 50.5, WHITE}, {25.5, 50.5, BLACK}, {35.5, 50.5, WHITE}}},
    {"a dash phase of 5 starts halfway into the first dash",
     [](folivex_document* d) {
         const double dashes[] = {10, 10};
         // With a phase of 5 the first dash has only 5 left: on 0..5, off 5..15, on 15..25,
         // matching the probes at 2.5, 10.5 and 20.5.
         Ok(folivex_line_set_dash(d, dashes, 2, 5));
         Ok(folivex_line_set_width(d, 4));
         Ok(folivex_path_move(d, 0, 50));
         Ok(folivex_path_line(d, 100, 50));
         Ok(folivex_path_stroke(d));
     },
     {{2.5, 50.5, BLACK}, {10.5, 50.5, WHITE}, {20.5, 50.5, BLACK}}},
    {"no dashes draws solid again",
     [](folivex_document* d) {
         const double dashes[] = {10, 10};
         Ok(folivex_line_set_dash(d, dashes, 2, 0));
         // A count of 0 with NULL lengths is accepted and clears the pattern. The probes at 15.5
         // and 35.5 fall in the old gaps, so they turn white if the clear does nothing.
         Ok(folivex_line_set_dash(d, nullptr, 0, 0));
         Ok(folivex_line_set_width(d, 4));
         Ok(folivex_path_move(d, 0, 50));
         Ok(folivex_path_line(d, 100, 50));
         Ok(folivex_path_stroke(d));
     },
     {{15.5, 50.5, BLACK}, {35.5, 50.5, BLACK}}},
    // Lines 10 wide meeting at (50, 80) at 53.13 degrees: the miter is 1 / sin(26.57) = 2.236
    // widths long, its tip at y = 80 + 5 x 2.236 = 91.2; a bevel stops at y = 82.2.
    {"a sharp corner within the miter limit is mitered",
     [](folivex_document* d) {
         // No limit is set, so the corner is mitered under the limit the page starts with. The
         // probe at y = 87.5 lies between the bevel at 82.2 and the tip at 91.2, so it is black
         // only with a miter.
         Ok(folivex_line_set_width(d, 10));
         Ok(folivex_path_move(d, 10, 0));
         Ok(folivex_path_line(d, 50, 80));
         Ok(folivex_path_line(d, 90, 0));
         Ok(folivex_path_stroke(d));
     },
     {{50.5, 87.5, BLACK}, {50.5, 94.5, WHITE}}},
    {"a sharp corner beyond the miter limit is bevelled",
     [](folivex_document* d) {
         // A limit of 2 is below the 2.236 ratio worked out above, so the corner is bevelled. y =
         // 80.5 is still inside the joined strokes, while y = 87.5 is now above the bevel at 82.2.
         Ok(folivex_line_set_miter_limit(d, 2));
         Ok(folivex_line_set_width(d, 10));
         Ok(folivex_path_move(d, 10, 0));
         Ok(folivex_path_line(d, 50, 80));
         Ok(folivex_path_line(d, 90, 0));
         Ok(folivex_path_stroke(d));
     },
     {{50.5, 87.5, WHITE}, {50.5, 80.5, BLACK}}},
    // Two rectangles drawn the same way round: the inner one is inside twice.
    {"the even-odd rule leaves a hole where the path is crossed twice",
     [](folivex_document* d) {
         // No rule is set, so this case pins even-odd as the rule a page starts with. The inner
         // square is crossed twice from outside and becomes a hole, while the ring at (20.5, 50.5)
         // stays filled.
         Ok(folivex_path_rectangle(d, 10, 10, 80, 80));
         Ok(folivex_path_rectangle(d, 30, 30, 40, 40));
         Ok(folivex_path_fill(d));
     },
     {{50.5, 50.5, WHITE}, {20.5, 50.5, BLACK}}},
    {"the nonzero rule fills where the path winds round twice",
     [](folivex_document* d) {
         // Both rectangles wind the same way, so the middle has a winding number of 2, which is
         // nonzero, and is filled.
         Ok(folivex_path_set_fill_rule(d, FOLIVEX_FILL_NONZERO));
         Ok(folivex_path_rectangle(d, 10, 10, 80, 80));
         Ok(folivex_path_rectangle(d, 30, 30, 40, 40));
         Ok(folivex_path_fill(d));
     },
     {{50.5, 50.5, BLACK}, {20.5, 50.5, BLACK}}},
    {"fill and stroke follow the rule too",
     [](folivex_document* d) {
         Ok(folivex_path_set_fill_rule(d, FOLIVEX_FILL_NONZERO));
         // The inner square's edge at x = 30 is stroked 4 wide, 28..32, in red over the fill. The
         // middle stays black, showing that the fill half of the fill-and-stroke used the nonzero
         // rule.
         Ok(folivex_color_set_stroke(d, 1, 0, 0));
         Ok(folivex_line_set_width(d, 4));
         Ok(folivex_path_rectangle(d, 10, 10, 80, 80));
         Ok(folivex_path_rectangle(d, 30, 30, 40, 40));
         Ok(folivex_path_fill_stroke(d));
     },
     {{50.5, 50.5, BLACK}, {30.5, 50.5, {255, 0, 0}}}},
    {"a clip keeps the fill to its left half until the restore",
     [](folivex_document* d) {
         Ok(folivex_state_save(d));
         Ok(folivex_path_rectangle(d, 0, 0, 50, 100));
         // The clip is the left half, x 0..50. The following fill of the bottom half shows only
         // there, so (75.5, 25.5) stays white.
         Ok(folivex_path_clip(d));
         FillRectangle(d, 0, 0, 100, 50);
         // The restore drops the clip, so the square at 60..90 is drawn whole. Without the save
         // and restore it would fall outside the clip and vanish.
         Ok(folivex_state_restore(d));
         FillRectangle(d, 60, 60, 30, 30);
     },
     {{25.5, 25.5, BLACK}, {75.5, 25.5, WHITE}, {75.5, 75.5, BLACK}}},
    {"a clip by the nonzero rule keeps the doubly wound middle",
     [](folivex_document* d) {
         Ok(folivex_path_set_fill_rule(d, FOLIVEX_FILL_NONZERO));
         Ok(folivex_path_rectangle(d, 10, 10, 80, 80));
         Ok(folivex_path_rectangle(d, 30, 30, 40, 40));
         // The clip area includes the doubly wound middle. Filling the whole page then paints only
         // inside the outer rectangle, leaving (5.5, 5.5) white.
         Ok(folivex_path_clip(d));
         FillRectangle(d, 0, 0, 100, 100);
     },
     {{50.5, 50.5, BLACK}, {5.5, 5.5, WHITE}}},
    {"grey fill and stroke",
     [](folivex_document* d) {
         // 0.5 grey is 127.5 of 255 and 0.75 is 191.25. The 10-wide stroke covers x 15..25 over
         // the fill's edge at 20, so the probe at 20.5 sees the stroke.
         Ok(folivex_color_set_fill_grey(d, 0.5));
         Ok(folivex_color_set_stroke_grey(d, 0.75));
         Ok(folivex_line_set_width(d, 10));
         Ok(folivex_path_rectangle(d, 20, 20, 60, 60));
         Ok(folivex_path_fill_stroke(d));
     },
     {{50.5, 50.5, {128, 128, 128}}, {20.5, 50.5, {191, 191, 191}}}},
    {"CMYK fill and stroke: full black ink, and no ink at all",
     [](folivex_document* d) {
         // The readers convert CMYK to RGB in their own ways; full black ink and no ink are the
         // ends that TOLERANCE still holds to black and white.
         Ok(folivex_color_set_fill_cmyk(d, 0, 0, 0, 1));
         Ok(folivex_color_set_stroke_cmyk(d, 0, 0, 0, 0));
         Ok(folivex_line_set_width(d, 10));
         Ok(folivex_path_rectangle(d, 20, 20, 60, 60));
         Ok(folivex_path_fill_stroke(d));
     },
     {{50.5, 50.5, BLACK}, {20.5, 50.5, WHITE}}},
};

// PrintTo makes each case print as its `what` text in test output.
INSTANTIATE_TEST_SUITE_P(Features, CapiDrawingTest, ::testing::ValuesIn(DRAWINGS));

// Angles far past a turn, as a caller's arithmetic can give them: one turn, four curves, at once.
TEST_F(CapiTest, AnArcOfManyTurnsIsDrawnAsOneTurn) {
    ASSERT_EQ(folivex_page_begin(doc, 100, 100), FOLIVEX_OK);
    // Two arcs stroked separately, each meant to come out as one full turn of four curves, give
    // eight curves in all. Any count above eight shows an arc was drawn as more than one turn.
    Ok(folivex_path_arc(doc, 50, 50, 30, 0, 1e9));
    Ok(folivex_path_stroke(doc));
    Ok(folivex_path_arc(doc, 50, 50, 30, 0, -3e38));
    Ok(folivex_path_stroke(doc));
    const std::string content = pdfwriter::writer::test::PageContent(SavedBytes());
    size_t curves = 0;
    // Counts each " c" that ends a line of the page content, the curve operator of a path.
    for (size_t at = content.find(" c\n"); at != std::string::npos;
         at = content.find(" c\n", at + 1)) {
        ++curves;
    }
    EXPECT_EQ(curves, 8u) << content;
}

// `g` sets a grey fill and `K` a CMYK stroke. Matching the exact text also pins the number format,
// for example 0.125 written with all its digits.
TEST_F(CapiTest, GreyAndCmykAreWrittenInTheirOwnColourSpaces) {
    ASSERT_EQ(folivex_page_begin(doc, 100, 100), FOLIVEX_OK);
    Ok(folivex_color_set_fill_grey(doc, 0.25));
    Ok(folivex_color_set_stroke_cmyk(doc, 1, 0.5, 0, 0.125));
    Ok(folivex_path_rectangle(doc, 1, 1, 2, 2));
    Ok(folivex_path_fill_stroke(doc));
    const std::string content = pdfwriter::writer::test::PageContent(SavedBytes());
    EXPECT_NE(content.find("0.25 g\n"), std::string::npos) << content;
    EXPECT_NE(content.find("1 0.5 0 0.125 K\n"), std::string::npos) << content;
}

TEST_F(CapiTest, HalfOpaqueRedOverWhiteIsPinkInAPdf14) {
    // Transparency needs PDF 1.4, as the first refusal below shows, so the version is set before
    // the page.
    ASSERT_EQ(folivex_document_set_version(doc, 14), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(doc, 100, 100), FOLIVEX_OK);
    Ok(folivex_state_save(doc));
    // The test relies on the first value being the fill's opacity, since the rectangle drawn here
    // must come out half red.
    Ok(folivex_color_set_alpha(doc, 0.5, 1));
    Ok(folivex_color_set_fill(doc, 1, 0, 0));
    FillRectangle(doc, 0, 0, 50, 100);
    Ok(folivex_state_restore(doc));
    Ok(folivex_color_set_fill(doc, 1, 0, 0));
    FillRectangle(doc, 50, 0, 50, 100);
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    for (auto renderer :
         {pdfwriter::writer::test::Renderer::Poppler, pdfwriter::writer::test::Renderer::Mupdf}) {
        const pdfwriter::writer::test::Raster page =
            pdfwriter::writer::test::RenderPage(file, 72, renderer);
        // Half of red and half of the white beneath: 255, 127.5, 127.5.
        const auto half = page.At(25, 50);
        // A flat area away from edges, so the tolerance is 3 rather than TOLERANCE.
        EXPECT_NEAR(half[0], 255, 3);
        EXPECT_NEAR(half[1], 128, 3);
        EXPECT_NEAR(half[2], 128, 3);
        // After the restore, opaque again.
        const auto whole = page.At(75, 50);
        // Green at 0 means opaque red. If the opacity outlived the restore, green would be near
        // 128.
        EXPECT_NEAR(whole[1], 0, 3);
    }
}

// Opens a 200 x 200 page. The refusal cases ignore its status, since only the status of their last
// call is the one checked.
folivex_status OnPage(folivex_document* d) {
    return folivex_page_begin(d, 200, 200);
}

// Each entry gives a name, a sequence whose last call's status is returned, the status expected
// and the message expected. Earlier calls in a sequence only set up the state, and their statuses
// are not checked.
const Refusal DRAWING_REFUSALS[] = {
    {"transparency in a PDF 1.3 document",
     [](folivex_document* d) {
         folivex_document_set_version(d, 13);
         OnPage(d);
         return folivex_color_set_alpha(d, 0.5, 0.5);
     },
     FOLIVEX_ERROR_STATE,
     "transparency needs PDF 1.4: choose it with folivex_document_set_version before the first "
     "page"},
    {"an opacity above 1",
     [](folivex_document* d) {
         // The version is 1.4 here, so the only thing wrong is the opacity of 1.5.
         folivex_document_set_version(d, 14);
         OnPage(d);
         return folivex_color_set_alpha(d, 1.5, 0.5);
     },
     FOLIVEX_ERROR_ARGUMENT, "an opacity is not between 0 and 1"},
    {"painting with no path",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_path_fill(d);
     },
     FOLIVEX_ERROR_STATE,
     "there is no path to paint: begin one with folivex_path_move, a rectangle, arc or ellipse"},
    {"stroking a path painted already",
     [](folivex_document* d) {
         OnPage(d);
         // The fill consumes the rectangle, so the stroke after it finds no path.
         folivex_path_rectangle(d, 1, 1, 2, 2);
         folivex_path_fill(d);
         return folivex_path_stroke(d);
     },
     FOLIVEX_ERROR_STATE,
     "there is no path to paint: begin one with folivex_path_move, a rectangle, arc or ellipse"},
    {"clipping with no path",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_path_clip(d);
     },
     FOLIVEX_ERROR_STATE,
     "there is no path to paint: begin one with folivex_path_move, a rectangle, arc or ellipse"},
    {"closing with no path",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_path_close(d);
     },
     FOLIVEX_ERROR_STATE,
     "there is no path to paint: begin one with folivex_path_move, a rectangle, arc or ellipse"},
    {"a restore with nothing saved",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_state_restore(d);
     },
     FOLIVEX_ERROR_STATE, "no graphics state is saved on this page"},
    {"a 29th save",
     [](folivex_document* d) {
         OnPage(d);
         // 28 saves are expected to succeed. A refusal among them returns a status other than the
         // one expected, so the case fails instead of passing on the wrong refusal.
         for (int i = 0; i < 28; ++i) {
             if (folivex_state_save(d) != FOLIVEX_OK) {
                 return FOLIVEX_ERROR_MEMORY; // an earlier save refused: not the refusal pinned
             }
         }
         return folivex_state_save(d);
     },
     FOLIVEX_ERROR_STATE, "28 graphics states are saved already"},
    {"ending a page with a state saved",
     [](folivex_document* d) {
         OnPage(d);
         // The page is ended with one save still open, with no restore to match it.
         folivex_state_save(d);
         return folivex_page_end(d);
     },
     FOLIVEX_ERROR_STATE, "a graphics state saved on the page is not restored"},
    {"a save inside a path",
     [](folivex_document* d) {
         OnPage(d);
         // An unpainted path is open, and while it is being built the state calls below are
         // refused.
         folivex_path_move(d, 1, 1);
         return folivex_state_save(d);
     },
     FOLIVEX_ERROR_STATE, "a path is being built: paint it first"},
    {"a transform inside a path",
     [](folivex_document* d) {
         OnPage(d);
         folivex_path_move(d, 1, 1);
         return folivex_transform_translate(d, 1, 1);
     },
     FOLIVEX_ERROR_STATE, "a path is being built: paint it first"},
    {"a dash inside a path",
     [](folivex_document* d) {
         OnPage(d);
         folivex_path_move(d, 1, 1);
         const double dashes[] = {1};
         return folivex_line_set_dash(d, dashes, 1, 0);
     },
     FOLIVEX_ERROR_STATE, "a path is being built: paint it first"},
    {"a transform with no page", [](folivex_document* d) { return folivex_transform_rotate(d, 1); },
     FOLIVEX_ERROR_STATE, "no page is open"},
    {"a scale of 0",
     [](folivex_document* d) {
         OnPage(d);
         // A scale of 0 in x collapses every point onto a line, so the matrix cannot be inverted.
         return folivex_transform_scale(d, 0, 1);
     },
     FOLIVEX_ERROR_ARGUMENT, "the matrix has no inverse (a scale of 0)"},
    {"a matrix flattened onto a line",
     [](folivex_document* d) {
         OnPage(d);
         // Here ad - bc = 1 x 4 - 2 x 2 = 0, so the matrix cannot be inverted; it gets the same
         // message as a scale of 0.
         return folivex_transform_concat(d, 1, 2, 2, 4, 0, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "the matrix has no inverse (a scale of 0)"},
    {"a matrix value that is not a number",
     [](folivex_document* d) {
         OnPage(d);
         // NaN in the translation part, e.
         return folivex_transform_concat(d, 1, 0, 0, 1, NAN, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "a matrix value is not a finite number"},
    {"an infinite angle",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_transform_rotate(d, INFINITY);
     },
     FOLIVEX_ERROR_ARGUMENT, "the angle is not a finite number"},
    {"a negative radius",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_path_circle(d, 50, 50, -1);
     },
     FOLIVEX_ERROR_ARGUMENT, "a radius is negative or not a number"},
    {"an ellipse radius that is not a number",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_path_ellipse(d, 50, 50, 1, NAN);
     },
     FOLIVEX_ERROR_ARGUMENT, "a radius is negative or not a number"},
    {"an arc angle that is not a number",
     [](folivex_document* d) {
         OnPage(d);
         // Unlike the rotation above, an arc's bad angle is reported with the coordinate message.
         return folivex_path_arc(d, 50, 50, 1, 0, NAN);
     },
     FOLIVEX_ERROR_ARGUMENT, "a coordinate or size is not a finite number"},
    {"a negative dash",
     [](folivex_document* d) {
         OnPage(d);
         const double dashes[] = {3, -1};
         // A single negative length refuses the pattern even though the other length is valid.
         return folivex_line_set_dash(d, dashes, 2, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "a dash length is negative or not a number"},
    {"dashes all 0",
     [](folivex_document* d) {
         OnPage(d);
         const double dashes[] = {0, 0};
         // Non-negative lengths that sum to 0 are refused on their own, with a separate message.
         return folivex_line_set_dash(d, dashes, 2, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "the dash lengths are all 0"},
    {"dashes NULL",
     [](folivex_document* d) {
         OnPage(d);
         // A count of 2 with NULL lengths is refused, while a count of 0 with NULL was accepted in
         // the solid-again drawing.
         return folivex_line_set_dash(d, nullptr, 2, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "the count is not 0 to 16, or the lengths are NULL"},
    {"a negative dash phase",
     [](folivex_document* d) {
         OnPage(d);
         const double dashes[] = {3};
         // A negative phase is refused.
         return folivex_line_set_dash(d, dashes, 1, -2);
     },
     FOLIVEX_ERROR_ARGUMENT, "the dash phase is negative or not a number"},
    {"a miter limit below 1",
     [](folivex_document* d) {
         OnPage(d);
         return folivex_line_set_miter_limit(d, 0.5);
     },
     FOLIVEX_ERROR_ARGUMENT, "the miter limit is below 1 or not a number"},
    {"an unknown fill rule", [](folivex_document* d) { return folivex_path_set_fill_rule(d, 2); },
     FOLIVEX_ERROR_ARGUMENT, "the fill rule is not a FOLIVEX_FILL_ value"},
    {"a grey above 1",
     [](folivex_document* d) {
         OnPage(d);
         // Just over 1: the range check is on the value itself, so 1.01 is refused.
         return folivex_color_set_stroke_grey(d, 1.01);
     },
     FOLIVEX_ERROR_ARGUMENT, "a colour component is not between 0 and 1"},
    {"a CMYK ink that is not a number",
     [](folivex_document* d) {
         OnPage(d);
         // NaN fails the range check too, since it is not between 0 and 1.
         return folivex_color_set_fill_cmyk(d, 0, NAN, 0, 0);
     },
     FOLIVEX_ERROR_ARGUMENT, "a colour component is not between 0 and 1"},
};

// These entries run under CapiRefusalTest, which is declared outside this file along with Refusal.
INSTANTIATE_TEST_SUITE_P(Drawing, CapiRefusalTest, ::testing::ValuesIn(DRAWING_REFUSALS));

} // namespace
