// The two spellings of a value, as a digit or a letter, and the changes between them.

#pragma once

#include <string>

namespace game::inline engine {

// A value 1..9 is written either as a digit '1'..'9' or as a letter 'A'..'I': the two spellings
// of one value are this many codes apart.
inline constexpr int LETTER_OFFSET = 'A' - '1';

// "1".."9" and "A".."I" both denote the values 1..9.
inline int SymbolValue(char symbol) {
    const int code = static_cast<unsigned char>(symbol);
    return code < '@' ? code - '0' : code - '@';
}

// Value of a filled cell's text (its first character).
inline int CellValue(const std::string& text) {
    return SymbolValue(text.front());
}

inline char DigitOf(int value) {
    return static_cast<char>('0' + value);
}

inline char LetterOf(int value) {
    return static_cast<char>('@' + value);
}

inline char SymbolOf(int value, bool numbersMode) {
    return numbersMode ? DigitOf(value) : LetterOf(value);
}

// The same value spelt in the given mode; a character that is neither '1'..'9' nor 'A'..'I'
// stays as it is.
inline char InMode(char symbol, bool numbersMode) {
    if (numbersMode && symbol >= 'A' && symbol <= 'I') {
        return static_cast<char>(symbol - LETTER_OFFSET);
    }
    if (!numbersMode && symbol >= '1' && symbol <= '9') {
        return static_cast<char>(symbol + LETTER_OFFSET);
    }
    return symbol;
}

} // namespace game::inline engine
