// The rectangles the unique rectangle steps rest on: four empty cells over two rows, two columns
// and two boxes, seen from one side as a floor and a roof.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <array>
#include <vector>

namespace game::inline engine::inline hints {

// A rectangle seen from one side: the floor's two cells, then the roof's, floor and roof each
// sharing a line; floor[i] and roof[i] share the other line.
struct Rectangle {
    std::array<int, 2> floor;
    std::array<int, 2> roof;
};

// Every rectangle of the grid four times, once with each side as its floor: rows before columns,
// reading order.
std::vector<Rectangle> Rectangles(const GridGeometry& geometry);

// The pair both floor cells hold and nothing else, with both roof cells holding it and more; 0
// for none.
ValueSet FloorPair(const Board& board, const Rectangle& rectangle);

// A step of `technique` on the rectangle: its cells the floor's two then the roof's, its values
// the pair.
Step RectangleStep(Technique technique, const Rectangle& rectangle, ValueSet pair);

} // namespace game::inline engine::inline hints
