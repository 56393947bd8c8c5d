// The grid model's view bound to the play screen's two arrays of cell labels.

#pragma once

#include "game/play/cell_view.h"
#include "platform/forms/controls.h"

#include <array>

namespace game::inline play {

// The grid model's view bound to the play screen's two label arrays, by layout index: the cell
// labels, "Label1" (background, pencil marks, and the counts of the used-symbol row), and the
// symbol labels, "Label2", the symbol inside each.
class LabelCellView : public CellView {
  public:
    using Labels = std::array<platform::forms::Label*, LAYOUT_CELLS>;

    LabelCellView(const Labels& cells, const Labels& symbols, platform::forms::Label& title,
                  platform::forms::Label& serialNumber)
        : cells_(cells), symbols_(symbols), title_(title), serialNumber_(serialNumber) {}

    void SetSymbol(int layout, const std::string& caption) override;
    void SetSymbolColour(int layout, Color colour) override;

    void SetPencil(int layout, const std::string& caption) override;
    // The player's notes are drawn bold from the cell's top-left corner, the computed marks
    // regular in its middle: both in the same black ink, the one that stays readable on the
    // cursor's blue and every shade.
    void SetPencilNotes(int layout, bool notes) override;
    void SetBackground(int layout, Color colour) override;

    void HideCell(int layout) override;
    // What a screen reader says for the cell.
    void SetAccessibleName(int layout, const std::string& name);
    void HideHeadings() override;

  private:
    const Labels& cells_;
    const Labels& symbols_;
    platform::forms::Label& title_;
    platform::forms::Label& serialNumber_;
};

} // namespace game::inline play
