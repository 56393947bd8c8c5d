#pragma once

#include "game/content/content_tree.h"
#include "game/content/puzzle_file.h"
#include "game/engine/grid_state.h"
#include "game/play/menu_port.h"
#include "game/play/play_screen.h"
#include "platform/forms/input.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/headless/recording_mail.h"
#include "platform/headless/recording_shell.h"
#include "platform/system/key_store.h"
#include "tests/game/engine/grid_shapes.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game::inline play::test {

// The menu screen as the play screen sees it, with a record of what was asked of it.
class FakeMenu : public game::MenuPort {
  public:
    bool MenuVisible() const override { return visible; }
    void ShowMenu() override {
        visible = true;
        calls.push_back("menu");
    }
    void HideMenu() override {
        visible = false;
        calls.push_back("hide menu");
    }
    void ShowHighScores() override {
        visible = true;
        calls.push_back("high scores");
    }
    void SetMinimisedByKey() override { minimisedByKey = true; }
    std::string OpenedRowValue() const override { return openedRowValue; }

    bool visible = false;
    bool minimisedByKey = false;
    std::string openedRowValue = "E";
    std::vector<std::string> calls;
};

using game::engine::test::Shape;
inline constexpr Shape CLASSIC = game::engine::test::SHAPE9;
inline constexpr Shape EIGHT = game::engine::test::SHAPE8;
inline constexpr Shape MINI = game::engine::test::SHAPE6;
inline constexpr Shape JUNIOR = game::engine::test::SHAPE4;

// A valid solution of each shape, one digit a cell in reading order.
std::string SolvedGrid(Shape shape);

// One play screen on a headless screen, with the shared puzzle state it works on.
struct PlayRig {
    // `settingsFile` holds the player's remembered options; empty for a file of the rig's own.
    explicit PlayRig(const std::filesystem::path& settingsFile = {})
        : settings(settingsFile.empty() ? configDir / "settings.ini" : settingsFile) {}

    platform::HeadlessScreen screen;
    platform::RecordingDialogs dialogs;
    platform::RecordingShell shell;
    FakeMenu menu;
    // A content problem that ends the program is recorded with the menu's calls.
    game::ContentTree tree{dialogs, shell, [this] { menu.calls.push_back("end"); }};
    game::CurrentPlayer player{2, "Robin", 1000};
    game::GridState grid;
    game::CurrentPuzzle current;
    // A key store of its own: nothing registered unless a test registers it.
    tests::support::TempDir keysDir;
    platform::KeyStore keys{keysDir.path()};
    platform::RecordingMail mail;
    tests::support::TempDir configDir;
    platform::SettingsFile settings;
    game::PlayScreen play{
        game::PlayContext{tree, player, screen, dialogs, grid, current, keys, mail, settings},
        menu};

    platform::forms::Form& form() { return play.form(); }

    // Opens a puzzle the way the loader leaves it: `problem` holds the givens of `solution` and
    // '.' for the cells to solve, `progress` (optional) the player's entries over them.
    void Open(Shape shape, const std::string& solution, const std::string& problem,
              const std::string& progress = "", std::int32_t savedClock = 0,
              game::Level level = game::Level::Easy, std::int16_t targetTime = 5400);
    // A puzzle with every cell to solve but the first `givens` of the solution.
    void OpenWithGivens(Shape shape, int givens);

    void Press(int keyAscii) { platform::forms::PressKey(form(), keyAscii); }
    void KeyDown(int keyCode) { platform::forms::KeyDown(form(), keyCode, 0); }
    // A control clicked with the left button; a menu item chosen.
    void Click(platform::forms::Control& control) {
        if (control.kind() == platform::forms::ControlKind::Menu) {
            platform::forms::ChooseMenu(static_cast<platform::forms::Menu&>(control));
            return;
        }
        auto& visual = static_cast<platform::forms::VisualControl&>(control);
        platform::forms::ClickControl(visual, platform::forms::LEFT_BUTTON, visual.Left(),
                                      visual.Top());
    }
    void RightClick(platform::forms::Control& control) {
        auto& visual = static_cast<platform::forms::VisualControl&>(control);
        platform::forms::ClickControl(visual, platform::forms::RIGHT_BUTTON, visual.Left(),
                                      visual.Top());
    }
    // Clicks a command answering its question.
    void ClickAnswering(platform::forms::Control& control, platform::MessageAnswer answer) {
        dialogs.QueueAnswer(answer);
        Click(control);
    }
    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            platform::forms::TickTimers(form());
        }
    }
    void MoveTo(int row, int column) { Click(*play.cellLabels[game::LayoutIndex(row, column)]); }
    void TypeAt(int row, int column, int keyAscii) {
        MoveTo(row, column);
        Press(keyAscii);
    }

    // The grid in reading order, '.' for an empty cell.
    std::string Cells() const;
    // Every message box so far, as "title: text".
    std::vector<std::string> Messages() const;
};

std::unique_ptr<PlayRig> MakeRig(const std::filesystem::path& settingsFile = {});

// A 4 x 4 puzzle worked by hand: solution 1234 / 3412 / 2143 / 4321 with the diagonal given.
inline const std::string JUNIOR_SOLUTION = "1234341221434321";
inline const std::string JUNIOR_PROBLEM = "1....4....4....1";
// A rig with that puzzle open, its clock saved at `savedClock` tenths of a second.
std::unique_ptr<PlayRig> JuniorRig(std::int32_t savedClock = 0);

// A copy of the endless edition's content tree: `root`/code holds directoryname.txt and
// `root`/content/Quorrin the tree, taken from the source's content folder or, for tests that need
// the drawn pictures, from another folder of edition trees such as the staged one. Returns the
// code folder, which ContentTree::Open takes. A copy, so that tests running side by side never
// meet one another's lock or saves.
std::filesystem::path CopyShippedContent(const std::filesystem::path& root,
                                         const std::filesystem::path& editions = {});

// The text of a puzzle file in the layout the game writes.
std::string PuzzleFileText(const std::string& serial, Shape shape, const std::string& solution,
                           const std::string& problem, const std::string& progress,
                           std::int32_t saveClock, std::int32_t bestTime);

} // namespace game::inline play::test
