#pragma once

#include "game/app/game.h"
#include "game/menu/menu_screen.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/headless/recording_mail.h"
#include "platform/headless/recording_shell.h"
#include "platform/system/key_store.h"
#include "platform/system/settings_file.h"
#include "tests/support/temp_dir.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace game::inline menu::test {

// A staged installation in a temporary folder (code/directoryname.txt and the shipped content tree
// of one edition) and a game on the headless platform running in it.
class MenuFixture {
  public:
    // Copies `edition` from `contentRoot` (by default the shipped text content of the source tree).
    explicit MenuFixture(const std::string& edition = "Quorrin",
                         const std::filesystem::path& contentRoot = {});

    const std::filesystem::path& root() const { return dir_.path(); }
    // The game's $XDG_CONFIG_HOME: its key store is the one below it (empty unless a test
    // registers something there).
    std::filesystem::path configHome() const { return dir_.path() / "config"; }

    std::filesystem::path ContentPath(const std::string& relative) const;
    void WriteContent(const std::string& relative, const std::string& bytes);
    std::string ReadContent(const std::string& relative) const;

    // Builds the game and loads the menu screen.
    game::MenuScreen& Start();
    // Builds the game on `gameScreen` rather than on `screen` (call before Start).
    void UseScreen(platform::forms::Screen& gameScreen) { gameScreen_ = &gameScreen; }
    game::MenuScreen& menu() { return game_->menu(); }
    game::Game& game() { return *game_; }

    void Tick(int count = 1);
    // Moves the pointer to picture pixel (x, y), lets the timer see it, then clicks the picture.
    void ClickPicture(int x, int y);
    void Click(platform::forms::VisualControl& control);
    void Press(int key);
    // Lets the start-up countdown open the profile screen and picks the first profile row.
    void PassCountdown();
    // Starts the game and plays as the first profile: an empty slot is named "Player 1".
    game::MenuScreen& StartAndChoosePlayer();
    // The centre of the hot area of the icon whose action name is `action`.
    std::pair<int, int> IconCentre(const std::string& action);

    // Where fresh puzzles start: fixed, so every run makes the same ones.
    static constexpr std::uint64_t FRESH_SEED = 1;
    // The player's remembered options, as the game reads them.
    platform::SettingsFile& settings() { return settings_; }

    platform::HeadlessScreen screen;
    platform::RecordingDialogs dialogs;
    platform::RecordingShell shell;
    platform::RecordingMail mail;

  private:
    tests::support::TempDir dir_;
    platform::KeyStore keys_{configHome() / "gridlark" / "keystore"};
    platform::SettingsFile settings_{configHome() / "gridlark" / "settings.ini"};
    std::string edition_;
    platform::forms::Screen* gameScreen_ = &screen;
    std::unique_ptr<game::Game> game_;
};

} // namespace game::inline menu::test
