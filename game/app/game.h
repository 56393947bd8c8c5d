// One running game: its generators, content tree, player, puzzle and two screens, for a front end
// to show.

#pragma once

#include "game/app/chosen_generator.h"
#include "game/app/menu_link.h"
#include "game/content/content_tree.h"
#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/engine/fresh_generator.h"
#include "game/engine/grid_state.h"
#include "game/engine/random.h"
#include "game/engine/seed_generator.h"
#include "game/menu/menu_screen.h"
#include "game/play/play_screen.h"
#include "platform/forms/modal_dialogs.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace game::inline app {

// One running game: the shared pseudo-random sequence and generators, the content tree, the
// current player, the puzzle being played, and the two screens, wired to the platform services it
// is given. Front ends show its forms. Fresh puzzles draw from their own sequence, started from
// `freshSeed`: the program takes it from the system, tests fix it.
class Game {
  public:
    Game(platform::forms::Screen& screen, platform::DialogService& dialogs,
         platform::ShellService& shell, const platform::KeyStore& keys, platform::MailService& mail,
         platform::SettingsFile& settings, std::filesystem::path workingDirectory,
         std::uint64_t freshSeed);

    MenuScreen& menu() { return menu_; }
    Random& random() { return random_; }
    CurrentPuzzle& current() { return current_; }
    GridState& grid() { return grid_; }
    ContentTree& content() { return content_; }
    const CurrentPlayer& player() const { return player_; }
    PlayScreen& play() { return play_; }
    platform::forms::Form& playForm() { return play_.form(); }
    // The form named "MasterPage" (the menu screen) or "Form1" (the play screen), or null.
    platform::forms::Form* FindForm(const std::string& name);

    // Loads and shows the menu screen; false when it could not start (it has unloaded again).
    bool Start();
    // The program runs as long as the menu screen is loaded.
    bool Running() { return menu_.form().loaded(); }

  private:
    // Every screen's message boxes take the focus from both forms.
    platform::forms::ModalDialogs dialogs_;
    Random random_;
    SeedGenerator generator_;
    FreshGenerator freshGenerator_;
    ChosenGenerator chosenGenerator_;
    CurrentPuzzle current_;
    GridState grid_;
    // A content problem that ends the program unloads the menu screen.
    ContentTree content_;
    CurrentPlayer player_;
    MenuLink link_{menu_};
    MenuScreen menu_;
    PlayScreen play_;
};

} // namespace game::inline app
