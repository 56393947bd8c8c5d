// Which values each cell may still take, by the rules of its row, column and box.

#pragma once

#include "game/engine/grid_state.h"

#include <array>
#include <cstdint>

namespace game::inline engine {

// Candidate flags of one cell: index v - 1 is 1 while value v is still possible.
using CandidateFlags = std::array<std::uint8_t, 17>;

// Flags 0..size - 1 set, the rest clear.
CandidateFlags AllCandidates(const GridState& grid);

// Clear the flag of every value present in the unit.
void EliminateInRow(const GridState& grid, CandidateFlags& flags, int row);
void EliminateInColumn(const GridState& grid, CandidateFlags& flags, int column);
void EliminateInBox(const GridState& grid, CandidateFlags& flags, int row, int column);

// The candidates of the cell (row, column): all values, less those its row, column and box hold.
CandidateFlags CellCandidates(const GridState& grid, int row, int column);

// Recompute CandidateMask for every cell of the grid.
void ComputeCandidateMasks(GridState& grid);

// Number of values left in a mask, among the low size bits.
int CandidateCount(std::int16_t mask, int xsize);

// True when the value does not occur exactly once among the filled cells of the unit.
bool RowConflict(const GridState& grid, int row, int value);
bool ColumnConflict(const GridState& grid, int column, int value);
bool BoxConflict(const GridState& grid, int row, int column, int value);

} // namespace game::inline engine
