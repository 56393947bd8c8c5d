// The menu screen's timer: the countdown to the profile screen, the window kept maximised, and
// the icon under the pointer described.

#include "game/menu/menu_screen.h"

namespace game::inline menu {

namespace {

// The countdown starts at 5000 and loses 100 a tick; the profile screen opens on the tick that
// finds it between 1 and 149, the 50th.
constexpr std::int32_t COUNTDOWN_STEP = 100;
constexpr std::int32_t COUNTDOWN_OPENS_BELOW = 150;
} // namespace

void MenuScreen::Timer1_Timer() {
    // The draw is thrown away: it only moves the shared sequence on, so a new puzzle depends on
    // how long the menu has been shown.
    context_.random.RandomInt(100);

    if (profileState_ == PROFILE_NAMING) {
        inputbox.SetFocus();
    }

    if (!minimisedByKey) {
        form_.WindowState = platform::forms::WindowState::Maximized;
    }
    if (form_.WindowState() == platform::forms::WindowState::Maximized) {
        minimisedByKey = false;
    }
    // Nothing is drawn over the resolution message: no profile screen, no icon descriptions.
    if (screenTooSmall_) {
        return;
    }

    if (countdown_ > 0 && countdown_ < COUNTDOWN_OPENS_BELOW) {
        OpenProfileScreen();
    }
    // Stops at zero rather than running on below it for ever.
    if (countdown_ > 0) {
        countdown_ -= COUNTDOWN_STEP;
    }

    if (countdown_ <= 0 && logoFlag_) {
        form_.Enabled = true;
        logopicture.Top = backpicture.Top() + backpicture.Height();
        logopicture.Visible = false;
        publisherpicture.Visible = false;
    }

    HitTest();
}

} // namespace game::inline menu
