// Cell backgrounds shaded by the aids, inks in the high-contrast colours, and each repainted
// cell named for screen readers.

#include "game/play/aided_cell_view.h"

#include "game/play/cell_names.h"

namespace game::inline play {

void AidedCellView::SetSymbolColour(int layout, Color colour) {
    inks_[layout] = colour;
    labels_.SetSymbolColour(layout, ShownColour(colour, aids_.highContrast));
}

void AidedCellView::RepaintInks() {
    for (int layout = 0; layout < LAYOUT_CELLS; ++layout) {
        if (screen_.CellRoles[layout] != CellRole::Cell) {
            continue;
        }
        labels_.SetSymbolColour(layout, ShownColour(inks_[layout], aids_.highContrast));
    }
}

void AidedCellView::SetBackground(int layout, Color colour) {
    if (layout < 0 || layout >= LAYOUT_CELLS || screen_.CellRoles[layout] != CellRole::Cell) {
        labels_.SetBackground(layout, ShownColour(colour, aids_.highContrast));
        return;
    }
    const Color shade =
        colour == WHITE ? CellShade(grid_, screen_.CursorLabel, aids_, layout) : colour;
    labels_.SetBackground(layout, ShownColour(shade, aids_.highContrast));
    labels_.SetAccessibleName(layout, CellAccessibleName(grid_, layout));
}

} // namespace game::inline play
