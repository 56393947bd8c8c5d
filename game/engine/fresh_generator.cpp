// Makes a fresh puzzle at a level the type offers, falling back on the seeds when the search
// does not reach it.

#include "game/engine/fresh_generator.h"

#include "game/engine/fresh_search.h"
#include "game/engine/grid_geometry.h"
#include "game/engine/puzzle_types.h"

#include <algorithm>

namespace game::inline engine {
namespace {

Level OfferedLevel(const PuzzleType& type, char levelLetter) {
    const Level level = LevelOfLetter(levelLetter);
    const bool offered =
        std::any_of(type.newRows.begin(), type.newRows.end(),
                    [&](const auto& row) { return LevelOfLetter(row.level) == level; });
    return offered ? level : Level::Easy;
}

} // namespace

// The shape comes from the folder's type, which the caller has checked its template against.
void FreshGenerator::GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                                    const GridState& grid, WorkGrid& work) {
    const PuzzleType& type = PuzzleTypeOfFolder(folder);
    const GridGeometry& geometry = GeometryOf(type.shape);
    const Level level = OfferedLevel(type, levelCode.empty() ? 'E' : levelCode[0]);
    const std::optional<FreshPuzzle> puzzle =
        SearchFreshPuzzle(geometry, level, random_, gridsPerPuzzle_);
    if (!puzzle) {
        outOfReach_.GeneratePuzzle(levelCode, folder, grid, work);
        return;
    }
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const int value = puzzle->solution[cell];
        work[cell] =
            static_cast<std::uint16_t>(puzzle->clues[cell] ? '0' + value : 'a' + value - 1);
    }
}

} // namespace game::inline engine
