// Editing the grid: typed symbols, cursor keys, clicks, pencil marks, the two symbol modes, reveal,
// undo and redo. Every change ends with the full refresh and the answer check.

#include "game/engine/candidates.h"
#include "game/engine/symbols.h"
#include "game/play/play_screen.h"
#include "game/play/symbol_keys.h"
#include "platform/forms/keys.h"

namespace game::inline play {

void PlayScreen::RefreshAndCheck() {
    ForgetHint();
    display_.RefreshGrid();
    flow_.CheckGrid();
}

void PlayScreen::FocusInput() {
    if (inputbox.Enabled()) {
        inputbox.SetFocus();
    }
}

bool PlayScreen::AskYesNo(const std::string& title, const std::string& text) {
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

bool PlayScreen::CellAcceptsEntry(int cell) const {
    return grid_.CellText[cell].empty() || grid_.CellInk[cell] != Ink::Given;
}

void PlayScreen::inputbox_GotFocus() {
    display_.RefreshGrid();
}

void PlayScreen::inputbox_KeyPress(int& keyAscii) {
    inputbox.Text = "";
    display_.UnhighlightCurrentCell();
    const int cell = grid_.CurrentCell;
    const auto symbol = SymbolOfKey(keyAscii, grid_.NumbersMode, grid_.Shape.size);
    if (symbol && CellAcceptsEntry(cell) && !GridHidden()) {
        undo_.DropRedoSteps();
        undo_.SaveUndo();
        grid_.CellText[cell] = std::string(1, *symbol);
        grid_.CellInk[cell] = Ink::Entered;
        view_.SetSymbol(cell, grid_.CellText[cell]);
        aidedView_.SetSymbolColour(cell, ENTERED_INK);
        NoteEntry(cell, *symbol);
    }
    // The key box is only a receiver: nothing typed stays in it.
    keyAscii = 0;
    RefreshAndCheck();
}

void PlayScreen::inputbox_KeyDown(int& keyCode, int shift) {
    if (GridHidden()) {
        return;
    }
    display_.UnhighlightCurrentCell();
    const CursorStop stop = [this](int layout) {
        const CellRole role = grid_.CellRoles[layout];
        return role == CellRole::Cell || role == CellRole::Panel;
    };
    const int cell = grid_.CurrentCell;
    switch (keyCode) {
    case platform::forms::KEY_ARROW_RIGHT:
        grid_.CurrentCell = MoveCursor(cell, CursorMove::Right, stop);
        break;
    case platform::forms::KEY_ARROW_LEFT:
        grid_.CurrentCell = MoveCursor(cell, CursorMove::Left, stop);
        break;
    case platform::forms::KEY_ARROW_UP:
        grid_.CurrentCell = MoveCursor(cell, CursorMove::Up, stop);
        break;
    case platform::forms::KEY_ARROW_DOWN:
        grid_.CurrentCell = MoveCursor(cell, CursorMove::Down, stop);
        break;
    case platform::forms::KEY_RETURN:
        ShowCellPencilMarks(cell);
        break;
    case platform::forms::KEY_DELETE:
    case platform::forms::KEY_BACK:
        // An erase takes no snapshot: the next one records the erased grid.
        if (CellAcceptsEntry(cell)) {
            view_.SetSymbol(cell, "");
            display_.SetPencilMarks(cell, "");
            grid_.CellText[cell].clear();
        }
        break;
    default:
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
    if (index < grid_.Shape.size * LAYOUT_STRIDE) {
        grid_.CurrentCell = index;
    }
    ForgetHint();
    display_.RefreshGrid();
    FocusInput();
}

void PlayScreen::Label1_Click(int index) {
    MoveTo(index);
}

void PlayScreen::Label2_Click(int index) {
    MoveTo(index);
}

void PlayScreen::Label1_DblClick(int index) {
    MoveTo(index);
}

void PlayScreen::Label2_DblClick(int index) {
    MoveTo(index);
}

void PlayScreen::Label1_MouseDown(int index, int button) {
    if (button == platform::forms::RIGHT_BUTTON && !GridHidden()) {
        ShowCellPencilMarks(index);
        MoveTo(index);
    }
}

void PlayScreen::Label2_MouseDown(int index, int button) {
    Label1_MouseDown(index, button);
}

void PlayScreen::ShowCellPencilMarks(int index) {
    if (index < 0 || index > grid_.Shape.size * LAYOUT_STRIDE) {
        return;
    }
    ClearCellToolTips();
    const int row = index / LAYOUT_STRIDE;
    const int column = index - LAYOUT_STRIDE * row;
    // The refresh that follows rewrites every shown caption in the pencil marks' one format, so
    // the caption is written in that format here too.
    std::string caption;
    if (grid_.CellText[index].empty()) {
        caption = GridDisplay::PencilCaption(CellCandidates(grid_, row, column), grid_.Shape.size,
                                             grid_.NumbersMode);
    }
    display_.SetPencilMarks(index, caption);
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
        for (int r = 0; r < grid_.Shape.size; ++r) {
            for (int c = 0; c < grid_.Shape.size; ++c) {
                display_.SetPencilMarks(LayoutIndex(r, c), "");
            }
        }
        RefreshAndCheck();
    }
}

namespace {

std::string ConvertSymbols(std::string text, bool toNumbers) {
    for (char& ch : text) {
        ch = InMode(ch, toNumbers);
    }
    return text;
}

} // namespace

void PlayScreen::SwitchMode(bool numbers) {
    ShowSymbolRowCaptions(numbers);
    for (int r = 0; r < grid_.Shape.size; ++r) {
        for (int c = 0; c < grid_.Shape.size; ++c) {
            const int cell = LayoutIndex(r, c);
            Label1[cell]->Caption = ConvertSymbols(Label1[cell]->Caption(), numbers);
            grid_.CellText[cell] = ConvertSymbols(grid_.CellText[cell], numbers);
            Label2[cell]->Caption = ConvertSymbols(Label2[cell]->Caption(), numbers);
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
    const int cell = grid_.CurrentCell;
    undo_.DropRedoSteps();
    undo_.SaveUndo();
    const std::string& answer = grid_.SolutionText[cell];
    if (!answer.empty()) {
        grid_.CellText[cell] = std::string(1, InMode(answer.front(), grid_.NumbersMode));
        view_.SetSymbol(cell, grid_.CellText[cell]);
        NoteEntry(cell, grid_.CellText[cell].front());
    }
    RefreshAndCheck();
}

void PlayScreen::undobutton_Click() {
    if (GridHidden()) {
        return;
    }
    undo_.Undo();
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
