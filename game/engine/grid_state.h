#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gridlark {

// Two cell addresses: the layout index (row * LAYOUT_STRIDE + column) used by cell texts and the
// play screen's label arrays, and the compact index (row * XSIZE + column) used by candidate masks,
// undo snapshots, the solver and the generator.
inline constexpr int LAYOUT_STRIDE = 29;
inline constexpr int LAYOUT_CELLS = 842;
inline constexpr int COMPACT_CELLS = 257;

// Where a cell's symbol came from; shown as the symbol's colour and deciding what may be changed.
enum class Ink : std::uint8_t { Given, Entered, Solved };

inline constexpr int LayoutIndex(int row, int column) {
    return row * LAYOUT_STRIDE + column;
}

// The in-memory puzzle: geometry and the per-cell texts filled by the puzzle loader.
struct GridState {
    std::int16_t XSIZE = 9;     // columns, also the number of symbols
    std::int16_t YSIZE = 9;     // rows
    std::int16_t ACROSSBOX = 3; // box width in columns
    std::int16_t DOWNBOX = 3;   // box height in rows

    std::array<std::string, LAYOUT_CELLS> CellText;     // empty, or one symbol
    std::array<std::string, LAYOUT_CELLS> SolutionText; // the stored answer of each cell
    std::array<Ink, LAYOUT_CELLS> CellInk{};            // Given for the puzzle's clues

    bool NumbersMode = true; // symbols shown as digits (on) or letters (off)
};

} // namespace gridlark
