// The visual aids' shades keep the digits readable: the WCAG contrast ratio of the entered ink
// (0xC04040) and of the given ink (black) on each shade is at least 4.5:1.

#include "game/engine/palette.h"
#include "game/play/cell_shading.h"
#include "tests/game/play/wcag_contrast.h"

#include <gtest/gtest.h>

namespace {

using game::play::test::Contrast;

// Worked by hand. Linearised channels: 64 -> 0.05127, 112 -> 0.16203, 153 -> 0.31855,
// 190 -> 0.51492, 192 -> 0.52712, 221 -> 0.72306, 230 -> 0.79130, 236 -> 0.83880,
// 240 -> 0.87137, 255 -> 1.
// Entered ink RGB(64, 64, 192): L = 0.9278 x 0.05127 + 0.0722 x 0.52712 = 0.08563.
// Given ink black: L = 0.
// Unit shade RGB(221, 230, 240): L = 0.2126 x 0.72306 + 0.7152 x 0.79130 + 0.0722 x 0.87137
//   = 0.78257; entered 0.83257 / 0.13563 = 6.14; given 0.83257 / 0.05 = 16.65.
// Same-symbol shade RGB(255, 236, 153): L = 0.2126 + 0.7152 x 0.83880 + 0.0722 x 0.31855
//   = 0.83551; entered 0.88551 / 0.13563 = 6.53; given 17.71.
// Hint shade RGB(190, 240, 190): L = 0.2848 x 0.51492 + 0.7152 x 0.87137 = 0.76985;
//   entered 0.81985 / 0.13563 = 6.04; given 16.40.
// Hint area shade RGB(225, 245, 225): 225 -> 0.75294, 245 -> 0.91310;
//   L = 0.2848 x 0.75294 + 0.7152 x 0.91310 = 0.86749; entered 0.91749 / 0.13563 = 6.76;
//   given 18.35.
// For comparison, the colours the grid had already: white gives the entered ink 1.05 / 0.13563
// = 7.74; the cursor RGB(112, 112, 255) (L = 0.9278 x 0.16203 + 0.0722 = 0.22253) only 2.01
// and the conflict red (L = 0.2126) only 1.94, though black stays readable there (5.45, 5.25).
struct ContrastCase {
    const char* what;
    game::Color background;
    game::Color ink;
    double expected;
};

const ContrastCase kCases[] = {
    {"entered on the unit shade", game::UNIT_SHADE, game::ENTERED_INK, 6.14},
    {"given on the unit shade", game::UNIT_SHADE, game::GIVEN_INK, 16.65},
    {"entered on the same-symbol shade", game::SAME_SYMBOL_SHADE, game::ENTERED_INK, 6.53},
    {"given on the same-symbol shade", game::SAME_SYMBOL_SHADE, game::GIVEN_INK, 17.71},
    {"entered on the hint shade", game::HINT_SHADE, game::ENTERED_INK, 6.04},
    {"given on the hint shade", game::HINT_SHADE, game::GIVEN_INK, 16.40},
    {"entered on the hint area shade", game::HINT_AREA_SHADE, game::ENTERED_INK, 6.76},
    {"given on the hint area shade", game::HINT_AREA_SHADE, game::GIVEN_INK, 18.35},
};

TEST(AidContrast, DigitsOnEveryShadeReachFourAndAHalfToOne) {
    for (const ContrastCase& c : kCases) {
        const double ratio = Contrast(c.background, c.ink);
        EXPECT_NEAR(ratio, c.expected, 0.01) << c.what;
        EXPECT_GE(ratio, 4.5) << c.what;
    }
}

TEST(AidContrast, TheFormulaGivesTheWorkedFiguresForTheGridsOwnColours) {
    EXPECT_NEAR(Contrast(game::WHITE, game::ENTERED_INK), 7.74, 0.01);
    EXPECT_NEAR(Contrast(game::CURSOR_BLUE, game::ENTERED_INK), 2.01, 0.01);
    EXPECT_NEAR(Contrast(game::CONFLICT_RED, game::ENTERED_INK), 1.94, 0.01);
    EXPECT_NEAR(Contrast(game::CURSOR_BLUE, game::GIVEN_INK), 5.45, 0.01);
    EXPECT_NEAR(Contrast(game::CONFLICT_RED, game::GIVEN_INK), 5.25, 0.01);
}

// The shades are told apart from white, from the cursor and from one another.
TEST(AidContrast, TheShadesAreDistinct) {
    const game::Color colours[] = {
        game::WHITE,          game::CURSOR_BLUE,       game::CONFLICT_RED,
        game::UNIT_SHADE,     game::SAME_SYMBOL_SHADE, game::HINT_SHADE,
        game::HINT_AREA_SHADE};
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        for (std::size_t j = i + 1; j < std::size(colours); ++j) {
            EXPECT_NE(colours[i], colours[j]) << i << " " << j;
        }
    }
}

} // namespace
