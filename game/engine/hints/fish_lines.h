// The base lines a fish on one value is built from, shared by the plain and the finned fish.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <vector>

namespace game::inline engine::inline hints {

// The lines of a fish on one value: rows crossed by columns (orientation 0) or columns crossed by
// rows (1). Keeps the lines with `minPlaces` to `maxPlaces` places for the value, each with its
// places as a set of cross lines (bit `across` for cross line `across`).
class FishLines {
  public:
    FishLines(const Board& board, int orientation, ValueSet bit, int minPlaces, int maxPlaces);

    int cellAt(int line, int across) const;
    const std::vector<int>& lines() const { return lines_; }
    const std::vector<ValueSet>& spots() const { return spots_; }
    // Whether `line` is one of the picked lines (indices into lines()).
    bool Picked(const std::vector<int>& pick, int line) const;
    // The step's units, the picked base lines then the cross lines of `cover`, and its base cells,
    // the picked lines' places.
    void Describe(const std::vector<int>& pick, ValueSet cover, Step& step) const;

  private:
    const GridGeometry& geometry_;
    int orientation_;
    std::vector<int> lines_;
    std::vector<ValueSet> spots_;
};

} // namespace game::inline engine::inline hints
