/*
 * Stands in for the play screen. When the menu opens a puzzle or the solver, Form1 is maximised
 * with a title line, a subtitle line and a bordered label that acts as a button, all laid out in
 * pixels and converted to twips. The button and the window's close box both hide the form and call
 * `backToMenu`. A close request is cancelled unless Unload has set `unloading_` first.
 */
#include "game/app/play_screen_stand_in.h"

namespace gridlark {

PlayScreenStandIn::PlayScreenStandIn(forms::Screen& screen, std::function<void()> backToMenu)
    : screen_(screen), Puzzletitle(form_.Add<forms::Label>("Puzzletitle")),
      SerialNumberLabel(form_.Add<forms::Label>("SerialNumberLabel")),
      newpuzzlebutton(form_.Add<forms::Label>("newpuzzlebutton")) {
    form_.Caption = "Gridlark";
    newpuzzlebutton.Caption = "Back to the menu";
    newpuzzlebutton.ToolTipText = "Select a New Puzzle";
    newpuzzlebutton.BorderStyle = forms::BorderStyle::Single;
    newpuzzlebutton.Alignment = forms::Alignment::Center;
    newpuzzlebutton.on.Click = [this, backToMenu] {
        form_.Hide();
        backToMenu();
    };
    // The window's close box leaves the puzzle for the menu; only the menu ends the program.
    form_.on.QueryUnload = [this, backToMenu](int& cancel) {
        if (!unloading_) {
            cancel = 1;
            form_.Hide();
            backToMenu();
        }
    };
}

void PlayScreenStandIn::Unload() {
    // The flag is set before unloading so that, should QueryUnload run during it, the form is let
    // go instead of being sent back to the menu.
    unloading_ = true;
    form_.Unload();
}

// Only the heading is shown; the grid state is not used.
void PlayScreenStandIn::OpenPuzzle(CurrentPuzzle& current, GridState&) {
    Show(current.title, current.serialNumber);
}

// The box sizes are not used. For example, size 9 gives the subtitle "9 x 9".
void PlayScreenStandIn::OpenSolver(int size, int, int) {
    Show("Sudoku Solver", std::to_string(size) + " x " + std::to_string(size));
}

void PlayScreenStandIn::Show(const std::string& title, const std::string& subtitle) {
    const int tx = screen_.TwipsPerPixelX();
    const int ty = screen_.TwipsPerPixelY();
    // The block starts where a 768-pixel-high area centred on the screen would start. For example,
    // on a screen 1080 pixels high, top is (1080 - 768) / 2 = 156.
    const int top = (screen_.HeightPixels() - 768) / 2;
    Puzzletitle.Move(0, top * ty, screen_.WidthPixels() * tx, 36 * ty);
    Puzzletitle.FontSize = 20;
    Puzzletitle.Alignment = forms::Alignment::Center;
    Puzzletitle.ForeColor = 0x603020;
    Puzzletitle.Caption = title;
    SerialNumberLabel.Move(0, (top + 40) * ty, screen_.WidthPixels() * tx, 24 * ty);
    SerialNumberLabel.FontSize = 10;
    SerialNumberLabel.Alignment = forms::Alignment::Center;
    SerialNumberLabel.ForeColor = 0x603020;
    SerialNumberLabel.Caption = subtitle;
    // The 200-pixel label is centred across the screen. For example, on a screen 1366 pixels wide,
    // its left edge is at pixel 583.
    newpuzzlebutton.Move(((screen_.WidthPixels() - 200) / 2) * tx, (top + 120) * ty, 200 * tx,
                         32 * ty);
    newpuzzlebutton.FontSize = 12;
    form_.WindowState = forms::WindowState::Maximized;
    form_.Enabled = true;
    form_.Show();
}

} // namespace gridlark
