#include "game/play/aided_cell_view.h"

#include "game/play/cell_names.h"

namespace gridlark {

void AidedCellView::SetBackground(int layout, Color colour) {
    if (layout < 0 || layout >= LAYOUT_CELLS || grid_.CellRoles[layout] != CellRole::Cell) {
        labels_.SetBackground(layout, colour);
        return;
    }
    labels_.SetBackground(layout, colour == WHITE ? CellShade(grid_, aids_, layout) : colour);
    labels_.SetAccessibleName(layout, CellAccessibleName(grid_, layout));
}

} // namespace gridlark
