// The program's one pseudo-random sequence, the same from every start.

#pragma once

#include <cstdint>

namespace game::inline engine {

// The program's one pseudo-random sequence. It always starts from the same state, so a run that
// makes the same requests after the same number of draws gets the same puzzles. The game owns one
// object; the menu timer and the seed generator draw from it. The fresh-puzzle search keeps one of
// its own, started from the state it is given, so it leaves the shared sequence alone.
class Random {
  public:
    Random() = default;
    explicit Random(std::uint64_t state) : state_(state) {}

    // The next value, uniform in [0, 1).
    double Next();

    // floor(Next() * n): a whole number 0..n - 1.
    int RandomInt(int n);

  private:
    std::uint64_t state_ = 0x5EED0F6121D1A4CULL;
};

} // namespace game::inline engine
