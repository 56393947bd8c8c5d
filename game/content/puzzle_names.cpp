// Making, checking and reading the numbers of stored puzzles' names.

#include "game/content/puzzle_names.h"

#include "game/engine/puzzle_types.h"

#include <algorithm>

namespace game::inline content {

// Builds "sk", the size digit, the level letter, a '0' and the number padded to five digits, e.g.
// ('9', 'E', 1) gives "sk9E000001".
std::optional<std::string> PuzzleName(char sizeDigit, char levelLetter, int number) {
    if (number < 0 || number > MAX_PUZZLE_NUMBER) {
        return std::nullopt;
    }
    std::string digits = std::to_string(number);
    return std::string("sk") + sizeDigit + levelLetter + '0' + std::string(5 - digits.size(), '0') +
           digits;
}

bool IsPuzzleName(std::string_view name) {
    if (name.size() != 10 || name.substr(0, 2) != "sk" || name[3] < 'A' || name[3] > 'Z') {
        return false;
    }
    // The size digit must be the sizeDigit of some known PuzzleType.
    const bool knownSize =
        std::any_of(PuzzleTypes().begin(), PuzzleTypes().end(),
                    [&](const PuzzleType& type) { return type.sizeDigit == name[2]; });
    return knownSize &&
           std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads the six digits at positions 4 to 9; a short name or any non-digit gives 0, e.g.
// "sk9E000123" gives 123.
int PuzzleNumberOfName(std::string_view name) {
    if (name.size() < 10) {
        return 0;
    }
    int number = 0;
    for (char c : name.substr(4, 6)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace game::inline content
