// Wires the generators, the content tree and the two screens of one game, and finds a form by
// its name.

#include "game/app/game.h"

#include "game/engine/seed_table.h"

namespace game::inline app {

Game::Game(platform::forms::Screen& screen, platform::DialogService& dialogs,
           platform::ShellService& shell, const platform::KeyStore& keys,
           platform::MailService& mail, platform::SettingsFile& settings,
           std::filesystem::path workingDirectory, std::uint64_t freshSeed)
    : dialogs_(dialogs), generator_(random_, StoredSeedTable()),
      // A level the search cannot reach still gets a puzzle, from the seeds.
      freshGenerator_(freshSeed, generator_),
      chosenGenerator_(settings, generator_, freshGenerator_),
      content_(dialogs_, shell, [this] { menu_.form().Unload(); }),
      menu_(MenuContext{content_, player_, screen, dialogs_, shell, random_, chosenGenerator_,
                        current_, grid_, settings, std::move(workingDirectory)},
            play_),
      play_(PlayContext{content_, player_, screen, dialogs_, grid_, current_, keys, mail, settings},
            link_) {
    dialogs_.Watch(menu_.form());
    dialogs_.Watch(play_.form());
}

platform::forms::Form* Game::FindForm(const std::string& name) {
    if (name == "MasterPage") {
        return &menu_.form();
    }
    if (name == "Form1") {
        return &play_.form();
    }
    return nullptr;
}

bool Game::Start() {
    menu_.form().Show();
    return Running();
}

} // namespace game::inline app
