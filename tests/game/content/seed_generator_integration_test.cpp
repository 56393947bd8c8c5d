// The content layer with the engine's real generator: every type and level makes a puzzle file
// that loads back with a complete, consistent grid.
#include "game/content/puzzle_file.h"
#include "game/engine/random.h"
#include "game/engine/seed_generator.h"
#include "game/engine/seed_table.h"
#include "tests/game/content/content_fixture.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace game;
using game::content::test::InstalledContent;

// The test covers nine folder and level pairs (four levels in Book1, two each in Book2 and Book3,
// and one in Book4). Each puzzle is generated into the content tree, then loaded back from its
// puzzle file alone.
TEST(PuzzleFileWithSeedGenerator, EveryTypeAndLevelLoadsBackConsistent) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Random random;
    SeedGenerator generator(random, StoredSeedTable());
    struct Case {
        const char* folder;
        char level;
    };
    for (const Case c : {Case{"Book1", 'E'}, Case{"Book1", 'M'}, Case{"Book1", 'H'},
                         Case{"Book1", 'N'}, Case{"Book2", 'E'}, Case{"Book2", 'M'},
                         Case{"Book3", 'E'}, Case{"Book3", 'M'}, Case{"Book4", 'E'}}) {
        GridState grid;
        CurrentPuzzle current;
        ASSERT_TRUE(CreatePuzzle(content.tree, c.level, c.folder, generator, grid, current))
            << c.folder << c.level;
        GridState loaded;
        ASSERT_TRUE(LoadPuzzle(content.tree, current.DatPath(), current, loaded));
        int givens = 0;
        for (int row = 0; row < loaded.Shape.size; ++row) {
            std::set<std::string> symbols;
            for (int column = 0; column < loaded.Shape.size; ++column) {
                // The index is row-major: row * size + column.
                const auto cell = static_cast<std::size_t>(row * loaded.Shape.size + column);
                symbols.insert(loaded.SolutionText[cell]);
                // A given must show its solution symbol, and every other cell must start empty.
                if (loaded.CellInk[cell] == Ink::Given) {
                    ++givens;
                    EXPECT_EQ(loaded.CellText[cell], loaded.SolutionText[cell]);
                } else {
                    EXPECT_EQ(loaded.CellText[cell], "");
                }
            }
            // A row's solution holds no repeated symbol exactly when the set has one entry per
            // column.
            EXPECT_EQ(symbols.size(), static_cast<std::size_t>(loaded.Shape.size)) << c.folder;
        }
        // Every grid must have at least one given, and must leave at least one cell open.
        EXPECT_GT(givens, 0) << c.folder << c.level;
        EXPECT_LT(givens, loaded.Shape.cells()) << c.folder << c.level;
    }
}

} // namespace
