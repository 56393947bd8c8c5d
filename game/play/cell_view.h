// What the grid shows, cell by cell, for the play screen to bind to its labels.

#pragma once

#include "game/engine/palette.h"
#include "game/play/label_layout.h"

#include <cstdint>
#include <string>

namespace game::inline play {

// What the grid shows, by layout index. The play screen binds it to its two label arrays: the
// symbol label ("Label2": caption and text colour) and the cell label ("Label1": pencil-mark
// caption and back colour).
class CellView {
  public:
    virtual ~CellView() = default;

    virtual void SetSymbol(int layout, const std::string& caption) = 0;
    virtual void SetSymbolColour(int layout, Color colour) = 0;

    virtual void SetPencil(int layout, const std::string& caption) = 0;
    // Whether the pencil caption holds the player's own notes rather than computed marks, for a
    // view that draws the two apart.
    virtual void SetPencilNotes(int /*layout*/, bool /*notes*/) {}
    virtual void SetBackground(int layout, Color colour) = 0;

    // Both labels of the position hidden and disabled (the layout step shows the used ones); the
    // pencil caption is centred.
    virtual void HideCell(int layout) = 0;

    // The play screen's two headings, the puzzle title and its serial number.
    virtual void HideHeadings() = 0;
};

} // namespace game::inline play
