// The state of the grid being played: its cells, notes, candidates, undo snapshots and flags.

#pragma once

#include "game/engine/grid_shape.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::inline engine {

// A grid's cells are numbered in reading order, row * size + column, from 0. The arrays are sized
// for the largest grid, 16 x 16, with one to spare.
inline constexpr int GRID_CELLS = 257;

// Where a cell's symbol came from; shown as the symbol's colour and deciding what may be changed.
enum class Ink : std::uint8_t { Given, Entered, Solved };

// The notes a player writes in an empty cell: bit v - 1 is set for value v.
using NoteMask = std::uint16_t;
using NoteMasks = std::array<NoteMask, GRID_CELLS>;

// Snapshots of the cell texts and notes for undo and redo. Position and top are 1 when there is
// nothing to undo.
struct UndoHistory {
    static constexpr int SNAPSHOTS = 101;
    using Snapshot = std::array<std::string, GRID_CELLS>;

    // Held on the heap: the snapshots are large and a GridState often lives on the stack.
    std::vector<Snapshot> Cells = std::vector<Snapshot>(SNAPSHOTS);
    std::vector<NoteMasks> Notes = std::vector<NoteMasks>(SNAPSHOTS);
    int Position = 1;
    int Top = 1;

    void Clear() {
        for (Snapshot& snapshot : Cells) {
            snapshot.fill(std::string());
        }
        for (NoteMasks& notes : Notes) {
            notes.fill(0);
        }
        Position = 1;
        Top = 1;
    }
};

// Results of the answer check.
inline constexpr std::uint8_t COMPLETE = 255;
enum CheckResult : std::int16_t { CHECK_DECIDED = 0, CHECK_CONTRADICTION = 1, CHECK_OPEN = 2 };

// What PlayState holds.
enum PlayStateValue : std::int16_t { PLAYING = 0, COMPLETED = 1, SOLUTION_SHOWN = 2 };

// The in-memory puzzle: geometry, the per-cell texts filled by the puzzle loader, the candidate
// masks and the flags that steer display and checking.
struct GridState {
    // The grid's side and boxes; the puzzle file's XSIZE, YSIZE, ACROSSBOX and DOWNBOX are read
    // into it, and written from it, by the content reader and writer alone.
    GridShape Shape{9, 3, 3};

    std::array<std::string, GRID_CELLS> CellText;     // empty, or one symbol
    std::array<std::string, GRID_CELLS> SolutionText; // the stored answer of each cell
    std::array<Ink, GRID_CELLS> CellInk{};            // Given for the puzzle's clues
    // Cells showing their pencil marks although automatic pencil marks are off: the player asked
    // for them, and they stay until the cell is filled or has no candidate left.
    std::array<bool, GRID_CELLS> PencilShown{};

    // For an empty cell bit v - 1 is set when value v may still go there; 0 for a filled cell.
    std::array<std::int16_t, GRID_CELLS> CandidateMask{};
    // The player's own notes; shown instead of computed pencil marks while the cell is empty.
    NoteMasks Notes{};

    bool NumbersMode = true;    // symbols shown as digits (on) or letters (off)
    bool AutoPencil = false;    // every empty cell shows its candidates
    bool ErrorHighlight = true; // conflicts are coloured

    std::int16_t PlayState = PLAYING;
    std::int16_t CheckState = CHECK_DECIDED;
    std::uint8_t CompleteFlag = 0;

    UndoHistory Undo;
};

} // namespace game::inline engine
