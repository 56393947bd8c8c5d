// The puzzle levels and the four puzzle types: their shapes, folders, lists and target times.

#pragma once

#include "game/engine/grid_shape.h"
#include "game/engine/seed_table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::inline engine {

// The four levels, in the order their scores grow.
enum class Level { Easy = 0, Medium = 1, Hard = 2, Devilish = 3 };
inline constexpr int LEVEL_COUNT = 4;

// Level of a level letter: M Medium, H Hard, N Devilish, in either case; anything else is Easy.
Level LevelOfLetter(char letter);
// The level a puzzle list shows for a name's level letter: as LevelOfLetter, but D (either case)
// reads as Hard there.
Level ListedLevelOfLetter(char letter);
// "Easy", "Medium", "Hard", "Devilish".
const char* LevelWord(Level level);

// A puzzle the player pasted: its name carries this letter where a level's stands. It reads as
// Easy (its target time) but is never scored.
inline constexpr char PASTED_LEVEL = 'P';
// How a puzzle's level reads in its title and its list row: "Pasted" for a pasted puzzle's level
// letter, else the word of `level`, the level the letter stands for.
const char* LevelCaption(char letter, Level level);

// A "New" row of a type's puzzle list: its text and the level letter it creates.
struct NewPuzzleRow {
    std::string text;
    char level;
};

// One of the four puzzle types: everything that differs between them.
struct PuzzleType {
    int number;         // 1..4, the first value of its puzzle-list entries
    std::string name;   // "Sudoku Classic" ...: list rows, puzzle titles and messages
    std::string folder; // "Book1".."Book4" below the content folder
    char sizeDigit;     // third character of its puzzle names
    GridShape shape;    // the shape of its grids
    // The seed list a new puzzle of each level is disguised from; a level the type does not offer
    // uses its Easy list.
    std::array<SeedListId, LEVEL_COUNT> seedLists;
    // Target time of each level in tenths of a second.
    std::array<std::int16_t, LEVEL_COUNT> targetTimes;
    std::vector<NewPuzzleRow> newRows;
    std::string menuAction; // the action name of its icon on the menu picture
    std::string solverRow;  // its row in the solver list
};

inline constexpr int PUZZLE_TYPE_COUNT = 4;

// The four types in menu order (Classic, Eight, Mini, Junior).
const std::array<PuzzleType, PUZZLE_TYPE_COUNT>& PuzzleTypes();
// The type with this number (1..4), or nullptr.
const PuzzleType* PuzzleTypeByNumber(int number);
// The type a folder belongs to: Book2 -> 2, Book3 -> 3, Book4 -> 4, any other folder (Book0 among
// them) -> 1, whose size digit is 9.
const PuzzleType& PuzzleTypeOfFolder(std::string_view folder);

// The type whose grid has this shape, or nullptr: only these shapes are played.
const PuzzleType* PuzzleTypeOfShape(GridShape shape);

// Target time in tenths of a second for a level and grid size; a size no type has gets the
// targets every type shares for Hard and Devilish and 18000 otherwise.
std::int16_t TargetTime(Level level, int size);

} // namespace game::inline engine
