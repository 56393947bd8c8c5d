// The board: placing a value clears it from its peers' candidates, removing takes candidates away.
#include "game/engine/hints/board.h"

namespace game::inline engine::inline hints {

// Candidates start full and values empty, so each given value goes through Place, which clears it
// from its peers' candidates. A value of 0 is skipped. `values` must hold at least
// geometry.cells() entries.
Board::Board(const GridGeometry& geometry, const std::vector<int>& values)
    : geometry_(&geometry), values_(geometry.cells(), 0),
      candidates_(geometry.cells(), geometry.allValues()) {
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if (values[cell]) {
            Place(cell, values[cell]);
        }
    }
}

ValueSet Board::OpenByPlacedValues(int cell) const {
    ValueSet open = geometry_->allValues();
    for (int peer : geometry_->peers(cell)) {
        if (values_[peer]) {
            // Each placed peer's bit is cleared from the full set. For example, peers holding 3
            // and 5 leave every bit except bits 2 and 4.
            open &= static_cast<ValueSet>(~ValueBit(values_[peer]));
        }
    }
    return open;
}

bool Board::Solved() const {
    for (int value : values_) {
        if (!value) {
            return false;
        }
    }
    return true;
}

void Board::Place(int cell, int value) {
    values_[cell] = value;
    // A placed cell keeps no candidates. The scans tell it apart from a dead empty cell by its
    // nonzero value.
    candidates_[cell] = 0;
    for (int peer : geometry_->peers(cell)) {
        candidates_[peer] &= static_cast<ValueSet>(~ValueBit(value));
    }
}

void Board::Remove(int cell, ValueSet values) {
    // Only this cell's candidates change. Its peers and its value stay as they are.
    candidates_[cell] &= static_cast<ValueSet>(~values);
}

} // namespace game::inline engine::inline hints
