#pragma once

#include <string>

namespace gridlark {

// "1".."9" and "A".."I" both denote the values 1..9.
inline int SymbolValue(char symbol) {
    const int code = static_cast<unsigned char>(symbol);
    return code < 64 ? code - 48 : code - 64;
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

// The same value spelt in the given mode: digits and letters are 16 codes apart.
inline char InMode(char symbol, bool numbersMode) {
    const int code = static_cast<unsigned char>(symbol);
    if (numbersMode && code > 64) {
        return static_cast<char>(code - 16);
    }
    if (!numbersMode && code < 64) {
        return static_cast<char>(code + 16);
    }
    return symbol;
}

} // namespace gridlark
