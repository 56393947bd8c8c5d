// Grading a puzzle by the techniques a person would need to solve it, and how far they get.
#pragma once

#include "game/engine/grid_geometry.h"
#include "game/engine/hints/techniques.h"

#include <vector>

namespace game::inline engine::inline hints {

// How far a puzzle goes when solved the way a person would, always taking the simplest step the
// search allows.
struct StepGrade {
    // The tier (TechniqueTier) of the hardest step taken; 0 when none was needed.
    int hardestTier = 0;
    // Every cell was filled; false when the techniques ran out first.
    bool finished = false;
    // The grid as far as the steps got (0 for cells they could not fill), in reading order.
    std::vector<int> values;
};

// Steps a clue grid (values in reading order, 0 for an empty cell) to its end or until no
// technique of `search` applies.
StepGrade GradeBySteps(const GridGeometry& geometry, const std::vector<int>& clues,
                       const StepSearch& search);

} // namespace game::inline engine::inline hints
