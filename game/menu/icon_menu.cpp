#include "game/engine/puzzle_types.h"
#include "game/menu/master_page.h"

namespace gridlark {

namespace {

constexpr const char* CHOOSE_INSTRUCTION = "Select an option then click the Play icon.";

} // namespace

void MasterPage::backpicture_Click() {
    // The timer's last look at the pointer may be a tick old, over another icon: the click acts on
    // what lies under the pointer as it clicks.
    HitTest();
    if (helpShown_) {
        if (menuAction_ == "Back") {
            LeaveHelpPicture();
        } else if (menuAction_ == "Print Instructions") {
            OpenDocument("print instructions.pdf");
        }
        return;
    }
    const std::string action = menuAction_;
    if (profileState_ == PROFILE_NONE) {
        puzzletypename.Caption = hoveredTitle_;
        const std::string highScores = content_.GetMessage("#HIGHSCORESTABLEMESS");
        if (action == "Help") {
            ShowHelpPicture();
        } else if (action == "Hints and Tips") {
            OpenDocument("hintsandtips.pdf");
        } else if (countdown_ > 0) {
            countdown_ = 0;
            OpenProfileScreen();
        } else if (action == "Print Instructions") {
            OpenDocument("print instructions.pdf");
        } else if (action == "Profile") {
            solverList_ = false;
            highScoresTable_ = false;
            OpenProfileScreen();
        } else if (!action.empty() && action == highScores) {
            solverList_ = false;
            highScoresTable_ = false;
            ShowHighScoresTable();
        } else if (action == "Solver") {
            ShowSolverList();
        } else {
            const PuzzleType* type = nullptr;
            for (const PuzzleType& candidate : PuzzleTypes()) {
                if (action == candidate.menuAction) {
                    type = &candidate;
                }
            }
            if (type) {
                ShowTypeList(type->number);
            } else {
                cancelbutton_Click();
            }
        }
    }
    // Quit is asked after everything else has run, so its icon also gets the fall-back above.
    if (action == "Quit" && form_.loaded()) {
        AskQuit();
    }
}

void MasterPage::ShowHelpPicture() {
    backpicture.Picture = GraphicsPath("helpscreen.bmp");
    puzzletypename.Caption = "";
    Label3.Caption = "";
    helpShown_ = true;
    ShowPuzzleSelection(false);
}

void MasterPage::LeaveHelpPicture() {
    backpicture.Picture = GraphicsPath("frontend.bmp");
    helpShown_ = false;
    ShowPuzzleSelection(false);
}

void MasterPage::OpenDocument(const char* name) {
    content_.OpenDocument(content_.Path(name));
}

void MasterPage::AskQuit() {
    context_.dialogs.Beep(platform::BeepSound::Question);
    auto answer = context_.dialogs.ShowMessage(
        "Quit", "Are you sure you want to quit " + content_.ProductName() + "?",
        platform::MessageButtons::YesNo, platform::MessageAnswer::No);
    if (answer == platform::MessageAnswer::Yes) {
        form_.Unload();
    }
}

void MasterPage::ShowTypeList(int typeNumber) {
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

bool MasterPage::FillPuzzleList(const PuzzleType& type) {
    listing_ = BuildPuzzleList(content_, type);
    if (!listing_) {
        return false;
    }
    ShowListingRows();
    return true;
}

void MasterPage::ShowListingRows() {
    List1.Clear();
    for (const PuzzleListRow& row : listing_->rows) {
        List1.AddItem(row.display);
    }
    List1.TopIndex = 0;
    List1.ListIndex = 0;
}

void MasterPage::ShowSolverList() {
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

} // namespace gridlark
