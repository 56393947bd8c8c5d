// The hardest puzzles known, stepped to their end with the hint's full repertoire: no step is a
// trial (every candidate taken away is taken by a pattern or a chain a player can follow), every
// placement is the answer and no elimination takes the answer away. Their branches need the nested
// forcing chain's inner chains, which these puzzles are here to keep in reach. Each answer is
// proven the only one first.

#include "game/engine/hints/techniques.h"
#include "game/engine/solution_count.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

struct Hardest {
    const char* name;
    const char* clues;
};

// Published as the hardest: "Easter Monster" (the players' forum, 2007), "AI Escargot" (Arto
// Inkala, 2006) and Arto Inkala's puzzle of 2010.
const Hardest HARDEST[] = {
    {"Easter Monster",
     "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"},
    {"AI Escargot",
     "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3.."},
    {"Inkala 2010",
     "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."},
};

TEST(HardestPuzzles, AreSteppedToTheEndWithoutATrial) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    int nested = 0;
    for (const Hardest& puzzle : HARDEST) {
        SCOPED_TRACE(puzzle.name);
        std::vector<int> clues, answer;
        for (const char* c = puzzle.clues; *c; ++c) {
            clues.push_back(*c == '.' ? 0 : *c - '0');
        }
        ASSERT_EQ(CountSolutions(geometry, clues, 2, &answer), 1);
        Board board(geometry, clues);
        while (!board.Solved()) {
            const std::optional<Step> step =
                FindSimplestStep(board, {.repertoire = Repertoire::Full, .uniqueAnswer = true});
            ASSERT_TRUE(step.has_value());
            ASSERT_NE(step->technique, Technique::BranchSearch);
            if (step->placedCell >= 0) {
                ASSERT_EQ(step->placedValue, answer[step->placedCell]);
            }
            for (const Elimination& gone : step->eliminations) {
                ASSERT_FALSE(gone.values & ValueBit(answer[gone.cell]));
            }
            nested += step->technique == Technique::NestedForcingChain ? 1 : 0;
            ApplyStep(board, *step);
        }
        EXPECT_EQ(board.values(), answer);
    }
    EXPECT_GT(nested, 0);
}

} // namespace
