// Naked and hidden quads and the jellyfish, on boards narrowed by hand from an empty grid: every
// cell starts with every value and only the candidates named in each case are taken away, so the
// pattern is the only one of its kind and no pair, triple, X-wing or swordfish hides inside it.

#include "game/engine/grid_geometry.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

Board EmptyBoard(const GridGeometry& geometry) {
    return Board(geometry, std::vector<int>(geometry.cells(), 0));
}

ValueSet Values(std::initializer_list<int> values) {
    ValueSet set = 0;
    for (int value : values) {
        set |= ValueBit(value);
    }
    return set;
}

void KeepOnly(Board& board, int cell, ValueSet keep) {
    board.Remove(cell, static_cast<ValueSet>(~keep));
}

// Row 1 (0-based row 0): r0c0 {1,2}, r0c1 {2,3}, r0c2 {3,4}, r0c3 {1,4}. Any two of them hold three
// values and any three hold four, so only all four make a subset: 1 to 4 leave r0c4..r0c8.
TEST(HintQuads, ANakedQuadClearsTheRestOfItsRow) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    Board board = EmptyBoard(geometry);
    KeepOnly(board, 0, Values({1, 2}));
    KeepOnly(board, 1, Values({2, 3}));
    KeepOnly(board, 2, Values({3, 4}));
    KeepOnly(board, 3, Values({1, 4}));
    EXPECT_FALSE(FindSubset(board, 2));
    EXPECT_FALSE(FindSubset(board, 3));
    const std::optional<Step> step = FindSubset(board, 4);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::NakedQuad);
    EXPECT_EQ(step->baseCells, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(step->eliminations.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(step->eliminations[i].cell, 4 + i);
        EXPECT_EQ(step->eliminations[i].values, Values({1, 2, 3, 4}));
    }
    EXPECT_EQ(
        HintOfStep(board, *step, true).Sentence,
        "Row 1, columns 1, 2, 3 and 4 hold only 1, 2, 3 and 4 between them, so 1, 2, 3 and 4 can "
        "be removed from the rest of row 1: columns 5, 6, 7, 8 and 9 (naked quad).");
}

// In row 0, 1 to 4 are taken from r0c4..r0c8, so those four values fit only r0c0..r0c3, whose
// other values 5 to 9 go. Three of the values have the same four places, so there is no hidden
// triple, and r0c4..r0c8 hold five values between them, no naked quad. (In a row of eight cells
// the four cells left over would hold a naked quad of their own, found first.)
TEST(HintQuads, AHiddenQuadInARow) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    Board board = EmptyBoard(geometry);
    for (int cell = 4; cell < 9; ++cell) {
        board.Remove(cell, Values({1, 2, 3, 4}));
    }
    EXPECT_FALSE(FindSubset(board, 2));
    EXPECT_FALSE(FindSubset(board, 3));
    const std::optional<Step> step = FindSubset(board, 4);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::HiddenQuad);
    EXPECT_EQ(step->values, Values({1, 2, 3, 4}));
    ASSERT_EQ(step->eliminations.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(step->eliminations[i].cell, i);
        EXPECT_EQ(step->eliminations[i].values, Values({5, 6, 7, 8, 9}));
    }
}

// Value 1 has two places in each of four rows, within columns 0 to 3: row 0 {c0,c1}, row 2
// {c1,c2}, row 4 {c2,c3}, row 6 {c0,c3}. Any two or three of those rows spread over more columns
// than rows, so there is no X-wing or swordfish; all four cover exactly columns 0 to 3, and 1
// leaves those columns in every other row.
TEST(HintQuads, AJellyfishOnFourRows) {
    struct Case {
        int size, boxWidth, boxHeight;
        std::vector<int> otherRows;
    };
    const Case cases[] = {{9, 3, 3, {1, 3, 5, 7, 8}}, {8, 4, 2, {1, 3, 5, 7}}};
    for (const Case& c : cases) {
        const GridGeometry& geometry = GeometryOf({c.size, c.boxWidth, c.boxHeight});
        Board board = EmptyBoard(geometry);
        const std::pair<int, std::vector<int>> places[] = {
            {0, {0, 1}}, {2, {1, 2}}, {4, {2, 3}}, {6, {0, 3}}};
        for (const auto& [row, columns] : places) {
            for (int column = 0; column < c.size; ++column) {
                if (std::find(columns.begin(), columns.end(), column) == columns.end()) {
                    board.Remove(geometry.cellAt(row, column), ValueBit(1));
                }
            }
        }
        EXPECT_FALSE(FindFish(board, 2));
        EXPECT_FALSE(FindFish(board, 3));
        const std::optional<Step> step = FindFish(board, 4);
        ASSERT_TRUE(step) << c.size;
        EXPECT_EQ(step->technique, Technique::Jellyfish);
        EXPECT_EQ(step->values, ValueBit(1));
        const int n = c.size;
        EXPECT_EQ(step->units, (std::vector<int>{0, 2, 4, 6, n, n + 1, n + 2, n + 3}));
        std::vector<int> expected;
        for (int row : c.otherRows) {
            for (int column = 0; column < 4; ++column) {
                expected.push_back(geometry.cellAt(row, column));
            }
        }
        std::vector<int> removed;
        for (const Elimination& elimination : step->eliminations) {
            EXPECT_EQ(elimination.values, ValueBit(1));
            removed.push_back(elimination.cell);
        }
        EXPECT_EQ(removed, expected) << c.size;
    }
}

} // namespace
