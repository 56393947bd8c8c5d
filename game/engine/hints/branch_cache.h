// The branches of singles the forcing techniques follow from each supposition of one board, kept
// for that board: the forcing chain, the cell and unit forcing chains and the dynamic and nested
// forcing chains all suppose the same candidates of the same board, and following singles is
// what a hard board's hint spends its time on.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/step.h"

namespace game::inline engine::inline hints {

// The branch of `supposition` on `board`, followed by singles in waves to its end
// (FollowSinglesInWaves with no bound on the waves). The last board asked about keeps its
// branches, one thread's alone; asking about another board starts afresh. The reference holds until
// the next call.
const Branch& SinglesBranchOf(const Board& board, const ChainLink& supposition);

// Whether the branch runs into its contradiction within `maxWaves` waves, as
// FollowSinglesInWaves(board, maxWaves) would find it.
bool ContradictedWithin(const Branch& branch, int maxWaves);

// The placements of wave `wave` (from 1) of the branch, empty past its end.
std::vector<ChainLink> WavePlacements(const Branch& branch, int wave);

} // namespace game::inline engine::inline hints
