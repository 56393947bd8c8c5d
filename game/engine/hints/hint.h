// The hint the play screen shows: its sentence and cells, the notes that write it down, its nudge
// and chain drawing, and the call that finds it for a grid.
#pragma once

#include "game/engine/grid_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::inline engine::inline hints {

// A cell's notes once a hint that removes candidates is written down: the candidates the hint saw
// in the cell, less those it removes.
struct NoteWrite {
    std::int32_t Cell;
    NoteMask Notes;
};

// One link of a chain drawn on the grid: its number in the chain (from 1) at its cell, with the
// value it speaks of; `On` when the cell would hold the value, else it would not.
struct ChainMark {
    std::int32_t Cell;
    int Number;
    int Value;
    bool On;
};

// A line between two marks of a chain (indices into ChainDrawing::Marks): strong when the first
// being false makes the second true, weak when the first being true makes the second false.
struct ChainLine {
    int From;
    int To;
    bool Strong;
};

// A chain as drawn on the grid; no marks for a step that is no chain. A forcing chain's placements
// each rest on all before them, so it has marks and no lines.
struct ChainDrawing {
    std::vector<ChainMark> Marks{};
    std::vector<ChainLine> Lines{};
    // The cell where the chain ends, -1 for none.
    std::int32_t End = -1;
};

// What a step does to one cell: the value it places there, or the candidates it removes (bit
// v - 1 for value v).
struct CellChange {
    std::int32_t Cell;
    int Placed = 0;
    NoteMask Removed = 0;
};

// The next step for a stuck player, in words, with the cells it concerns.
struct Hint {
    // One sentence shown to the player.
    std::string Sentence;
    // The cells involved, in reading order (row * size + column), as every cell a hint names is.
    std::vector<std::int32_t> Cells;
    // For a step, the cells it changes (among Cells), in reading order; empty for a hint that is no
    // step, whose Cells are all it points at.
    std::vector<CellChange> Changes{};
    // For a step that removes candidates, the notes that write it down; empty otherwise.
    std::vector<NoteWrite> NotesToWrite{};
    // Where to look before the whole step: the technique and the area ("Look at box 5: one of its
    // cells can hold only one symbol."), with the area's cells; empty when the hint is no step.
    std::string Nudge{};
    std::vector<std::int32_t> NudgeCells{};
    // A chain step drawn on the grid, and its links told one short sentence each, in order.
    ChainDrawing Chain{};
    std::vector<std::string> Walk{};
};

// The simplest next step on the grid as the player has it (CellText, SolutionText, NumbersMode,
// Notes), in this order: a symbol that is not its cell's answer; a value repeated in a row,
// column or box; a complete grid; an empty cell nothing fits; without stored answers (the
// solver's grid), a grid that cannot be finished; the first step of the simplest technique that
// applies to the candidates of the filled cells, narrowed by the player's own notes where those
// hold the cell's answer (the stored one, or the solver's grid's own when it has exactly one;
// computed pencil marks play no part); or that no technique applies. Reads the grid only.
Hint FindHint(const GridState& grid);

// The hint the player asks for: FindHint's, but a grid without stored answers that has more than
// one is told as such, as no step can be sound there (two answers, told apart at the first cell
// in reading order where they differ, that cell shaded), its answers counted once for both; and
// notes are offered only when writing them would change a cell's, so no hint is written twice.
Hint NextHint(const GridState& grid);

} // namespace game::inline engine::inline hints
