// The colours both screens use.

#pragma once

#include "game/engine/color.h"
#include "game/engine/grid_state.h"

namespace game::inline engine {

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

// High contrast: the counterparts of the grid colours on which a digit would fall short of 7:1,
// the enhanced contrast of WCAG. The cursor and the error colours are lightened and the entered
// ink darkened, so every ink stays readable on every background; the colours above are the ones
// drawn otherwise.
// RGB(120, 180, 255), a lighter blue.
inline constexpr Color HIGH_CONTRAST_CURSOR = 0xFFB478;
// RGB(255, 140, 140), a light red.
inline constexpr Color HIGH_CONTRAST_CONFLICT = 0x8C8CFF;
// RGB(255, 150, 255), a light magenta.
inline constexpr Color HIGH_CONTRAST_DEAD_CELL = 0xFF96FF;
// RGB(255, 160, 160), a lighter red for a symbol used too often.
inline constexpr Color HIGH_CONTRAST_COUNT_OVER = 0xA0A0FF;
// RGB(0, 0, 128), navy.
inline constexpr Color HIGH_CONTRAST_ENTERED_INK = 0x800000;

// The colour drawn for the grid colour `defined`: itself, or in high contrast its counterpart.
inline constexpr Color ShownColour(Color defined, bool highContrast) {
    if (!highContrast) {
        return defined;
    }
    switch (defined) {
    case CURSOR_BLUE:
        return HIGH_CONTRAST_CURSOR;
    case CONFLICT_RED:
        return HIGH_CONTRAST_CONFLICT;
    case DEAD_CELL_MAGENTA:
        return HIGH_CONTRAST_DEAD_CELL;
    case COUNT_OVER_RED:
        return HIGH_CONTRAST_COUNT_OVER;
    case ENTERED_INK:
        return HIGH_CONTRAST_ENTERED_INK;
    default:
        return defined;
    }
}

} // namespace game::inline engine
