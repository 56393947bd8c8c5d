// The puzzle a player last opened from a list, remembered so the menu can offer to continue it.

#pragma once

#include <optional>
#include <string>

namespace game::inline menu {

// A stored puzzle of a list: its type's folder ("Book1".."Book4") and its name in the list.
struct LastPuzzle {
    std::string folder;
    std::string name;

    bool operator==(const LastPuzzle&) const = default;
};

// The option that holds a player's last puzzle in an edition: "LastPuzzle", the edition's name
// in its letters and digits, "_" and the profile slot from 1 ("LastPuzzleQuorrin_1").
std::string LastPuzzleOption(const std::string& edition, int slot);

// The option's word, "Book2,sk8E000012", and back. nullopt for a word that is not one: it names a
// file, so a folder or a name of anything but letters and digits is refused.
std::string LastPuzzleWord(const LastPuzzle& puzzle);
std::optional<LastPuzzle> ParseLastPuzzle(const std::string& word);

} // namespace game::inline menu
