#pragma once

#include "game/content/content_tree.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridlark {

// A printed grid is at most this many cells wide and high.
inline constexpr int MAX_PRINT_CELLS = 21;

// What a printout shows of a puzzle, read from its data file each time a document is made.
struct PrintData {
    int xsize = 0;
    int ysize = 0;
    int acrossBox = 0;
    int downBox = 0;
    // Row by row, one character per cell: the given (or '*' for none) and the answer.
    std::vector<char> problem;
    std::vector<char> solution;
    std::string name;   // left heading
    std::string serial; // right heading

    char ProblemAt(int row, int column) const { return problem[row * xsize + column]; }
    char SolutionAt(int row, int column) const { return solution[row * xsize + column]; }
};

// Reads the print data from the puzzle file `datPath`. A file that cannot be read, or whose grid
// is not 1 to MAX_PRINT_CELLS cells each way with boxes of at least one cell, is reported through
// the tree (which ends the program) and gives nothing.
std::optional<PrintData> ReadPrintData(ContentTree& tree, const std::filesystem::path& datPath);

// The middle heading for the value stored with the menu's selected list row: the level of a "New"
// row's letter ("E", "M", "H", "N"); a stored puzzle's name gives an empty heading.
std::string LevelHeading(std::string_view listRowValue);

} // namespace gridlark
