// A hint's chain drawn over the grid: the links' tags, the lines between cells and the end frame.

#pragma once

#include "game/engine/hints/hint.h"
#include "game/play/label_cell_view.h"
#include "platform/forms/form.h"

#include <array>

namespace gridlark {

// A hint's chain drawn over the grid: each link's number and value in a small tag at the top of its
// cell ("3=7" where the cell would hold 7, "2≠7" where it would not; a cell's later links below
// its earlier ones), a line from cell to cell for each link between two cells (strong links thick
// and green, weak links thin and grey), and a red frame round the cell where the chain ends.
// While the player walks the chain, only the links up to the current one show, the current one
// lit.
class ChainOverlay {
  public:
    // Enough for a forcing chain through every cell of a 9 x 9 grid.
    static constexpr int MAX_MARKS = 82;

    // Adds the overlay's controls to `form`: after the grid's labels, so they lie over them.
    void AddTo(platform::forms::Form& form);

    // Draws `chain` over the cells `cells` (the cell labels, by layout index); `walked` is the
    // number of links shown (every mark numbered up to it), 0 for all of them.
    void Show(const ChainDrawing& chain, int walked, const LabelCellView::Labels& cells,
              bool numbersMode);
    void Hide();

    const std::array<platform::forms::Label*, MAX_MARKS>& marks() const { return marks_; }
    const std::array<platform::forms::Line*, MAX_MARKS>& lines() const { return lines_; }
    const std::array<platform::forms::Line*, 4>& endFrame() const { return endFrame_; }

  private:
    std::array<platform::forms::Line*, MAX_MARKS> lines_{};
    std::array<platform::forms::Line*, 4> endFrame_{};
    std::array<platform::forms::Label*, MAX_MARKS> marks_{};
};

// A mark's caption: its number, then "=" and the value where the cell would hold it, "≠" where
// it would not.
std::string ChainMarkCaption(const ChainMark& mark, bool numbersMode);

} // namespace gridlark
