// One grid per technique where that technique is the simplest step, with the sentence and the
// cells the hint must give. Candidates come from the filled cells only. Each case says how its
// step follows from the grid (worked by hand on the candidates); that no simpler step exists was
// checked with tests/game/engine/hint_reference.py, a model of the techniques written apart from
// the engine, which also found the grids of the later cases (stuck points of the stored Hard seeds
// and of generated Hard puzzles filled by singles). Cells are in reading order, size * row +
// column, 0-based.

#include "game/engine/hints/hint.h"
#include "tests/game/engine/hint_grid.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

struct HintGoldenCase {
    const char* label;
    Shape shape;
    const char* cells; // reading order, '.' for an empty cell
    bool numbersMode;
    const char* sentence;
    std::vector<std::int32_t> hinted;
};

void PrintTo(const HintGoldenCase& c, std::ostream* out) {
    *out << c.label;
}

const HintGoldenCase GOLDEN_CASES[] = {
    // Row 0 holds 1..8: its last cell has only 9 left.
    {"NakedSingle",
     SHAPE9,
     "12345678.........................................................................",
     true,
     "Row 1, column 9 must be 9: every other symbol is already in its row, column or box "
     "(naked single).",
     {8}},
    // The same in letters mode: A..H given, I named as a letter.
    {"NakedSingleInLetters",
     SHAPE9,
     "ABCDEFGH.........................................................................",
     false,
     "Row 1, column 9 must be I: every other symbol is already in its row, column or box (naked "
     "single).",
     {8}},
    // Four 7s: r1c4 shuts 7 out of columns 3-5 of row 0 (box 1), r2c7 out of columns 6-8 (box 2),
    // r4c1 and r7c2 out of columns 1 and 2; only r0c0 is left in row 0, the first unit searched.
    // Every cell keeps eight or nine candidates, so there is no naked single. The hint shades the
    // row.
    {"HiddenSingleInARow",
     SHAPE9,
     ".............7...........7...........7...........................7...............",
     true,
     "Row 1, column 1 must be 7: it is the only place for 7 in row 1 (hidden single).",
     {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    // Boxes 4 wide and 2 high. Box 0 (rows 0-1, columns 0-3) holds 2..6 and misses 1, 7, 8 in
    // r0c0, r0c1, r1c3; the 1s at r3c1 and r4c3 shut 1 out of columns 1 and 3, so r0c0 is the only
    // place for 1 in the box. Rows and columns all keep two or more places for each missing value
    // (the right half of the grid is empty; column 0 has r6c0 and r7c0 for 1), and r0c1 and r1c3
    // keep 7 and 8: the first single is box 1's.
    {"HiddenSingleInAWideBox",
     SHAPE8,
     "..23....456..............1.........1............................",
     true,
     "Row 1, column 1 must be 1: it is the only place for 1 in box 1 (hidden single).",
     {0, 1, 2, 3, 8, 9, 10, 11}},
    // Boxes 4 wide and 2 high. Column 2 holds 6, 3, 5, 8, 1 and leaves 2 only to r6c2 {2,4,7}
    // and r7c2 {2,4}, both in box 6 (rows 6-7, columns 0-3); the box's r6c0 {1,2,3,7} and r7c0
    // {1,2,3} lose 2.
    {"ClaimingInAWideBox",
     SHAPE8,
     "41652.7.87321546.451..3..387...5.2..3....61...24.8.6.....5....87",
     true,
     "Column 3 can hold 2 only in box 7, so 2 can be removed from column 1, rows 7 and 8 (locked "
     "candidates, claiming).",
     {48, 50, 56, 58}},
    // Box 5 (rows 3-5, columns 6-8): r3c6 and r3c7 hold {2,4}, so 3 goes only in r4c8 {3,4,5} or
    // r5c8 {3,5}, both in column 8; column 8 above the box has 3 left only in r2c8 {3,5,9}.
    {"Pointing",
     SHAPE9,
     "6.98237.1..7915.86...476....6.53...7...7.261.7.264189.38.26.17....3...62..61....8",
     true,
     "Box 6 can hold 3 only in column 9, so 3 can be removed from row 3, column 9 (locked "
     "candidates, pointing).",
     {26, 44, 53}},
    // Column 3: 3 only in r3c3 {3,9} and r4c3 {3,8,9} (r6c3 is {8,9}), both in box 4; the box's
    // other open cells r3c4 {3,6,7}, r5c4 {3,6,7,8}, r5c5 {3,7,8,9} lose 3.
    {"Claiming",
     SHAPE9,
     "368194..27495261381257..694.84..1.25..1.52...5.24....1253....164976152838162.....",
     true,
     "Column 4 can hold 3 only in box 5, so 3 can be removed from column 5, rows 4 and 6 and row "
     "6, column 6 (locked candidates, claiming).",
     {30, 31, 39, 49, 50}},
    // Row 2: r2c3 and r2c8 both hold {3,5}; the other open cells r2c0 {2,8,9}, r2c1 {2,3,8,9} and
    // r2c2 {2,3,8} have no 5, and the last two lose 3.
    {"NakedPair",
     SHAPE9,
     "..51829.7.7..69.28....7461.7..83.2...4972...63..946.7.5...17.8..1..587.2..7.931..",
     true,
     "Row 3, columns 4 and 9 hold only 3 and 5, so 3 can be removed from the rest of row 3: "
     "columns "
     "2 and 3 (naked pair).",
     {19, 20, 21, 26}},
    // Column 6: 3 and 8 are candidates only of r4c6 {3,4,7,8,9} and r5c6 {3,7,8,9}; those two
    // keep just 3 and 8.
    {"HiddenPair",
     SHAPE9,
     "368194..27495261381257..694.843.1.25..1.52...5.24....1253....164976152838162.....",
     true,
     "Column 7 has only rows 5 and 6 for 3 and 8, so every other symbol can be removed from them "
     "(hidden pair).",
     {42, 51}},
    // Column 8: r1c8 {6,8}, r6c8 {5,6,8}, r8c8 {5,6,8} hold three values between them; r0c8
    // {3,4,5,8} loses 5 and 8, r7c8 {1,3,5,6,8} loses 5, 6 and 8, r3c8 {1,4} nothing.
    {"NakedTriple",
     SHAPE9,
     "7.2..6...3.5..4...8.632..17569237.8.1784..362423168..9..19.3.4.9.4..2....37.419..",
     true,
     "Column 9, rows 2, 7 and 9 hold only 5, 6 and 8 between them, so 5, 6 and 8 can be removed "
     "from the rest of column 9: rows 1 and 8 (naked triple).",
     {8, 17, 62, 71, 80}},
    // Column 2: 3 fits r0c2 {3,7,8} and r1c2 {3,5,7}, 5 fits r1c2 and r6c2 {5,8}, 8 fits r0c2 and
    // r6c2: three values in three cells, so r0c2 and r1c2 lose 7.
    {"HiddenTriple",
     SHAPE9,
     ".6.19.2452..46.891.1.58273618.32645...671438..3.85916..4.6719233912456786..938514",
     true,
     "Column 3 has only rows 1, 2 and 7 for 3, 5 and 8, so every other symbol can be removed from "
     "column 3, rows 1 and 2 (hidden triple).",
     {2, 11, 56}},
    // 6 in row 1 fits only r1c3 {3,6} and r1c7 {3,6}, in row 6 only r6c3 {1,6,9} and r6c7 {6,9}:
    // columns 3 and 7 get their 6 from these rows, so r0c3 {1,5,6,7} and r0c7 {1,4,5,6} lose 6.
    // The boxes play no part: the four corners lie in four different boxes.
    {"XWing",
     SHAPE9,
     "382.....9159.248.7647..8..2298..6..373148..26564.327.8873.5.2.49162473854258.3.71",
     true,
     "Rows 2 and 7 can hold 6 only in columns 4 and 8, so 6 can be removed from row 1, columns 4 "
     "and 8 (X-wing).",
     {3, 7, 12, 16, 57, 61}},
    // Columns as the base lines: 4 in column 2 fits only r1c2 and r4c2 (both {4,5}), in column 5
    // only r1c5 {4,5,9} and r4c5 {4,5}; rows 1 and 4 get their 4 from these columns, so r1c4
    // {3,4,5} loses 4 (row 4 has no other cell left for 4).
    {"XWingOnColumns",
     SHAPE9,
     ".871.25.662.7..8.1.3168.24736281745919.26.3787.89.3612..637.925..942.763273596184",
     true,
     "Columns 3 and 6 can hold 4 only in rows 2 and 5, so 4 can be removed from row 2, column 5 "
     "(X-wing).",
     {11, 13, 14, 38, 41}},
    // 8 in row 0 fits r0c0 and r0c6, in row 3 r3c0 and r3c1, in row 6 r6c1 and r6c6 (all {6,8} or
    // {5,8}): columns 0, 1 and 6 get their 8 from these rows, so r7c6 {2,6,8}, r8c1 {5,6,8} and
    // r8c6 {2,5,6,8} lose 8.
    {"Swordfish",
     SHAPE9,
     ".23715.4954798632191.3247.5..25914371348679527952431..2.1639.7447.15..933.947..1.",
     true,
     "Rows 1, 4 and 7 can hold 8 only in columns 1, 2 and 7, so 8 can be removed from column 7, "
     "rows 8 and 9 and row 9, column 2 (swordfish).",
     {0, 6, 27, 28, 55, 60, 69, 73, 78}},
    // Pivot r4c2 {2,4} sees r0c2 {2,8} (column) and r3c0 {4,8} (box), which do not see each other:
    // whichever of 2 and 4 the pivot takes, one pincer is 8. r0c0 {6,8}, r2c0 {4,5,8} and r5c2
    // {7,8} see both pincers and lose 8.
    {"XYWing",
     SHAPE9,
     "...547.1....819.....1632.7..1976325.3..185.97...924..12453719861832967459764581..",
     true,
     "Row 5, column 3 is 2 or 4, row 1, column 3 is 2 or 8 and row 4, column 1 is 4 or 8: one of "
     "the last two is 8, so 8 can be removed from column 1, rows 1 and 3 and row 6, column 3 "
     "(XY-wing).",
     {0, 2, 18, 27, 38, 47}},
};

class HintGolden : public testing::TestWithParam<HintGoldenCase> {};

TEST_P(HintGolden, SaysTheStepAndShadesItsCells) {
    const HintGoldenCase& c = GetParam();
    GridState grid = HintGrid(c.shape, c.cells);
    grid.NumbersMode = c.numbersMode;
    const Hint hint = FindHint(grid);
    EXPECT_EQ(hint.Sentence, c.sentence);
    EXPECT_EQ(hint.Cells, c.hinted);
}

INSTANTIATE_TEST_SUITE_P(Techniques, HintGolden, testing::ValuesIn(GOLDEN_CASES),
                         [](const testing::TestParamInfo<HintGoldenCase>& info) {
                             return std::string(info.param.label);
                         });

} // namespace
