// The play screen's keyboard shortcuts, one for every command, and how they read.

#pragma once

#include <span>
#include <string>

namespace game::inline play {

// A key that gives one of the play screen's commands: the command's control (a button or a menu
// command of PlayScreen), its key code and the modifier keys held with it (KeyDown's shift mask).
struct PlayShortcut {
    const char* command;
    int keyCode;
    int shift;
};

// Every command of the play screen has one. Ctrl with a digit or with a letter up to "I" is left
// to the grid, whose symbols those keys are, except Ctrl+H for the hint.
std::span<const PlayShortcut> PlayShortcuts();

// The shortcut of `keyCode` with `shift` held, or null.
const PlayShortcut* FindPlayShortcut(int keyCode, int shift);

// As the player reads it: "Ctrl+Z", "Shift+F9", "Ctrl+Shift+B".
std::string ShortcutText(const PlayShortcut& shortcut);

} // namespace game::inline play
