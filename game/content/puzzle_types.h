#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridlark {

// A "New" row of a type's puzzle list: its text and the level letter it creates.
struct NewPuzzleRow {
    std::string text;
    char level;
};

// One of the four puzzle types the menu offers.
struct PuzzleType {
    int number;            // 1..4, the first value of its puzzle-list entries
    std::string folder;    // "Book1".."Book4" below the content folder
    char sizeDigit;        // third character of its puzzle names
    int size;              // XSIZE
    std::string rowPrefix; // "Sudoku Classic" ...: list rows and puzzle titles
    std::vector<NewPuzzleRow> newRows;
};

inline constexpr int PUZZLE_TYPE_COUNT = 4;

// The type with this number (1..4), or nullptr.
const PuzzleType* PuzzleTypeByNumber(int number);
// The type a folder belongs to: Book2 -> 2, Book3 -> 3, Book4 -> 4, any other folder (Book0 among
// them) -> 1, whose size digit is 9.
const PuzzleType& PuzzleTypeOfFolder(std::string_view folder);

// Level of a level letter: E Easy 0, M Medium 1, H (or D) Hard 2, N Devilish 3; either case;
// anything else is Easy.
int LevelOfLetter(char letter);
// "Easy", "Medium", "Hard", "Devilish" for levels 0..3.
const char* LevelWord(int level);
// The letter a level is written with in puzzle names: E, M, H, N.
char LevelLetter(int level);

// Puzzle numbers have five digits.
inline constexpr int MAX_PUZZLE_NUMBER = 99999;

// The 10-character name of a stored puzzle: "sk" + size digit + level letter + "0" + the number
// as five digits (the third Easy Classic puzzle is sk9E000003). nullopt when the number does not
// fit (below 0 or above MAX_PUZZLE_NUMBER).
std::optional<std::string> PuzzleName(char sizeDigit, char levelLetter, int number);
// The number held by characters 5 to 10 of a name; 0 when they are not all digits.
int PuzzleNumberOfName(std::string_view name);

// Target time in tenths of a second for a level and grid size.
std::int16_t TargetTime(int level, int size);

// A best time as the list shows it: minutes ":" two-digit seconds ("3:05"); times of 60 minutes
// and more, and the unsolved mark 999999, show "---". Minutes between 60 and 61 keep their seconds.
std::string TimeText(std::int32_t tenths);

// The best time of an unsolved puzzle.
inline constexpr std::int32_t UNSOLVED_TIME = 999999;

} // namespace gridlark
