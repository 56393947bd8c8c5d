#pragma once

#include "game/engine/grid_state.h"

#include <cstdint>
#include <string>

namespace gridlark {

// Colours are 24-bit values with red in the low byte (0x00BBGGRR).
using Colour = std::uint32_t;

inline constexpr Colour WHITE = 0xFFFFFF;
inline constexpr Colour BLACK = 0x000000;
inline constexpr Colour CONFLICT_RED = 0x0000FF;
inline constexpr Colour DEAD_CELL_MAGENTA = 0xFF00FF;
inline constexpr Colour CURSOR_BLUE = 0xFF7070;
inline constexpr Colour COUNT_FULL_GREEN = 0x80FF80;
inline constexpr Colour COUNT_OVER_RED = 0x8080FF;

inline constexpr Colour GIVEN_INK = 0x000000;
inline constexpr Colour ENTERED_INK = 0xC04040;
inline constexpr Colour SOLVED_INK = 0x102030;

inline constexpr Colour InkColour(Ink ink) {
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

// Row 28 of the layout is the used-symbol panel: the symbol label of value v shows the symbol, the
// cell's pencil caption how many cells hold it.
inline constexpr int PanelIndex(int value) {
    return LayoutIndex(28, value - 1);
}

// What the grid shows, by layout index. The play screen binds it to its two label arrays: the
// symbol label (Label2: caption and text colour) and the cell background (Label1: pencil-mark
// caption and back colour).
class CellView {
  public:
    virtual ~CellView() = default;

    virtual void SetSymbol(int layout, const std::string& caption) = 0;
    virtual std::string Symbol(int layout) const = 0;
    virtual void SetSymbolColour(int layout, Colour colour) = 0;

    virtual void SetPencil(int layout, const std::string& caption) = 0;
    virtual std::string Pencil(int layout) const = 0;
    virtual void SetBackground(int layout, Colour colour) = 0;

    // Both labels of the position hidden and disabled (the layout step shows the used ones); the
    // pencil caption is centred.
    virtual void HideCell(int layout) = 0;

    // The play screen's two headings, the puzzle title and its serial number.
    virtual void HideHeadings() = 0;
};

} // namespace gridlark
