// The board the techniques work on, the placed values and each empty cell's candidates, and the
// value sets (bit masks) they are kept in.
#pragma once

#include "game/engine/grid_geometry.h"

#include <cstdint>
#include <vector>

namespace game::inline engine::inline hints {

// A set of values, bit v - 1 for value v.
using ValueSet = std::uint16_t;

inline ValueSet ValueBit(int value) {
    return static_cast<ValueSet>(1u << (value - 1));
}

// What a person solving by hand knows: the values placed so far (0 for an empty cell, compact
// index) and the candidates still open in each empty cell. Placing a value takes it from the
// peers' candidates; the techniques take more away.
class Board {
  public:
    // Places the given values in reading order; every empty cell starts with all values. The
    // geometry is kept by reference and must outlive the board.
    Board(const GridGeometry& geometry, const std::vector<int>& values);

    const GridGeometry& geometry() const { return *geometry_; }
    const std::vector<int>& values() const { return values_; }
    int value(int cell) const { return values_[cell]; }
    ValueSet candidates(int cell) const { return candidates_[cell]; }
    // The values the placed values of the cell's row, column and box leave open for it, whatever
    // the techniques have taken away since.
    ValueSet OpenByPlacedValues(int cell) const;
    bool Solved() const;

    void Place(int cell, int value);
    void Remove(int cell, ValueSet values);

  private:
    const GridGeometry* geometry_;
    std::vector<int> values_;
    std::vector<ValueSet> candidates_;
};

} // namespace game::inline engine::inline hints
