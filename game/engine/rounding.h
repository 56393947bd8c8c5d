// Rounding to the nearest whole number, halves to the even neighbour.

#pragma once

#include <cmath>
#include <cstdint>

namespace game::inline engine {

// Nearest whole number, a half going to the even neighbour (904.5 gives 904, 905.5 gives 906):
// the rounding of scores, cell pitches and printed cell sizes.
inline std::int64_t RoundHalfEven(double value) {
    // Under the default rounding mode nearbyint rounds halves to even.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace game::inline engine
