// The play screen's rules that need no form: geometry, label layout, clock captions, key mapping,
// cursor walks.

#include "game/engine/grid_geometry.h"
#include "game/engine/rounding.h"
#include "game/engine/time_text.h"
#include "game/play/cursor_moves.h"
#include "game/play/label_layout.h"
#include "game/play/play_geometry.h"
#include "game/play/symbol_keys.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using game::LayoutIndex;

// A cell of each shape and the label that shows it, 29 x row + column, and back.
TEST(LabelLayout, EachCellHasTheLabelOfItsRowAndColumn) {
    struct Case {
        game::GridShape shape;
        int cell;
        int label;
    };
    const Case cases[] = {
        {{9, 3, 3}, 80, 8 * 29 + 8}, // row 8, column 8
        {{8, 4, 2}, 13, 1 * 29 + 5}, // row 1, column 5
        {{6, 3, 2}, 0, 0},
        {{4, 2, 2}, 10, 2 * 29 + 2}, // row 2, column 2
    };
    for (const Case& c : cases) {
        const game::GridGeometry& g = game::GeometryOf(c.shape);
        const int size = c.shape.size;
        EXPECT_EQ(game::LabelOf(g, c.cell), c.label) << size;
        EXPECT_EQ(game::CellOfLabel(g, c.label), c.cell) << size;
        // Past the last column or row of the grid, and in the used-symbol panel, a label shows no
        // cell.
        for (int label : {size, 29 * size, -1, game::PanelIndex(1)}) {
            EXPECT_EQ(game::CellOfLabel(g, label), -1) << size << " label " << label;
        }
    }
}

TEST(PlayGeometry, PitchAtFifteenTwipsIsCappedExtent) {
    const auto g = game::ComputePlayGeometry(1024, 768, 15, 15, {9, 3, 3});
    EXPECT_EQ(g.gridExtent, 8000);
    EXPECT_EQ(g.pitch, 876); // (8000 - 2 gaps of 60) / 9 = 875.6
    EXPECT_EQ(g.gridTop, 80 * 15);
    EXPECT_EQ(g.gridLeft, 80 * 15);
    EXPECT_EQ(g.x0, 0);
}

TEST(PlayGeometry, PitchAtTwelveTwipsIsUncapped) {
    const auto g = game::ComputePlayGeometry(1024, 768, 12, 12, {9, 3, 3});
    EXPECT_EQ(g.gridExtent, 7680);
    EXPECT_EQ(g.pitch, 843); // (7680 - 96) / 9 = 842.7
}

TEST(PlayGeometry, JuniorGridUsesTheSameExtentWithALargerPitch) {
    const auto nine = game::ComputePlayGeometry(1024, 768, 15, 15, {9, 3, 3});
    const auto four = game::ComputePlayGeometry(1024, 768, 15, 15, {4, 2, 2});
    EXPECT_EQ(four.gridExtent, nine.gridExtent);
    EXPECT_EQ(four.pitch, 1985); // (8000 - 60) / 4
    // Both grids end at the same edge, give or take the rounding of the pitch.
    const int gap = 4 * 15;
    EXPECT_NEAR(game::CellOffset(4, 2, four.pitch, gap), game::CellOffset(9, 3, nine.pitch, gap),
                10);
}

TEST(PlayGeometry, DesignAreaIsCentredAndMayLieOffASmallScreen) {
    const auto large = game::ComputePlayGeometry(1920, 1080, 15, 15, {9, 3, 3});
    EXPECT_EQ(large.x0, 448);
    EXPECT_EQ(large.top, 156);
    EXPECT_EQ(large.gridTop, (156 + 80) * 15);
    EXPECT_EQ(large.gridLeft, (448 + 80) * 15);
    const auto small = game::ComputePlayGeometry(800, 600, 15, 15, {9, 3, 3});
    EXPECT_EQ(small.x0, -112);
    EXPECT_EQ(small.top, -84);
    EXPECT_EQ(small.gridTop, -4 * 15);
}

