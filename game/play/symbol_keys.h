// Which typed key enters which symbol, in numbers mode and letters mode.

#pragma once

#include <optional>

namespace game::inline play {

// The pound sign of a UK keyboard's Shift+3, as the key box receives it (Latin-1).
inline constexpr int POUND_SIGN = 163;

// The symbol a typed character enters, or nothing when the character is not a symbol of a grid
// `xsize` cells wide in the current mode. Numbers mode takes "1" up to the grid's highest digit and
// the shifted digits of a UK keyboard ("!" for 1 ... "(" for 9); letters mode takes "A" up to the
// grid's highest letter, in either case.
std::optional<char> SymbolOfKey(int keyAscii, bool numbersMode, int xsize);

// The same for a key that went down, by its key code (digit keys their digit, letter keys their
// upper-case letter): the symbol the plain key would enter.
std::optional<char> SymbolOfKeyCode(int keyCode, bool numbersMode, int xsize);

} // namespace game::inline play
