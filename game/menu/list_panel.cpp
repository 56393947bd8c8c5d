// The menu's list panel: the lists of puzzles and solver sizes the icons open, opening the chosen
// puzzle, solver grid or pasted puzzle, cancelling, deleting a puzzle and the list's clicks and
// keys.

#include "game/engine/puzzle_types.h"
#include "game/menu/menu_screen.h"
#include "platform/forms/keys.h"

namespace game::inline menu {

namespace {
constexpr const char* CHOOSE_INSTRUCTION = "Select an option then click the Play icon.";
} // namespace

void MenuScreen::ShowPuzzleSelection(bool show) {
    for (platform::forms::VisualControl* control :
         std::initializer_list<platform::forms::VisualControl*>{
             &puzzletypename, &chooseapuzzlelabel, &List1, &puzzleheading, &completedlabel,
             &loadbutton, &cancelbutton, &deletebutton}) {
        control->Visible = show;
        control->Enabled = show;
    }
    Label3.Visible = !show;
    // A list that appears takes the keyboard, so Enter and the arrows work on it at once.
    if (show) {
        List1.SetFocus();
    }
}

void MenuScreen::ShowViewedCount() {
    Label6.Caption = "Puzzles viewed : " + std::to_string(content_.ViewedCount());
}

void MenuScreen::SetButtonFaces(const ButtonFace& load, const ButtonFace& cancel) {
    loadbutton.Picture = GraphicsPath(load.picture);
    loadbutton.AccessibleName = load.name;
    cancelbutton.Picture = GraphicsPath(cancel.picture);
    cancelbutton.AccessibleName = cancel.name;
}

void MenuScreen::ShowFrame(bool show) {
    for (platform::forms::Line* line : frameLines) {
        line->Visible = show;
    }
}

void MenuScreen::ShowTypeList(int typeNumber) {
    profileState_ = PROFILE_NONE;
    solverList_ = false;
    highScoresTable_ = false;
    chosenIcon_ = hoveredIcon_;
    const PuzzleType* type = PuzzleTypeByNumber(typeNumber);
    if (!type) {
        return;
    }
    puzzleheading.Caption = "Puzzle";
    completedlabel.Caption = "";
    chooseapuzzlelabel.Caption = CHOOSE_INSTRUCTION;
    SetButtonFaces(PLAY_FACE, CANCEL_FACE);
    if (!FillPuzzleList(*type)) {
        return; // reported; the program is ending
    }
    ShowPuzzleSelection(true);
    deletebutton.Visible = false;
    deletebutton.Enabled = false;
}

bool MenuScreen::FillPuzzleList(const PuzzleType& type) {
    listing_ = BuildPuzzleList(content_, type);
    if (!listing_) {
        return false;
    }
    ShowListingRows();
    return true;
}

void MenuScreen::ShowListingRows() {
    List1.Clear();
    for (const PuzzleListRow& row : listing_->rows) {
        List1.AddItem(row.display);
    }
    List1.TopIndex = 0;
    List1.ListIndex = 0;
}

void MenuScreen::ShowSolverList() {
    solverList_ = true;
    profileState_ = PROFILE_NONE;
    highScoresTable_ = false;
    listing_.reset();
    List1.Clear();
    for (const PuzzleType& type : PuzzleTypes()) {
        List1.AddItem(type.solverRow);
    }
    List1.ListIndex = 0;
    chosenIcon_ = SOLVER_MODE;
    SetButtonFaces(PLAY_FACE, CANCEL_FACE);
    chooseapuzzlelabel.Caption = CHOOSE_INSTRUCTION;
    puzzleheading.Caption = "";
    completedlabel.Caption = "";
    ShowPuzzleSelection(true);
    deletebutton.Visible = false;
    deletebutton.Enabled = false;
}

void MenuScreen::loadbutton_Click() {
    if (profileState_ == PROFILE_LIST) {
        ChooseProfile();
        return;
    }
    if (profileState_ != PROFILE_NONE || highScoresTable_ || List1.ListIndex() < 0) {
        return;
    }
    if (chosenIcon_ == SOLVER_MODE) {
        OpenSelectedSolver();
    } else {
        OpenSelectedPuzzle();
    }
}

void MenuScreen::OpenSelectedPuzzle() {
    if (!listing_ || !listing_->type ||
        static_cast<std::size_t>(List1.ListIndex()) >= listing_->rows.size()) {
        return;
    }
    const PuzzleListRow row = listing_->rows[List1.ListIndex()];
    const PuzzleType& type = *listing_->type;
    CurrentPuzzle& current = context_.current;
    GridState& grid = context_.grid;

    // A puzzle already finished keeps its time: solving it again neither scores nor records.
    grid.PlayState = row.time != "---" && !row.IsNewRow() ? COMPLETED : PLAYING;
    if (row.IsNewRow()) {
        if (!CreatePuzzle(content_, row.name[0], type.folder, context_.generator, grid, current)) {
            return;
        }
        grid.PlayState = PLAYING;
        ShowViewedCount();
    } else {
        current.serialNumber = row.name;
        current.title = row.display;
        current.path = content_.Path(type.folder + "/" + row.name);
    }
    current.type = type.number;
    current.folder = type.folder;
    current.iconIndex = chosenIcon_;
    if (!LoadPuzzle(content_, current.DatPath(), current, grid)) {
        return;
    }
    openedRowValue_ = row.name;
    play_.OpenPuzzle(current, grid);
    RememberLastPuzzle();
    HideMenu();
}

void MenuScreen::OpenClipboardPuzzle() {
    // Only once a player is playing, with the menu's pictures or lists on show.
    if (player_.name.empty() || profileState_ != PROFILE_NONE || helpShown_ || !form_.Enabled()) {
        return;
    }
    if (!play_.OpenClipboardPuzzle()) {
        return;
    }
    ShowViewedCount();
    openedRowValue_ = context_.current.serialNumber;
    HideMenu();
}

void MenuScreen::OpenSelectedSolver() {
    const int row = List1.ListIndex();
    // The solver list shows the types' sizes in menu order.
    const PuzzleType* type = PuzzleTypeByNumber(row + 1);
    if (!type) {
        return;
    }
    context_.current.iconIndex = SOLVER_MODE;
    openedRowValue_.clear();
    play_.OpenSolver(type->shape);
    HideMenu();
}

void MenuScreen::cancelbutton_Click() {
    if (profileState_ != PROFILE_NONE) {
        ClearProfile();
        return;
    }
    ShowPuzzleSelection(false);
}

void MenuScreen::deletebutton_Click() {
    const int row = List1.ListIndex();
    if (!listing_ || row < 0 || !listing_->IsStoredPuzzle(row)) {
        return;
    }
    if (!DeletePuzzle(content_, *listing_, row)) {
        return;
    }
    ShowListingRows();
    UpdateDeleteButton();
}

void MenuScreen::List1_Click() {
    UpdateDeleteButton();
}

// A double click or Enter on a row plays it, as the Play button would.
void MenuScreen::List1_DblClick() {
    if (loadbutton.Visible() && loadbutton.Enabled()) {
        loadbutton_Click();
    }
}

void MenuScreen::List1_KeyDown(int& keyCode) {
    if (keyCode == platform::forms::KEY_RETURN) {
        keyCode = 0;
        List1_DblClick();
    }
}

// Only a stored puzzle of a puzzle list can be deleted; never a "New" row, a profile, a score or
// a solver size.
void MenuScreen::UpdateDeleteButton() {
    deletebutton.Visible = false;
    deletebutton.Enabled = false;
    const bool puzzleList = profileState_ == PROFILE_NONE && !highScoresTable_ && !solverList_ &&
                            listing_ && List1.Visible();
    if (puzzleList && List1.ListIndex() >= 0 && listing_->IsStoredPuzzle(List1.ListIndex())) {
        deletebutton.Visible = true;
        deletebutton.Enabled = true;
    }
}

} // namespace game::inline menu
