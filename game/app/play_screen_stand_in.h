#pragma once

#include "game/menu/play_screen_opener.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"

#include <functional>

namespace gridlark {

// Until the play screen is built, Form1 shows the heading lines of the puzzle the menu opened
// (title and serial number, or "Sudoku Solver" and the grid size) and its new-puzzle button takes
// the player back to the menu.
class PlayScreenStandIn : public PlayScreenOpener {
  public:
    PlayScreenStandIn(forms::Screen& screen, std::function<void()> backToMenu);

    forms::Form& form() { return form_; }

    void OpenPuzzle(CurrentPuzzle& current, GridState& grid) override;
    void OpenSolver(int size, int boxWidth, int boxHeight) override;
    void Unload() override;

  private:
    void Show(const std::string& title, const std::string& subtitle);

    forms::Screen& screen_;
    forms::Form form_{"Form1"};
    bool unloading_ = false;
    forms::Label& Puzzletitle;
    forms::Label& SerialNumberLabel;
    forms::Label& newpuzzlebutton;
};

} // namespace gridlark
