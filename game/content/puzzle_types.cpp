/*
 * Holds the table of the four puzzle types and converts between type numbers, folders, level
 * letters and words, puzzle names and numbers, target times and shown times. The table is built
 * inside Types(), and every lookup returns a reference or pointer into it, so those stay valid for
 * the whole run. Out-of-range input mostly falls back to the first type or to Easy;
 * PuzzleTypeByNumber gives nullptr and PuzzleName gives nullopt instead.
 */
#include "game/content/puzzle_types.h"

#include <array>

namespace gridlark {

namespace {

const std::array<PuzzleType, PUZZLE_TYPE_COUNT>& Types() {
    // Built once on the first call and kept for the whole run, since a function-local static is
    // initialized once. Entries are in type-number order, which PuzzleTypeByNumber relies on when
    // it indexes with number - 1.
    static const std::array<PuzzleType, PUZZLE_TYPE_COUNT> types{{
        {1,
         "Book1",
         '9',
         9,
         "Sudoku Classic",
         {{"New Classic: Easy", 'E'},
          {"New Classic: Medium", 'M'},
          {"New Classic: Hard", 'H'},
          {"New Classic: Devilish", 'N'}}},
        {2,
         "Book2",
         '8',
         8,
         "Sudoku Eight",
         {{"New Sudoku Eight: Easy", 'E'}, {"New Sudoku Eight: Medium", 'M'}}},
        {3,
         "Book3",
         '6',
         6,
         "Sudoku Mini",
         {{"New Sudoku Mini: Easy", 'E'}, {"New Sudoku Mini: Medium", 'M'}}},
        {4, "Book4", '4', 4, "Sudoku Junior", {{"New Sudoku Junior", 'E'}}},
    }};
    return types;
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

const PuzzleType* PuzzleTypeByNumber(int number) {
    if (number < 1 || number > PUZZLE_TYPE_COUNT) {
        return nullptr;
    }
    return &Types()[static_cast<std::size_t>(number - 1)];
}

const PuzzleType& PuzzleTypeOfFolder(std::string_view folder) {
    for (const auto& type : Types()) {
        if (type.folder == folder) {
            return type;
        }
    }
    return Types()[0];
}

int LevelOfLetter(char letter) {
    switch (letter) {
    case 'M':
    case 'm':
        return 1;
    case 'H':
    case 'h':
    case 'D':
    case 'd':
        return 2;
    case 'N':
    case 'n':
        return 3;
    default:
        // 'E', 'e' and any other character land here as Easy.
        return 0;
    }
}

const char* LevelWord(int level) {
    static const std::array<const char*, 4> words{"Easy", "Medium", "Hard", "Devilish"};
    return (level >= 0 && level < 4) ? words[static_cast<std::size_t>(level)] : words[0];
}

char LevelLetter(int level) {
    static const std::array<char, 4> letters{'E', 'M', 'H', 'N'};
    return (level >= 0 && level < 4) ? letters[static_cast<std::size_t>(level)] : 'E';
}

std::optional<std::string> PuzzleName(char sizeDigit, char levelLetter, int number) {
    if (number < 0 || number > MAX_PUZZLE_NUMBER) {
        return std::nullopt;
    }
    std::string digits = std::to_string(number);
    // For number 3, digits is "3", padded with four zeros to five characters, giving "sk" + '9' +
    // 'E' + "0" + "00003" = sk9E000003.
    return std::string("sk") + sizeDigit + levelLetter + '0' + std::string(5 - digits.size(), '0') +
           digits;
}

int PuzzleNumberOfName(std::string_view name) {
    if (name.size() < 10) {
        return 0;
    }
    int number = 0;
    // Indexes 4 to 9 are the '0' after the level letter and the five digits, so sk9E000003 gives
    // 3; anything past index 9 is ignored.
    for (char c : name.substr(4, 6)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

std::int16_t TargetTime(int level, int size) {
    if (level == 0) {
        switch (size) {
        case 9:
            return 5400;
        case 8:
            return 4200;
        case 6:
            return 2400;
        case 4:
            return 1800;
        default:
            break;
        }
    } else if (level == 1) {
        switch (size) {
        case 9:
            return 7200;
        case 8:
            return 5400;
        case 6:
            return 4200;
        default:
            break;
        }
    } else if (level == 2) {
        return 10800;
    } else if (level == 3) {
        return 15000;
    }
    // Sizes a level does not list, such as Medium at size 4, and levels outside 0..3 get 18000.
    return 18000;
}

std::string TimeText(std::int32_t tenths) {
    const std::int32_t seconds = tenths / 10;
    std::int32_t minutes = seconds / 60;
    std::int32_t rest = seconds - 60 * minutes;
    // Clamping anything beyond 60 minutes to 60:00 lets the next check show "---". UNSOLVED_TIME
    // 999999 is 99999 seconds, or 1666 minutes, and so shows "---"; 60 minutes 5 seconds is kept
    // and shows "60:05".
    if (minutes > 60) {
        minutes = 60;
        rest = 0;
    }
    if (minutes == 60 && rest == 0) {
        return "---";
    }
    return std::to_string(minutes) + ":" + TwoDigits(rest);
}

} // namespace gridlark
