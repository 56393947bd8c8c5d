#pragma once

#include "game/engine/color.h"
#include "game/engine/grid_state.h"

namespace gridlark {

// The colours of both screens (0x00BBGGRR).
inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;
inline constexpr Color SCREEN_BACK = WHITE;
// Headings, captions and the frame around a name being typed.
inline constexpr Color SCREEN_TEXT = 0x603020;

inline constexpr Color CONFLICT_RED = 0x0000FF;
inline constexpr Color DEAD_CELL_MAGENTA = 0xFF00FF;
inline constexpr Color CURSOR_BLUE = 0xFF7070;
inline constexpr Color COUNT_FULL_GREEN = 0x80FF80;
inline constexpr Color COUNT_OVER_RED = 0x8080FF;

inline constexpr Color GIVEN_INK = 0x000000;
inline constexpr Color ENTERED_INK = 0xC04040;
inline constexpr Color SOLVED_INK = 0x102030;

inline constexpr Color InkColour(Ink ink) {
    switch (ink) {
    case Ink::Entered:
        return ENTERED_INK;
    case Ink::Solved:
        return SOLVED_INK;
    case Ink::Given:
        break;
    }
    return GIVEN_INK;
}

} // namespace gridlark
