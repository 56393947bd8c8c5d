// The font face every screen draws its captions in, the same on every machine.

#pragma once

#include <QFont>
#include <functional>
#include <string>

namespace platform::inline qt {

// The face the screens draw their captions in, named rather than left to the desktop's default so
// that a caption takes the same room on every machine: DejaVu Sans, which the package depends on.
// A machine without it draws in Liberation Sans (installed with the project's tools), and one with
// neither in whatever face the system's font configuration gives the generic sans family.
inline constexpr const char* SCREEN_FONT_FAMILY = "DejaVu Sans";

// The first of the screen font and its fallback that `installed` says the machine has; empty when
// it has neither.
std::string ScreenFontFamily(const std::function<bool(const std::string&)>& installed);

// `font` in the screen font's face, at its own size and weight.
QFont InScreenFace(QFont font);

// Makes the screen font the application's, so that forms, message boxes, menus and tool-tips all
// use it. Called once the application exists, before any window is made.
void UseScreenFont();

} // namespace platform::inline qt
