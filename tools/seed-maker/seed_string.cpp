// Writes a solution and its clues as a seed string, and reads one back.

#include "tools/seed-maker/seed_string.h"

namespace tools::inline seed_maker {

std::string SeedString(const Cells& solution, const Cells& clues) {
    std::string seed;
    for (size_t i = 0; i < solution.size(); ++i) {
        seed += clues[i] ? static_cast<char>('0' + solution[i])
                         : static_cast<char>('a' + solution[i] - 1);
    }
    return seed;
}

void ParseSeed(const std::string& seed, Cells& solution, Cells& clues) {
    solution.assign(seed.size(), 0);
    clues.assign(seed.size(), 0);
    for (size_t i = 0; i < seed.size(); ++i) {
        const char c = seed[i];
        if (c >= '1' && c <= '9') {
            solution[i] = clues[i] = c - '0';
        } else if (c >= 'a' && c <= 'i') {
            solution[i] = c - 'a' + 1;
        }
    }
}

} // namespace tools::inline seed_maker
