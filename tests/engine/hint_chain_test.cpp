// The hints carry every Easy, Medium and Hard seed the game ships to its end without a guess.
// Each placement must be the seed's answer and no elimination may take a cell's answer away; the
// answers are the seeds' own, proven unique by the stored-seed test.

#include "game/engine/hints/board.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/step_sentence.h"
#include "game/engine/hints/techniques.h"
#include "tests/engine/hint_grid.h"
#include "tests/engine/seed_answers.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace gridlark;
using namespace enginetest;

namespace {

// Singles only: a player who types what each hint says, read back from the sentence alone, fills
// the grid to the end.
TEST(HintChain, EasySeedsAreSolvedByTypingWhatTheHintsSay) {
    for (const Seed& seed : SeedsOf({CLASSIC_EASY, EIGHT_EASY, MINI_EASY, JUNIOR})) {
        SCOPED_TRACE(seed.clues);
        GridState grid = HintGrid(seed.shape, seed.clues, seed.solution);
        const int cells = seed.shape.size * seed.shape.size;
        Hint hint = FindHint(grid);
        for (int typed = 0; hint.Sentence != "The grid is complete."; ++typed) {
            ASSERT_LE(typed, cells) << "the hints go round in circles";
            int row = 0, column = 0;
            char symbol = 0;
            ASSERT_EQ(std::sscanf(hint.Sentence.c_str(), "Row %d, column %d must be %c", &row,
                                  &column, &symbol),
                      3)
                << hint.Sentence;
            const int k = (row - 1) * seed.shape.size + (column - 1);
            ASSERT_EQ(symbol, seed.solution[k]) << hint.Sentence;
            const std::int32_t layout = LayoutIndex(row - 1, column - 1);
            ASSERT_TRUE(grid.CellText[layout].empty()) << hint.Sentence;
            grid.CellText[layout] = std::string(1, symbol);
            hint = FindHint(grid);
        }
    }
}

// Every technique: the steps are followed with their eliminations kept, as a player keeps them in
// notes, until the grid is full; every step can be put in words naming the cells it changes.
TEST(HintChain, MediumAndHardSeedsAreSolvedStepByStep) {
    int eliminatingSteps = 0;
    for (const Seed& seed : SeedsOf({CLASSIC_MEDIUM, CLASSIC_HARD, EIGHT_MEDIUM, MINI_MEDIUM})) {
        SCOPED_TRACE(seed.clues);
        const int n = seed.shape.size;
        const GridGeometry geometry(n, seed.shape.acrossBox, seed.shape.downBox);
        std::vector<int> clues(n * n, 0);
        std::vector<int> answer(n * n, 0);
        for (int k = 0; k < n * n; ++k) {
            clues[k] = seed.clues[k] == '.' ? 0 : seed.clues[k] - '0';
            answer[k] = seed.solution[k] - '0';
        }
        Board board(geometry, clues);
        while (!board.Solved()) {
            const std::optional<Step> step = FindSimplestStep(board);
            ASSERT_TRUE(step.has_value()) << "stuck";
            const Hint hint = HintOfStep(board, *step, true);
            if (step->placedCell >= 0) {
                ASSERT_EQ(step->placedValue, answer[step->placedCell]) << hint.Sentence;
            }
            for (const Elimination& gone : step->eliminations) {
                ASSERT_FALSE(gone.values & ValueBit(answer[gone.cell])) << hint.Sentence;
                const std::int32_t layout =
                    LayoutIndex(geometry.rowOf(gone.cell), geometry.columnOf(gone.cell));
                EXPECT_NE(std::find(hint.Cells.begin(), hint.Cells.end(), layout),
                          hint.Cells.end());
                EXPECT_NE(hint.Sentence.find(
                              "row " + std::to_string(geometry.rowOf(gone.cell) + 1) + ", column " +
                              std::to_string(geometry.columnOf(gone.cell) + 1)),
                          std::string::npos)
                    << hint.Sentence;
            }
            eliminatingSteps += step->eliminations.empty() ? 0 : 1;
            ApplyStep(board, *step);
        }
        EXPECT_EQ(board.values(), answer);
    }
    // Medium and Hard seeds need more than singles: the chain did use the other techniques.
    EXPECT_GT(eliminatingSteps, 0);
}

} // namespace
