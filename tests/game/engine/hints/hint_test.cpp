// What the hint says before and after the techniques: wrong entries, repeats, cells nothing fits,
// complete grids and grids no technique helps. Sentences follow the hint's wording rules: cells
// as "row R, column C" counted from 1, symbols in the current mode. Cells are layout indices,
// 29 * row + column, 0-based.

#include "game/engine/hints/hint.h"
#include "tests/game/engine/hint_grid.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

// The first Classic Easy seed written out: its clues and its solution. In row 1 (0-based)
// r1c0 (answer 9) and r1c3 (answer 4) are open; r8c8 (answer 8) is open too.
const char* const CLUES =
    ".5138.........1..6..8.9...7..37...245..8.41.......96758..9..25.71524....2....6...";
const char* const SOLUTION =
    "651387492927451386348692517193765824576824139482139675864973251715248963239516748";

GridState PuzzleWithEntries(const std::vector<std::pair<int, char>>& entries) {
    GridState grid = HintGrid(SHAPE9, CLUES, SOLUTION);
    for (const auto& [cell, symbol] : entries) {
        grid.CellText[cell] = std::string(1, symbol);
        grid.CellInk[cell] = Ink::Entered;
    }
    return grid;
}

TEST(Hint, NamesTheFirstWrongEntryBeforeAnyStep) {
    // r1c0 = 9 is right; r1c3 = 5 (answer 4) and r8c8 = 1 (answer 8) are wrong: the first in
    // reading order is named.
    const GridState grid = PuzzleWithEntries(
        {{CellAt(SHAPE9, 1, 0), '9'}, {CellAt(SHAPE9, 1, 3), '5'}, {CellAt(SHAPE9, 8, 8), '1'}});
    const Hint hint = FindHint(grid);
    EXPECT_EQ(hint.Sentence, "Row 2, column 4 holds 5, which is not its answer.");
    EXPECT_EQ(hint.Cells, std::vector<std::int32_t>{CellAt(SHAPE9, 1, 3)});
}

TEST(Hint, NamesAWrongEntryInLettersMode) {
    // Stored as the digit, shown as the letter of the same value (5 = E).
    GridState grid = PuzzleWithEntries({{CellAt(SHAPE9, 1, 3), '5'}});
    grid.NumbersMode = false;
    EXPECT_EQ(FindHint(grid).Sentence, "Row 2, column 4 holds E, which is not its answer.");
}

TEST(Hint, ARightEntryCountsLikeAGivenSymbol) {
    // r1c0 = 9 is its answer: the hint is the step the puzzle has with 9 given there.
    const GridState entered = PuzzleWithEntries({{CellAt(SHAPE9, 1, 0), '9'}});
    GridState given = entered;
    given.CellInk[CellAt(SHAPE9, 1, 0)] = Ink::Given;
    const Hint hint = FindHint(entered);
    EXPECT_EQ(hint.Sentence.find("not its answer"), std::string::npos) << hint.Sentence;
    EXPECT_EQ(hint.Sentence, FindHint(given).Sentence);
    EXPECT_EQ(hint.Cells, FindHint(given).Cells);
}

TEST(Hint, NamesASymbolOutsideTheGrid) {
    // A 4 x 4 grid knows 1..4 only.
    const GridState grid = HintGrid(SHAPE4, "7...............");
    EXPECT_EQ(FindHint(grid).Sentence,
              "Row 1, column 1 holds 7, which no cell of this grid can hold.");
}

TEST(Hint, WithoutAnswersNamesARepeat) {
    // Solver mode, no answers: 1 twice in row 0; the box of r0c0 is not involved.
    const Hint hint = FindHint(HintGrid(SHAPE4, "1..1............"));
    EXPECT_EQ(hint.Sentence,
              "Row 1, column 1 and row 1, column 4 both hold 1, which row 1 can hold only once.");
    EXPECT_EQ(hint.Cells, (std::vector<std::int32_t>{0, 3}));
    // 2 twice in box 0 (r0c0 and r1c1), in no common row or column.
    EXPECT_EQ(FindHint(HintGrid(SHAPE4, "2....2..........")).Sentence,
              "Row 1, column 1 and row 2, column 2 both hold 2, which box 1 can hold only once.");
}

TEST(Hint, NamesACellNothingFits) {
    // r0c2: its row holds 1 and 2, its column 3 and 4.
    const Hint hint = FindHint(HintGrid(SHAPE4, "12........3...4."));
    EXPECT_EQ(hint.Sentence,
              "No symbol fits row 1, column 3: its row, column and box already hold every symbol.");
    EXPECT_EQ(hint.Cells, std::vector<std::int32_t>{2});
}

