// Solving a clue grid step by step, noting the hardest tier it took.
#include "game/engine/hints/step_grade.h"

#include <algorithm>

namespace game::inline engine::inline hints {

StepGrade GradeBySteps(const GridGeometry& geometry, const std::vector<int>& clues,
                       const StepSearch& search) {
    Board board(geometry, clues);
    StepGrade grade;
    while (!board.Solved()) {
        const std::optional<Step> step = FindSimplestStep(board, search);
        if (!step) {
            grade.values = board.values();
            return grade;
        }
        grade.hardestTier = std::max(grade.hardestTier, TechniqueTier(step->technique));
        ApplyStep(board, *step);
    }
    grade.finished = true;
    grade.values = board.values();
    return grade;
}

} // namespace game::inline engine::inline hints
