#include "game/engine/scoring.h"

#include <algorithm>

namespace gridlark {

// Kept in whole numbers: the tenth is the remainder, so the halfway case is exact.
std::int64_t ScorePoints(int level, int size, std::int32_t targetTime, std::int32_t elapsed) {
    const std::int64_t m = static_cast<std::int64_t>(level + 1) * size;
    const std::int64_t underTarget =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(targetTime) - elapsed);
    const std::int64_t tenths = m * underTarget + 1000 * m;
    std::int64_t points = tenths / 10;
    const std::int64_t rest = tenths % 10;
    if (rest > 5 || (rest == 5 && points % 2 == 1)) {
        ++points;
    }
    return points;
}

} // namespace gridlark
