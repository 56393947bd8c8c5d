// Works out a completed puzzle's points and the player's new total.

#include "game/engine/scoring.h"

#include "game/engine/rounding.h"

#include <algorithm>

namespace game::inline engine {

// Whole numbers up to the division; a quotient ending in .5 is exact in a double, so the halfway
// case rounds as it should.
std::int64_t ScorePoints(Level level, int size, std::int32_t targetTime, std::int32_t elapsed) {
    const std::int64_t m = static_cast<std::int64_t>(static_cast<int>(level) + 1) * size;
    const std::int64_t underTarget =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(targetTime) - elapsed);
    const std::int64_t tenths = m * underTarget + 1000 * m;
    return RoundHalfEven(static_cast<double>(tenths) / 10);
}

CompletionScore ScoreCompletion(Level level, int size, std::int32_t targetTime,
                                std::int32_t elapsed, std::int32_t total) {
    CompletionScore score;
    score.points = ScorePoints(level, size, targetTime, elapsed);
    score.sum = total + score.points;
    score.total = static_cast<std::int32_t>(std::min(score.sum, MAX_TOTAL_SCORE));
    return score;
}

} // namespace game::inline engine
