// Rates clues by the hint engine's hardest step, and searches full grids for a puzzle of the
// level asked for.

#include "game/engine/fresh_search.h"

#include "game/engine/clue_removal.h"
#include "game/engine/hints/step_grade.h"

namespace game::inline engine {
namespace {

static_assert(TIER_COUNT == LEVEL_COUNT, "each tier of technique makes one level");

// The level the hint engine finishes the clues at, or nothing when it cannot finish them.
std::optional<Level> LevelBySteps(const GridGeometry& geometry, const std::vector<int>& clues) {
    const StepGrade grade =
        GradeBySteps(geometry, clues, StepSearch{Repertoire::Full, /*uniqueAnswer=*/true});
    if (!grade.finished) {
        return std::nullopt;
    }
    return LevelOfTier(grade.hardestTier);
}

} // namespace

Level LevelOfClues(const GridGeometry& geometry, const std::vector<int>& clues) {
    return LevelBySteps(geometry, clues).value_or(Level::Devilish);
}

std::optional<FreshPuzzle> SearchFreshPuzzle(const GridGeometry& geometry, Level level,
                                             Random& random, int maxGrids, FreshTally* tally) {
    const DrawBelow draw = [&random](int n) { return random.RandomInt(n); };
    auto atMostWanted = [&](const std::vector<int>& clues) {
        const std::optional<Level> reached = LevelBySteps(geometry, clues);
        return reached && *reached <= level;
    };
    for (int grid = 0; grid < maxGrids; ++grid) {
        FreshPuzzle puzzle;
        puzzle.solution = RandomSolution(geometry, draw);
        puzzle.clues = RemoveClues(geometry, puzzle.solution, 0, atMostWanted, draw);
        // The removal only takes clues the engine can still finish without, so this has a level.
        const std::optional<Level> reached = LevelBySteps(geometry, puzzle.clues);
        if (reached && tally) {
            ++tally->gridsByLevel[static_cast<std::size_t>(*reached)];
        }
        if (reached == level) {
            return puzzle;
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine
