// The first, smaller hint of a step: where to look and what kind of step to look for.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <string>
#include <vector>

namespace gridlark {

// Where a step is to be found, before the step itself: one sentence naming the technique and the
// area to look at ("Look at box 5: one of its cells can hold only one symbol."), and the area's
// cells, in ascending order.
struct StepNudge {
    std::string sentence;
    std::vector<int> cells;
};

StepNudge NudgeOfStep(const Board& board, const Step& step, bool numbersMode);

} // namespace gridlark
