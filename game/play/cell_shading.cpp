#include "game/play/cell_shading.h"

#include "game/engine/palette.h"
#include "game/engine/symbols.h"

#include <algorithm>

namespace gridlark {
namespace {

bool SameUnit(const GridState& grid, int row, int column, int cursorRow, int cursorColumn) {
    const bool sameBox = row / grid.DOWNBOX == cursorRow / grid.DOWNBOX &&
                         column / grid.ACROSSBOX == cursorColumn / grid.ACROSSBOX;
    return row == cursorRow || column == cursorColumn || sameBox;
}

} // namespace

forms::Color CellShade(const GridState& grid, const VisualAids& aids, int layout) {
    const int row = layout / LAYOUT_STRIDE;
    const int column = layout % LAYOUT_STRIDE;
    if (layout < 0 || row >= grid.YSIZE || column >= grid.XSIZE || grid.DOWNBOX <= 0 ||
        grid.ACROSSBOX <= 0) {
        return WHITE;
    }
    if (std::find(aids.hintCells.begin(), aids.hintCells.end(), layout) != aids.hintCells.end()) {
        return HINT_SHADE;
    }
    const int cursor = grid.CurrentCell;
    const int cursorRow = cursor / LAYOUT_STRIDE;
    const int cursorColumn = cursor % LAYOUT_STRIDE;
    if (cursor < 0 || cursorRow >= grid.YSIZE || cursorColumn >= grid.XSIZE) {
        return WHITE;
    }
    const std::string& mine = grid.CellText[layout];
    const std::string& cursorText = grid.CellText[cursor];
    if (aids.shadeSymbols && !mine.empty() && !cursorText.empty() &&
        CellValue(mine) == CellValue(cursorText)) {
        return SAME_SYMBOL_SHADE;
    }
    if (aids.shadeUnits && SameUnit(grid, row, column, cursorRow, cursorColumn)) {
        return UNIT_SHADE;
    }
    return WHITE;
}

} // namespace gridlark
