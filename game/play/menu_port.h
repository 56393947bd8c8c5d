// What the play screen needs from the menu screen: the way back to it.

#pragma once

#include <string>

namespace game::inline play {

// What the play screen needs from the menu screen: the way back to it.
class MenuPort {
  public:
    virtual ~MenuPort() = default;

    virtual bool MenuVisible() const = 0;
    // The player left the puzzle: the menu's puzzle list is refreshed and the menu screen is
    // enabled, shown and focused.
    virtual void ShowMenu() = 0;
    // The player stays: the menu screen is hidden and disabled.
    virtual void HideMenu() = 0;
    // A puzzle was completed: the menu screen comes back showing the high-score table.
    virtual void ShowHighScores() = 0;
    // F1 minimised the play screen; the menu's timer must not maximise the windows again.
    virtual void SetMinimisedByKey() = 0;

    // The value stored with the puzzle-list row the current puzzle was opened from: the level
    // letter ("E", "M", "H", "N") of a "New" row, the puzzle's name otherwise.
    virtual std::string OpenedRowValue() const = 0;
};

} // namespace game::inline play
