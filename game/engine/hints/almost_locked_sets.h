// Almost locked sets, found once for the patterns built on them (ALS-XZ, ALS-XY-wing, ALS chain,
// Sue de Coq): cells of one unit holding one candidate more than they are many, and how two of them
// meet.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <vector>

namespace game::inline engine::inline hints {

// Were one value taken from the set's cells, the rest would fill them.
struct AlmostLockedSet {
    std::vector<int> cells; // ascending
    ValueSet values;
    int unit;
};

// Larger sets make steps a player can hardly check; the forcing step covers what they would find.
inline constexpr int MAX_SET_CELLS = 3;

// Every almost locked set of up to MAX_SET_CELLS cells, the fewest cells first, then in unit order
// (rows, columns, boxes); cells of a row within one box are kept once, with the row.
std::vector<AlmostLockedSet> AlmostLockedSets(const Board& board);

// The cells of `set` that can hold `value`.
std::vector<int> Holding(const Board& board, const AlmostLockedSet& set, int value);

bool SharesACell(const AlmostLockedSet& a, const AlmostLockedSet& b);

// The values of both sets, which share no cell, whose every place in one sees every place in the
// other: such a value is in one of the two at most.
ValueSet RestrictedCommon(const Board& board, const AlmostLockedSet& a, const AlmostLockedSet& b);

// A set joined to another by its restricted common values.
struct RestrictedLink {
    const AlmostLockedSet* set;
    ValueSet restricted;
};

// Every set of `sets` joined to `set` by a restricted common value, the two of at most `maxCells`
// cells between them, in the order of `sets`.
std::vector<RestrictedLink> RestrictedLinks(const Board& board,
                                            const std::vector<AlmostLockedSet>& sets,
                                            const AlmostLockedSet& set, std::size_t maxCells);

// Where `value` lies in one of the sets at least: it leaves every other cell that sees all its
// places in them, in reading order.
std::vector<Elimination>
SeeingEveryPlace(const Board& board, const std::vector<const AlmostLockedSet*>& sets, int value);

} // namespace game::inline engine::inline hints
