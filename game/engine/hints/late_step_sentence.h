#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <string>

namespace gridlark {

// What a step of the techniques tried last (the uniqueness steps, chains and forcing steps) does
// and why, before the technique's name; `removed` says what it removes ("5 can be removed from
// row 1, column 2"). The chain is retold on a copy of `board`, so each link gets its reason.
std::string LateStepReason(const Board& board, const Step& step, const std::string& removed,
                           bool numbersMode);

} // namespace gridlark
