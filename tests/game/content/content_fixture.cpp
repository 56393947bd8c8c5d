/*
 * Sets up a throwaway installation of a shipped edition, plus a generator that always hands out
 * one fixed, valid grid that the content tests can predict.
 */
#include "tests/game/content/content_fixture.h"

#include "tests/support/source_paths.h"

#include <gtest/gtest.h>

namespace game::inline content::test {

// The tree reports end requests through this lambda, which counts them in endRequests. The tree is
// declared after dialogs and shell, so both exist before it is built.
InstalledContent::InstalledContent(const std::string& editionName)
    : edition(editionName), tree(dialogs, shell, [this] { ++endRequests; }) {
    std::filesystem::create_directories(temp / "content");
    std::filesystem::copy(tests::support::SourceDir() / "content" / edition,
                          temp / "content" / edition, std::filesystem::copy_options::recursive);
    tests::support::WriteFile(temp / "code" / "directoryname.txt",
                              "#DIRECTORY=\r\n\"" + edition + "\"\r\n");
}

std::filesystem::path InstalledContent::File(const std::string& relative) const {
    return temp.path() / "content" / edition / relative;
}

std::string InstalledContent::LastMessage() const {
    return dialogs.messages().empty() ? std::string() : dialogs.messages().back().text;
}

// Cells are written row by row. A clue is stored as its digit character and a non-clue as a
// lowercase letter, with 1 stored as 'a'. The level and folder are only recorded.
void FixedGenerator::GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                                    const game::GridState& grid, game::WorkGrid& work) {
    ++calls;
    lastLevel = levelCode;
    lastFolder = folder;
    int k = 0;
    for (int row = 0; row < grid.Shape.size; ++row) {
        for (int column = 0; column < grid.Shape.size; ++column, ++k) {
            const int value = Value(grid, row, column);
            work[static_cast<std::size_t>(k)] =
                static_cast<std::uint16_t>(IsClue(row, column) ? '0' + value : 'a' + value - 1);
        }
    }
}

// Each box row shifts the pattern by a whole box width. For a 4x4 grid with 2x2 boxes, column 0
// reads 1, 3, 2, 4 going down, and row 0 reads 1, 2, 3, 4 across.
int FixedGenerator::Value(const game::GridState& grid, int row, int column) {
    const int across = grid.Shape.boxWidth;
    const int down = grid.Shape.boxHeight;
    return (across * (row % down) + row / down + column) % grid.Shape.size + 1;
}

void CreateJunior(InstalledContent& content, Made& made) {
    FixedGenerator generator;
    ASSERT_TRUE(game::CreatePuzzle(content.tree, 'E', "Book4", generator, made.grid, made.current));
    ASSERT_TRUE(game::LoadPuzzle(content.tree, made.current.DatPath(), made.current, made.grid));
}

} // namespace game::inline content::test
