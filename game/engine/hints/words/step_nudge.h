// The first, smaller hint of a step: where to look and what kind of step to look for.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <string>
#include <vector>

namespace game::inline engine::inline hints::inline words {

// Where a step is to be found, before the step itself: one sentence naming the technique and the
// area to look at ("Look at box 5: one of its cells can hold only one symbol."), and the area's
// cells, in ascending order.
struct StepNudge {
    std::string sentence;
    std::vector<int> cells;
};

// The nudge of any step: its technique's own, from the technique table.
StepNudge NudgeOfStep(const Board& board, const Step& step, bool numbersMode);

// Each technique's nudge; the technique table names which tells each technique.
using StepNudgeOf = StepNudge (*)(const Board& board, const Step& step, bool numbersMode);

StepNudge NakedSingleNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge HiddenSingleNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge PointingNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge ClaimingNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge NakedSubsetNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge HiddenSubsetNudge(const Board& board, const Step& step, bool numbersMode);
// Fish of every size, finned or not.
StepNudge FishNudge(const Board& board, const Step& step, bool numbersMode);
// The XY-wing and the XYZ-wing.
StepNudge WingNudge(const Board& board, const Step& step, bool numbersMode);
// Steps on the units with two places for a value: skyscraper, two-string kite, turbot fish,
// X-chain.
StepNudge TwoPlacesNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge EmptyRectangleNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge SimpleColouringNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge MedusaNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge WWingNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge XYChainNudge(const Board& board, const Step& step, bool numbersMode);
// Unique rectangles of types 1 to 4.
StepNudge UniqueRectangleNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge HiddenUniqueRectangleNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge BugPlusOneNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge SueDeCoqNudge(const Board& board, const Step& step, bool numbersMode);
// Steps on almost locked sets joined by a value only one of two can hold.
StepNudge AlmostLockedSetNudge(const Board& board, const Step& step, bool numbersMode);
// Alternating inference chains, grouped ones among them.
StepNudge AlternatingChainNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge CellForcingNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge UnitForcingNudge(const Board& board, const Step& step, bool numbersMode);
StepNudge TrialNudge(const Board& board, const Step& step, bool numbersMode);
// The forcing chains that end in a contradiction: plain, dynamic and nested.
StepNudge ContradictionNudge(const Board& board, const Step& step, bool numbersMode);

} // namespace game::inline engine::inline hints::inline words
