/*
 * Tests the seed-maker's stored-puzzle helpers. Capacity and count are checked against a
 * 64000-byte list limit with 26 bytes per entry. MakeStoredPuzzles must spread its output over the
 * types and their levels, number the puzzles per type and give distinct seeds. Each seed must also
 * pass the same uniqueness and grade proof the game's seed lists get. The same total must give the
 * same vector on each call. Disguise must move whole units, which the test shows with a grid whose
 * cells hold their own indices.
 */
#include "game/engine/solution_count.h"
#include "tools/seed-maker/seed_lists.h"
#include "tools/seed-maker/stored_puzzles.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace tools::seed_maker;

// Each case gives the bytes already used and the entries that fit in the rest. 64000 - 53 leaves
// 63947 bytes, which is 2459 whole entries of 26. If 26 bytes are left, 1 entry fits, and if 25
// are left, none does. Once the used bytes reach or pass the limit, as 64000 and 70000 do, the
// answer is 0.
TEST(StoredPuzzles, CapacityFillsTheListFileWithoutPassingItsLimit) {
    const struct {
        std::size_t other;
        std::size_t entries;
    } cases[] = {{53, 2459}, {64000, 0}, {70000, 0}, {64000 - 26, 1}, {64000 - 25, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(StoredPuzzleCapacity(c.other, 64000), c.entries) << c.other;
    }
}

TEST(StoredPuzzles, CountLeavesRoomForNewPuzzles) {
    // (64000 - 53) / 26 = 2459 entries fit; less the 100 kept free that is 2359, above the cap.
    EXPECT_EQ(StoredPuzzleCount(53, 64000), 2000u);
    // Exactly 2000 entries plus the free room fit, so the full cap is reached; with room for one
    // entry fewer the count drops to 1999.
    EXPECT_EQ(StoredPuzzleCount(64000 - 26 * (2000 + NEW_PUZZLE_ROOM), 64000), 2000u);
    EXPECT_EQ(StoredPuzzleCount(64000 - 26 * (1999 + NEW_PUZZLE_ROOM), 64000), 1999u);
    // With only the kept-free room left nothing is stored, and one more entry's worth of space
    // gives 1.
    EXPECT_EQ(StoredPuzzleCount(64000 - 26 * NEW_PUZZLE_ROOM, 64000), 0u);
    EXPECT_EQ(StoredPuzzleCount(64000 - 26 * (NEW_PUZZLE_ROOM + 1), 64000), 1u);
}

// Index into SEED_LISTS for a type number and level letter; `at` throws for a pair not in the map,
// which fails the test rather than reading a wrong list.
std::size_t ListOf(int type, char level) {
    const std::map<std::pair<int, char>, std::size_t> lists = {
        {{1, 'E'}, 0}, {{1, 'M'}, 1}, {{1, 'H'}, 2}, {{1, 'N'}, 3}, {{2, 'E'}, 4},
        {{2, 'M'}, 5}, {{3, 'E'}, 6}, {{3, 'M'}, 7}, {{4, 'E'}, 8}};
    return lists.at({type, level});
}

// 103 puzzles over four types gives 26, 26, 26 and 25. Type 1's 26 spread over four levels gives 7
// Easy and 6 Devilish. Type 2's 26 spread over two levels gives 13 Medium.
TEST(StoredPuzzles, SpreadOverTypesAndLevelsDistinctUniqueAndGraded) {
    const std::size_t total = 103;
    const std::vector<StoredPuzzle> puzzles = MakeStoredPuzzles(total);
    ASSERT_EQ(puzzles.size(), total);
    std::map<int, int> perType;
    std::map<std::pair<int, char>, int> perLevel;
    std::set<std::string> seeds;
    for (const StoredPuzzle& p : puzzles) {
        // `++perType` counts the type's puzzles seen so far, so numbers must run 1, 2, 3 in the
        // order they appear.
        EXPECT_EQ(p.number, ++perType[p.type]) << "numbered 1, 2, ... within the type";
        ++perLevel[{p.type, p.levelLetter}];
        EXPECT_TRUE(seeds.insert(p.seed).second) << p.seed;
        const std::size_t id = ListOf(p.type, p.levelLetter);
        const SeedListRequirements& list = SEED_LISTS[id];
        const Geometry geometry = GeometryOfList(id);
        Cells solution, clues;
        ParseSeed(p.seed, solution, clues);
        EXPECT_TRUE(IsSolutionGrid(geometry, solution)) << p.seed;
        EXPECT_EQ(CountSolutions(geometry, clues, 2), 1) << p.seed;
        EXPECT_EQ(GradePuzzle(geometry, clues), list.grade) << p.seed;
    }
    EXPECT_EQ(perType, (std::map<int, int>{{1, 26}, {2, 26}, {3, 26}, {4, 25}}));
    EXPECT_EQ(perLevel[std::make_pair(1, 'E')], 7);
    EXPECT_EQ(perLevel[std::make_pair(1, 'N')], 6);
    EXPECT_EQ(perLevel[std::make_pair(2, 'M')], 13);
    // A second call with the same total must give an equal vector, so the output is fixed from run
    // to run.
    EXPECT_EQ(puzzles, MakeStoredPuzzles(total)) << "the same every run";
}

// Lists 0, 4, 6 and 8 are the Easy list of types 1 to 4, one list for each grid shape.
TEST(StoredPuzzles, DisguiseMovesWholeRowsColumnsAndBoxes) {
    ToolRandom random(3);
    for (const std::size_t id : {0, 4, 6, 8}) {
        const Geometry geometry = GeometryOfList(id);
        // Cell k holds k, so after the disguise `moved[cell]` names the original cell that landed
        // there.
        Cells numbered(geometry.cells());
        for (int k = 0; k < geometry.cells(); ++k) {
            numbered[k] = k;
        }
        for (int round = 0; round < 20; ++round) {
            const Cells moved = Disguise(geometry, numbered, RandomCellOrder(geometry, random));
            // Every unit of the result holds the cells of one unit of the original.
            for (const std::vector<int>& unit : geometry.units()) {
                std::set<int> sources;
                for (int cell : unit) {
                    sources.insert(moved[cell]);
                }
                // All the sources in a unit must differ, and together they must equal the cell set
                // of one original unit.
                ASSERT_EQ(sources.size(), unit.size());
                bool fromOneUnit = false;
                for (const std::vector<int>& original : geometry.units()) {
                    fromOneUnit |= std::set<int>(original.begin(), original.end()) == sources;
                }
                EXPECT_TRUE(fromOneUnit) << SEED_LISTS[id].name;
            }
        }
    }
}

} // namespace
