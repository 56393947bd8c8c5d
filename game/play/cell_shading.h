// The shades of the visual aids, and which one each cell of the grid takes.

#pragma once

#include "game/engine/color.h"
#include "game/engine/grid_state.h"

#include <cstdint>
#include <vector>

namespace game::inline play {

// The shades of the visual aids (0x00BBGGRR). Each is light enough that the entered ink
// (0xC04040) and the given ink (black) stay readable on it, at a contrast of 4.5:1 or more.
// The cursor's row, column and box: a light grey-blue, RGB(221, 230, 240).
inline constexpr Color UNIT_SHADE = 0xF0E6DD;
// Every cell holding the cursor cell's symbol: a light yellow, RGB(255, 236, 153).
inline constexpr Color SAME_SYMBOL_SHADE = 0x99ECFF;
// The cells a hint changes (the cell to fill, the cells that lose candidates), or all of a hint's
// cells when it is no step: a light green, RGB(190, 240, 190).
inline constexpr Color HINT_SHADE = 0xBEF0BE;
// The rest of a step's cells, the area its reasoning rests on: a paler green, RGB(225, 245, 225).
inline constexpr Color HINT_AREA_SHADE = 0xE1F5E1;

// What the player asked to see shaded, and in which colours.
struct VisualAids {
    bool shadeUnits = false;
    bool shadeSymbols = false;
    // The grid's colours swapped for their high-contrast counterparts (palette.h).
    bool highContrast = false;
    // The cells (in reading order) of the hint on show, empty when none is: those it points at
    // (shaded strongly) and the area around them (lightly).
    std::vector<std::int32_t> hintTargets;
    std::vector<std::int32_t> hintArea;
};

// The shade of the grid cell at label `layout` under the aids, with the cursor on `cursorLabel`,
// or white when it has none: a hint's cells first (its targets, then its area), then the cells
// holding the cursor cell's symbol, then the cursor's row, column and box. Only a cell that would
// otherwise be white is shaded, so the error colours and the cursor always show.
Color CellShade(const GridState& grid, int cursorLabel, const VisualAids& aids, int layout);

} // namespace game::inline play
