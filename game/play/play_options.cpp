// The play screen's options remembered for the player: every key they are stored under in the
// settings file, their menu commands' check marks, and error highlighting's pair of commands.

#include "game/play/fresh_puzzles_option.h"
#include "game/play/play_screen.h"

namespace game::inline play {
namespace {

constexpr char ERROR_HIGHLIGHT_OPTION[] = "ErrorHighlighting";

} // namespace

void PlayScreen::RememberOptions() {
    remembered_ = {
        {"ShadeRowColumnBox", &shadeunits, &aids_.shadeUnits, false},
        {"ShadeSameSymbols", &shadesymbols, &aids_.shadeSymbols, false},
        {"RemoveNotesOnEntry", &removenotes, &removeNotesOnEntry_, true},
        {FRESH_PUZZLES_OPTION, &freshpuzzles, &freshPuzzles_, false},
        {"HideGridWhenPaused", &hidepaused, &hideGridWhenPaused_, false},
        {"HighContrast", &highcontrast, &aids_.highContrast, false},
        {"FullHintsAtOnce", &fullhints, &fullHintsAtOnce_, true},
    };
    for (const RememberedOption& option : remembered_) {
        *option.state = context_.settings.Flag(option.key, option.fallback);
        option.menu->Checked = *option.state;
        option.menu->on.Click = [this, option] { ToggleOption(option); };
    }
    // Error highlighting has a command for each state; the one in force shows checked.
    grid_.ErrorHighlight = context_.settings.Flag(ERROR_HIGHLIGHT_OPTION, true);
    errorson.Checked = grid_.ErrorHighlight;
    errorsoff.Checked = !grid_.ErrorHighlight;
}

void PlayScreen::ToggleOption(const RememberedOption& option) {
    *option.state = !*option.state;
    option.menu->Checked = *option.state;
    StoreOption(option.key, *option.state);
    ShowPausedPanel();
    aidedView_.RepaintInks();
    display_.RefreshGrid();
    FocusInput();
}

void PlayScreen::StoreOption(const char* key, bool on) {
    // The player hears once of a settings file that takes no options.
    const platform::WriteResult stored = context_.settings.SetFlag(key, on);
    if (!stored && !optionsUnsavedTold_) {
        optionsUnsavedTold_ = true;
        context_.content.problems().SaveFailed(
            SaveResult{"options", context_.settings.file(), platform::ErrorText(stored.error)});
    }
}

void PlayScreen::SetErrorHighlight(bool on) {
    grid_.ErrorHighlight = on;
    errorson.Checked = on;
    errorsoff.Checked = !on;
    StoreOption(ERROR_HIGHLIGHT_OPTION, on);
    display_.RefreshErrorHighlights();
}

} // namespace game::inline play
