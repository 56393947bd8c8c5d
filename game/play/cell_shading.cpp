// Chooses a cell's shade: a hint's cells first, then the same symbol, then the cursor's units.

#include "game/play/cell_shading.h"

#include "game/engine/grid_geometry.h"
#include "game/engine/palette.h"
#include "game/engine/symbols.h"

#include <algorithm>

namespace game::inline play {

Color CellShade(const GridState& grid, const VisualAids& aids, int layout) {
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    const int cell = geometry.cellOfLayout(layout);
    if (cell < 0) {
        return WHITE;
    }
    const auto holds = [cell](const std::vector<std::int32_t>& cells) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    if (holds(aids.hintTargets)) {
        return HINT_SHADE;
    }
    if (holds(aids.hintArea)) {
        return HINT_AREA_SHADE;
    }
    const int cursor = geometry.cellOfLayout(grid.CurrentCell);
    if (cursor < 0) {
        return WHITE;
    }
    const std::string& mine = grid.CellText[layout];
    const std::string& cursorText = grid.CellText[grid.CurrentCell];
    if (aids.shadeSymbols && !mine.empty() && !cursorText.empty() &&
        CellValue(mine) == CellValue(cursorText)) {
        return SAME_SYMBOL_SHADE;
    }
    if (aids.shadeUnits && geometry.Sees(cell, cursor)) {
        return UNIT_SHADE;
    }
    return WHITE;
}

} // namespace game::inline play
