// The four puzzle types' table, lookups by number, folder and shape, level words and target times.

#include "game/engine/puzzle_types.h"

namespace game::inline engine {

namespace {

// Every type's Hard and Devilish entries use these targets, and so does TargetTime when no type
// has the asked size.
constexpr std::int16_t HARD_TARGET = 10800;
constexpr std::int16_t DEVILISH_TARGET = 15000;
constexpr std::int16_t OTHER_TARGET = 18000;

} // namespace

// Either case is read. Any other letter, 'E' included, gives Easy, so an unknown letter never
// fails.
Level LevelOfLetter(char letter) {
    switch (letter) {
    case 'M':
    case 'm':
        return Level::Medium;
    case 'H':
    case 'h':
        return Level::Hard;
    case 'N':
    case 'n':
        return Level::Devilish;
    default:
        return Level::Easy;
    }
}

// In listings 'D' or 'd' means Hard, while LevelOfLetter would read it as Easy. Every other letter
// is passed through.
Level ListedLevelOfLetter(char letter) {
    return letter == 'D' || letter == 'd' ? Level::Hard : LevelOfLetter(letter);
}

// The cast indexes by the level's underlying value, so the words follow the order of Level's
// values. `level` must be below LEVEL_COUNT.
const char* LevelWord(Level level) {
    static const std::array<const char*, LEVEL_COUNT> words{"Easy", "Medium", "Hard", "Devilish"};
    return words[static_cast<std::size_t>(level)];
}

// A pasted grid is captioned "Pasted" whatever `level` holds.
const char* LevelCaption(char letter, Level level) {
    return letter == PASTED_LEVEL ? "Pasted" : LevelWord(level);
}

// The table is built once, on the first call, and the returned reference stays valid after that.
// seedLists and targetTimes are indexed by Level, and the Eight and Mini types reuse their Easy
// seeds for Hard and Devilish. newRows holds one row, with its level letter, per level a new
// puzzle of that type can be asked for.
const std::array<PuzzleType, PUZZLE_TYPE_COUNT>& PuzzleTypes() {
    static const std::array<PuzzleType, PUZZLE_TYPE_COUNT> types{{
        {.number = 1,
         .name = "Sudoku Classic",
         .folder = "Book1",
         .sizeDigit = '9',
         .shape = {9, 3, 3},
         .seedLists = {CLASSIC_EASY, CLASSIC_MEDIUM, CLASSIC_HARD, CLASSIC_DEVILISH},
         .targetTimes = {5400, 7200, HARD_TARGET, DEVILISH_TARGET},
         .newRows = {{"New Classic: Easy", 'E'},
                     {"New Classic: Medium", 'M'},
                     {"New Classic: Hard", 'H'},
                     {"New Classic: Devilish", 'N'}},
         .menuAction = "Classic",
         .solverRow = "Solve Classic Sudoku (9*9)"},
        {.number = 2,
         .name = "Sudoku Eight",
         .folder = "Book2",
         .sizeDigit = '8',
         .shape = {8, 4, 2},
         .seedLists = {EIGHT_EASY, EIGHT_MEDIUM, EIGHT_EASY, EIGHT_EASY},
         .targetTimes = {4200, 5400, HARD_TARGET, DEVILISH_TARGET},
         .newRows = {{"New Sudoku Eight: Easy", 'E'}, {"New Sudoku Eight: Medium", 'M'}},
         .menuAction = "8s",
         .solverRow = "Solve Sudoku Eight (8*8)"},
        {.number = 3,
         .name = "Sudoku Mini",
         .folder = "Book3",
         .sizeDigit = '6',
         .shape = {6, 3, 2},
         .seedLists = {MINI_EASY, MINI_MEDIUM, MINI_EASY, MINI_EASY},
         .targetTimes = {2400, 4200, HARD_TARGET, DEVILISH_TARGET},
         .newRows = {{"New Sudoku Mini: Easy", 'E'}, {"New Sudoku Mini: Medium", 'M'}},
         .menuAction = "Mini",
         .solverRow = "Solve Sudoku Mini (6*6)"},
        {.number = 4,
         .name = "Sudoku Junior",
         .folder = "Book4",
         .sizeDigit = '4',
         .shape = {4, 2, 2},
         .seedLists = {JUNIOR, JUNIOR, JUNIOR, JUNIOR},
         .targetTimes = {1800, OTHER_TARGET, HARD_TARGET, DEVILISH_TARGET},
         .newRows = {{"New Sudoku Junior", 'E'}},
         .menuAction = "Junior",
         .solverRow = "Solve Sudoku Junior (4*4)"},
    }};
    return types;
}

// Numbers start at 1, so 3 gives index 2, Sudoku Mini. Anything outside 1..PUZZLE_TYPE_COUNT gives
// nullptr.
const PuzzleType* PuzzleTypeByNumber(int number) {
    if (number < 1 || number > PUZZLE_TYPE_COUNT) {
        return nullptr;
    }
    return &PuzzleTypes()[static_cast<std::size_t>(number - 1)];
}

// An unknown folder falls back to the first type, Sudoku Classic, so the result is never empty.
const PuzzleType& PuzzleTypeOfFolder(std::string_view folder) {
    for (const auto& type : PuzzleTypes()) {
        if (type.folder == folder) {
            return type;
        }
    }
    return PuzzleTypes()[0];
}

// The whole shape must match, size and both box sides, so {8, 2, 4} finds no type.
const PuzzleType* PuzzleTypeOfShape(GridShape shape) {
    for (const auto& type : PuzzleTypes()) {
        if (type.shape == shape) {
            return &type;
        }
    }
    return nullptr;
}

// Only the size is compared, and the first type of that size answers: size 9 at Medium gives 7200.
// For a size no type has, Easy and Medium get OTHER_TARGET.
std::int16_t TargetTime(Level level, int size) {
    for (const auto& type : PuzzleTypes()) {
        if (type.shape.size == size) {
            return type.targetTimes[static_cast<std::size_t>(level)];
        }
    }
    switch (level) {
    case Level::Hard:
        return HARD_TARGET;
    case Level::Devilish:
        return DEVILISH_TARGET;
    default:
        return OTHER_TARGET;
    }
}

} // namespace game::inline engine
