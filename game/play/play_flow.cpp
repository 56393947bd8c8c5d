// What follows a check, a completion, a reset and the solution commands, in the order the player
// sees it.

#include "game/play/play_flow.h"

#include "game/content/puzzle_names.h"
#include "game/engine/cell_notes.h"
#include "game/engine/scoring.h"

namespace game::inline play {

void PlayFlow::ShowChecked(bool complete) {
    screen_.ShowCompletionPicture(complete);
    if (complete) {
        screen_.StopClock();
        if (grid_.PlayState == PLAYING) {
            CompletePuzzle();
        }
    }
}

void PlayFlow::CheckGrid() {
    ShowChecked(engine_.checker.CheckGrid());
}

void PlayFlow::CompletePuzzle() {
    const PuzzleFacts puzzle = screen_.CurrentPuzzle();
    const std::int32_t elapsed = screen_.ElapsedTime();
    const std::int32_t recordedTotal = screen_.TotalScore();
    const CompletionScore score = puzzle.scored
                                      ? ScoreCompletion(puzzle.level, grid_.Shape.size,
                                                        puzzle.targetTime, elapsed, recordedTotal)
                                      : CompletionScore{0, recordedTotal, recordedTotal};

    grid_.PlayState = COMPLETED;
    records_.SavePuzzle();
    const bool recorded = RecordTimeAndScore(puzzle.serialNumber, elapsed, score.sum);
    screen_.SetTotalScore(recorded ? score.total : recordedTotal);

    // The box shows only what is stored; the failed save has been told already.
    const std::string scoreLine =
        "Score: " + std::to_string(score.points) + (recorded ? "" : " (it could not be saved)");
    const std::string text = "Congratulations " + screen_.PlayerName() + "\r" +
                             "You've completed this puzzle!\r" + "Time: " + screen_.ClockCaption() +
                             "\r" + scoreLine + "\r" +
                             "Total Score: " + std::to_string(screen_.TotalScore());
    dialogs_.Beep(platform::BeepSound::Default);
    dialogs_.ShowMessage("Puzzle Complete", text, platform::MessageButtons::Ok,
                         platform::MessageAnswer::Ok);
    screen_.ReturnToHighScores();
}

bool PlayFlow::RecordTimeAndScore(const std::string& serialNumber, std::int32_t elapsed,
                                  std::int64_t totalSum) {
    // The time in the list is what marks the puzzle completed when it is opened again, so the
    // score is written only once the time is: a completion the list does not know of would score
    // a second time. A total that could not be written takes the time back out, so the puzzle can
    // still be scored: both are kept, or neither. The sum before the cap: the profile file tells
    // the player when it had to cap it.
    if (!records_.RecordPuzzleTime(serialNumber, elapsed)) {
        return false;
    }
    if (!records_.WriteTotalScore(screen_.PlayerSlot(), totalSum)) {
        records_.RecordPuzzleTime(serialNumber, UNSOLVED_TIME);
        return false;
    }
    return true;
}

void PlayFlow::ResetPuzzle() {
    screen_.RestartClock();
    ClearNotes(grid_);
    engine_.ClearEntries();
    CheckGrid();
}

void PlayFlow::ShowCompleteSolution() {
    dialogs_.Beep(platform::BeepSound::Question);
    const platform::MessageAnswer answer =
        dialogs_.ShowMessage("Complete Puzzle Solution",
                             "Are you sure you want to show the complete solution to this puzzle?",
                             platform::MessageButtons::YesNo, platform::MessageAnswer::No);
    if (answer != platform::MessageAnswer::Yes) {
        return;
    }
    if (screen_.CurrentPuzzle().solverMode) {
        FindSolution();
        return;
    }
    engine_.CopySolution();
    CheckGrid();
}

void PlayFlow::FindSolution() {
    const Solver::Result result = engine_.solver.FindSolution([this](bool complete) {
        ShowChecked(complete);
        if (!complete) {
            dialogs_.Beep(platform::BeepSound::Default);
        }
    });
    if (result.outcome != SolveOutcome::Solved) {
        const char* text =
            result.outcome == SolveOutcome::TooManyGuesses
                ? "Too many guesses required to find a solution!"
            : grid_.NumbersMode
                ? "The numbers in the grid make it impossible to find a valid solution."
                : "The letters in the grid make it impossible to find a valid solution.";
        dialogs_.ShowMessage("Find Solution", text, platform::MessageButtons::Ok,
                             platform::MessageAnswer::Ok);
        screen_.FocusKeyInput();
    }
    engine_.ShowSolvedCells(result.before);
    engine_.display.RefreshGrid();
}

} // namespace game::inline play
