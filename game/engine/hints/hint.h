#pragma once

#include "game/engine/grid_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gridlark {

// A cell's notes once a hint that removes candidates is written down: the candidates the hint saw
// in the cell, less those it removes.
struct NoteWrite {
    std::int32_t Layout;
    NoteMask Notes;
};

// The next step for a stuck player, in words, with the cells it concerns.
struct Hint {
    // One sentence shown to the player.
    std::string Sentence;
    // Layout indices (LayoutIndex(row, column)) of the cells involved.
    std::vector<std::int32_t> Cells;
    // For a step that removes candidates, the notes that write it down; empty otherwise.
    std::vector<NoteWrite> NotesToWrite{};
};

// The simplest next step on the grid as the player has it (CellText, SolutionText, NumbersMode,
// Notes), in this order: a symbol that is not its cell's answer; a value repeated in a row,
// column or box; a complete grid; an empty cell nothing fits; without stored answers (the
// solver's grid), a grid that cannot be finished; the first step of the simplest technique that
// applies to the candidates of the filled cells, narrowed by the player's own notes where those
// hold the cell's answer (the stored one, or the solver's grid's own when it has exactly one;
// computed pencil marks play no part); or that no technique applies. Reads the grid only.
Hint FindHint(const GridState& grid);

} // namespace gridlark
