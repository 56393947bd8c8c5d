// The points a completed puzzle earns, and the total they are added to.

#pragma once

#include "game/engine/puzzle_types.h"

#include <cstdint>

namespace game::inline engine {

// Points for one completed puzzle: with m = (level + 1) x size, 100 x m plus m for every second
// under the target time, rounded to the nearest whole point with halves to the even neighbour.
std::int64_t ScorePoints(Level level, int size, std::int32_t targetTime, std::int32_t elapsed);

// The largest total the eight score digits of highscores.txt can hold.
inline constexpr std::int64_t MAX_TOTAL_SCORE = 99999999;

// What completing a puzzle earns: its points, the player's total with them added, and that total
// as it is kept (never above MAX_TOTAL_SCORE).
struct CompletionScore {
    std::int64_t points = 0;
    std::int64_t sum = 0;
    std::int32_t total = 0;
};
CompletionScore ScoreCompletion(Level level, int size, std::int32_t targetTime,
                                std::int32_t elapsed, std::int32_t total);

} // namespace game::inline engine
