// Recomputes pencil marks, symbol counts, conflict colours and the cursor over the whole grid.

#include "game/play/grid_display.h"

#include "game/engine/candidates.h"
#include "game/engine/cell_notes.h"
#include "game/engine/symbols.h"

namespace game::inline play {

void GridDisplay::ClearGridModel() {
    view_.HideHeadings();
    grid_.Undo.Clear();
    ClearNotes(grid_);
    grid_.SolutionText.fill("");
    grid_.CellText.fill("");
    grid_.CellInk.fill(Ink::Given);
    grid_.PencilShown.fill(false);
    // Every position of the 29 x 29 layout is reset, not just the current shape's cells, so a
    // smaller next puzzle leaves no stale label behind.
    for (int i = 0; i < LAYOUT_STRIDE * LAYOUT_STRIDE; ++i) {
        labels_.CellRoles[i] = CellRole::Hidden;
        view_.SetPencil(i, " ");
        view_.SetBackground(i, WHITE);
        view_.SetSymbol(i, "");
        view_.SetSymbolColour(i, BLACK);
        view_.HideCell(i);
    }
}

void GridDisplay::ShowSymbols(const std::vector<int>& cells) {
    const GridGeometry& geometry = GeometryOf(grid_.Shape);
    for (int cell : cells) {
        view_.SetSymbol(LabelOf(geometry, cell), grid_.CellText[cell]);
    }
}

// The symbols are written first, then recoloured, since ShowSymbols leaves the text colour
// untouched.
void GridDisplay::ShowSolvedSymbols(const std::vector<int>& cells) {
    ShowSymbols(cells);
    const GridGeometry& geometry = GeometryOf(grid_.Shape);
    for (int cell : cells) {
        view_.SetSymbolColour(LabelOf(geometry, cell), SOLVED_INK);
    }
}

// Flags are indexed from 0 for values 1 to xsize. Numbers mode puts a blank before each digit and
// letters mode one after each letter, so values 1 and 4 in numbers mode give " 1 4". No flags give
// an empty caption, which ShowPencilMarks takes as marks off.
std::string GridDisplay::PencilCaption(const CandidateFlags& flags, int xsize, bool numbersMode) {
    std::string caption;
    for (int v = 1; v <= xsize; ++v) {
        if (!flags[v - 1]) {
            continue;
        }
        if (numbersMode) {
            caption += ' ';
            caption += DigitOf(v);
        } else {
            caption += LetterOf(v);
            caption += ' ';
        }
    }
    return caption;
}

void GridDisplay::SetPencilMarks(int cell, const std::string& caption) {
    ShowPencilMarks(cell, LabelOf(GeometryOf(grid_.Shape), cell), caption);
}

void GridDisplay::ShowPencilMarks(int cell, int label, const std::string& caption) {
    // RefreshPencilMarks reads this flag to decide whether to recompute the cell's candidates, so
    // an empty caption keeps its marks off until another caption is set.
    grid_.PencilShown[cell] = !caption.empty();
    view_.SetPencil(label, caption);
    view_.SetPencilNotes(label, false);
}

void GridDisplay::RefreshPencilMarks() {
    for (int r = 0; r < grid_.Shape.size; ++r) {
        for (int c = 0; c < grid_.Shape.size; ++c) {
            const int cell = CompactIndex(grid_, r, c);
            const int label = LayoutIndex(r, c);
            const NoteMask notes = grid_.Notes[cell];
            if (notes != 0 && grid_.CellText[cell].empty()) {
                // The player's own notes win over computed marks, and leave the cell's pencil
                // state as it was for when they are gone.
                view_.SetPencil(label, PencilCaption(NoteFlags(notes, grid_.Shape.size),
                                                     grid_.Shape.size, grid_.NumbersMode));
                view_.SetPencilNotes(label, true);
                continue;
            }
            std::string caption;
            // A filled cell gets an empty caption, which also clears PencilShown, so its marks
            // come back after emptying only under AutoPencil.
            if ((grid_.PencilShown[cell] || grid_.AutoPencil) && grid_.CellText[cell].empty()) {
                caption =
                    PencilCaption(CellCandidates(grid_, r, c), grid_.Shape.size, grid_.NumbersMode);
            }
            ShowPencilMarks(cell, label, caption);
        }
    }
}

void GridDisplay::RefreshSymbolCounts() {
    // Indexed by symbol value, so 17 slots hold values 0 to 16.
    std::array<int, 17> counts{};
    for (int r = 0; r < grid_.Shape.size; ++r) {
        for (int c = 0; c < grid_.Shape.size; ++c) {
            const std::string& text = grid_.CellText[CompactIndex(grid_, r, c)];
            if (text.empty()) {
                continue;
            }
            char symbol = text[0];
            // A leading character below '0', such as a blank, is skipped for the second one; the
            // unsigned cast keeps bytes above 0x7F from counting as below '0'.
            if (static_cast<unsigned char>(symbol) < '0' && text.size() > 1) {
                symbol = text[1];
            }
            const int value = SymbolValue(symbol);
            if (value >= 0 && value < static_cast<int>(counts.size())) {
                ++counts[value];
            }
        }
    }
    for (int v = 1; v <= grid_.Shape.size; ++v) {
        const int panel = PanelIndex(v);
        view_.SetPencil(panel, std::to_string(counts[v]));
        Color colour = WHITE;
        // On a 9 x 9 grid, 9 copies turn the panel green, 10 red, and fewer leave it white.
        if (counts[v] == grid_.Shape.size) {
            colour = COUNT_FULL_GREEN;
        } else if (counts[v] > grid_.Shape.size) {
            colour = COUNT_OVER_RED;
        }
        view_.SetBackground(panel, colour);
    }
}

void GridDisplay::RefreshErrorHighlights() {
    // Must run first: the loop reads CandidateMask for empty cells.
    ComputeCandidateMasks(grid_);
    // k counts cells in reading order and indexes CellText and CandidateMask directly.
    int k = 0;
    for (int r = 0; r < grid_.Shape.size; ++r) {
        for (int c = 0; c < grid_.Shape.size; ++c, ++k) {
            const std::string& text = grid_.CellText[k];
            Color colour = WHITE;
            if (!text.empty()) {
                const int v = CellValue(text);
                // With ErrorHighlight off, every grid cell is reset to white, conflicts included.
                if (grid_.ErrorHighlight &&
                    (RowConflict(grid_, r, v) || ColumnConflict(grid_, c, v) ||
                     BoxConflict(grid_, r, c, v))) {
                    colour = CONFLICT_RED;
                }
            } else if (grid_.ErrorHighlight && grid_.CandidateMask[k] == 0) {
                colour = DEAD_CELL_MAGENTA;
            }
            // Every grid cell's background is rewritten here, which wipes the cursor highlight;
            // RefreshGrid paints the cursor afterwards for that reason.
            view_.SetBackground(LayoutIndex(r, c), colour);
        }
    }
}

namespace {

bool InLayout(int cell) {
    return cell >= 0 && cell < LAYOUT_CELLS;
}

} // namespace

void GridDisplay::RefreshGrid() {
    RefreshSymbolCounts();
    RefreshPencilMarks();
    RefreshErrorHighlights();
    // A cursor label outside the layout is skipped, so no out-of-range label is painted.
    if (InLayout(labels_.CursorLabel)) {
        view_.SetBackground(labels_.CursorLabel, CURSOR_BLUE);
    }
}

void GridDisplay::UnhighlightCurrentCell() {
    // Paints plain white even over a conflict or dead-cell colour, until the next
    // RefreshErrorHighlights.
    if (InLayout(labels_.CursorLabel)) {
        view_.SetBackground(labels_.CursorLabel, WHITE);
    }
}

} // namespace game::inline play
