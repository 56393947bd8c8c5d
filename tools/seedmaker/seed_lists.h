#pragma once

#include "tools/seedmaker/geometry.h"
#include "tools/seedmaker/grader.h"

#include <array>

namespace seedmaker {

// One of the game's nine seed lists: the grid shape, the grade its puzzles must have, how many
// seeds the game uses and the fewest clues a puzzle of it keeps (the easier levels keep more).
struct SeedListSpec {
    const char* name;
    int size;
    int boxWidth;
    int boxHeight;
    Grade grade;
    int count;
    int minClues;
};

// In the order of the game's seed table.
inline constexpr std::array<SeedListSpec, 9> SEED_LISTS{{
    {"Classic Easy", 9, 3, 3, Grade::Easy, 2, 32},
    {"Classic Medium", 9, 3, 3, Grade::Medium, 6, 28},
    {"Classic Hard", 9, 3, 3, Grade::Hard, 4, 0},
    {"Classic Devilish", 9, 3, 3, Grade::Devilish, 1, 0},
    {"Eight Easy", 8, 4, 2, Grade::Easy, 1, 28},
    {"Eight Medium", 8, 4, 2, Grade::Medium, 6, 0},
    {"Mini Easy", 6, 3, 2, Grade::Easy, 2, 14},
    {"Mini Medium", 6, 3, 2, Grade::Medium, 9, 0},
    {"Junior", 4, 2, 2, Grade::Easy, 5, 6},
}};

} // namespace seedmaker
