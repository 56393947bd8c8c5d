// Player input for every front end: which control takes the pointer, clicks, keys, menu commands
// and timer ticks, raised as events in the same order everywhere.

#pragma once

#include "platform/forms/form.h"

#include <functional>

namespace platform::inline forms {

// What a front end does with the player's input, in one place so that every front end raises the
// same events in the same order. Positions are twips from the form's top-left corner.

// The topmost visible, enabled control at the point that takes the pointer (a control with no
// mouse handler lets the pointer through to what lies beneath it, as does one whose PointerArea
// leaves the point out), or null.
VisualControl* ControlAt(const Form& form, int x, int y);
// The same, with the pointer over the controls for which `under` holds: a front end that draws the
// controls in pixels of its own tells where it drew them.
VisualControl* ControlAt(const Form& form, const std::function<bool(const VisualControl&)>& under);

// A button went down over `control`: list boxes and text boxes take the focus, then MouseDown.
void PointerDown(VisualControl& control, int button, int x, int y);
// The button came up: MouseUp, then Click when it came up over the control it went down on.
void PointerUp(VisualControl& control, int button, int x, int y, bool click);
// A button pressed and released over `control`: MouseDown, MouseUp, then Click.
void ClickControl(VisualControl& control, int button, int x, int y);
// A button pressed and released at a point of the form: ClickControl on the control that takes the
// pointer there, or the form's Click where none does.
void ClickAt(Form& form, int button, int x, int y);
// A double click: MouseDown, MouseUp, DblClick.
void DoubleClickControl(VisualControl& control, int button, int x, int y);

// The player chose area `area` of `picture`'s HotAreas from the keyboard: its AreaClick, when the
// form, the picture and the area are there to be chosen. False otherwise.
bool ChooseArea(const PictureBox& picture, int area);

// The player chose a menu command: its Click, when it and every menu it drops down from are visible
// and enabled. False when the command could not be chosen.
bool ChooseMenu(const Menu& menu);

// A character typed: the form's KeyPress, then the focused control's, each of which may change or
// swallow the key.
void PressKey(Form& form, int keyAscii);
// A key went down: the form's KeyDown, then the focused control's. True when one of them took the
// key (set its code to 0), so that nothing else acts on it.
bool KeyDown(Form& form, int keyCode, int shift);
// A key struck on the keyboard: KeyDown (when `keyCode` is not 0), then, for a key that types
// `keyAscii` (not 0), the form's KeyPress and that of the control the key went down on, also when
// KeyDown moved the focus (Enter on a list that opens a text box is not typed into the box).
// True when KeyDown took the key.
bool TypeKey(Form& form, int keyCode, int shift, int keyAscii);

// Raises the Timer event of every running timer of the form once.
void TickTimers(Form& form);

} // namespace platform::inline forms
