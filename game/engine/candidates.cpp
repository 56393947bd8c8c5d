// Candidate values worked out from the symbols each cell's row, column and box already hold.

#include "game/engine/candidates.h"

#include "game/engine/grid_geometry.h"
#include "game/engine/symbols.h"

#include <bit>
#include <vector>

namespace game::inline engine {
namespace {

// Values outside 1..17 (a stray "0" or punctuation in a loaded file) have no flag to clear.
void ClearFlag(CandidateFlags& flags, const std::string& text) {
    // An empty text is an empty cell, which rules out no value.
    if (text.empty()) {
        return;
    }
    const int value = CellValue(text);
    if (value >= 1 && value <= static_cast<int>(flags.size())) {
        flags[value - 1] = 0;
    }
}

// Gives bit v - 1 for a value v of 1..16 and 0 for an empty cell or any other value, so OR-ing
// these over a unit gives the values it holds. For example, value 5 gives 0x10.
std::uint32_t ValueBit(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    const int value = CellValue(text);
    return value >= 1 && value <= 16 ? 1u << (value - 1) : 0;
}

// Stands for a row, column or box index off the grid; ForEachInUnit treats it as a unit with no
// cells instead of reading outside units().
constexpr int NO_UNIT = -1;

// The texts of one unit of the grid's geometry, in reading order; NO_UNIT has none.
template <typename Visit>
void ForEachInUnit(const GridState& grid, int unit, Visit visit) {
    if (unit == NO_UNIT) {
        return;
    }
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    for (int cell : geometry.unit(unit)) {
        visit(grid.CellText[cell]);
    }
}

bool OnGrid(const GridGeometry& geometry, int position) {
    return position >= 0 && position < geometry.size();
}

int RowUnit(const GridState& grid, int row) {
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    return OnGrid(geometry, row) ? geometry.rowUnit(row) : NO_UNIT;
}

int ColumnUnit(const GridState& grid, int column) {
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    return OnGrid(geometry, column) ? geometry.columnUnit(column) : NO_UNIT;
}

// Off-grid coordinates yield NO_UNIT before cellAt is asked for a cell that does not exist.
int BoxUnit(const GridState& grid, int row, int column) {
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    if (!OnGrid(geometry, row) || !OnGrid(geometry, column)) {
        return NO_UNIT;
    }
    return geometry.boxUnit(geometry.boxOf(geometry.cellAt(row, column)));
}

void Eliminate(const GridState& grid, CandidateFlags& flags, int unit) {
    ForEachInUnit(grid, unit, [&](const std::string& text) { ClearFlag(flags, text); });
}

// Only filled cells are counted, so an empty cell never matches a value.
bool Conflict(const GridState& grid, int unit, int value) {
    int count = 0;
    ForEachInUnit(grid, unit, [&](const std::string& text) {
        if (!text.empty() && CellValue(text) == value) {
            ++count;
        }
    });
    // True both when the value is missing (0) and when it is repeated (2 or more); a NO_UNIT index
    // also counts 0 and reports a conflict.
    return count != 1;
}

} // namespace

CandidateFlags AllCandidates(const GridState& grid) {
    CandidateFlags flags{};
    // Only the grid's own values are set; on a 9 x 9 grid indices 0..8 are 1 and 9..16 stay 0.
    for (int i = 0; i < grid.Shape.size; ++i) {
        flags[i] = 1;
    }
    return flags;
}

void EliminateInRow(const GridState& grid, CandidateFlags& flags, int row) {
    Eliminate(grid, flags, RowUnit(grid, row));
}

void EliminateInColumn(const GridState& grid, CandidateFlags& flags, int column) {
    Eliminate(grid, flags, ColumnUnit(grid, column));
}

void EliminateInBox(const GridState& grid, CandidateFlags& flags, int row, int column) {
    Eliminate(grid, flags, BoxUnit(grid, row, column));
}

// The three eliminations only clear flags, so their order does not change the result.
CandidateFlags CellCandidates(const GridState& grid, int row, int column) {
    CandidateFlags flags = AllCandidates(grid);
    EliminateInRow(grid, flags, row);
    EliminateInColumn(grid, flags, column);
    EliminateInBox(grid, flags, row, column);
    return flags;
}

// The same result as running the three eliminations for every empty cell, from one pass that
// collects the values present in each unit.
void ComputeCandidateMasks(GridState& grid) {
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    // Holds one bitmask per unit, indexed like geometry.units(), with bit v - 1 set when some cell
    // of that unit holds v.
    std::vector<std::uint32_t> present(geometry.units().size(), 0);
    for (std::size_t unit = 0; unit < present.size(); ++unit) {
        for (int cell : geometry.unit(static_cast<int>(unit))) {
            present[unit] |= ValueBit(grid.CellText[cell]);
        }
    }
    for (int k = 0; k < geometry.cells(); ++k) {
        const bool empty = grid.CellText[k].empty();
        std::uint32_t used = 0;
        // A cell's used values are the union of its row, column and box masks.
        for (int unit : geometry.unitsOf(k)) {
            used |= present[unit];
        }
        // With 9 values, allValues() is 0x1FF; if the cell's units hold 1, 2 and 5 (used 0x013),
        // the mask is 0x1EC. Filled cells get 0 whatever their units hold.
        grid.CandidateMask[k] = empty ? static_cast<std::int16_t>(geometry.allValues() & ~used) : 0;
    }
}

int CandidateCount(std::int16_t mask, int xsize) {
    // The cast to uint16 comes first so a mask with bit 15 set does not sign-extend. Only the low
    // xsize bits are counted; for example, 0x1EC with xsize 9 counts 6, for values 3, 4, 6, 7, 8
    // and 9.
    const std::uint32_t bits = static_cast<std::uint16_t>(mask) & ((1u << xsize) - 1);
    return std::popcount(bits);
}

bool RowConflict(const GridState& grid, int row, int value) {
    return Conflict(grid, RowUnit(grid, row), value);
}

bool ColumnConflict(const GridState& grid, int column, int value) {
    return Conflict(grid, ColumnUnit(grid, column), value);
}

bool BoxConflict(const GridState& grid, int row, int column, int value) {
    return Conflict(grid, BoxUnit(grid, row, column), value);
}

} // namespace game::inline engine
