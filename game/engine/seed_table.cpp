// Which seed list serves a folder and level, and the shape of each list's grids.

#include "game/engine/seed_table.h"

#include "game/engine/puzzle_types.h"

namespace game::inline engine {

SeedListId SeedListFor(const std::string& levelCode, const std::string& folder) {
    const Level level = levelCode.size() == 1 ? LevelOfLetter(levelCode[0]) : Level::Easy;
    return PuzzleTypeOfFolder(folder).seedLists[static_cast<std::size_t>(level)];
}

GridShape SeedListShape(SeedListId list) {
    for (const auto& type : PuzzleTypes()) {
        for (SeedListId used : type.seedLists) {
            if (used == list) {
                return type.shape;
            }
        }
    }
    return PuzzleTypes()[0].shape;
}

} // namespace game::inline engine
