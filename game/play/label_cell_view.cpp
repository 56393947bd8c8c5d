// Writes symbols, pencil marks, colours and names into the play screen's cell labels.

#include "game/play/label_cell_view.h"

namespace game::inline play {

// Symbol captions and their colour go into the symbol labels; pencil captions, backgrounds and
// screen-reader names go into the cell labels. Both arrays are indexed by the same layout index.
void LabelCellView::SetSymbol(int layout, const std::string& caption) {
    symbols_[layout]->Caption = caption;
}

void LabelCellView::SetSymbolColour(int layout, Color colour) {
    symbols_[layout]->ForeColor = colour;
}

void LabelCellView::SetPencil(int layout, const std::string& caption) {
    cells_[layout]->Caption = caption;
}

void LabelCellView::SetPencilNotes(int layout, bool notes) {
    cells_[layout]->FontBold = notes;
    cells_[layout]->Alignment =
        notes ? platform::forms::Alignment::Left : platform::forms::Alignment::Center;
}

void LabelCellView::SetBackground(int layout, Color colour) {
    cells_[layout]->BackColor = colour;
}

void LabelCellView::SetAccessibleName(int layout, const std::string& name) {
    cells_[layout]->AccessibleName = name;
}

void LabelCellView::HideCell(int layout) {
    platform::forms::Label& cell = *cells_[layout];
    // Centre alignment is restored because SetPencilNotes may have left the cell left-aligned for
    // notes. Both labels are disabled as well as hidden, so a hidden cell takes no clicks.
    cell.Alignment = platform::forms::Alignment::Center;
    cell.Visible = false;
    cell.Enabled = false;
    platform::forms::Label& symbol = *symbols_[layout];
    symbol.Visible = false;
    symbol.Enabled = false;
}

// Only the title and serial-number labels are hidden; the cell labels are left as they are.
void LabelCellView::HideHeadings() {
    title_.Visible = false;
    serialNumber_.Visible = false;
}

} // namespace game::inline play
