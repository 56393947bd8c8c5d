// The play screen's aids beyond the commands it was built with: the options remembered for the
// player, the shading of the grid, the hint, and a key for every command.

#include "game/engine/grid_geometry.h"
#include "game/engine/hints/hint.h"
#include "game/play/form1.h"
#include "game/play/fresh_puzzles_option.h"
#include "game/play/next_hint.h"
#include "game/play/play_shortcuts.h"
#include "platform/forms/input.h"
#include "platform/forms/keys.h"

namespace gridlark {
namespace {

constexpr char ERROR_HIGHLIGHT_OPTION[] = "ErrorHighlighting";

} // namespace

void Form1::AttachShortcuts() {
    for (const PlayShortcut& shortcut : PlayShortcuts()) {
        if (forms::Control* control = form_.Find(shortcut.command)) {
            control->ShortcutText = ShortcutText(shortcut);
        }
    }
}

void Form1::RememberOptions() {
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

void Form1::ToggleOption(const RememberedOption& option) {
    *option.state = !*option.state;
    option.menu->Checked = *option.state;
    StoreOption(option.key, *option.state);
    ShowPausedPanel();
    aidedView_.RepaintInks();
    display_.RefreshGrid();
    FocusInput();
}

void Form1::StoreOption(const char* key, bool on) {
    // The player hears once of a settings file that takes no options.
    const platform::WriteResult stored = context_.settings.SetFlag(key, on);
    if (!stored && !optionsUnsavedTold_) {
        optionsUnsavedTold_ = true;
        context_.content.problems().SaveFailed(
            SaveResult{"options", context_.settings.file(), platform::ErrorText(stored.error)});
    }
}

void Form1::SetErrorHighlight(bool on) {
    grid_.ErrorHighlight = on;
    errorson.Checked = on;
    errorsoff.Checked = !on;
    StoreOption(ERROR_HIGHLIGHT_OPTION, on);
    display_.RefreshErrorHighlights();
}

void Form1::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == forms::KEY_F1) {
        form_.WindowState = forms::WindowState::Minimized;
        menu_.SetMinimisedByKey();
        return;
    }
    const PlayShortcut* shortcut = FindPlayShortcut(keyCode, shift);
    if (!shortcut) {
        return;
    }
    // The key is the command's: the key box does not see it as well.
    keyCode = 0;
    forms::Control* control = form_.Find(shortcut->command);
    if (!control) {
        return;
    }
    if (control->kind() == forms::ControlKind::Menu) {
        forms::ChooseMenu(static_cast<forms::Menu&>(*control));
    } else if (control->Visible() && control->Enabled()) {
        control->RaiseClick();
    }
}

void Form1::showhint_Click() {
    if (GridHidden()) {
        return;
    }
    if (hintStage_ == HintStage::Nudge) {
        ShowWholeHint();
        return;
    }
    if (hintStage_ == HintStage::Whole && !hint_.NotesToWrite.empty()) {
        WriteHintIntoNotes();
        return;
    }
    // Finding a hint changes nothing: no score, no clock, no undo step.
    hint_ = NextHint(grid_);
    if (fullHintsAtOnce_ || hint_.Nudge.empty()) {
        ShowWholeHint();
    } else {
        ShowHintNudge();
    }
}

void Form1::WriteHintIntoNotes() {
    const GridGeometry& geometry = GeometryOf(grid_);
    undo_.DropRedoSteps();
    undo_.SaveUndo();
    for (const NoteWrite& write : hint_.NotesToWrite) {
        const int cell = geometry.cellOfLayout(write.Layout);
        if (cell >= 0 && grid_.CellText[write.Layout].empty()) {
            grid_.Notes[cell] = write.Notes;
        }
    }
    ForgetHint();
    hintlabel.Caption = "The hint is written into your notes.";
    display_.RefreshGrid();
    FocusInput();
}

void Form1::ForgetHint() {
    aids_.hintCells.clear();
    hint_ = {};
    hintStage_ = HintStage::None;
    walkedLinks_ = 0;
    chainOverlay_.Hide();
    hintlabel.Caption = "";
}

} // namespace gridlark
