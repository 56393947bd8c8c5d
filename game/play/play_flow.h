// The play screen's side of the engine's answers: completion, the clock, records, questions and
// messages.

#pragma once

#include "game/content/puzzle_records.h"
#include "game/play/play_screen_port.h"
#include "game/play/puzzle_engine.h"
#include "platform/system/dialog_service.h"

namespace game::inline play {

// What the play screen does with the engine's answers: the completion picture and the clock after
// every check, the congratulations, the records and the way back to the menu on completion, the
// questions, beeps and messages around the solution command. The engine decides; this shows and
// records what it decided, in the order the player sees it.
class PlayFlow {
  public:
    PlayFlow(GridState& grid, PuzzleEngine& engine, PlayScreenPort& screen, PuzzleRecords& records,
             platform::DialogService& dialogs)
        : grid_(grid), engine_(engine), screen_(screen), records_(records), dialogs_(dialogs) {}

    // Checks the grid; a complete grid shows the completion picture and stops the clock, and one
    // completed in play is scored (CompletePuzzle). An incomplete grid hides the picture.
    void CheckGrid();
    // Scores, records the puzzle, the time and the total, congratulates with what was recorded, and
    // returns to the high-score table.
    void CompletePuzzle();
    // The clock restarts from zero and the player's entries and notes go.
    void ResetPuzzle();
    // Asks first; then shows a stored puzzle's solution, or in solver mode searches for one.
    void ShowCompleteSolution();
    // Searches with a beep for every cycle that leaves the grid incomplete; a failed search is
    // told and leaves the grid as the player typed it. The solver's cells are then shown.
    void FindSolution();

  private:
    void ShowChecked(bool complete);
    // Writes the time into the list and then the total; whether both are kept (neither is when
    // either failed, which has been told).
    bool RecordTimeAndScore(const std::string& serialNumber, std::int32_t elapsed,
                            std::int64_t totalSum);

    GridState& grid_;
    PuzzleEngine& engine_;
    PlayScreenPort& screen_;
    PuzzleRecords& records_;
    platform::DialogService& dialogs_;
};

} // namespace game::inline play
