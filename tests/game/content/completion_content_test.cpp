/*
 * Builds a fresh Junior puzzle on a copied content tree, fills it in, and drives
 * PlayFlow::CheckGrid to see what a completion writes to disk. JuniorCompletion wires the
 * generator, grid, records, engine and flow together and leaves the grid one check away from
 * completion. One test lets the saves succeed and checks highscores.txt, puzzlelist.txt and the
 * reloaded puzzle file. The other makes highscores.txt read-only and checks that the score, the
 * listed time and the shown total stay unchanged while the player is told why.
 */
#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/puzzle_records.h"
#include "game/engine/seed_generator.h"
#include "game/play/play_flow.h"
#include "game/play/puzzle_engine.h"
#include "tests/game/content/content_fixture.h"
#include "tests/game/engine/engine_fakes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

// A new Junior puzzle made by the generator, loaded, and solved by typing, on a real content tree;
// CheckGrid then completes it.
struct JuniorCompletion {
    // The initializers run in field declaration order, so random exists before generator, and grid
    // and current exist before records, engine and flow take references to them; reordering the
    // fields would hand those objects unconstructed members.
    explicit JuniorCompletion(game::content::test::InstalledContent& content)
        : generator(random, StoredSeedTable()), grid(std::make_unique<GridState>()),
          records(content.tree, current, *grid), engine(*grid, labels, view),
          flow(*grid, engine, screen, records, content.dialogs) {
        EXPECT_TRUE(CreatePuzzle(content.tree, 'E', "Book4", generator, *grid, current));
        EXPECT_TRUE(LoadPuzzle(content.tree, current.DatPath(), current, *grid));
        screen.puzzle = PuzzleFacts{current.level, current.targetTime, current.serialNumber, false};
        screen.elapsed = 2000; // after the 1800 target: the base 400 points
        screen.clockCaption = " 3:20";
        screen.playerSlot = 0;
        screen.total = 600;
        grid->PlayState = PLAYING;
        // Only empty cells get their solution text, so the clues stay as loaded and CheckGrid sees
        // a complete, correct grid.
        for (int cell = 0; cell < 16; ++cell) {
            if (grid->CellText[cell].empty()) {
                grid->CellText[cell] = grid->SolutionText[cell];
            }
        }
        // This makes the saved puzzle carry a clock of 2000, which the first test reads back after
        // reloading.
        current.savedClock = screen.elapsed;
        engine.display.RefreshGrid();
    }

    Random random;
    SeedGenerator generator;
    std::unique_ptr<GridState> grid;
    CurrentPuzzle current;
    game::engine::test::RecordingCellView view;
    LabelState labels;
    game::engine::test::FakePlayScreen screen;
    ContentPuzzleRecords records;
    PuzzleEngine engine;
    PlayFlow flow;
};

// The fixture creates exactly one puzzle, so the list must hold one entry. On a failed load or
// scan this returns an empty string, so the EXPECT_EQ in the caller fails instead of the test
// crashing.
std::string ListedTime(game::content::test::InstalledContent& content) {
    TextBuffer list;
    EXPECT_EQ(list.LoadTextFile(content.File("puzzlelist.txt")), TextBuffer::LoadResult::Loaded);
    std::string error;
    const auto scan = ScanPuzzleList(list, error);
    EXPECT_TRUE(scan && scan->entries.size() == 1) << error;
    return scan && !scan->entries.empty() ? scan->entries[0].time : "";
}

// A whole completion against a real content tree: the completion saves the puzzle, writes the
// total into highscores.txt and the time into puzzlelist.txt.
TEST(CompletionWithContent, SavesTheGridTheTotalAndTheTime) {
    game::content::test::InstalledContent content("Tallomar");
    ASSERT_TRUE(content.Open());
    JuniorCompletion completion(content);
    auto& grid = completion.grid;
    auto& current = completion.current;
    auto& screen = completion.screen;
    completion.flow.CheckGrid();

    ASSERT_EQ(grid->PlayState, COMPLETED);
    // The starting total of 600 plus the 400 base points for finishing after the target time.
    EXPECT_EQ(screen.total, 1000);
    ASSERT_FALSE(content.dialogs.messages().empty());
    EXPECT_EQ(content.dialogs.messages().back().title, "Puzzle Complete");

    const std::string scores = tests::support::ReadFile(content.File("highscores.txt"));
    // The total is stored zero-padded to eight digits at a fixed offset past the record tag.
    EXPECT_EQ(scores.substr(scores.find("#RECORD1=") + 8 + 27, 8), "00001000");

    // The elapsed 2000 is listed as six digits.
    EXPECT_EQ(ListedTime(content), "002000");

    auto reloaded = std::make_unique<GridState>();
    CurrentPuzzle again;
    ASSERT_TRUE(LoadPuzzle(content.tree, current.DatPath(), again, *reloaded));
    for (int cell = 0; cell < 16; ++cell) {
        EXPECT_EQ(reloaded->CellText[cell], grid->SolutionText[cell]);
    }
    EXPECT_EQ(again.savedClock, 2000);
}

// A profile file the player keeps read-only takes no score: the time is not kept either, so the
// puzzle is not marked completed and can still be scored, and the box says the score was not
// saved.
TEST(CompletionWithContent, AScoreThatCannotBeSavedLeavesThePuzzleUnsolved) {
    game::content::test::InstalledContent content("Tallomar");
    ASSERT_TRUE(content.Open());
    JuniorCompletion completion(content);
    const std::string scores = tests::support::ReadFile(content.File("highscores.txt"));
    // Setting these bits replaces the whole mode, so the owner loses write permission and the
    // score save fails.
    std::filesystem::permissions(content.File("highscores.txt"),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read);
    completion.flow.CheckGrid();

    EXPECT_EQ(completion.grid->PlayState, COMPLETED);
    // The total stays at 600 because the 400 points were never saved.
    EXPECT_EQ(completion.screen.total, 600);
    EXPECT_EQ(tests::support::ReadFile(content.File("highscores.txt")), scores);
    // The list keeps 999999 instead of 002000, so the puzzle still counts as not completed.
    EXPECT_EQ(ListedTime(content), "999999");
    const auto& messages = content.dialogs.messages();
    // The save failure is told first, then the completion box.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Your score could not be saved in the file " +
                                    content.File("highscores.txt").lexically_normal().string() +
                                    " (the file is read-only).");
    // Lines in the box are separated by carriage returns. The 400 points are still shown, marked
    // as not saved.
    EXPECT_EQ(messages[1].text, "Congratulations Player\rYou've completed this puzzle!\rTime:  "
                                "3:20\rScore: 400 (it could not be saved)\rTotal Score: 600");
}

} // namespace
