// Pausing the clock. With "Hide the grid while paused" on, a pause the player asked for hides the
// grid behind a panel and the grid takes no edits until the clock runs again, so a pause cannot be
// used to think on the clock's time.

#include "game/play/form1.h"

namespace gridlark {

void Form1::SetPaused(bool paused) {
    paused_ = paused;
    ShowPausedPanel();
}

void Form1::ShowPausedPanel() {
    pausedpanel.Visible = GridHidden();
}

} // namespace gridlark
