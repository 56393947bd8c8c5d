// The menu screen as the play screen reaches it: the way back from play.

#pragma once

#include "game/menu/menu_screen.h"
#include "game/play/menu_port.h"

namespace game::inline app {

// The menu screen as the play screen sees it: the way back to it.
class MenuLink : public MenuPort {
  public:
    explicit MenuLink(MenuScreen& menu) : menu_(menu) {}

    bool MenuVisible() const override { return menu_.form().Visible(); }
    void ShowMenu() override { menu_.ReturnFromPlay(false); }
    void HideMenu() override { menu_.HideMenu(); }
    void ShowHighScores() override { menu_.ReturnFromPlay(true); }
    void SetMinimisedByKey() override { menu_.minimisedByKey = true; }
    std::string OpenedRowValue() const override { return menu_.openedRowValue(); }

  private:
    MenuScreen& menu_;
};

} // namespace game::inline app