TEST(PlayGeometry, PitchRoundsHalvesToEven) {
    EXPECT_EQ(game::RoundHalfEven(842.5), 842);
    EXPECT_EQ(game::RoundHalfEven(843.5), 844);
    EXPECT_EQ(game::RoundHalfEven(875.56), 876);
    // Sudoku Eight at 13 twips per pixel: (8000 - 52 x 3) / 8 = 980.5 goes down to 980, at 15
    // twips per pixel (8000 - 60 x 3) / 8 = 977.5 goes up to 978.
    EXPECT_EQ(game::ComputePlayGeometry(1024, 768, 13, 13, {8, 4, 2}).pitch, 980);
    EXPECT_EQ(game::ComputePlayGeometry(1024, 768, 15, 15, {8, 4, 2}).pitch, 978);
}

TEST(PlayGeometry, BoxGapsAddFourPixelsAfterEveryCompletedBox) {
    struct Case {
        int index, boxSize, expected;
    };
    const Case cases[] = {
        {0, 3, 0},       {2, 3, 2 * 876},      {3, 3, 3 * 876 + 60}, {8, 3, 8 * 876 + 120},
        {3, 4, 3 * 876}, {4, 4, 4 * 876 + 60}, {5, 2, 5 * 876 + 120}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::CellOffset(c.index, c.boxSize, 876, 60), c.expected)
            << c.index << " in boxes of " << c.boxSize;
    }
}

TEST(ClockCaption, MinutesWithALeadingBlankAndTwoDigitSeconds) {
    struct Case {
        std::int32_t tenths;
        const char* caption;
    };
    const Case cases[] = {{0, " 0:00"},      {9, " 0:00"},        {599, " 0:59"},
                          {600, " 1:00"},    {5400, " 9:00"},     {15000, " 25:00"},
                          {18000, " 30:00"}, {36001, " 60:00"},   {36100, " 60:10"},
                          {36600, " 60:00"}, {99999999, " 60:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::ClockCaption(c.tenths), c.caption) << c.tenths;
    }
}

TEST(SymbolKeys, NumbersModeTakesDigitsAndShiftedDigitsOfTheGridSize) {
    struct Case {
        int key;
        int xsize;
        std::optional<char> symbol;
    };
    const Case cases[] = {
        {'1', 9, '1'},          {'9', 9, '9'},          {'0', 9, std::nullopt},
        {'7', 6, std::nullopt}, {'6', 6, '6'},          {'!', 9, '1'},
        {'"', 9, '2'},          {163, 9, '3'},          {'$', 9, '4'},
        {'%', 9, '5'},          {'^', 9, '6'},          {'&', 9, '7'},
        {'*', 9, '8'},          {'(', 9, '9'},          {')', 9, std::nullopt},
        {'(', 8, std::nullopt}, {'&', 6, std::nullopt}, {'%', 4, std::nullopt},
        {'A', 9, std::nullopt}, {'a', 9, std::nullopt}, {' ', 9, std::nullopt},
        {13, 9, std::nullopt},  {'#', 9, std::nullopt}, // Shift+3 on a US keyboard
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::SymbolOfKey(c.key, true, c.xsize), c.symbol)
            << "key " << c.key << " size " << c.xsize;
    }
}

TEST(SymbolKeys, LettersModeTakesEitherCaseUpToTheGridsLastLetter) {
    struct Case {
        int key;
        int xsize;
        std::optional<char> symbol;
    };
    const Case cases[] = {
        {'A', 9, 'A'},          {'b', 9, 'B'},          {'I', 9, 'I'},
        {'i', 9, 'I'},          {'J', 9, std::nullopt}, {'j', 9, std::nullopt},
        {'f', 6, 'F'},          {'g', 6, std::nullopt}, {'D', 4, 'D'},
        {'e', 4, std::nullopt}, {'1', 9, std::nullopt}, {'!', 9, std::nullopt},
        {163, 9, std::nullopt}, {'@', 9, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::SymbolOfKey(c.key, false, c.xsize), c.symbol)
            << "key " << c.key << " size " << c.xsize;
    }
}

// The stops of a laid-out grid as the play screen shows it: its cells and the used-symbol row
// (812..), which is shown and white, so only the walks' own rules keep the cursor out of it. The
// frame bars (728.., 756..) are shown but black, and never a stop.
struct Layout {
    int size;

