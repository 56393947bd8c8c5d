// What checking, completing and solving need from the play screen and the menu.

#pragma once

#include "game/engine/puzzle_types.h"

#include <cstdint>
#include <string>

namespace game::inline play {

// The puzzle being played, as scoring needs it.
struct PuzzleFacts {
    Level level = Level::Easy;
    std::int32_t targetTime = 0; // tenths of a second
    std::string serialNumber;    // the puzzle's name, e.g. sk9E000003
    bool solverMode = false;     // a grid typed by the player: nothing is loaded or saved
    bool scored = true;          // false for a pasted puzzle, which earns no points
};

// What checking, completing and solving need from the play screen and the menu: the completion
// picture, the clock, the key input box, the current player and the way back to the menu.
class PlayScreenPort {
  public:
    virtual ~PlayScreenPort() = default;

    virtual void ShowCompletionPicture(bool visible) = 0;
    virtual void StopClock() = 0;
    // Clock running again from zero.
    virtual void RestartClock() = 0;
    virtual std::int32_t ElapsedTime() const = 0; // tenths of a second
    virtual std::string ClockCaption() const = 0; // the caption of the clock label
    // Gives the key input box the focus when it is enabled.
    virtual void FocusKeyInput() = 0;

    virtual PuzzleFacts CurrentPuzzle() const = 0;

    virtual std::string PlayerName() const = 0; // display name, without trailing spaces
    virtual int PlayerSlot() const = 0;         // 0..4
    virtual std::int32_t TotalScore() const = 0;
    virtual void SetTotalScore(std::int32_t total) = 0;

    // Leaves the play screen for the menu screen showing the high-score table.
    virtual void ReturnToHighScores() = 0;
};

} // namespace game::inline play
