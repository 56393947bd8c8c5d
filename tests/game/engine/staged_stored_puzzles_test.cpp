/*
 * Re-proves the built stage of the Tallomar edition against its shipped source. The number of
 * stored puzzles is worked out from how many bytes the shipped list already uses. The staged list
 * must be exactly the shipped entries plus that many more, and it must still fit the game's text
 * buffer with room to spare. Each listed puzzle file is then loaded from its type's folder and its
 * grids are read out. Each puzzle must be new, have exactly one solution equal to the stored
 * answer, and carry the grade its level letter promises. Finally, counts per name prefix check
 * that the spread is even.
 */
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/text_buffer.h"
#include "game/engine/puzzle_types.h"
#include "game/engine/solution_count.h"
#include "tests/support/source_paths.h"
#include "tools/seed-maker/grader.h"
#include "tools/seed-maker/stored_puzzles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using game::TextBuffer;

// Maps a level letter to the grader's grade, so each name's fourth character can be compared with
// GradePuzzle's result; 'E' and any other unknown letter fall through to Easy.
tools::seed_maker::Grade GradeOfLetter(char letter) {
    switch (letter) {
    case 'M':
        return tools::seed_maker::Grade::Medium;
    case 'H':
        return tools::seed_maker::Grade::Hard;
    case 'N':
        return tools::seed_maker::Grade::Devilish;
    default:
        return tools::seed_maker::Grade::Easy;
    }
}

// The build stages the fixed-pack edition with its stored puzzles; every one is proven again from
// the files the game will read.
TEST(StagedStoredPuzzles, FillTheListButForNewPuzzlesEachUniqueAndGraded) {
    // The staged tree lives under the build folder and the shipped tree under the source folder;
    // the stored count below is worked out from the shipped list, not the staged one.
    const fs::path staged = tests::support::BuildDir() / "stage" / "content" / "Tallomar";
    const fs::path shipped = tests::support::SourceDir() / "content" / "Tallomar";
    std::string error;

    TextBuffer shippedList;
    ASSERT_EQ(shippedList.LoadTextFile(shipped / "puzzlelist.txt"), TextBuffer::LoadResult::Loaded);
    const auto shippedScan = game::ScanPuzzleList(shippedList, error);
    ASSERT_TRUE(shippedScan) << error;
    // With the shipped list's byte count and the buffer size this must come to 2000, the cap, as
    // the check below asserts.
    const std::size_t stored =
        tools::seed_maker::StoredPuzzleCount(shippedScan->written, game::TEXT_BUFFER_SIZE);

    TextBuffer list;
    ASSERT_EQ(list.LoadTextFile(staged / "puzzlelist.txt"), TextBuffer::LoadResult::Loaded);
    EXPECT_LE(list.end(), game::TEXT_BUFFER_SIZE);
    // 500 stored puzzles of each type, and room left for at least 450 of the player's own.
    EXPECT_EQ(stored, 2000u);
    // The staged list plus 450 more entries of LIST_ENTRY_BYTES each must still fit the buffer.
    EXPECT_LE(list.end() + tools::seed_maker::LIST_ENTRY_BYTES * 450, game::TEXT_BUFFER_SIZE);
    const auto scan = game::ScanPuzzleList(list, error);
    ASSERT_TRUE(scan) << error;
    // The staged list only appends: shipped entries plus exactly `stored` new ones.
    ASSERT_EQ(scan->entries.size(), shippedScan->entries.size() + stored);

    std::map<std::string, int> perLevel;
    std::set<std::string> problems;
    for (const game::PuzzleListEntry& entry : scan->entries) {
        SCOPED_TRACE(entry.name);
        // Every entry, shipped or stored, must carry the time field "999999".
        EXPECT_EQ(entry.time, "999999");
        // An unknown type number gives null, and the assert stops the loop before the folder is
        // used.
        const game::PuzzleType* type = game::PuzzleTypeByNumber(entry.type);
        ASSERT_NE(type, nullptr);
        TextBuffer file;
        ASSERT_EQ(file.LoadTextFile(staged / type->folder / (entry.name + ".dat")),
                  TextBuffer::LoadResult::Loaded);
        const auto layout = game::ScanPuzzleFile(file, error);
        ASSERT_TRUE(layout) << error;
        // The serial inside the file must match the name it is listed under.
        EXPECT_EQ(layout->serialNumber, entry.name);
        ASSERT_EQ(layout->shape.size, type->shape.size);

        const tools::seed_maker::Geometry geometry(layout->shape);
        tools::seed_maker::Cells solution, clues;
        std::string problem;
        // The layout gives a text position per cell for each grid; digits become numbers by
        // subtracting '0', and a '*' in the problem becomes clue 0. The progress grid must equal
        // the problem, so no stored puzzle starts part-played.
        for (int k = 0; k < geometry.cells(); ++k) {
            solution.push_back(file.At(layout->solution[k]) - '0');
            const char given = file.At(layout->problem[k]);
            clues.push_back(given == '*' ? 0 : given - '0');
            problem += given;
            EXPECT_EQ(file.At(layout->progress[k]), given);
        }
        // The problem text of every puzzle goes into one set, so a repeated puzzle fails the
        // insert.
        EXPECT_TRUE(problems.insert(problem).second) << "every stored puzzle differs";
        ASSERT_TRUE(game::IsSolutionGrid(geometry, solution));
        tools::seed_maker::Cells found;
        // Counting stops at 2, so a result of 1 proves the puzzle unique, and `found` holds that
        // one solution.
        ASSERT_EQ(game::CountSolutions(geometry, clues, 2, &found), 1);
        EXPECT_EQ(found, solution);
        EXPECT_EQ(tools::seed_maker::GradePuzzle(geometry, clues), GradeOfLetter(entry.name[3]));
        // The first four characters, such as "sk9N", are the key for the spread check.
        ++perLevel[entry.name.substr(0, 4)];
    }
    // An even spread: each type a quarter, shared evenly among its levels.
    const int quarter = static_cast<int>(stored / 4);
    // With 2000 stored, `quarter` is 500: the four sk9 levels together come to about 500, sk9N to
    // about 125, sk8M and sk6M to about 250 each, and sk4E to about 500, each within 1.
    EXPECT_NEAR(perLevel["sk9E"] + perLevel["sk9M"] + perLevel["sk9H"] + perLevel["sk9N"], quarter,
                1);
    EXPECT_NEAR(perLevel["sk9N"], quarter / 4, 1);
    EXPECT_NEAR(perLevel["sk8M"], quarter / 2, 1);
    EXPECT_NEAR(perLevel["sk6M"], quarter / 2, 1);
    EXPECT_NEAR(perLevel["sk4E"], quarter, 1);
}

} // namespace
