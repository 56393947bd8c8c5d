// What each of the game's nine seed lists asks of its seeds: grade, count and fewest clues.

#pragma once

#include "game/engine/seed_table.h"
#include "tools/seed-maker/grader.h"
#include "tools/seed-maker/seed_string.h"

#include <array>

namespace tools::inline seed_maker {

// What the seeds of one of the game's nine seed lists must be: the grade its puzzles must have,
// how many seeds the game uses and the fewest clues a puzzle of it keeps (the easier levels keep
// more). The grid shape is the list's type's (game::SeedListShape).
struct SeedListRequirements {
    const char* name;
    Grade grade;
    int count;
    int minClues;
};

// In the order of the game's seed table (game::SeedListId).
inline constexpr std::array<SeedListRequirements, game::SEED_LIST_COUNT> SEED_LISTS{{
    {"Classic Easy", Grade::Easy, 2, 32},
    {"Classic Medium", Grade::Medium, 6, 28},
    {"Classic Hard", Grade::Hard, 4, 0},
    {"Classic Devilish", Grade::Devilish, 1, 0},
    {"Eight Easy", Grade::Easy, 1, 28},
    {"Eight Medium", Grade::Medium, 6, 0},
    {"Mini Easy", Grade::Easy, 2, 14},
    {"Mini Medium", Grade::Medium, 9, 0},
    {"Junior", Grade::Easy, 5, 6},
}};

// The shape of the grids of a list.
inline Geometry GeometryOfList(std::size_t list) {
    return Geometry(game::SeedListShape(game::SeedListId(list)));
}

} // namespace tools::inline seed_maker
