/*
 * Builds a grid shape's units and peers once at construction, and writes and reads seed strings.
 * Units are stored as 3 × size lists: rows first, columns from index size and boxes from index 2 ×
 * size, each filled in cell order. Each cell's peers are the other cells that share its row,
 * column or box, as Sees decides through boxOf.
 */
#include "tools/seedmaker/geometry.h"

#include <algorithm>

namespace seedmaker {

// Peers come from testing every pair of cells, so construction costs cells² calls of Sees. The
// unit lists must be sized before the first loop indexes into them.
Geometry::Geometry(int size, int boxWidth, int boxHeight)
    : size_(size), boxWidth_(boxWidth), boxHeight_(boxHeight), units_(3 * size),
      peers_(size * size) {
    for (int cell = 0; cell < cells(); ++cell) {
        units_[rowOf(cell)].push_back(cell);
        units_[size + columnOf(cell)].push_back(cell);
        units_[2 * size + boxOf(cell)].push_back(cell);
    }
    for (int cell = 0; cell < cells(); ++cell) {
        for (int other = 0; other < cells(); ++other) {
            if (other != cell && Sees(cell, other)) {
                peers_[cell].push_back(other);
            }
        }
    }
}

// Boxes are numbered across each band and then down. Example: size 6, boxWidth 3, boxHeight 2
// gives 2 stacks; the cell at row 3, column 4 is in box 3 / 2 × 2 + 4 / 3 = 3.
int Geometry::boxOf(int cell) const {
    const int stacks = size_ / boxWidth_;
    return rowOf(cell) / boxHeight_ * stacks + columnOf(cell) / boxWidth_;
}

bool Geometry::Sees(int a, int b) const {
    return rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b);
}

// A clue becomes its digit and a cell to solve becomes a letter, with 'a' for 1; a solution value
// of 3 gives '3' or 'c'.
std::string SeedString(const Cells& solution, const Cells& clues) {
    std::string seed;
    for (size_t i = 0; i < solution.size(); ++i) {
        seed += clues[i] ? static_cast<char>('0' + solution[i])
                         : static_cast<char>('a' + solution[i] - 1);
    }
    return seed;
}

// Any character outside '1'–'9' and 'a'–'i' leaves 0 in both grids at that cell.
void ParseSeed(const std::string& seed, Cells& solution, Cells& clues) {
    solution.assign(seed.size(), 0);
    clues.assign(seed.size(), 0);
    for (size_t i = 0; i < seed.size(); ++i) {
        const char c = seed[i];
        if (c >= '1' && c <= '9') {
            solution[i] = clues[i] = c - '0';
        } else if (c >= 'a' && c <= 'i') {
            solution[i] = c - 'a' + 1;
        }
    }
}

} // namespace seedmaker
