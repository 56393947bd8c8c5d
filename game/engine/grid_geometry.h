// The rows, columns and boxes of a grid's shape.

#pragma once

#include "game/engine/grid_shape.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game::inline engine {

// How many whole boxes of `boxSide` cells lie before position `index` along one axis.
inline int BoxesBefore(int index, int boxSide) {
    return index / boxSide;
}

// The one place that knows which cells form a row, a column and a box of a grid's shape, and which
// cells see each other. Cells are numbered in reading order, 0..size*size-1.
class GridGeometry {
  public:
    explicit GridGeometry(GridShape shape);

    int size() const { return size_; }
    int boxWidth() const { return boxWidth_; }
    int boxHeight() const { return boxHeight_; }
    int cells() const { return size_ * size_; }
    // Rows of boxes and columns of boxes.
    int bands() const { return bands_; }
    int stacks() const { return stacks_; }
    std::uint16_t allValues() const { return static_cast<std::uint16_t>((1u << size_) - 1); }

    int cellAt(int row, int column) const { return row * size_ + column; }
    int rowOf(int cell) const { return cell / size_; }
    int columnOf(int cell) const { return cell % size_; }
    int bandOf(int row) const { return BoxesBefore(row, boxHeight_); }
    int stackOf(int column) const { return BoxesBefore(column, boxWidth_); }
    // The top row of a band and the left column of a stack.
    int bandTop(int band) const { return band * boxHeight_; }
    int stackLeft(int stack) const { return stack * boxWidth_; }
    // Boxes are numbered in reading order: band by band, stacks left to right.
    int boxAt(int band, int stack) const { return band * stacks_ + stack; }
    int boxOf(int cell) const { return boxAt(bandOf(rowOf(cell)), stackOf(columnOf(cell))); }
    bool Sees(int a, int b) const;
    // The first unit (rows, then columns, then boxes) holding both cells, or -1 for none.
    int sharedUnit(int a, int b) const;

    // Units 0..size-1 are rows, then the columns, then the boxes in reading order; each lists its
    // cells in reading order.
    int rowUnit(int row) const { return row; }
    int columnUnit(int column) const { return size_ + column; }
    int boxUnit(int box) const { return 2 * size_ + box; }
    enum class UnitKind { Row, Column, Box };
    UnitKind unitKind(int unit) const {
        return unit < size_ ? UnitKind::Row : unit < 2 * size_ ? UnitKind::Column : UnitKind::Box;
    }
    // A unit's number within its kind, from 0.
    int unitNumber(int unit) const { return unit < 2 * size_ ? unit % size_ : unit - 2 * size_; }
    // The row, column and box units of a cell.
    std::array<int, 3> unitsOf(int cell) const {
        return {rowUnit(rowOf(cell)), columnUnit(columnOf(cell)), boxUnit(boxOf(cell))};
    }
    const std::vector<std::vector<int>>& units() const { return units_; }
    const std::vector<int>& unit(int index) const { return units_[index]; }
    const std::vector<int>& row(int row) const { return units_[rowUnit(row)]; }
    const std::vector<int>& column(int column) const { return units_[columnUnit(column)]; }
    const std::vector<int>& box(int box) const { return units_[boxUnit(box)]; }
    // The other cells of a cell's row, column and box, in reading order.
    const std::vector<int>& peers(int cell) const { return peers_[cell]; }

  private:
    int size_;
    int boxWidth_;
    int boxHeight_;
    int bands_;
    int stacks_;
    std::vector<std::vector<int>> units_;
    std::vector<std::vector<int>> peers_;
};

// The geometry of a grid's shape, built once per shape and kept for the whole run. The loaders
// only ever make square grids whose boxes tile them; any other shape is read with its sizes
// brought into 1..16 and the last band and stack cut short, so no caller indexes outside its
// arrays.
const GridGeometry& GeometryOf(GridShape shape);

} // namespace game::inline engine