    bool IsCell(int layout) const {
        const int row = layout / game::LAYOUT_STRIDE;
        const int column = layout % game::LAYOUT_STRIDE;
        return row < size && column < size;
    }
    game::CursorStop Stop() const {
        return
            [this](int layout) { return IsCell(layout) || (layout >= 812 && layout < 812 + size); };
    }
};

TEST(CursorMoves, WrapsAtEveryEdgeOfEveryGridSize) {
    struct Case {
        Layout layout;
        int row, column;
        game::CursorMove move;
        int toRow, toColumn;
    };
    using M = game::CursorMove;
    const Layout nine{9}, eight{8}, six{6}, four{4};
    const Case cases[] = {
        // Inside the grid every key moves one cell.
        {nine, 4, 4, M::Left, 4, 3},
        {nine, 4, 4, M::Right, 4, 5},
        {nine, 4, 4, M::Up, 3, 4},
        {nine, 4, 4, M::Down, 5, 4},
        // Left from the first column: the last cell of the same row.
        {nine, 0, 0, M::Left, 0, 8},
        {nine, 5, 0, M::Left, 5, 8},
        {six, 3, 0, M::Left, 3, 5},
        {four, 3, 0, M::Left, 3, 3},
        // Left from the second column: the first column, no wrap.
        {nine, 4, 1, M::Left, 4, 0},
        {eight, 0, 1, M::Left, 0, 0},
        {six, 5, 1, M::Left, 5, 0},
        {four, 2, 1, M::Left, 2, 0},
        // Right from the last column: the first cell of the next row.
        {nine, 0, 8, M::Right, 1, 0},
        {eight, 6, 7, M::Right, 7, 0},
        {four, 2, 3, M::Right, 3, 0},
        // Right from the last cell of the grid: nowhere to go.
        {nine, 8, 8, M::Right, 8, 8},
        {six, 5, 5, M::Right, 5, 5},
        {four, 3, 3, M::Right, 3, 3},
        // Down from the bottom row: the top of the same column, never into the used-symbol row.
        {nine, 8, 0, M::Down, 0, 0},
        {nine, 8, 3, M::Down, 0, 3},
        {nine, 8, 2, M::Down, 0, 2},
        {eight, 7, 4, M::Down, 0, 4},
        {six, 5, 5, M::Down, 0, 5},
        {four, 3, 1, M::Down, 0, 1},
        // Up from the top row: the bottom cell of the same column.
        {nine, 0, 0, M::Up, 8, 0},
        {nine, 0, 3, M::Up, 8, 3},
        {nine, 0, 8, M::Up, 8, 8},
        {eight, 0, 7, M::Up, 7, 7},
        {six, 0, 2, M::Up, 5, 2},
        {four, 0, 3, M::Up, 3, 3},
    };
    for (const Case& c : cases) {
        const auto stop = c.layout.Stop();
        EXPECT_EQ(game::MoveCursor(LayoutIndex(c.row, c.column), c.move, stop),
                  LayoutIndex(c.toRow, c.toColumn))
            << "size " << c.layout.size << " from " << c.row << "," << c.column << " move "
            << static_cast<int>(c.move);
    }
}

TEST(CursorMoves, EveryMoveFromEveryCellLandsOnACell) {
    for (const Layout layout : {Layout{9}, Layout{8}, Layout{6}, Layout{4}}) {
        const auto stop = layout.Stop();
        for (int r = 0; r < layout.size; ++r) {
            for (int c = 0; c < layout.size; ++c) {
                for (auto move : {game::CursorMove::Left, game::CursorMove::Right,
                                  game::CursorMove::Up, game::CursorMove::Down}) {
                    const int to = game::MoveCursor(LayoutIndex(r, c), move, stop);
                    EXPECT_TRUE(layout.IsCell(to)) << layout.size << ": " << r << "," << c;
                }
            }
        }
    }
}

TEST(CursorMoves, ACursorWithNoStopOnItsWayStaysPut) {
    const auto nothing = [](int) { return false; };
    for (auto move : {game::CursorMove::Left, game::CursorMove::Right, game::CursorMove::Up,
                      game::CursorMove::Down}) {
        EXPECT_EQ(game::MoveCursor(LayoutIndex(20, 20), move, nothing), LayoutIndex(20, 20));
    }
}

} // namespace
