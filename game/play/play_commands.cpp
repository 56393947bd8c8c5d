// Opening and leaving the play screen, the clock, and the commands that are not cell editing.

#include "game/content/pasted_puzzle.h"
#include "game/engine/grid_geometry.h"
#include "game/engine/time_text.h"
#include "game/play/play_screen.h"

namespace game::inline play {
namespace {

constexpr int CLOCK_INTERVAL_MS = 100;
// The pencil-mark hint goes during the 13th second of play.
constexpr std::int32_t HINT_GONE_AFTER = 120;
constexpr std::int32_t HINT_GONE_BEFORE = 130;
constexpr const char* SOLVER_TITLE = "Sudoku Solver";

} // namespace

void PlayScreen::OpenPuzzle(game::CurrentPuzzle& current, GridState& grid) {
    (void)current;
    (void)grid; // the same objects as the context's: the screen shows the shared puzzle
    ForgetHint();
    // The loader has filled the grid already; the screen and the history are cleared around it.
    const auto cells = grid_.CellText;
    const auto solution = grid_.SolutionText;
    const auto ink = grid_.CellInk;
    const auto notes = grid_.Notes;
    display_.ClearGridModel();
    grid_.CellText = cells;
    grid_.SolutionText = solution;
    grid_.CellInk = ink;
    grid_.Notes = notes;
    grid_.AutoPencil = false;
    SetPaused(false);

    pastepuzzle.Enabled = false;
    Puzzletitle.Caption = context_.current.title +
                          (IsPastedPuzzle(context_.current.serialNumber) ? ", no score" : "");
    SerialNumberLabel.Caption = context_.current.serialNumber;
    Puzzletitle.Visible = true;
    SerialNumberLabel.Visible = true;
    ComputeGeometry();
    PlaceCells(true);
    LayOut();
    elapsed_ = context_.current.savedClock;
    // A cursor left outside a smaller grid by the last puzzle starts again at the top left.
    if (CursorCell() < 0) {
        labels_.CursorLabel = 0;
    }
    display_.RefreshGrid();
    flow_.CheckGrid();
    ShowForm();
}

void PlayScreen::OpenSolver(GridShape shape) {
    ForgetHint();
    SetPaused(false);
    display_.ClearGridModel();
    grid_.Shape = shape;
    pastepuzzle.Enabled = true;
    Puzzletitle.Caption = SOLVER_TITLE;
    context_.current.title = SOLVER_TITLE;
    SerialNumberLabel.Caption = "";
    grid_.NumbersMode = true;
    // A grid the player types in is never scored, whatever the last puzzle left behind.
    grid_.PlayState = SOLUTION_SHOWN;
    ComputeGeometry();
    PlaceCells(false);
    LayOut();
    HideSolverCommands();
    Puzzletitle.Visible = true;
    SerialNumberLabel.Visible = true;
    labels_.CursorLabel = 0;
    display_.RefreshGrid();
    flow_.CheckGrid();
    ShowForm();
}

void PlayScreen::Unload() {
    ending_ = true;
    form_.Unload();
    ending_ = false;
}

bool PlayScreen::SolverMode() const {
    return context_.current.iconIndex == SOLVER_MODE;
}

void PlayScreen::Form_Load() {
    // A mail set-up that fails leaves e-mailing unusable, not the screen: the clock still gets its
    // interval.
    mailer_.SetUp();
    clockTimer.Interval = CLOCK_INTERVAL_MS;
}

void PlayScreen::Form_Activate() {
    FocusInput();
}

void PlayScreen::Form_Click() {
    FocusInput();
}

void PlayScreen::Form_QueryUnload(int& cancel) {
    if (ending_) {
        return;
    }
    if (!menu_.MenuVisible() && chooseanewpuzzle_Click() == 0) {
        cancel = 1;
    }
}

void PlayScreen::Form_Unload() {
    if (!ending_) {
        menu_.ShowMenu();
    }
}

void PlayScreen::clockTimer_Timer() {
    if (running_) {
        ++elapsed_;
    }
    timetext.Caption = game::ClockCaption(elapsed_);
    if (elapsed_ > HINT_GONE_AFTER && elapsed_ < HINT_GONE_BEFORE) {
        ClearCellToolTips();
    }
}

void PlayScreen::startclockbutton_Click() {
    running_ = true;
    SetPaused(false);
    FocusInput();
}

void PlayScreen::pauseclockbutton_Click() {
    running_ = false;
    SetPaused(true);
    FocusInput();
}

void PlayScreen::newpuzzlebutton_Click() {
    chooseanewpuzzle_Click();
}

void PlayScreen::resetbutton_Click() {
    if (AskYesNo("Reset this puzzle",
                 "Are you sure you want to reset this puzzle and clear the grid ?")) {
        ForgetHint();
        flow_.ResetPuzzle();
    }
    FocusInput();
}

void PlayScreen::helpbutton_Click() {
    context_.content.OpenDocument(context_.content.Path("hintsandtips.pdf"));
}

void PlayScreen::errorson_Click() {
    SetErrorHighlight(true);
    Inform("Error highlights on", "Error highlighting has been turned on.");
    FocusInput();
}

void PlayScreen::errorsoff_Click() {
    SetErrorHighlight(false);
    Inform("Error highlights off", "Error highlighting has been turned off.");
    FocusInput();
}

void PlayScreen::solutionbutton_Click() {
    if (GridHidden()) {
        return;
    }
    grid_.PlayState = SOLUTION_SHOWN;
    ForgetHint();
    flow_.ShowCompleteSolution();
    FocusInput();
}

int PlayScreen::chooseanewpuzzle_Click() {
    const std::string question =
        SolverMode() ? "Are you sure you want to return to the main menu to choose a new puzzle?"
                     : "Are you sure you want to return to the main menu to choose a new puzzle?"
                       "   If you choose 'Yes' your answers to this puzzle will be saved so you "
                       "can continue later.";
    if (AskYesNo("Choose a new puzzle", question)) {
        // A save that failed keeps the puzzle open: the player has been told, and their answers
        // are still on the screen.
        if (grid_.PlayState == SOLUTION_SHOWN || SaveProgress()) {
            menu_.ShowMenu();
            form_.Enabled = false;
            form_.Hide();
            return 1;
        }
    }
    form_.Enabled = true;
    form_.Show();
    menu_.HideMenu();
    return 0;
}

bool PlayScreen::SaveProgress() {
    flow_.CheckGrid();
    context_.current.savedClock = elapsed_;
    return records_.SaveOrTell();
}

void PlayScreen::ShowCompletionPicture(bool visible) {
    puzzlecomplete.Visible = visible;
}

void PlayScreen::StopClock() {
    running_ = false;
}

void PlayScreen::RestartClock() {
    running_ = true;
    elapsed_ = 0;
    SetPaused(false);
}

PuzzleFacts PlayScreen::CurrentPuzzle() const {
    const game::CurrentPuzzle& current = context_.current;
    return PuzzleFacts{current.level, current.targetTime, current.serialNumber, SolverMode(),
                       !IsPastedPuzzle(current.serialNumber)};
}

void PlayScreen::ReturnToHighScores() {
    form_.Enabled = false;
    form_.Hide();
    menu_.ShowHighScores();
}

void PlayScreen::SavePuzzle() {
    game::CurrentPuzzle& current = context_.current;
    current.savedClock = elapsed_;
    if (current.bestTime <= 0 || elapsed_ < current.bestTime) {
        current.bestTime = elapsed_;
    }
    records_.SavePuzzle();
}

bool PlayScreen::WriteTotalScore(int slot, std::int64_t total) {
    return records_.WriteTotalScore(slot, total);
}

bool PlayScreen::RecordPuzzleTime(const std::string& serialNumber, std::int32_t elapsed) {
    return records_.RecordPuzzleTime(serialNumber, elapsed);
}

} // namespace game::inline play
