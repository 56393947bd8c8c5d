/*
 * Builds and drives the menu test installation. The constructor lays out a temporary code and
 * content tree by copying one edition and writing code/directoryname.txt with that edition's name.
 * Start builds a Game over the headless screen, recording dialogs, shell and mail, the key store
 * and the settings file. Start must run before menu(), game(), Tick or the click helpers, since
 * they all go through `game_`. The input helpers turn picture pixels into screen pointer
 * positions, run the menu form's timers and send clicks and keys.
 */
#include "tests/game/menu/menu_fixture.h"

#include "platform/forms/input.h"
#include "tests/support/source_paths.h"

#include <stdexcept>

namespace game::inline menu::test {

namespace fs = std::filesystem;

MenuFixture::MenuFixture(const std::string& edition, const fs::path& contentRoot)
    : edition_(edition) {
    // `dir_` is built before this body runs, so the temporary folder already exists here.
    fs::create_directories(dir_ / "code");
    fs::create_directories(dir_ / "content");
    // An empty `contentRoot` means the source tree's shipped content; fs::copy throws if the
    // edition folder cannot be copied.
    fs::path from = contentRoot.empty() ? tests::support::SourceDir() / "content" : contentRoot;
    fs::copy(from / edition, dir_ / "content" / edition, fs::copy_options::recursive);
    tests::support::WriteFile(dir_ / "code" / "directoryname.txt",
                              "#DIRECTORY=\r\n\"" + edition + "\"\r\n");
}

fs::path MenuFixture::ContentPath(const std::string& relative) const {
    return dir_.path() / "content" / edition_ / relative;
}

void MenuFixture::WriteContent(const std::string& relative, const std::string& bytes) {
    tests::support::WriteFile(ContentPath(relative), bytes);
}

std::string MenuFixture::ReadContent(const std::string& relative) const {
    return tests::support::ReadFile(ContentPath(relative));
}

// Each call replaces any earlier game while the settings object stays, so a second Start acts like
// a restart. FRESH_SEED keeps fresh puzzles the same on every run.
game::MenuScreen& MenuFixture::Start() {
    game_ = std::make_unique<game::Game>(*gameScreen_, dialogs, shell, keys_, mail, settings_,
                                         dir_ / "code", FRESH_SEED);
    game_->Start();
    return game_->menu();
}

void MenuFixture::Tick(int count) {
    // Ticking stops early once the game has stopped running.
    for (int i = 0; i < count && game_->Running(); ++i) {
        platform::forms::TickTimers(game_->menu().form());
    }
}

void MenuFixture::ClickPicture(int x, int y) {
    auto& picture = menu().backpicture;
    // The picture's Left and Top are in twips; dividing by the screen's twips per pixel turns
    // picture pixel (x, y) into a screen pointer position. One tick lets the timer see the pointer
    // before the click.
    screen.SetPointer(x + picture.Left() / screen.TwipsPerPixelX(),
                      y + picture.Top() / screen.TwipsPerPixelY());
    Tick();
    Click(picture);
}

void MenuFixture::Click(platform::forms::VisualControl& control) {
    // Clicks at the control's own Left and Top.
    platform::forms::ClickControl(control, platform::forms::LEFT_BUTTON, control.Left(),
                                  control.Top());
}

void MenuFixture::Press(int key) {
    platform::forms::PressKey(menu().form(), key);
}

void MenuFixture::PassCountdown() {
    // Fifty ticks are enough for the start-up countdown to open the profile screen.
    Tick(50);
}

game::MenuScreen& MenuFixture::StartAndChoosePlayer() {
    auto& page = Start();
    PassCountdown();
    Click(page.loadbutton);
    // 13 is the Return key, which takes the highlighted profile row.
    Press(13);
    return page;
}

std::pair<int, int> MenuFixture::IconCentre(const std::string& action) {
    for (const auto& icon : menu().content().Control().icons) {
        if (icon.actionName == action) {
            // Integer halves of the icon's bounds; an action with no icon throws instead of
            // returning a point.
            return {(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2};
        }
    }
    throw std::runtime_error("no icon " + action);
}

} // namespace game::inline menu::test
