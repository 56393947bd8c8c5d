// Builds a cell's spoken name from its place, symbol, where the symbol came from, conflicts and
// notes.

#include "game/play/cell_names.h"

#include "game/engine/candidates.h"
#include "game/engine/cell_notes.h"
#include "game/engine/symbols.h"
#include "game/play/label_layout.h"

namespace game::inline play {
namespace {

const char* InkWord(Ink ink) {
    switch (ink) {
    case Ink::Entered:
        return "entered";
    case Ink::Solved:
        return "solved";
    case Ink::Given:
        break;
    }
    return "given";
}

// The player's notes in the grid's symbols, after a blank each: " 1 4 7".
std::string NoteSymbols(const GridState& grid, NoteMask notes) {
    std::string symbols;
    for (int v = 1; v <= grid.Shape.size; ++v) {
        if ((notes & NoteBit(v)) != 0) {
            symbols += ' ';
            symbols += SymbolOf(v, grid.NumbersMode);
        }
    }
    return symbols;
}

// A symbol the screen shows in red: error highlighting is on and the symbol is met again in the
// cell's row, column or box.
bool ShownAsConflict(const GridState& grid, int row, int column, const std::string& text) {
    const int v = CellValue(text);
    return grid.ErrorHighlight && (RowConflict(grid, row, v) || ColumnConflict(grid, column, v) ||
                                   BoxConflict(grid, row, column, v));
}

} // namespace

std::string CellAccessibleName(const GridState& grid, int layout) {
    const int row = layout / LAYOUT_STRIDE;
    const int column = layout % LAYOUT_STRIDE;
    std::string name =
        "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ", ";
    const int cell = CompactIndex(grid, row, column);
    const std::string& text = grid.CellText[cell];
    if (text.empty()) {
        const NoteMask notes = grid.Notes[cell];
        return name + "empty" + (notes != 0 ? ", notes" + NoteSymbols(grid, notes) : "");
    }
    name += text + ", " + InkWord(grid.CellInk[cell]);
    return ShownAsConflict(grid, row, column, text) ? name + ", conflict" : name;
}

} // namespace game::inline play
