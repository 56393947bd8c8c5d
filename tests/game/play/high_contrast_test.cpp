// High contrast: every ink the grid draws reads at 7:1 or more (the enhanced contrast of WCAG) on
// every background it can be drawn on, while the defined colours stay the ones drawn otherwise.

#include "game/engine/palette.h"
#include "game/play/cell_shading.h"
#include "tests/game/play/wcag_contrast.h"

#include <gtest/gtest.h>

namespace {

using game::Color;
using game::ShownColour;
using game::play::test::Contrast;
using game::play::test::Luminance;

// Every background a grid cell or a count box can take: white, the cursor, the error colours, the
// aids' shades and the count boxes' full and over-full colours.
const Color kBackgrounds[] = {
    game::WHITE,          game::CURSOR_BLUE,       game::CONFLICT_RED, game::DEAD_CELL_MAGENTA,
    game::UNIT_SHADE,     game::SAME_SYMBOL_SHADE, game::HINT_SHADE,   game::COUNT_FULL_GREEN,
    game::COUNT_OVER_RED, game::HINT_AREA_SHADE,
};
// Every ink drawn on them: given, entered and solved symbols; pencil marks, notes and counts are
// drawn in black, the given ink.
const Color kInks[] = {game::GIVEN_INK, game::ENTERED_INK, game::SOLVED_INK, game::BLACK};

// The formula against the figures worked from its definition. Black on white: L = 1 and 0, so
// (1 + 0.05) / (0 + 0.05) = 21. Mid grey RGB(128, 128, 128): 128 / 255 = 0.50196, linearised
// ((0.50196 + 0.055) / 1.055) ^ 2.4 = 0.21586 on every channel, so L = 0.21586 and on white
// 1.05 / 0.26586 = 3.95.
TEST(HighContrast, TheFormulaGivesTheWorkedExamples) {
    EXPECT_DOUBLE_EQ(Luminance(game::WHITE), 1.0);
    EXPECT_DOUBLE_EQ(Luminance(game::BLACK), 0.0);
    EXPECT_NEAR(Contrast(game::BLACK, game::WHITE), 21.0, 1e-9);
    EXPECT_NEAR(Luminance(0x808080), 0.21586, 1e-5);
    EXPECT_NEAR(Contrast(0x808080, game::WHITE), 3.95, 0.01);
    EXPECT_DOUBLE_EQ(Contrast(game::WHITE, game::WHITE), 1.0);
}

// Worked by hand. Linearised channels: 16 -> 0.00518, 32 -> 0.01444, 48 -> 0.02956,
// 120 -> 0.18782, 128 -> 0.21586, 140 -> 0.26225, 150 -> 0.30499, 160 -> 0.35153,
// 180 -> 0.45641, 255 -> 1.
// Entered ink RGB(0, 0, 128): L = 0.0722 x 0.21586 = 0.01559.
// Solved ink RGB(48, 32, 16): L = 0.2126 x 0.02956 + 0.7152 x 0.01444 + 0.0722 x 0.00518
//   = 0.01699.
// Cursor RGB(120, 180, 255): L = 0.2126 x 0.18782 + 0.7152 x 0.45641 + 0.0722 = 0.43856;
//   entered 0.48856 / 0.06559 = 7.45, solved 0.48856 / 0.06699 = 7.29, black 9.77.
// Conflict RGB(255, 140, 140): L = 0.2126 + 0.7874 x 0.26225 = 0.41910;
//   entered 0.46910 / 0.06559 = 7.15, solved 7.00, black 9.38.
// Dead cell RGB(255, 150, 255): L = 0.2848 + 0.7152 x 0.30499 = 0.50293; entered 8.43.
// Over-full count RGB(255, 160, 160): L = 0.2126 + 0.7874 x 0.35153 = 0.48889;
//   entered 0.53889 / 0.06559 = 8.22, black 10.78.
struct Pair {
    const char* what;
    Color background;
    Color ink;
    double expected;
};

const Pair kWorked[] = {
    {"entered on the cursor", game::CURSOR_BLUE, game::ENTERED_INK, 7.45},
    {"solved on the cursor", game::CURSOR_BLUE, game::SOLVED_INK, 7.29},
    {"given on the cursor", game::CURSOR_BLUE, game::GIVEN_INK, 9.77},
    {"entered on a conflict", game::CONFLICT_RED, game::ENTERED_INK, 7.15},
    {"solved on a conflict", game::CONFLICT_RED, game::SOLVED_INK, 7.00},
    {"given on a conflict", game::CONFLICT_RED, game::GIVEN_INK, 9.38},
    {"entered on a dead cell", game::DEAD_CELL_MAGENTA, game::ENTERED_INK, 8.43},
    {"entered on an over-full count", game::COUNT_OVER_RED, game::ENTERED_INK, 8.22},
    {"black on an over-full count", game::COUNT_OVER_RED, game::BLACK, 10.78},
};

TEST(HighContrast, TheReplacedColoursGiveTheWorkedRatios) {
    for (const Pair& pair : kWorked) {
        EXPECT_NEAR(Contrast(ShownColour(pair.background, true), ShownColour(pair.ink, true)),
                    pair.expected, 0.01)
            << pair.what;
    }
}

TEST(HighContrast, EveryInkReadsOnEveryBackgroundAtSevenToOne) {
    for (const Color background : kBackgrounds) {
        for (const Color ink : kInks) {
            EXPECT_GE(Contrast(ShownColour(background, true), ShownColour(ink, true)), 7.0)
                << std::hex << "ink " << ink << " on " << background;
        }
    }
}

// Off, every colour is drawn as defined, including the pairs that fall short.
TEST(HighContrast, OffTheDefinedColoursAreDrawn) {
    for (const Color colour : kBackgrounds) {
        EXPECT_EQ(ShownColour(colour, false), colour);
    }
    for (const Color colour : kInks) {
        EXPECT_EQ(ShownColour(colour, false), colour);
    }
    EXPECT_LT(
        Contrast(ShownColour(game::CURSOR_BLUE, false), ShownColour(game::ENTERED_INK, false)),
        4.5);
}

} // namespace
