// The play screen's keys: the shortcut of every command, and the key handler that gives a
// command its key before the grid sees it.

#include "game/play/play_keys.h"

#include "game/play/play_screen.h"
#include "platform/forms/input.h"
#include "platform/forms/keys.h"

namespace game::inline play {
namespace {

using platform::forms::CTRL_MASK;
using platform::forms::SHIFT_MASK;

constexpr int F(int n) {
    return platform::forms::KEY_F1 + n - 1;
}

constexpr PlayShortcut SHORTCUTS[] = {
    {"newpuzzlebutton", 'N', CTRL_MASK},
    {"resetbutton", 'R', CTRL_MASK},
    {"printbutton", 'P', CTRL_MASK},
    {"undobutton", 'Z', CTRL_MASK},
    {"redobutton", 'Y', CTRL_MASK},
    {"numbutton", F(5), 0},
    {"letbutton", F(6), 0},
    {"pencilbutton", F(7), 0},
    {"clearpencilbutton", F(8), 0},
    {"clearnotes", F(8), SHIFT_MASK},
    {"revealbutton", F(9), 0},
    // Giving up the puzzle takes a deliberate key.
    {"solutionbutton", F(9), SHIFT_MASK},
    {"helpbutton", F(2), 0},
    {"emailbutton", 'M', CTRL_MASK},
    {"pauseclockbutton", F(3), 0},
    {"startclockbutton", F(4), 0},
    {"errorson", 'E', CTRL_MASK | SHIFT_MASK},
    {"errorsoff", 'X', CTRL_MASK | SHIFT_MASK},
    {"shadeunits", 'B', CTRL_MASK | SHIFT_MASK},
    {"shadesymbols", 'S', CTRL_MASK | SHIFT_MASK},
    {"removenotes", 'N', CTRL_MASK | SHIFT_MASK},
    {"showhint", 'H', CTRL_MASK},
    {"fullhints", 'H', CTRL_MASK | SHIFT_MASK},
    {"walkhint", 'L', CTRL_MASK},
    {"freshpuzzles", 'F', CTRL_MASK | SHIFT_MASK},
    {"hidepaused", 'P', CTRL_MASK | SHIFT_MASK},
    // Ctrl+C is the clipboard's, as everywhere: note C is written with Ctrl+3 in letters mode.
    {"copypuzzle", 'C', CTRL_MASK},
    {"pastepuzzle", 'V', CTRL_MASK},
};

} // namespace

std::span<const PlayShortcut> PlayShortcuts() {
    return SHORTCUTS;
}

const PlayShortcut* FindPlayShortcut(int keyCode, int shift) {
    // The modifiers must match exactly: a key with Alt held is left to the desktop.
    for (const PlayShortcut& shortcut : SHORTCUTS) {
        if (shortcut.keyCode == keyCode && shortcut.shift == shift) {
            return &shortcut;
        }
    }
    return nullptr;
}

std::string ShortcutText(const PlayShortcut& shortcut) {
    std::string text;
    if (shortcut.shift & CTRL_MASK) {
        text += "Ctrl+";
    }
    if (shortcut.shift & SHIFT_MASK) {
        text += "Shift+";
    }
    if (shortcut.keyCode >= platform::forms::KEY_F1 && shortcut.keyCode < F(13)) {
        text += 'F';
        text += std::to_string(shortcut.keyCode - platform::forms::KEY_F1 + 1);
    } else {
        text += static_cast<char>(shortcut.keyCode);
    }
    return text;
}

void PlayScreen::AttachShortcuts() {
    for (const PlayShortcut& shortcut : PlayShortcuts()) {
        if (platform::forms::Control* control = form_.Find(shortcut.command)) {
            control->ShortcutText = ShortcutText(shortcut);
        }
    }
}

void PlayScreen::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == platform::forms::KEY_F1) {
        form_.WindowState = platform::forms::WindowState::Minimized;
        menu_.SetMinimisedByKey();
        return;
    }
    // Escape closes what is open over the grid; with nothing open it is left to the window.
    if (keyCode == platform::forms::KEY_ESCAPE && shift == 0 && CloseHintOnShow()) {
        keyCode = 0;
        return;
    }
    const PlayShortcut* shortcut = FindPlayShortcut(keyCode, shift);
    if (!shortcut) {
        return;
    }
    // The key is the command's: the key box does not see it as well.
    keyCode = 0;
    platform::forms::Control* control = form_.Find(shortcut->command);
    if (!control) {
        return;
    }
    if (control->kind() == platform::forms::ControlKind::Menu) {
        platform::forms::ChooseMenu(static_cast<platform::forms::Menu&>(*control));
    } else if (control->Visible() && control->Enabled()) {
        control->RaiseClick();
    }
}

} // namespace game::inline play