TEST(Hint, SaysWhenTheGridIsComplete) {
    const Hint hint = FindHint(HintGrid(SHAPE9, SOLUTION, SOLUTION));
    EXPECT_EQ(hint.Sentence, "The grid is complete.");
    EXPECT_TRUE(hint.Cells.empty());
}

TEST(Hint, SaysWhenNoTechniqueApplies) {
    // An empty grid: every cell keeps every value, every value has every place in every unit, so
    // no single, lock, subset, fish or wing exists.
    for (Shape shape : ALL_SHAPES) {
        const Hint hint = FindHint(HintGrid(shape, std::string(shape.size * shape.size, '.')));
        EXPECT_EQ(hint.Sentence, "No step can be found with the techniques this game knows.");
        EXPECT_TRUE(hint.Cells.empty());
    }
}

TEST(Hint, AGeometryOfNoPuzzleTypeGetsNoStep) {
    GridState grid = HintGrid(SHAPE9, CLUES, SOLUTION);
    grid.Shape.boxWidth = 2; // 2 x 3 boxes do not tile a 9 x 9 grid
    EXPECT_EQ(FindHint(grid).Sentence, "No step can be found with the techniques this game knows.");
    grid.Shape.boxWidth = 3;
    grid.Shape.size = 12; // more symbols than the game writes
    EXPECT_EQ(FindHint(grid).Sentence, "No step can be found with the techniques this game knows.");
}

// The claiming step of the golden 8 x 8 grid (boxes 4 wide, 2 high): 2 goes from r6c0 {1,2,3,7}
// and r7c0 {1,2,3}. Its answers come from a plain backtracking search written for this test
// (unique): r6c0 is 3, r7c0 is 1.
const char* const CLAIMING_CELLS =
    "41652.7.87321546.451..3..387...5.2..3....61...24.8.6.....5....87";
const char* const CLAIMING_SOLUTION =
    "4165287387321546645172382387416572483651561387243876541215246387";
const char* const CLAIMING_SENTENCE = "Column 3 can hold 2 only in box 7, so 2 can be removed from "
                                      "column 1, rows 7 and 8 (locked candidates, claiming).";

TEST(Hint, AnEliminationWrittenInTheNotesIsNotHintedAgain) {
    GridState grid = HintGrid(SHAPE8, CLAIMING_CELLS, CLAIMING_SOLUTION);
    ASSERT_EQ(FindHint(grid).Sentence, CLAIMING_SENTENCE);
    // The player writes the two cells' candidates without the 2.
    const NoteMask r6c0 = 0b0100'0101; // 1, 3, 7
    const NoteMask r7c0 = 0b0000'0101; // 1, 3
    grid.Notes[6 * 8 + 0] = r6c0;
    grid.Notes[7 * 8 + 0] = r7c0;
    const Hint next = FindHint(grid);
    EXPECT_NE(next.Sentence, CLAIMING_SENTENCE) << next.Sentence;
    EXPECT_EQ(next.Sentence.find("not its answer"), std::string::npos) << next.Sentence;
}

