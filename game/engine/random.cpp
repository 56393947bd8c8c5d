// The shared sequence's draws, from a SplitMix64 state.

#include "game/engine/random.h"

namespace game::inline engine {

// SplitMix64: small, fast and well distributed; the top 53 bits make the double.
double Random::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

int Random::RandomInt(int n) {
    return static_cast<int>(Next() * n);
}

} // namespace game::inline engine
