/*
 * Solves the puzzle on the game's hint-engine board, applying the simplest step found each round,
 * and grades it by the hardest technique tier used. A board the engine cannot finish is graded
 * Devilish. GradeName turns a grade into its display text.
 */
#include "tools/seedmaker/grader.h"

#include "game/engine/hints/techniques.h"

#include <algorithm>

namespace seedmaker {
namespace {

// The grade a puzzle needs when its hardest step is of a technique of this tier.
constexpr Grade GRADE_OF_TIER[gridlark::TIER_COUNT] = {Grade::Easy, Grade::Medium, Grade::Hard,
                                                       Grade::Devilish};

} // namespace

// The Devilish case breaks to the shared return, so any value outside the switch also reads as
// "Devilish".
const char* GradeName(Grade grade) {
    switch (grade) {
    case Grade::Easy:
        return "Easy";
    case Grade::Medium:
        return "Medium";
    case Grade::Hard:
        return "Hard";
    case Grade::Devilish:
        break;
    }
    return "Devilish";
}

Grade GradePuzzle(const Geometry& geometry, const Cells& clues, Cells* solved) {
    gridlark::Board board(geometry, clues);
    Grade hardest = Grade::Easy;
    while (!board.Solved()) {
        const std::optional<gridlark::Step> step = gridlark::FindSimplestStep(board);
        if (!step) {
            hardest = Grade::Devilish;
            break;
        }
        // std::max keeps the higher Grade by enumerator order, so one hard step outweighs any
        // number of easy ones.
        hardest = std::max(hardest, GRADE_OF_TIER[gridlark::TechniqueTier(step->technique)]);
        gridlark::ApplyStep(board, *step);
    }
    if (solved) {
        *solved = board.values();
    }
    return hardest;
}

} // namespace seedmaker
