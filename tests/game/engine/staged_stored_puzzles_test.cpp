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
using gridlark::TextBuffer;

seedmaker::Grade GradeOfLetter(char letter) {
    switch (letter) {
    case 'M':
        return seedmaker::Grade::Medium;
    case 'H':
        return seedmaker::Grade::Hard;
    case 'N':
        return seedmaker::Grade::Devilish;
    default:
        return seedmaker::Grade::Easy;
    }
}

// The build stages the fixed-pack edition with its stored puzzles; every one is proven again from
// the files the game will read.
TEST(StagedStoredPuzzles, FillTheListButForNewPuzzlesEachUniqueAndGraded) {
    const fs::path staged = testsupport::BuildDir() / "stage" / "content" / "Tallomar";
    const fs::path shipped = testsupport::SourceDir() / "content" / "Tallomar";
    std::string error;

    TextBuffer shippedList;
    ASSERT_EQ(shippedList.LoadTextFile(shipped / "puzzlelist.txt"), TextBuffer::LoadResult::Loaded);
    const auto shippedScan = gridlark::ScanPuzzleList(shippedList, error);
    ASSERT_TRUE(shippedScan) << error;
    const std::size_t stored =
        seedmaker::StoredPuzzleCount(shippedScan->written, gridlark::TEXT_BUFFER_SIZE);

    TextBuffer list;
    ASSERT_EQ(list.LoadTextFile(staged / "puzzlelist.txt"), TextBuffer::LoadResult::Loaded);
    EXPECT_LE(list.end(), gridlark::TEXT_BUFFER_SIZE);
    // 500 stored puzzles of each type, and room left for at least 450 of the player's own.
    EXPECT_EQ(stored, 2000u);
    EXPECT_LE(list.end() + seedmaker::LIST_ENTRY_BYTES * 450, gridlark::TEXT_BUFFER_SIZE);
    const auto scan = gridlark::ScanPuzzleList(list, error);
    ASSERT_TRUE(scan) << error;
    ASSERT_EQ(scan->entries.size(), shippedScan->entries.size() + stored);

    std::map<std::string, int> perLevel;
    std::set<std::string> problems;
    for (const gridlark::PuzzleListEntry& entry : scan->entries) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.time, "999999");
        const gridlark::PuzzleType* type = gridlark::PuzzleTypeByNumber(entry.type);
        ASSERT_NE(type, nullptr);
        TextBuffer file;
        ASSERT_EQ(file.LoadTextFile(staged / type->folder / (entry.name + ".dat")),
                  TextBuffer::LoadResult::Loaded);
        const auto layout = gridlark::ScanPuzzleFile(file, error);
        ASSERT_TRUE(layout) << error;
        EXPECT_EQ(layout->serialNumber, entry.name);
        ASSERT_EQ(layout->shape.size, type->shape.size);

        const seedmaker::Geometry geometry(layout->shape);
        seedmaker::Cells solution, clues;
        std::string problem;
        for (int k = 0; k < geometry.cells(); ++k) {
            solution.push_back(file.At(layout->solution[k]) - '0');
            const char given = file.At(layout->problem[k]);
            clues.push_back(given == '*' ? 0 : given - '0');
            problem += given;
            EXPECT_EQ(file.At(layout->progress[k]), given);
        }
        EXPECT_TRUE(problems.insert(problem).second) << "every stored puzzle differs";
        ASSERT_TRUE(gridlark::IsSolutionGrid(geometry, solution));
        seedmaker::Cells found;
        ASSERT_EQ(gridlark::CountSolutions(geometry, clues, 2, &found), 1);
        EXPECT_EQ(found, solution);
        EXPECT_EQ(seedmaker::GradePuzzle(geometry, clues), GradeOfLetter(entry.name[3]));
        ++perLevel[entry.name.substr(0, 4)];
    }
    // An even spread: each type a quarter, shared evenly among its levels.
    const int quarter = static_cast<int>(stored / 4);
    EXPECT_NEAR(perLevel["sk9E"] + perLevel["sk9M"] + perLevel["sk9H"] + perLevel["sk9N"], quarter,
                1);
    EXPECT_NEAR(perLevel["sk9N"], quarter / 4, 1);
    EXPECT_NEAR(perLevel["sk8M"], quarter / 2, 1);
    EXPECT_NEAR(perLevel["sk6M"], quarter / 2, 1);
    EXPECT_NEAR(perLevel["sk4E"], quarter, 1);
}

} // namespace
