// Picks the fresh or the seed generator for each new puzzle, as the option stands then.

#include "game/app/chosen_generator.h"

#include "game/play/fresh_puzzles_option.h"

namespace game::inline app {

void ChosenGenerator::GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                                     const GridState& grid, WorkGrid& work) {
    PuzzleGenerator& chosen = settings_.Flag(FRESH_PUZZLES_OPTION, false) ? fresh_ : seeds_;
    chosen.GeneratePuzzle(levelCode, folder, grid, work);
}

} // namespace game::inline app
