// The places and strong links of one value and the cells that see both ends of a link, shared by
// the skyscraper and kite, the W-wing, X- and XY-chains, simple colouring and chain telling.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <vector>

namespace game::inline engine::inline hints {

// What the single-value and chain techniques share: where a value can go in a unit, the strong
// links (a unit with exactly two places for the value: one of the two holds it) and the cells
// that see both ends of a chain.

// The open cells of `unit` that still have `bit` as a candidate, in reading order.
std::vector<int> PlacesIn(const Board& board, int unit, ValueSet bit);

// Unit `unit` holds the value of `bit` only in cells `a` and `b` (a before b in reading order).
struct StrongLink {
    int unit;
    int a;
    int b;
};

// Every strong link on `bit`, units in order (rows, columns, boxes); a pair of cells linked in two
// units is listed once, with its first unit.
std::vector<StrongLink> StrongLinksOf(const Board& board, ValueSet bit);

// For each cell, the cells it shares a strong link on `bit` with.
std::vector<std::vector<int>> StrongPartners(const Board& board, ValueSet bit);

// The cells other than `a` and `b` that still have `bit` and see both: where one of `a` and `b`
// holds the value, the value leaves them. Reading order.
std::vector<Elimination> SeeingBoth(const Board& board, int a, int b, ValueSet bit);

} // namespace game::inline engine::inline hints
