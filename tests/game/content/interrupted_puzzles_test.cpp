#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/engine/puzzle_types.h"
#include "tests/game/content/content_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace game;
using game::content::test::FixedGenerator;
using game::content::test::InstalledContent;
namespace fs = std::filesystem;

std::vector<std::string> JuniorNames(InstalledContent& content) {
    std::vector<std::string> names;
    const auto listing = BuildPuzzleList(content.tree, PuzzleTypeOfFolder("Book4"));
    for (std::size_t row = listing->newRows; row < listing->rows.size(); ++row) {
        names.push_back(listing->rows[row].name);
    }
    return names;
}

// A game ended between placing a new puzzle's file and writing the list leaves the file unlisted.
// The next start lists it when it is a whole puzzle written after the list, so the next New takes
// the number after it; a file older than the list is one the player deleted from it, and stays
// unlisted, as does a file that is no puzzle.
TEST(InterruptedNewPuzzle, TheNextStartListsItsFileAndNoNumberIsSkipped) {
    struct Case {
        const char* what;
        bool newerThanList;
        bool whole;
        std::vector<std::string> listed;
        const char* nextNew;
    };
    const std::vector<Case> cases = {
        {"interrupted New", true, true, {"sk4E000001", "sk4E000002"}, "sk4E000003"},
        {"deleted from the list", false, true, {"sk4E000001"}, "sk4E000003"},
        {"no puzzle", true, false, {"sk4E000001"}, "sk4E000003"},
    };
    for (const auto& c : cases) {
        InstalledContent content;
        ASSERT_TRUE(content.Open()) << c.what;
        FixedGenerator generator;
        CurrentPuzzle first;
        GridState grid;
        ASSERT_TRUE(CreatePuzzle(content.tree, 'E', "Book4", generator, grid, first)) << c.what;
        // The second puzzle's file as a New places it, the list not yet written.
        std::string file = tests::support::ReadFile(first.DatPath());
        const auto serial = file.find("sk4E000001");
        ASSERT_NE(serial, std::string::npos);
        file.replace(serial, 10, "sk4E000002");
        const fs::path second = content.File("Book4/sk4E000002.dat");
        tests::support::WriteFile(second, c.whole ? file : "not a puzzle");
        const auto listWritten = fs::last_write_time(content.File("puzzlelist.txt"));
        fs::last_write_time(second, listWritten + (c.newerThanList ? std::chrono::seconds(5)
                                                                   : -std::chrono::seconds(5)));

        ASSERT_TRUE(content.Open()) << c.what;
        EXPECT_EQ(JuniorNames(content), c.listed) << c.what;
        EXPECT_TRUE(content.dialogs.messages().empty()) << c.what;
        CurrentPuzzle next;
        ASSERT_TRUE(CreatePuzzle(content.tree, 'E', "Book4", generator, grid, next)) << c.what;
        EXPECT_EQ(next.serialNumber, c.nextNew) << c.what;
    }
}

} // namespace
