// What the chain and forcing techniques ask of a board: strong links, singles, contradictions,
// branches followed by singles, and a bounded count of answers.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <optional>

namespace game::inline engine::inline hints {

// The unit (rows, then columns, then boxes) holding both cells in which `value` has those two
// places only, or -1.
int TwoPlaceUnit(const Board& board, int a, int b, int value);

// The first unit of `cell` in which `cell` is the only place for `value`, or -1.
int SingleUnit(const Board& board, int cell, int value);

// What a branch runs into: an empty cell with no candidate left (`cell`), or a unit with no place
// left for a value it still needs (`unit`, `value`).
struct Contradiction {
    int cell = -1;
    int unit = -1;
    int value = 0;
};
std::optional<Contradiction> FindContradiction(const Board& board);

// Following singles on a board: the values they place, in order, and whether the board ran into a
// contradiction.
struct Branch {
    std::vector<ChainLink> placements;
    bool contradiction = false;
    int waves = 0; // the waves followed, by FollowSinglesInWaves
    // By FollowSinglesInWaves: how many placements stood after each whole wave, and whether the
    // contradiction showed while a wave was being placed (two of its singles clashing), so that it
    // needs one wave more than `waves` to be seen.
    std::vector<std::size_t> waveEnds;
    bool inWave = false;
};
// Places singles, naked before hidden, until a contradiction, no single left, or `limit`
// placements. `board` is left as the branch ends.
Branch FollowSingles(Board& board, int limit);

// Follows singles in waves, breadth first: every single the board holds is placed before any the
// placements make, so a contradiction is met after the fewest waves. Stops at a contradiction, with
// no single left, or after `maxWaves` waves; `board` is left as the branch ends. The placements
// come in wave order, each a single when its turn comes.
Branch FollowSinglesInWaves(Board& board, int maxWaves);

// Every candidate of every empty cell, as a forcing chain supposes it: two-value cells first (their
// chains read the most naturally: "if not this, then the other"), then by how few candidates the
// cell has, then in reading order.
std::vector<ChainLink> ForcingSuppositions(const Board& board);

// The answers of `board` (filled by singles and, where they stop, by trying each candidate of the
// cell with fewest), counted up to `limit`; the first is written to `first` when given. Each
// branch opened takes one from `budget`; at zero the search stops short, and the count is only a
// lower bound.
int CountAnswers(Board board, int limit, long& budget, std::vector<int>* first = nullptr);

} // namespace game::inline engine::inline hints
