// The settings key of the play screen's Fresh puzzles option.

#pragma once

namespace game::inline play {

// The settings key of the play screen's "Fresh puzzles" option: while it is on, the menu's "New"
// rows make each puzzle by search instead of disguising a stored seed.
inline constexpr char FRESH_PUZZLES_OPTION[] = "FreshPuzzles";

} // namespace game::inline play
