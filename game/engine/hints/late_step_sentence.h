#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <string>

namespace gridlark {

// What a uniqueness step (unique rectangle, BUG+1) or the search of a branch does and why, before
// the technique's name; `removed` says what it removes ("5 can be removed from row 1, column 2").
// Chains are told by TellChain.
std::string LateStepReason(const Board& board, const Step& step, const std::string& removed,
                           bool numbersMode);

} // namespace gridlark
