#include "game/engine/candidates.h"

#include "game/engine/symbols.h"

#include <bit>

namespace gridlark {
namespace {

// Values outside 1..17 (a stray "0" or punctuation in a loaded file) have no flag to clear.
void ClearFlag(CandidateFlags& flags, const std::string& text) {
    if (text.empty()) {
        return;
    }
    const int value = CellValue(text);
    if (value >= 1 && value <= static_cast<int>(flags.size())) {
        flags[value - 1] = 0;
    }
}

std::uint32_t ValueBit(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    const int value = CellValue(text);
    return value >= 1 && value <= 16 ? 1u << (value - 1) : 0;
}

int BoxStart(int position, int boxSize) {
    return position / boxSize * boxSize;
}

template <typename Visit>
void ForEachInBox(const GridState& grid, int row, int column, Visit visit) {
    const int top = BoxStart(row, grid.DOWNBOX);
    const int left = BoxStart(column, grid.ACROSSBOX);
    for (int r = top; r < top + grid.DOWNBOX; ++r) {
        for (int c = left; c < left + grid.ACROSSBOX; ++c) {
            visit(grid.CellText[LayoutIndex(r, c)]);
        }
    }
}

int CountValue(const std::string& text, int value, int count) {
    return !text.empty() && CellValue(text) == value ? count + 1 : count;
}

} // namespace

CandidateFlags AllCandidates(const GridState& grid) {
    CandidateFlags flags{};
    for (int i = 0; i < grid.XSIZE; ++i) {
        flags[i] = 1;
    }
    return flags;
}

void EliminateInRow(const GridState& grid, CandidateFlags& flags, int row) {
    for (int c = 0; c < grid.XSIZE; ++c) {
        ClearFlag(flags, grid.CellText[LayoutIndex(row, c)]);
    }
}

void EliminateInColumn(const GridState& grid, CandidateFlags& flags, int column) {
    for (int r = 0; r < grid.YSIZE; ++r) {
        ClearFlag(flags, grid.CellText[LayoutIndex(r, column)]);
    }
}

void EliminateInBox(const GridState& grid, CandidateFlags& flags, int row, int column) {
    ForEachInBox(grid, row, column, [&](const std::string& text) { ClearFlag(flags, text); });
}

// The same result as running the three eliminations for every empty cell, from one pass that
// collects the values present in each row, column and box.
void ComputeCandidateMasks(GridState& grid) {
    std::array<std::uint32_t, 29> rows{}, columns{}, boxes{};
    const int stacks = grid.XSIZE / grid.ACROSSBOX;
    auto boxOf = [&](int r, int c) { return r / grid.DOWNBOX * stacks + c / grid.ACROSSBOX; };
    for (int r = 0; r < grid.YSIZE; ++r) {
        for (int c = 0; c < grid.XSIZE; ++c) {
            const std::uint32_t bit = ValueBit(grid.CellText[LayoutIndex(r, c)]);
            rows[r] |= bit;
            columns[c] |= bit;
            boxes[boxOf(r, c)] |= bit;
        }
    }
    const std::uint32_t all = (1u << grid.XSIZE) - 1;
    int k = 0;
    for (int r = 0; r < grid.YSIZE; ++r) {
        for (int c = 0; c < grid.XSIZE; ++c, ++k) {
            const bool empty = grid.CellText[LayoutIndex(r, c)].empty();
            const std::uint32_t used = rows[r] | columns[c] | boxes[boxOf(r, c)];
            grid.CandidateMask[k] = empty ? static_cast<std::int16_t>(all & ~used) : 0;
        }
    }
}

int CandidateCount(std::int16_t mask, int xsize) {
    const std::uint32_t bits = static_cast<std::uint16_t>(mask) & ((1u << xsize) - 1);
    return std::popcount(bits);
}

bool RowConflict(const GridState& grid, int row, int value) {
    int count = 0;
    for (int c = 0; c < grid.XSIZE; ++c) {
        count = CountValue(grid.CellText[LayoutIndex(row, c)], value, count);
    }
    return count != 1;
}

bool ColumnConflict(const GridState& grid, int column, int value) {
    int count = 0;
    for (int r = 0; r < grid.YSIZE; ++r) {
        count = CountValue(grid.CellText[LayoutIndex(r, column)], value, count);
    }
    return count != 1;
}

bool BoxConflict(const GridState& grid, int row, int column, int value) {
    int count = 0;
    ForEachInBox(grid, row, column,
                 [&](const std::string& text) { count = CountValue(text, value, count); });
    return count != 1;
}

} // namespace gridlark
