#include "game/engine/scoring.h"
#include "tests/game/engine/engine_rig.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

class CheckEveryShape : public ::testing::TestWithParam<Shape> {};

INSTANTIATE_TEST_SUITE_P(Shapes, CheckEveryShape, ::testing::ValuesIn(ALL_SHAPES),
                         [](const auto& info) { return "size" + std::to_string(info.param.size); });

TEST_P(CheckEveryShape, FullGridWithARepeatIsNotComplete) {
    const Shape shape = GetParam();
    std::string cells = SolvedGrid(shape);
    cells[0] = cells[1];
    auto rig = MakeRig(shape, cells);
    rig->grid.PlayState = PLAYING;
    rig->screen.pictureVisible = true;
    rig->flow.CheckGrid();
    EXPECT_EQ(rig->grid.CompleteFlag, 0);
    EXPECT_EQ(rig->grid.CheckState, CHECK_DECIDED);
    EXPECT_FALSE(rig->screen.pictureVisible);
    EXPECT_TRUE(rig->records.calls.empty());
}

TEST_P(CheckEveryShape, DigitsAndLettersTogetherComplete) {
    const Shape shape = GetParam();
    std::string cells = SolvedGrid(shape);
    for (size_t k = 0; k < cells.size(); k += 2) {
        cells[k] = static_cast<char>(cells[k] + 16);
    }
    auto rig = MakeRig(shape, cells);
    rig->grid.PlayState = COMPLETED;
    rig->flow.CheckGrid();
    EXPECT_EQ(rig->grid.CompleteFlag, COMPLETE);
    EXPECT_TRUE(rig->screen.pictureVisible);
    EXPECT_FALSE(rig->screen.clockRunning);
    EXPECT_TRUE(rig->records.calls.empty()) << "completed before: no second score";
}

TEST_P(CheckEveryShape, CheckStateIsSetByTheLastDecidingCell) {
    const Shape shape = GetParam();
    const int n = shape.size;
    // Cell 0 is dead (its row holds every other value, its column the last one).
    std::string dead(n * n, '.');
    for (int c = 1; c < n; ++c) {
        dead[c] = static_cast<char>('0' + c);
    }
    dead[(n - 1) * n] = static_cast<char>('0' + n);
    auto rig = MakeRig(shape, dead);
    rig->flow.CheckGrid();
    EXPECT_EQ(rig->grid.CheckState, CHECK_OPEN) << "a later open cell overrides the dead one";

    // Only the last cell empty, with its one value left.
    std::string oneLeft = SolvedGrid(shape);
    oneLeft[n * n - 1] = '.';
    rig->Load(shape, oneLeft);
    rig->flow.CheckGrid();
    EXPECT_EQ(rig->grid.CheckState, CHECK_DECIDED);

    std::string blocked = SolvedGrid(shape);
    const char last = blocked[n * n - 1];
    blocked[n * n - 1] = '.';
    blocked[n * n - 2] = last; // the last cell's only value is now used in its row
    rig->Load(shape, blocked);
    rig->flow.CheckGrid();
    EXPECT_EQ(rig->grid.CheckState, CHECK_CONTRADICTION);
    EXPECT_EQ(rig->grid.CompleteFlag, 0);
}

struct ScoreCase {
    int level;
    int size;
    int target;
    int elapsed;
    std::int64_t points;
};

TEST(ScorePoints, WorkedExamples) {
    const ScoreCase cases[] = {
        {0, 9, 5400, 4000, 2160},   // Easy 9x9, 140 s under
        {3, 4, 18000, 20000, 1600}, // Devilish 4x4 after the target
        {1, 6, 4200, 4200, 1200},   // exactly on target: base points
        {0, 9, 5400, 5395, 904},    // 904.5 rounds to even
        {0, 9, 5400, 5385, 914},    // 913.5 rounds to even
        {0, 9, 5400, 5399, 901},    // 900.9
        {2, 9, 10800, 0, 31860},
        {3, 9, 15000, 16000, 3600}, // Devilish 9x9 after the target: base 100 x 36
        {1, 8, 5400, 3000, 5440},   // Medium 8x8: m = 16, (16 x 2400 + 16000) / 10
        {1, 6, 4200, 4195, 1206},   // Medium 6x6: m = 12, (12 x 5 + 12000) / 10
        {2, 9, 10800, 10795, 2714}, // Hard 9x9: m = 27, (27 x 5 + 27000) / 10 = 2713.5, to even
    };
    for (const ScoreCase& c : cases) {
        EXPECT_EQ(ScorePoints(static_cast<Level>(c.level), c.size, c.target, c.elapsed), c.points)
            << c.level << " " << c.size << " " << c.elapsed;
    }
}

