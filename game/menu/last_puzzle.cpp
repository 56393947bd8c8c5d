// The word a player's last puzzle is remembered by, checked on the way back in.

#include "game/menu/last_puzzle.h"

#include <algorithm>
#include <cctype>

namespace game::inline menu {
namespace {

// True only for 1 to 32 characters, each passing std::isalnum, so an empty text is refused. The
// cast to unsigned char keeps a char with its top bit set from reaching isalnum as a negative
// value.
bool LettersAndDigits(const std::string& text) {
    return !text.empty() && text.size() <= 32 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
}

} // namespace

std::string LastPuzzleOption(const std::string& edition, int slot) {
    std::string option = "LastPuzzle";
    for (char c : edition) {
        // Anything but a letter or digit is dropped, and the slot counts from 0 but is written
        // from 1: edition "Big Book!" with slot 0 gives "LastPuzzleBigBook_1".
        if (std::isalnum(static_cast<unsigned char>(c))) {
            option += c;
        }
    }
    return option + "_" + std::to_string(slot + 1);
}

std::string LastPuzzleWord(const LastPuzzle& puzzle) {
    return puzzle.folder + "," + puzzle.name;
}

std::optional<LastPuzzle> ParseLastPuzzle(const std::string& word) {
    // Splits at the first comma: "Book2,sk8E000012" gives folder "Book2" and name "sk8E000012". A
    // second comma stays in the name and fails the letters-and-digits check.
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    LastPuzzle puzzle{word.substr(0, comma), word.substr(comma + 1)};
    if (!LettersAndDigits(puzzle.folder) || !LettersAndDigits(puzzle.name)) {
        return std::nullopt;
    }
    return puzzle;
}

} // namespace game::inline menu
