// A grid's shape: its side in cells and the sides of its boxes, the one value every part that
// lays out, checks or prints a grid is handed.

#pragma once

namespace game::inline engine {

// A square grid of `size` x `size` cells, in boxes `boxWidth` columns wide and `boxHeight` rows
// high.
struct GridShape {
    int size;
    int boxWidth;
    int boxHeight;

    int cells() const { return size * size; }
    bool operator==(const GridShape&) const = default;
};

} // namespace game::inline engine
