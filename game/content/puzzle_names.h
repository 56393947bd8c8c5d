// The names of stored puzzles ("sk9E000003") and the limits on their numbers.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::inline content {

// Puzzle numbers have five digits.
inline constexpr int MAX_PUZZLE_NUMBER = 99999;

// The 10-character name of a stored puzzle: "sk" + size digit + level letter + "0" + the number
// as five digits (the third Easy Classic puzzle is sk9E000003). nullopt when the number does not
// fit (below 0 or above MAX_PUZZLE_NUMBER).
std::optional<std::string> PuzzleName(char sizeDigit, char levelLetter, int number);
// Whether `name` has the form PuzzleName makes: "sk", the size digit of a puzzle type, an
// upper-case level letter and six digits. Only such names are ever used in a path.
bool IsPuzzleName(std::string_view name);
// The number held by characters 5 to 10 of a name; 0 when they are not all digits.
int PuzzleNumberOfName(std::string_view name);

// The best time of an unsolved puzzle.
inline constexpr std::int32_t UNSOLVED_TIME = 999999;

} // namespace game::inline content
