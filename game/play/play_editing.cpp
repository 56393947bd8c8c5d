// Editing the grid: typed symbols, cursor keys, clicks, pencil marks, the two symbol modes, reveal,
// undo and redo. Every change ends with the full refresh and the answer check.

#include "game/engine/candidates.h"
#include "game/engine/cell_notes.h"
#include "game/engine/symbols.h"
#include "game/play/play_screen.h"
#include "game/play/symbol_keys.h"
#include "platform/forms/keys.h"

namespace game::inline play {

// The hint is dropped before the repaint, because an edit can leave it describing a grid that no
// longer exists. The answer check then runs on the repainted grid.
void PlayScreen::RefreshAndCheck() {
    ForgetHint();
    display_.RefreshGrid();
    flow_.CheckGrid();
}

void PlayScreen::FocusInput() {
    // Focus is requested only while the key box is enabled.
    if (inputbox.Enabled()) {
        inputbox.SetFocus();
    }
}

bool PlayScreen::AskYesNo(const std::string& title, const std::string& text) {
    // No is the default answer, so confirming the dialog without choosing means no.
    context_.dialogs.Beep(platform::BeepSound::Question);
    return context_.dialogs.ShowMessage(title, text, platform::MessageButtons::YesNo,
                                        platform::MessageAnswer::No) ==
           platform::MessageAnswer::Yes;
}

void PlayScreen::Inform(const std::string& title, const std::string& text) {
    context_.dialogs.Beep(platform::BeepSound::Default);
    context_.dialogs.ShowMessage(title, text, platform::MessageButtons::Ok,
                                 platform::MessageAnswer::Ok);
}

// This gives -1 whenever the cursor is on a label outside the grid. For example, on a 9 x 9 grid
// the panel label for value 3 is 28 * 29 + 2 = 814, which is row 28, so it maps to -1. Every
// caller must check for this.
int PlayScreen::CursorCell() const {
    return CellOfLabel(GeometryOf(grid_.Shape), labels_.CursorLabel);
}

// This rejects -1. It accepts an empty cell whatever its ink, and a filled cell unless its ink is
// Given, so clues stay fixed.
bool PlayScreen::CellAcceptsEntry(int cell) const {
    return cell >= 0 && (grid_.CellText[cell].empty() || grid_.CellInk[cell] != Ink::Given);
}

void PlayScreen::inputbox_GotFocus() {
    display_.RefreshGrid();
}

// SymbolOfKey takes only a symbol valid for the current mode and grid size. A change drops the
// redo steps and snapshots the grid before it is written, so one undo takes it back.
void PlayScreen::inputbox_KeyPress(int& keyAscii) {
    inputbox.Text = "";
    display_.UnhighlightCurrentCell();
    const int cell = CursorCell();
    const auto symbol = SymbolOfKey(keyAscii, grid_.NumbersMode, grid_.Shape.size);
    if (symbol && CellAcceptsEntry(cell) && !GridHidden()) {
        undo_.DropRedoSteps();
        undo_.SaveUndo();
        grid_.CellText[cell] = std::string(1, *symbol);
        grid_.CellInk[cell] = Ink::Entered;
        view_.SetSymbol(labels_.CursorLabel, grid_.CellText[cell]);
        aidedView_.SetSymbolColour(labels_.CursorLabel, ENTERED_INK);
        NoteEntry(cell, *symbol);
    }
    // The key box is only a receiver: nothing typed stays in it.
    keyAscii = 0;
    // This runs even when the key was refused, so the cursor cell unhighlighted above is lit
    // again.
    RefreshAndCheck();
}

void PlayScreen::inputbox_KeyDown(int& keyCode, int shift) {
    if (GridHidden()) {
        return;
    }
    display_.UnhighlightCurrentCell();
    // Arrow keys skip over frame bars and hidden labels. They stop only on grid cells and panel
    // counts.
    const CursorStop stop = [this](int layout) {
        const CellRole role = labels_.CellRoles[layout];
        return role == CellRole::Cell || role == CellRole::Panel;
    };
    const int label = labels_.CursorLabel;
    const int cell = CursorCell();
    switch (keyCode) {
    case platform::forms::KEY_ARROW_RIGHT:
        labels_.CursorLabel = MoveCursor(label, CursorMove::Right, stop);
        break;
    case platform::forms::KEY_ARROW_LEFT:
        labels_.CursorLabel = MoveCursor(label, CursorMove::Left, stop);
        break;
    case platform::forms::KEY_ARROW_UP:
        labels_.CursorLabel = MoveCursor(label, CursorMove::Up, stop);
        break;
    case platform::forms::KEY_ARROW_DOWN:
        labels_.CursorLabel = MoveCursor(label, CursorMove::Down, stop);
        break;
    case platform::forms::KEY_RETURN:
        ShowCellPencilMarks(label);
        break;
    case platform::forms::KEY_DELETE:
    case platform::forms::KEY_BACK:
        // An erase takes no snapshot: the next one records the erased grid.
        if (CellAcceptsEntry(cell)) {
            view_.SetSymbol(label, "");
            display_.SetPencilMarks(cell, "");
            grid_.CellText[cell].clear();
        }
        break;
    default:
        // A note toggles only when Ctrl is held without Alt; any Ctrl+Alt combination does
        // nothing.
        if ((shift & (platform::forms::CTRL_MASK | platform::forms::ALT_MASK)) ==
            platform::forms::CTRL_MASK) {
            ToggleNoteKey(cell, keyCode);
        }
        break;
    }
    RefreshAndCheck();
}

void PlayScreen::MoveTo(int index) {
    if (GridHidden()) {
        return;
    }
    display_.UnhighlightCurrentCell();
    // Only labels below size * LAYOUT_STRIDE move the cursor, which is labels 0 to 260 on a 9 x 9
    // grid. Any higher index still clears the hint and refreshes the grid, but leaves the cursor
    // where it was.
    if (index < grid_.Shape.size * LAYOUT_STRIDE) {
        labels_.CursorLabel = index;
    }
    ForgetHint();
    display_.RefreshGrid();
    FocusInput();
}

void PlayScreen::cellLabels_Click(int index) {
    MoveTo(index);
}

void PlayScreen::symbolLabels_Click(int index) {
    MoveTo(index);
}

void PlayScreen::cellLabels_DblClick(int index) {
    MoveTo(index);
}

void PlayScreen::symbolLabels_DblClick(int index) {
    MoveTo(index);
}

void PlayScreen::cellLabels_MouseDown(int index, int button) {
    if (button == platform::forms::RIGHT_BUTTON && !GridHidden()) {
        // The marks are written before the move, and the refresh inside MoveTo shows them.
        ShowCellPencilMarks(index);
        MoveTo(index);
    }
}

void PlayScreen::symbolLabels_MouseDown(int index, int button) {
    cellLabels_MouseDown(index, button);
}

void PlayScreen::ShowCellPencilMarks(int index) {
    const GridGeometry& geometry = GeometryOf(grid_.Shape);
    const int cell = CellOfLabel(geometry, index);
    if (cell < 0) {
        return;
    }
    ClearCellToolTips();
    // The refresh that follows rewrites every shown caption in the pencil marks' one format, so
    // the caption is written in that format here too.
    std::string caption;
    // A filled cell gets an empty caption, which clears any marks it showed.
    if (grid_.CellText[cell].empty()) {
        caption = GridDisplay::PencilCaption(
            CellCandidates(grid_, geometry.rowOf(cell), geometry.columnOf(cell)), grid_.Shape.size,
            grid_.NumbersMode);
    }
    display_.SetPencilMarks(cell, caption);
}

void PlayScreen::pencilbutton_Click() {
    if (!GridHidden() &&
        AskYesNo("Automatic Pencil marks",
                 "Are you sure you want to generate pencil marks automatically?")) {
        grid_.AutoPencil = true;
        RefreshAndCheck();
    }
}

// The computed marks go; the player's own notes stay ("Clear my notes" takes those).
void PlayScreen::clearpencilbutton_Click() {
    if (GridHidden()) {
        return;
    }
    if (AskYesNo("Clear Pencil marks", "Are you sure you want to clear the pencil marks?")) {
        grid_.AutoPencil = false;
        // This runs over compact cell numbers, 0 to size * size - 1, not layout indexes.
        for (int cell = 0; cell < grid_.Shape.size * grid_.Shape.size; ++cell) {
            display_.SetPencilMarks(cell, "");
        }
        RefreshAndCheck();
    }
}

namespace {

std::string ConvertSymbols(std::string text, bool toNumbers) {
    for (char& ch : text) {
        // InMode maps each character separately, so a caption such as a pencil list changes symbol
        // by symbol.
        ch = InMode(ch, toNumbers);
    }
    return text;
}

} // namespace

// Both the shown captions and the grid text are converted before NumbersMode changes. The
// conversion uses the target mode, not the current one.
void PlayScreen::SwitchMode(bool numbers) {
    ShowSymbolRowCaptions(numbers);
    for (int r = 0; r < grid_.Shape.size; ++r) {
        for (int c = 0; c < grid_.Shape.size; ++c) {
            const int label = LayoutIndex(r, c);
            // Grid text is indexed by compact cell, while the labels use the layout index of the
            // same row and column.
            const int cell = CompactIndex(grid_, r, c);
            cellLabels[label]->Caption = ConvertSymbols(cellLabels[label]->Caption(), numbers);
            grid_.CellText[cell] = ConvertSymbols(grid_.CellText[cell], numbers);
            symbolLabels[label]->Caption = ConvertSymbols(symbolLabels[label]->Caption(), numbers);
        }
    }
    grid_.NumbersMode = numbers;
    RefreshAndCheck();
}

void PlayScreen::numbutton_Click() {
    SwitchMode(true);
}

void PlayScreen::letbutton_Click() {
    SwitchMode(false);
}

void PlayScreen::revealbutton_Click() {
    if (GridHidden()) {
        return;
    }
    const int cell = CursorCell();
    undo_.DropRedoSteps();
    undo_.SaveUndo();
    if (cell >= 0 && !grid_.SolutionText[cell].empty()) {
        // The answer is the first character of the stored solution, put into the current symbol
        // mode. A cell with no stored answer, as in a solver grid, stays unchanged.
        const char answer = grid_.SolutionText[cell].front();
        grid_.CellText[cell] = std::string(1, InMode(answer, grid_.NumbersMode));
        view_.SetSymbol(labels_.CursorLabel, grid_.CellText[cell]);
        NoteEntry(cell, grid_.CellText[cell].front());
    }
    RefreshAndCheck();
}

void PlayScreen::undobutton_Click() {
    if (GridHidden()) {
        return;
    }
    undo_.Undo();
    // Undo restores only the grid. Calling SwitchMode with the current mode brings every caption
    // and the restored text into that mode, then ends with the full refresh and check.
    SwitchMode(grid_.NumbersMode);
}

void PlayScreen::redobutton_Click() {
    if (GridHidden()) {
        return;
    }
    undo_.Redo();
    SwitchMode(grid_.NumbersMode);
}

} // namespace game::inline play
