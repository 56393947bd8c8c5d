// Maps typed characters and key codes to the symbols of the current mode.

#include "game/play/symbol_keys.h"

namespace game::inline play {
namespace {

// Shift+1 ... Shift+9 on a UK keyboard.
int UnshiftedDigit(int key) {
    switch (key) {
    case '!':
        return '1';
    case '"':
        return '2';
    case POUND_SIGN:
        return '3';
    case '$':
        return '4';
    case '%':
        return '5';
    case '^':
        return '6';
    case '&':
        return '7';
    case '*':
        return '8';
    case '(':
        return '9';
    default:
        return key;
    }
}

} // namespace

std::optional<char> SymbolOfKey(int keyAscii, bool numbersMode, int xsize) {
    int key = keyAscii;
    int first = 'A';
    if (numbersMode) {
        key = UnshiftedDigit(key);
        first = '1';
    } else if (key >= 'a' && key <= 'z') {
        key -= 32;
    }
    if (key < first || key > first - 1 + xsize) {
        return std::nullopt;
    }
    return static_cast<char>(key);
}

std::optional<char> SymbolOfKeyCode(int keyCode, bool numbersMode, int xsize) {
    // Other key codes (the arrows among them) share their numbers with shifted digits.
    const bool symbolKey = (keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z');
    return symbolKey ? SymbolOfKey(keyCode, numbersMode, xsize) : std::nullopt;
}

} // namespace game::inline play
