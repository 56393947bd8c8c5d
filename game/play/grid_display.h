// The grid's derived views, drawn into the cell view after every change.

#pragma once

#include "game/engine/candidates.h"
#include "game/engine/grid_state.h"
#include "game/play/cell_view.h"

#include <string>
#include <vector>

namespace game::inline play {

// The derived views of the grid: pencil marks, used-symbol counts, conflict colours and the cursor
// highlight, recomputed over the whole grid after every change and written into a CellView.
class GridDisplay {
  public:
    GridDisplay(GridState& grid, LabelState& labels, CellView& view)
        : grid_(grid), labels_(labels), view_(view) {}

    // Empties the model, the undo history, the notes and every label for a new puzzle.
    void ClearGridModel();

    // A cell's pencil caption; a cell keeps showing its marks while the caption is not empty.
    void SetPencilMarks(int cell, const std::string& caption);
    // Every empty cell's pencil caption: its notes when it has any, else its candidates when it
    // shows marks.
    void RefreshPencilMarks();
    void RefreshSymbolCounts();
    void RefreshErrorHighlights();

    // The cells' symbols as the grid holds them; the second in the ink of cells the solver filled.
    void ShowSymbols(const std::vector<int>& cells);
    void ShowSolvedSymbols(const std::vector<int>& cells);

    // The full refresh after any change: counts, pencil marks, conflicts, then the cursor cell.
    void RefreshGrid();
    void UnhighlightCurrentCell();

    // The pencil caption of an empty cell showing the given candidates in the current mode.
    static std::string PencilCaption(const CandidateFlags& flags, int xsize, bool numbersMode);

  private:
    // SetPencilMarks for a cell whose label the caller knows: the whole-grid refresh runs it for
    // every cell after each change.
    void ShowPencilMarks(int cell, int label, const std::string& caption);

    GridState& grid_;
    LabelState& labels_;
    CellView& view_;
};

} // namespace game::inline play
