// What the menu screen needs from the play screen: to open a puzzle, a pasted one or a solver.

#pragma once

#include "game/content/puzzle_file.h"
#include "game/engine/grid_shape.h"
#include "game/engine/grid_state.h"

namespace game::inline menu {

// What the menu screen needs from the play screen: open a loaded puzzle, a pasted one or an empty
// solver grid (laying the screen out and showing it), and go away when the menu screen unloads.
class PlayScreenOpener {
  public:
    virtual ~PlayScreenOpener() = default;

    // `current` and `grid` hold the puzzle LoadPuzzle has just read.
    virtual void OpenPuzzle(CurrentPuzzle& current, GridState& grid) = 0;
    // An empty grid of `shape`.
    virtual void OpenSolver(GridShape shape) = 0;
    // The one-line puzzle on the clipboard made a new puzzle of its type and opened; false, the
    // player told why, when the clipboard holds none that can be played.
    virtual bool OpenClipboardPuzzle() = 0;
    virtual void Unload() = 0;
};

} // namespace game::inline menu
