/*
 * Drives the solve and show-solution commands on an engine rig and checks what the player would
 * see. That covers dialog messages and beeps, the cells left in the grid, inks and symbols, and
 * whether the picture shows, the clock runs or a score is recorded. SolverModeRig sets solver mode
 * and the solution-shown play state before the command runs. Seed puzzles are unpacked with digits
 * as clues, and lowercase letters become their digits in the expected answer.
 */
#include "game/engine/seed_table.h"
#include "tests/game/engine/engine_rig.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;
using platform::BeepSound;
using platform::MessageAnswer;
using platform::MessageButtons;

namespace {

const char* const TOO_MANY = "Too many guesses required to find a solution!";
const char* const IMPOSSIBLE_NUMBERS =
    "The numbers in the grid make it impossible to find a valid solution.";
const char* const IMPOSSIBLE_LETTERS =
    "The letters in the grid make it impossible to find a valid solution.";

std::unique_ptr<EngineRig> SolverModeRig(Shape shape, const std::string& cells) {
    auto rig = MakeRig(shape, cells);
    rig->screen.puzzle.solverMode = true;
    rig->grid.PlayState = SOLUTION_SHOWN;
    return rig;
}

// An empty 9x9 grid never completes within the limit. The beep count equals Solver::CYCLE_LIMIT,
// then the too-many-guesses message appears and the grid is put back to empty.
TEST(FindSolution, EmptyClassicGridRunsIntoTheCycleLimit) {
    auto rig = SolverModeRig(SHAPE9, "");
    rig->flow.FindSolution();
    ASSERT_EQ(rig->dialogs.messages().size(), 1u);
    EXPECT_EQ(rig->dialogs.messages()[0].title, "Find Solution");
    EXPECT_EQ(rig->dialogs.messages()[0].text, TOO_MANY);
    EXPECT_EQ(rig->dialogs.messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(rig->Cells(), std::string(81, '.'));
    EXPECT_EQ(rig->dialogs.beeps().size(), static_cast<size_t>(Solver::CYCLE_LIMIT));
    EXPECT_EQ(rig->screen.focusRequests, 1);
    EXPECT_FALSE(rig->screen.pictureVisible);
}

// Empty 8x8, 6x6 and 4x4 grids are solved without a message. The filled grid is marked complete
// and drawn in solved ink.
TEST(FindSolution, EmptySmallerGridsAreFilledValidly) {
    for (Shape shape : {SHAPE8, SHAPE6, SHAPE4}) {
        auto rig = SolverModeRig(shape, "");
        rig->flow.FindSolution();
        EXPECT_TRUE(rig->dialogs.messages().empty()) << shape.size;
        EXPECT_TRUE(IsValidSolution(shape, rig->Cells())) << rig->Cells();
        EXPECT_EQ(rig->grid.CompleteFlag, COMPLETE);
        EXPECT_TRUE(rig->screen.pictureVisible);
        EXPECT_FALSE(rig->screen.clockRunning);
        EXPECT_EQ(rig->view.ink[0], SOLVED_INK);
        EXPECT_EQ(rig->grid.CellInk[0], Ink::Solved);
        EXPECT_EQ(rig->view.symbol[0], rig->grid.CellText[0]);
        EXPECT_TRUE(rig->records.calls.empty()) << "a solved grid never scores";
    }
}

// Both display modes are tried. Only the wording of the message changes, the full grid stays as
// entered and one beep sounds.
TEST(FindSolution, FullGridWithARepeatIsImpossibleAndLeftAsEntered) {
    const struct {
        bool numbers;
        const char* message;
    } cases[] = {{true, IMPOSSIBLE_NUMBERS}, {false, IMPOSSIBLE_LETTERS}};
    for (const auto& each : cases) {
        std::string cells = SolvedGrid(SHAPE6);
        cells[0] = cells[1]; // row 0 repeats a value and misses another
        auto rig = SolverModeRig(SHAPE6, cells);
        rig->grid.NumbersMode = each.numbers;
        rig->flow.FindSolution();
        ASSERT_EQ(rig->dialogs.messages().size(), 1u);
        EXPECT_EQ(rig->dialogs.messages()[0].text, each.message);
        EXPECT_EQ(rig->Cells(), cells);
        EXPECT_EQ(rig->dialogs.beeps().size(), 1u);
    }
}

TEST(FindSolution, ContradictionWithNoSolutionRestoresTheEntryGrid) {
    // Two 1s in the top row of an otherwise empty 4x4 grid.
    const std::string cells = "1..1";
    auto rig = SolverModeRig(SHAPE4, cells);
    rig->flow.FindSolution();
    ASSERT_EQ(rig->dialogs.messages().size(), 1u);
    EXPECT_EQ(rig->dialogs.messages()[0].text, IMPOSSIBLE_NUMBERS);
    EXPECT_EQ(rig->Cells(), cells + std::string(12, '.'));
}

// The seeds of the Easy lists need nothing but singles, which propagation finds.
TEST(FindSolution, PropagationAloneSolvesInOneCycle) {
    for (SeedListId id : {CLASSIC_EASY, EIGHT_EASY, MINI_EASY, JUNIOR}) {
        const GridShape g = SeedListShape(id);
        const Shape shape{g.size, g.boxWidth, g.boxHeight};
        const std::string seed = StoredSeedTable()[id].seeds[0];
        std::string cells, solution;
        for (char c : seed) {
            // 'e' (101) minus 48 is '5'. Clue digits pass through, and unclued cells load empty.
            solution += c < 'a' ? c : static_cast<char>(c - 48);
            cells += c < 'a' ? c : '.';
        }
        auto rig = SolverModeRig(shape, cells);
        rig->flow.FindSolution();
        EXPECT_EQ(rig->Cells(), solution);
        EXPECT_TRUE(rig->dialogs.beeps().empty()) << "no cycle ended incomplete";
        for (size_t k = 0; k < cells.size(); ++k) {
            // Ink is read by layout index: cells that were empty get the solved ink, and clues get
            // the given ink.
            const int cell = LayoutIndex(k / shape.size, k % shape.size);
            EXPECT_EQ(rig->view.ink[cell], cells[k] == '.' ? SOLVED_INK : GIVEN_INK) << k;
        }
    }
}

TEST(FindSolution, LettersModeShowsLettersAndKeepsEnteredCells) {
    const std::string solution = SolvedGrid(SHAPE9);
    std::string cells = solution;
    // Every third cell is cleared, cell 0 among them, so cell 0 is filled by the solver while
    // cells 1 and 2 were entered.
    for (size_t k = 0; k < cells.size(); k += 3) {
        cells[k] = '.';
    }
    // Adding 16 turns a digit into its letter: '1' (49) becomes 'A' (65), and '3' becomes 'C'.
    cells[1] = static_cast<char>(cells[1] + 16); // the player's own letter
    auto rig = SolverModeRig(SHAPE9, cells);
    rig->grid.NumbersMode = false;
    rig->flow.FindSolution();
    EXPECT_EQ(rig->grid.CellText[0], std::string(1, static_cast<char>(solution[0] + 16)));
    EXPECT_EQ(rig->view.symbol[0], rig->grid.CellText[0]);
    EXPECT_EQ(rig->grid.CellText[1], std::string(1, cells[1]));
    EXPECT_EQ(rig->grid.CellText[2], std::string(1, solution[2])) << "entered digits stay";
    EXPECT_EQ(rig->grid.CompleteFlag, COMPLETE);
}

// Each seed of each list must either come out as its stored answer or hit the cycle limit. Hitting
// the limit leaves the clues as they were entered.
TEST(FindSolution, SolvesEverySeedPuzzleOrStopsAtTheLimit) {
    const SeedTable& table = StoredSeedTable();
    for (int id = 0; id < SEED_LIST_COUNT; ++id) {
        const GridShape g = SeedListShape(SeedListId(id));
        const Shape shape{g.size, g.boxWidth, g.boxHeight};
        for (int i = 0; i < table[id].count; ++i) {
            const std::string seed = table[id].seeds[i];
            std::string cells, solution;
            for (char c : seed) {
                const bool clue = c < 'a';
                solution += clue ? c : static_cast<char>(c - 48);
                cells += clue ? c : '.';
            }
            auto rig = SolverModeRig(shape, cells);
            rig->flow.FindSolution();
            if (rig->dialogs.messages().empty()) {
                EXPECT_EQ(rig->Cells(), solution) << id << "/" << i;
            } else {
                EXPECT_EQ(rig->dialogs.messages()[0].text, TOO_MANY) << id << "/" << i;
                EXPECT_EQ(rig->Cells(), cells);
            }
        }
    }
}

TEST(ShowCompleteSolution, NoLeavesTheGridUntouched) {
    // This rig is not in solver mode, and the player declines the confirmation.
    auto rig = MakeRig(SHAPE9, "12");
    rig->grid.PlayState = SOLUTION_SHOWN;
    rig->dialogs.QueueAnswer(MessageAnswer::No);
    rig->flow.ShowCompleteSolution();
    ASSERT_EQ(rig->dialogs.messages().size(), 1u);
    const auto& asked = rig->dialogs.messages()[0];
    EXPECT_EQ(asked.title, "Complete Puzzle Solution");
    EXPECT_EQ(asked.text, "Are you sure you want to show the complete solution to this puzzle?");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(rig->dialogs.beeps(), std::vector<BeepSound>{BeepSound::Question});
    EXPECT_EQ(rig->Cells(), "12" + std::string(79, '.'));
}

// Outside solver mode, the answer comes from SolutionText. A Yes overwrites every cell with the
// stored answer as letters, the right entry at cell 0 and the wrong one at cell 1 alike, and
// records no score.
TEST(ShowCompleteSolution, StoredPuzzleInLettersModeOverwritesWrongCells) {
    const std::string solution = SolvedGrid(SHAPE8);
    std::string cells(64, '.');
    cells[0] = solution[0];
    // Picks whichever of 1 or 2 differs from the answer, so the entry is always wrong.
    cells[1] = solution[1] == '1' ? '2' : '1'; // a wrong entry
    auto rig = MakeRig(SHAPE8, cells);
    for (int k = 0; k < 64; ++k) {
        rig->grid.SolutionText[k] = std::string(1, solution[k]);
    }
    rig->grid.NumbersMode = false;
    rig->grid.PlayState = SOLUTION_SHOWN;
    rig->dialogs.QueueAnswer(MessageAnswer::Yes);
    rig->flow.ShowCompleteSolution();
    std::string letters = solution;
    for (char& c : letters) {
        c = static_cast<char>(c + 16);
    }
    EXPECT_EQ(rig->Cells(), letters);
    EXPECT_EQ(rig->view.symbol[1], std::string(1, letters[1]));
    EXPECT_EQ(rig->view.ink[2], ENTERED_INK) << "the ink is left as it was";
    EXPECT_TRUE(rig->screen.pictureVisible);
    EXPECT_FALSE(rig->screen.clockRunning);
    EXPECT_TRUE(rig->records.calls.empty());
    EXPECT_EQ(rig->screen.total, 0);
}

TEST(ShowCompleteSolution, SolverModeRunsTheSearch) {
    // In solver mode, the confirmed command runs the search on an empty 4x4 grid, and the result
    // must be a valid solution.
    auto rig = SolverModeRig(SHAPE4, "");
    rig->dialogs.QueueAnswer(MessageAnswer::Yes);
    rig->flow.ShowCompleteSolution();
    EXPECT_TRUE(IsValidSolution(SHAPE4, rig->Cells()));
}

} // namespace
