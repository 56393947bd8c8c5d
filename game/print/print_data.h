// What a printout shows of a puzzle, read from its file each time a document is made.

#pragma once

#include "game/content/content_tree.h"
#include "game/engine/grid_shape.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::inline print {

// What a printout shows of a puzzle, read from its data file each time a document is made.
struct PrintData {
    GridShape shape{}; // as the puzzle file reader handed it on
    // Row by row, one character per cell: the given (or '*' for none) and the answer.
    std::vector<char> problem;
    std::vector<char> solution;
    std::string name;   // left heading
    std::string serial; // right heading

    char ProblemAt(int row, int column) const { return problem[row * shape.size + column]; }
    char SolutionAt(int row, int column) const { return solution[row * shape.size + column]; }
};

// Reads the print data from the puzzle file `datPath` with the puzzle file reader. A file that
// cannot be read, or that the reader refuses (a shape no puzzle type has among them), is reported
// through the tree (which ends the program) and gives nothing.
std::optional<PrintData> ReadPrintData(ContentTree& tree, const std::filesystem::path& datPath);

// The middle heading for the value stored with the menu's selected list row: the level of a "New"
// row's letter ("E", "M", "H", "N"); a stored puzzle's name gives an empty heading.
std::string LevelHeading(std::string_view listRowValue);

} // namespace game::inline print
