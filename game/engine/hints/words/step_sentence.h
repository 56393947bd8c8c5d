// Turning a step found on the board into the hint the player reads.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/step.h"

namespace game::inline engine::inline hints::inline words {

// A technique's step, found on `board`, as a hint: one sentence saying what the step does and why,
// ending with the technique's name in parentheses, and the cells it rests on and changes (layout
// indices, in ascending order).
Hint HintOfStep(const Board& board, const Step& step, bool numbersMode);

} // namespace game::inline engine::inline hints::inline words
