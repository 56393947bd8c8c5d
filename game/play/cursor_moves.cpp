// Steps the cursor through the layout by an arrow key, wrapping at the edges, to the next cell.

#include "game/play/cursor_moves.h"

#include "game/play/label_layout.h"

namespace game::inline play {
namespace {

constexpr int LAST_COLUMN = LAYOUT_STRIDE - 1;
// Down turns back to row 0 instead of entering the used-symbol row.
constexpr int LAST_UP_ROW = 27;
// Every walk ends within two sweeps of the layout; a cursor placed where no stop can be reached
// (off the puzzle) gives up after that.
constexpr int MAX_STEPS = 2 * LAYOUT_STRIDE * LAYOUT_STRIDE;

} // namespace

int MoveCursor(int cell, CursorMove move, const CursorStop& stop) {
    const int start = cell;
    const int row = cell / LAYOUT_STRIDE;
    const int column = cell % LAYOUT_STRIDE;
    int counter = 0;
    switch (move) {
    case CursorMove::Left:
        counter = column;
        break;
    case CursorMove::Down:
        counter = row;
        break;
    default:
        break;
    }
    for (int step = 0; step < MAX_STEPS; ++step) {
        switch (move) {
        case CursorMove::Left:
            --cell;
            if (--counter < 0) {
                cell = LayoutIndex(row, LAST_COLUMN);
                counter = LAYOUT_STRIDE;
            }
            break;
        case CursorMove::Right:
            ++cell;
            if (++counter == LAYOUT_STRIDE) {
                cell = start;
            }
            break;
        case CursorMove::Down:
            cell += LAYOUT_STRIDE;
            if (++counter == PANEL_ROW) {
                cell = column;
                counter = 0;
            }
            break;
        case CursorMove::Up:
            cell =
                cell - LAYOUT_STRIDE < 0 ? LayoutIndex(LAST_UP_ROW, column) : cell - LAYOUT_STRIDE;
            break;
        }
        if (cell >= 0 && cell < LAYOUT_CELLS && stop(cell)) {
            return cell;
        }
    }
    return start;
}

} // namespace game::inline play
