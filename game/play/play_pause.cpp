// Pausing the clock. With "Hide the grid while paused" on, a pause the player asked for hides the
// grid behind a panel and the grid takes no edits until the clock runs again, so a pause cannot be
// used to think on the clock's time.

#include "game/play/play_screen.h"

namespace game::inline play {

void PlayScreen::SetPaused(bool paused) {
    paused_ = paused;
    ShowPausedPanel();
}

void PlayScreen::ShowPausedPanel() {
    pausedpanel.Visible = GridHidden();
}

} // namespace game::inline play
