// Grades a puzzle by the hardest tier of the hint engine's classic techniques it needs.

#include "tools/seed-maker/grader.h"

#include "game/engine/hints/step_grade.h"

#include <utility>

namespace tools::inline seed_maker {
namespace {

// The grade a puzzle needs when its hardest step is of a technique of this tier.
constexpr Grade GRADE_OF_TIER[game::TIER_COUNT] = {Grade::Easy, Grade::Medium, Grade::Hard,
                                                   Grade::Devilish};

} // namespace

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
    // The seeds were graded with the classic techniques; the hint's later ones would change them.
    game::StepGrade grade = game::GradeBySteps(geometry, clues, game::StepSearch{});
    if (solved) {
        *solved = std::move(grade.values);
    }
    return grade.finished ? GRADE_OF_TIER[grade.hardestTier] : Grade::Devilish;
}

} // namespace tools::inline seed_maker
