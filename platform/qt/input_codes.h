// Qt's keys, modifiers and mouse buttons as the codes the forms' events carry.

#pragma once

#include <Qt>

class QKeyEvent;

namespace platform::inline qt {

// Qt's keys, modifiers and mouse buttons as the codes the forms' events carry.

// The key's code as KeyDown reports it, or 0 for a key the forms have no code for.
int KeyCodeOf(const QKeyEvent& event);
// The modifier keys held, as KeyDown's `shift` argument reports them.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The button that went down or came up; any other than the right and middle ones is the left.
int MouseButtonOf(Qt::MouseButton button);
// The buttons held while the pointer moves: the left and the right one.
int HeldButtonsOf(Qt::MouseButtons buttons);

} // namespace platform::inline qt
