// The play screen's view of the grid with its aids laid over it: shades, high contrast and the
// cells' spoken names.

#pragma once

#include "game/play/cell_shading.h"
#include "game/play/cell_view.h"
#include "game/play/label_cell_view.h"

#include <array>

namespace game::inline play {

// The grid's view with the play screen's aids laid over the labels: a grid cell painted white
// takes the shade the visual aids give it, every colour is drawn as the high-contrast choice has
// it, and every grid cell repainted gets the name a screen reader says for it. The engine repaints
// every cell's background after each change and cursor move, so all of it follows the grid without
// a pass of its own; only the inks, set when a symbol is written, are repainted on request.
class AidedCellView : public CellView {
  public:
    AidedCellView(LabelCellView& labels, const GridState& grid, const LabelState& screen,
                  const VisualAids& aids)
        : labels_(labels), grid_(grid), screen_(screen), aids_(aids) {}

    void SetSymbol(int layout, const std::string& caption) override {
        labels_.SetSymbol(layout, caption);
    }
    void SetSymbolColour(int layout, Color colour) override;
    void SetPencil(int layout, const std::string& caption) override {
        labels_.SetPencil(layout, caption);
    }
    void SetPencilNotes(int layout, bool notes) override { labels_.SetPencilNotes(layout, notes); }
    void SetBackground(int layout, Color colour) override;
    void HideCell(int layout) override { labels_.HideCell(layout); }
    void HideHeadings() override { labels_.HideHeadings(); }

    // Every grid symbol's ink drawn again, after the high-contrast choice changed.
    void RepaintInks();

  private:
    LabelCellView& labels_;
    const GridState& grid_;
    const LabelState& screen_;
    const VisualAids& aids_;
    // The ink each symbol was given, as defined, for repainting it in the other colours.
    std::array<Color, LAYOUT_CELLS> inks_{};
};

} // namespace game::inline play
