#pragma once

#include "game/content/content_tree.h"
#include "game/content/puzzle_file.h"
#include "game/engine/puzzle_generator.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/headless/recording_shell.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>

namespace game::inline content::test {

// An installation in a temporary folder: `code/directoryname.txt` naming the edition and a copy
// of the shipped `content/<edition>` tree, with recording dialogs and shell.
class InstalledContent {
  public:
    explicit InstalledContent(const std::string& edition = "Quorrin");

    // ContentTree::Open on the installation's code folder.
    bool Open() { return tree.Open(temp / "code"); }
    // A file of the edition's content folder.
    std::filesystem::path File(const std::string& relative) const;
    // Whether the content layer asked the program to end.
    bool Ended() const { return endRequests > 0; }
    // Text of the last message box, or empty.
    std::string LastMessage() const;

    tests::support::TempDir temp;
    std::string edition;
    platform::RecordingDialogs dialogs;
    platform::RecordingShell shell;
    int endRequests = 0;
    game::ContentTree tree;
};

// A generator that hands out one fixed valid grid for any geometry: the standard shifted pattern,
// a clue on every cell whose row + column is even.
class FixedGenerator : public game::PuzzleGenerator {
  public:
    void GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                        const game::GridState& grid, game::WorkGrid& work) override;
    // The solution digit of a cell in the grid handed out.
    static int Value(const game::GridState& grid, int row, int column);
    static bool IsClue(int row, int column) { return (row + column) % 2 == 0; }

    int calls = 0;
    std::string lastLevel;
    std::string lastFolder;
};

// A puzzle as the play screen holds it.
struct Made {
    game::CurrentPuzzle current;
    game::GridState grid;
};

// A new Sudoku Junior puzzle from the fixed generator, loaded as the menu does.
void CreateJunior(InstalledContent& content, Made& made);

} // namespace game::inline content::test