TEST(CompletePuzzle, ScoresCongratulatesRecordsAndReturnsToTheMenu) {
    std::string cells = SolvedGrid(SHAPE9);
    cells[40] = '.';
    auto rig = MakeRig(SHAPE9, cells);
    rig->grid.PlayState = PLAYING;
    rig->screen.puzzle = PuzzleFacts{Level::Easy, 5400, "sk9E000003", false};
    rig->screen.elapsed = 4000;
    rig->screen.clockCaption = " 6:40";
    rig->screen.playerName = "Ada";
    rig->screen.playerSlot = 2;
    rig->screen.total = 840;
    rig->flow.CheckGrid();
    EXPECT_TRUE(rig->records.calls.empty()) << "not complete yet";

    rig->grid.CellText[CellAt(SHAPE9, 4, 4)] = std::string(1, SolvedGrid(SHAPE9)[40]);
    rig->flow.CheckGrid();
    ASSERT_EQ(rig->dialogs.messages().size(), 1u);
    const auto& message = rig->dialogs.messages()[0];
    EXPECT_EQ(message.title, "Puzzle Complete");
    EXPECT_EQ(message.text, "Congratulations Ada\rYou've completed this puzzle!\rTime:  6:40\r"
                            "Score: 2160\rTotal Score: 3000");
    EXPECT_EQ(message.buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(rig->dialogs.beeps(), std::vector<platform::BeepSound>{platform::BeepSound::Default});
    EXPECT_EQ(rig->grid.PlayState, COMPLETED);
    EXPECT_EQ(rig->screen.total, 3000);
    EXPECT_EQ(rig->records.calls,
              (std::vector<std::string>{"save", "time sk9E000003 4000", "total 2 3000"}));
    EXPECT_EQ(rig->screen.returnsToMenu, 1);
    EXPECT_FALSE(rig->screen.clockRunning);

    rig->flow.CheckGrid();
    EXPECT_EQ(rig->records.calls.size(), 3u) << "a completed puzzle scores once";
}

// The list's time is what marks a puzzle completed when it is opened again: without it the score
// is not written (it would be counted a second time); a total that was not written takes the time
// back out, so the puzzle can still be scored. The box says the score was not saved and shows the
// total that is.
TEST(CompletePuzzle, TimeAndScoreAreRecordedTogetherOrNotAtAll) {
    struct Case {
        const char* what;
        bool timeWritten;
        bool totalWritten;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"the list fails", false, true, {"save", "time sk4E000001 0"}},
        {"the scores fail",
         true,
         false,
         {"save", "time sk4E000001 0", "total 0 1620", "time sk4E000001 999999"}},
    };
    for (const Case& c : cases) {
        auto rig = MakeRig(SHAPE4, SolvedGrid(SHAPE4));
        rig->grid.PlayState = PLAYING;
        rig->screen.total = 500;
        rig->screen.puzzle = PuzzleFacts{Level::Easy, 1800, "sk4E000001", false};
        rig->records.timeWritten = c.timeWritten;
        rig->records.totalWritten = c.totalWritten;
        rig->flow.CheckGrid();
        // Easy 4x4 at 0 of 1800 tenths: 1120 points on top of 500.
        EXPECT_EQ(rig->records.calls, c.calls) << c.what;
        EXPECT_EQ(rig->screen.total, 500) << c.what;
        ASSERT_EQ(rig->dialogs.messages().size(), 1u) << c.what;
        EXPECT_EQ(rig->dialogs.messages()[0].text,
                  "Congratulations Player\rYou've completed this puzzle!\rTime:  0:00\r"
                  "Score: 1120 (it could not be saved)\rTotal Score: 500")
            << c.what;
        EXPECT_EQ(rig->grid.PlayState, COMPLETED) << c.what;
        EXPECT_EQ(rig->screen.returnsToMenu, 1) << c.what;
    }
}

TEST(CompletePuzzle, TotalStopsAtWhatEightDigitsHold) {
    auto rig = MakeRig(SHAPE4, SolvedGrid(SHAPE4));
    rig->grid.PlayState = PLAYING;
    rig->screen.total = 99999000;
    rig->screen.puzzle.targetTime = 1800;
    rig->flow.CheckGrid();
    EXPECT_EQ(rig->screen.total, MAX_TOTAL_SCORE);
    ASSERT_FALSE(rig->dialogs.messages().empty());
    EXPECT_TRUE(rig->dialogs.messages().back().text.ends_with("Total Score: 99999999"));
    // Easy 4x4 at 0 of 1800 tenths: m = 4, (4 x 1800 + 4000) / 10 = 1120 points. The records get
    // the sum before the cap, so the profile file can tell the player that it capped it.
    EXPECT_EQ(rig->records.calls[2], "total 0 100000120");
}

TEST(ResetPuzzle, KeepsGivensClearsTheRestAndRestartsTheClock) {
    const std::string solution = SolvedGrid(SHAPE6);
    auto rig = MakeRig(SHAPE6, solution.substr(0, 6));
    for (int c = 0; c < 6; ++c) {
        const int cell = CellAt(SHAPE6, 1, c);
        rig->grid.CellText[cell] = std::string(1, solution[6 + c]);
        rig->grid.CellInk[cell] = c == 0 ? Ink::Solved : Ink::Entered;
        rig->view.symbol[LayoutIndex(1, c)] = rig->grid.CellText[cell];
    }
    rig->grid.PlayState = SOLUTION_SHOWN;
    rig->grid.Undo.Position = 5;
    rig->grid.Undo.Top = 7;
    rig->grid.Undo.Cells[3][2] = "4";
    rig->screen.clockRunning = false;
    rig->screen.elapsed = 1234;
    rig->flow.ResetPuzzle();
    EXPECT_EQ(rig->Cells(), solution.substr(0, 6) + std::string(30, '.'));
    EXPECT_EQ(rig->view.symbol[LayoutIndex(1, 0)], "");
    EXPECT_EQ(rig->view.symbol[LayoutIndex(0, 0)], std::string(1, solution[0]));
    EXPECT_EQ(rig->grid.Undo.Position, 1);
    EXPECT_EQ(rig->grid.Undo.Top, 1);
    EXPECT_EQ(rig->grid.Undo.Cells[3][2], "");
    EXPECT_TRUE(rig->screen.clockRunning);
    EXPECT_EQ(rig->screen.elapsed, 0);
    EXPECT_EQ(rig->grid.PlayState, SOLUTION_SHOWN);
    EXPECT_EQ(rig->view.back[rig->labels.CursorLabel], CURSOR_BLUE) << "refreshed";
}

} // namespace
