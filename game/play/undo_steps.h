// Undo and redo over the grid's snapshots.

#pragma once

#include "game/engine/grid_state.h"
#include "game/play/cell_view.h"

namespace game::inline play {

// Undo and redo over GridState::Undo. Position n is where the next snapshot goes and top m is one
// past the newest snapshot that redo may return to; both are 1 when there is nothing to undo.
// Snapshots hold the cell texts and notes, and the cursor's label beside them; a grid equals a
// snapshot when both its texts and its notes do.
class UndoSteps {
  public:
    static constexpr int LAST_POSITION = UndoHistory::SNAPSHOTS - 1; // 100

    UndoSteps(GridState& grid, LabelState& labels, CellView& view)
        : grid_(grid), labels_(labels), view_(view) {}

    // Before a new entry: the redo steps beyond the current position are dropped (m := n), so the
    // snapshot that follows is compared with the grid before the change.
    void DropRedoSteps();

    // saveundo: records the grid at position n when it differs from the snapshot before (always
    // at position 1). A full history drops its oldest snapshot first. True when one was stored.
    bool SaveUndo();

    // Steps back to the newest snapshot that differs from the grid, first recording the grid so
    // that redo can return to it. False when there was nothing to undo.
    bool Undo();
    // Steps forward to the next recorded snapshot that differs from the grid. False when there
    // was none.
    bool Redo();

  private:
    bool GridEquals(int snapshot) const;
    void Restore(int snapshot);

    GridState& grid_;
    LabelState& labels_;
    CellView& view_;
};

} // namespace game::inline play
