// Whether a supposition runs into a contradiction by singles alone, answered quickly and without
// noting the placements: a nested forcing chain asks it of every candidate of its branches.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

namespace game::inline engine::inline hints {

// Places the supposition on a copy of `board` and follows naked and hidden singles until one
// empties a cell or leaves a unit no place for a value (true), or no single is left (false). The
// order singles are placed in does not matter to the answer: the contradiction either follows
// from the supposition by singles or it does not. Only the units the placements touch are looked
// at, so on a board whose own singles have been followed to their end (as a branch stands where
// its singles stop) this is every contradiction they lead to; on another it may miss one the
// supposition plays no part in, and a contradiction it finds is always there.
bool SinglesContradict(const Board& board, const ChainLink& supposition);

} // namespace game::inline engine::inline hints
