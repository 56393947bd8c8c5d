// A hint drawn over the grid: its chain's tags and lines, the end frame and the candidates it
// removes.

#pragma once

#include "game/engine/grid_geometry.h"
#include "game/engine/hints/hint.h"
#include "game/play/label_cell_view.h"
#include "platform/forms/form.h"

#include <array>

namespace game::inline play {

// A hint drawn over the grid. Each chain link's number and value stands in a small tag ("3=7"
// where the cell would hold 7, "2≠7" where it would not), and each cell that loses candidates says
// which ("≠3,7"). Tags sit at the bottom of their cells, two to a row in the order they come,
// clear of the notes written from the top and of the pencil marks in the middle. A line
// joins the tags of each link between two cells (strong links thick and green, weak links thin
// and grey), under the symbols so a digit it crosses stays whole, and a red frame goes round the
// cell where the chain ends. While the player walks the chain, only the links up to the current
// one show, the current one lit; the removals and the frame show with the whole step.
class HintOverlay {
  public:
    // Enough for a forcing chain through every cell of a 9 x 9 grid.
    static constexpr int MAX_MARKS = 82;

    // Adds the lines and the frame to `form`: between the cell labels and the symbol labels, so
    // they lie over the cells' shades and under the symbols.
    void AddLinesTo(platform::forms::Form& form);
    // Adds the tags to `form`: after the symbol labels, so they lie over everything.
    void AddTagsTo(platform::forms::Form& form);

    // Draws `hint` over the cells `cells` (the cell labels, by layout index); `walked` is the
    // number of chain links shown (every mark numbered up to it), 0 for the whole step.
    void Show(const Hint& hint, int walked, const GridGeometry& geometry,
              const LabelCellView::Labels& cells, bool numbersMode);
    void Hide();

    const std::array<platform::forms::Label*, MAX_MARKS>& marks() const { return marks_; }
    const std::array<platform::forms::Label*, MAX_MARKS>& removals() const { return removals_; }
    const std::array<platform::forms::Line*, MAX_MARKS>& lines() const { return lines_; }
    const std::array<platform::forms::Line*, 4>& endFrame() const { return endFrame_; }

  private:
    std::array<platform::forms::Line*, MAX_MARKS> lines_{};
    std::array<platform::forms::Line*, 4> endFrame_{};
    std::array<platform::forms::Label*, MAX_MARKS> marks_{};
    std::array<platform::forms::Label*, MAX_MARKS> removals_{};
};

// A mark's caption: its number, then "=" and the value where the cell would hold it, "≠" where
// it would not.
std::string ChainMarkCaption(const ChainMark& mark, bool numbersMode);

// The caption of the candidates `removed` takes from a cell: "≠" and the values, comma separated.
std::string RemovalCaption(NoteMask removed, bool numbersMode);

} // namespace game::inline play
