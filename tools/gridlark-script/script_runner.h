// The game's forms run from a script on the headless platform, and the commands a script holds.

#pragma once

#include "game/app/game.h"
#include "platform/headless/headless_screen.h"
#include "platform/system/key_store.h"
#include "platform/system/settings_file.h"
#include "tools/gridlark-script/script_services.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tools::inline gridlark_script {

// The commands a script is made of, one a line, as --help prints them.
inline constexpr const char* SCRIPT_COMMANDS =
    "  size W H                      the screen in pixels, before start\n"
    "  start                         starts the game\n"
    "  tick [N]                      runs every running timer of the loaded forms N times (1)\n"
    "  pointer X Y                   puts the pointer at X, Y pixels\n"
    "  click|rclick|dblclick FORM.CONTROL[(I)]\n"
    "  click FORM.MENU               chooses a menu command\n"
    "  click|rclick FORM             clicks the form itself, where no control takes the pointer\n"
    "  press KEY | keydown KEY       a character or key code (decimal, or one quoted character)\n"
    "  ctrl KEY                      a key pressed with Ctrl held: one letter or digit as on the\n"
    "                                key (ctrl 5, ctrl z), one quoted character, or a decimal key\n"
    "                                code of two or more digits\n"
    "  select FORM.LIST ROW          the player picks a list row\n"
    "  answer Yes|No|OK ...          answers for the next message boxes, in order\n"
    "  clipboard \"TEXT\"              puts TEXT on the clipboard (\\n for a line break)\n"
    "  show FORM[.CONTROL[(I)]].PROP prints a property\n"
    "  show Form1.Notes(I)           prints the notes of the cell at layout index I (row * 29 +\n"
    "                                column) as symbols of the current mode\n"
    "and # starts a comment line.\n";

// Runs the game's forms on the headless platform from a script, one command a line (see
// SCRIPT_COMMANDS), printing what happens: message boxes, beeps, documents opened, mail composed,
// forms shown and hidden, and every `show`.
class ScriptRunner {
  public:
    ScriptRunner(std::ostream& out, std::ostream& errors, std::filesystem::path workingDirectory);

    // Runs every line; false when a line failed (reported with its number on `errors`).
    bool Run(std::istream& script);

  private:
    // Runs one command; an error message when it failed.
    std::string Execute(const std::vector<std::string>& words);
    std::string Start();
    std::string Tick(const std::vector<std::string>& words);
    std::string Pointer(const std::vector<std::string>& words);
    std::string Click(const std::vector<std::string>& words, int button, bool doubleClick);
    // A click on the form itself, where no control takes the pointer.
    std::string ClickForm(const std::string& name, bool doubleClick);
    std::string Key(const std::vector<std::string>& words, bool down);
    std::string CtrlKey(const std::vector<std::string>& words);
    std::string Select(const std::vector<std::string>& words);
    std::string Answer(const std::vector<std::string>& words);
    std::string Clipboard(const std::vector<std::string>& words);
    std::string Show(const std::vector<std::string>& words);
    // Form1.Notes(I): the player's notes of one cell.
    std::string ShowNotes(const std::string& text);
    std::string Size(const std::vector<std::string>& words);

    struct Target {
        platform::forms::Form* form = nullptr;
        platform::forms::Control* control = nullptr;
        std::string name; // as written, without the property
        std::string property;
    };
    // Resolves FORM.CONTROL[(I)] (and .PROP when `withProperty`); an error message on failure.
    std::string Resolve(const std::string& text, bool withProperty, Target& target);
    platform::forms::Form& ActiveForm();
    void ReportForms();

    std::ostream& out_;
    std::ostream& errors_;
    std::filesystem::path workingDirectory_;
    platform::HeadlessScreen screen_;
    ScriptDialogs dialogs_;
    ScriptShell shell_;
    ScriptMail mail_;
    // The user's store, where the staged PDF writer control is registered.
    platform::KeyStore keys_ = platform::KeyStore::Default();
    // The user's remembered options.
    platform::SettingsFile settings_ = platform::SettingsFile::Default();
    std::unique_ptr<game::Game> game_;
    struct FormState {
        bool loaded = false;
        bool visible = false;
    };
    FormState menuState_;
    FormState playState_;
};

} // namespace tools::inline gridlark_script
