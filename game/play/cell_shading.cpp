// Chooses a cell's shade: a hint's cells first, then the same symbol, then the cursor's units.

#include "game/play/cell_shading.h"

#include "game/engine/grid_geometry.h"
#include "game/engine/palette.h"
#include "game/engine/symbols.h"
#include "game/play/label_layout.h"

#include <algorithm>

namespace game::inline play {

Color CellShade(const GridState& grid, int cursorLabel, const VisualAids& aids, int layout) {
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    const int cell = CellOfLabel(geometry, layout);
    // A negative cell returns white before CellText is ever indexed with it.
    if (cell < 0) {
        return WHITE;
    }
    const auto holds = [cell](const std::vector<std::int32_t>& cells) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    // Targets are tested before the area, so a cell listed in both takes the stronger green.
    if (holds(aids.hintTargets)) {
        return HINT_SHADE;
    }
    if (holds(aids.hintArea)) {
        return HINT_AREA_SHADE;
    }
    // With the cursor off the grid, only the hint shades above can apply.
    const int cursor = CellOfLabel(geometry, cursorLabel);
    if (cursor < 0) {
        return WHITE;
    }
    const std::string& mine = grid.CellText[cell];
    const std::string& cursorText = grid.CellText[cursor];
    // Both texts must be filled, so empty cells never count as matching the cursor's empty cell.
    if (aids.shadeSymbols && !mine.empty() && !cursorText.empty() &&
        CellValue(mine) == CellValue(cursorText)) {
        return SAME_SYMBOL_SHADE;
    }
    // Checked after the symbol test, so a cell with the cursor's symbol keeps the yellow even
    // inside its units.
    if (aids.shadeUnits && geometry.Sees(cell, cursor)) {
        return UNIT_SHADE;
    }
    return WHITE;
}

} // namespace game::inline play