// Asked again, the play screen writes an elimination into the notes: each cell keeps the
// candidates the hint saw, less the removed value (worked out in the comment above the claim).
TEST(Hint, AnEliminationComesWithTheNotesThatWriteItDown) {
    const Hint hint = FindHint(HintGrid(SHAPE8, CLAIMING_CELLS, CLAIMING_SOLUTION));
    ASSERT_EQ(hint.Sentence, CLAIMING_SENTENCE);
    ASSERT_EQ(hint.NotesToWrite.size(), 2u);
    EXPECT_EQ(hint.NotesToWrite[0].Cell, CellAt(SHAPE8, 6, 0));
    EXPECT_EQ(hint.NotesToWrite[0].Notes, 0b0100'0101); // 1, 3, 7
    EXPECT_EQ(hint.NotesToWrite[1].Cell, CellAt(SHAPE8, 7, 0));
    EXPECT_EQ(hint.NotesToWrite[1].Notes, 0b0000'0101); // 1, 3
    // What the step changes: 2 leaves both cells.
    ASSERT_EQ(hint.Changes.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(hint.Changes[i].Cell, hint.NotesToWrite[i].Cell);
        EXPECT_EQ(hint.Changes[i].Placed, 0);
        EXPECT_EQ(hint.Changes[i].Removed, 0b0000'0010);
    }
    // A placement writes nothing.
    EXPECT_TRUE(FindHint(HintGrid(SHAPE9, CLUES, SOLUTION)).NotesToWrite.empty());
}

// Row 1 holds 1 to 7, so its last two cells are open for 8 and 9 only, each with two places in
// the row and every value open elsewhere: no single from the grid. The answer is the grid whose
// row r is 1..9 shifted by 3r + r / 3 (row 1 reads 123456789). Notes of 8 alone in r0c7, which
// hold its answer, make it a naked single that the sentence owes to the notes.
TEST(Hint, ANakedSingleLeftByTheNotesSaysSo) {
    std::string answer;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            answer += static_cast<char>('1' + (r * 3 + r / 3 + c) % 9);
        }
    }
    const std::string cells = "1234567.." + std::string(72, '.');
    GridState grid = HintGrid(SHAPE9, cells, answer);
    EXPECT_EQ(FindHint(grid).Sentence.find("naked single"), std::string::npos);
    grid.Notes[7] = 0b1000'0000; // 8
    const Hint single = FindHint(grid);
    EXPECT_EQ(single.Sentence,
              "Row 1, column 8 must be 8: its row, column and box leave 8 and 9, and of those "
              "your notes for it keep only 8 (naked single).");
    // The one change is the 8 placed in r0c7.
    ASSERT_EQ(single.Changes.size(), 1u);
    EXPECT_EQ(single.Changes[0].Cell, CellAt(SHAPE9, 0, 7));
    EXPECT_EQ(single.Changes[0].Placed, 8);
    EXPECT_EQ(single.Changes[0].Removed, 0);
    grid.NumbersMode = false;
    EXPECT_EQ(FindHint(grid).Sentence,
              "Row 1, column 8 must be H: its row, column and box leave H and I, and of those "
              "your notes for it keep only H (naked single).");
}

TEST(Hint, NotesWithoutTheAnswerAreNotTrusted) {
    GridState grid = HintGrid(SHAPE8, CLAIMING_CELLS, CLAIMING_SOLUTION);
    // r6c0's answer 3 is missing from its notes, r7c0's answer 1 from its: both are left aside,
    // and the step is still the claim.
    grid.Notes[6 * 8 + 0] = 0b0100'0001; // 1, 7
    grid.Notes[7 * 8 + 0] = 0b0000'0100; // 3
    EXPECT_EQ(FindHint(grid).Sentence, CLAIMING_SENTENCE);
    // The solver's grid has no stored answer but one of its own, found first: the same notes are
    // left aside there too.
    GridState solver = HintGrid(SHAPE8, CLAIMING_CELLS);
    solver.Notes[6 * 8 + 0] = 0b0100'0001;
    solver.Notes[7 * 8 + 0] = 0b0000'0100;
    EXPECT_EQ(FindHint(solver).Sentence, CLAIMING_SENTENCE);
}

// In the solver the grid is solved before the hint, so notes that hold its one answer are taken
// as in a stored puzzle and an elimination written down is not hinted again.
TEST(Hint, TheSolversGridIsSolvedFirstSoItsNotesCount) {
    GridState solver = HintGrid(SHAPE8, CLAIMING_CELLS);
    ASSERT_EQ(FindHint(solver).Sentence, CLAIMING_SENTENCE);
    solver.Notes[6 * 8 + 0] = 0b0100'0101; // 1, 3, 7: holds the answer 3
    solver.Notes[7 * 8 + 0] = 0b0000'0101; // 1, 3: holds the answer 1
    const Hint next = FindHint(solver);
    EXPECT_NE(next.Sentence, CLAIMING_SENTENCE) << next.Sentence;
    // A typed symbol that differs from the grid's one answer cannot exist there: the grid with it
    // has another answer or none.
    EXPECT_EQ(next.Sentence.find("not its answer"), std::string::npos) << next.Sentence;
}

// Row 1 holds 1 and 2, so r0c2 and r0c3 take 3 and 4; the 3 at r1c2 shuts 3 out of column 2, so
// r0c2 is 4 and r0c3 is 3, which repeats the 3 of their box. Every empty cell still has a value
// left and nothing repeats yet: only solving shows that the grid has no answer.
TEST(Hint, SaysWhenTheSolversGridCannotBeFinished) {
    const Hint hint = FindHint(HintGrid(SHAPE4, "12....3........."));
    EXPECT_EQ(hint.Sentence, "The grid cannot be finished: no way of filling its empty cells keeps "
                             "every row, column and box free of repeats.");
    EXPECT_TRUE(hint.Cells.empty());
}

} // namespace
