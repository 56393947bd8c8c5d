#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/puzzle_records.h"
#include "game/engine/puzzle_engine.h"
#include "game/engine/seed_generator.h"
#include "game/play/play_flow.h"
#include "tests/game/content/content_fixture.h"
#include "tests/game/engine/engine_fakes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace gridlark;

// A whole completion against a real content tree: a new Junior puzzle is made by the generator,
// loaded, solved by typing, and the completion saves it, writes the total into highscores.txt and
// the time into puzzlelist.txt.
TEST(CompletionWithContent, SavesTheGridTheTotalAndTheTime) {
    contenttest::InstalledContent content("Tallomar");
    ASSERT_TRUE(content.Open());
    Random random;
    SeedGenerator generator(random, StoredSeedTable());
    auto grid = std::make_unique<GridState>();
    CurrentPuzzle current;
    ASSERT_TRUE(CreatePuzzle(content.tree, 'E', "Book4", generator, *grid, current));
    ASSERT_TRUE(LoadPuzzle(content.tree, current.DatPath(), current, *grid));

    enginetest::RecordingCellView view;
    enginetest::FakePlayScreen screen;
    screen.puzzle = PuzzleFacts{current.level, current.targetTime, current.serialNumber, false};
    screen.elapsed = 2000; // after the 1800 target: the base 400 points
    screen.clockCaption = " 3:20";
    screen.playerSlot = 0;
    screen.total = 600;
    ContentPuzzleRecords records(content.tree, current, *grid);
    PuzzleEngine engine(*grid, view);
    PlayFlow flow(*grid, engine, screen, records, content.dialogs);
    grid->PlayState = PLAYING;

    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int cell = LayoutIndex(r, c);
            if (grid->CellText[cell].empty()) {
                grid->CellText[cell] = grid->SolutionText[cell];
            }
        }
    }
    current.savedClock = screen.elapsed;
    engine.display.RefreshGrid();
    flow.CheckGrid();

    ASSERT_EQ(grid->PlayState, COMPLETED);
    EXPECT_EQ(screen.total, 1000);
    ASSERT_FALSE(content.dialogs.messages().empty());
    EXPECT_EQ(content.dialogs.messages().back().title, "Puzzle Complete");

    const std::string scores = testsupport::ReadFile(content.File("highscores.txt"));
    EXPECT_EQ(scores.substr(scores.find("#RECORD1=") + 8 + 27, 8), "00001000");

    TextBuffer list;
    ASSERT_EQ(list.LoadTextFile(content.File("puzzlelist.txt")), TextBuffer::LoadResult::Loaded);
    std::string error;
    const auto scan = ScanPuzzleList(list, error);
    ASSERT_TRUE(scan) << error;
    ASSERT_EQ(scan->entries.size(), 1u);
    EXPECT_EQ(scan->entries[0].name, current.serialNumber);
    EXPECT_EQ(scan->entries[0].time, "002000");

    auto reloaded = std::make_unique<GridState>();
    CurrentPuzzle again;
    ASSERT_TRUE(LoadPuzzle(content.tree, current.DatPath(), again, *reloaded));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(reloaded->CellText[LayoutIndex(r, c)], grid->SolutionText[LayoutIndex(r, c)]);
        }
    }
    EXPECT_EQ(again.savedClock, 2000);
}

} // namespace
