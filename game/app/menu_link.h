#pragma once

#include "game/menu/master_page.h"
#include "game/play/menu_port.h"

namespace gridlark {

// The menu screen as the play screen sees it: its content tree, its current player, and the way
// back to it.
class MenuLink : public MenuPort {
  public:
    explicit MenuLink(MasterPage& menu) : menu_(menu) {}

    ContentTree& content() override { return menu_.content(); }
    bool MenuVisible() const override { return menu_.form().Visible(); }
    void ShowMenu() override { menu_.ReturnFromPlay(false); }
    void HideMenu() override { menu_.HideMenu(); }
    void ShowHighScores() override { menu_.ReturnFromPlay(true); }
    void SetMinimisedByKey() override { menu_.minimisedByKey = true; }
    std::string OpenedRowValue() const override { return menu_.openedRowValue(); }
    std::string PlayerName() const override { return menu_.playerName(); }
    int PlayerSlot() const override { return menu_.playerIndex(); }
    std::int32_t TotalScore() const override { return menu_.playerScore(); }
    void SetTotalScore(std::int32_t total) override { menu_.SetPlayerScore(total); }

  private:
    MasterPage& menu_;
};

} // namespace gridlark
