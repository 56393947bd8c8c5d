// How the windows showed, remembered in the settings file for each screen size.

#pragma once

#include "platform/qt/window_mode.h"
#include "platform/system/settings_file.h"

#include <QSize>
#include <string>

namespace platform::inline qt {

// How the windows showed, remembered for the player across starts, one option per screen size in
// the settings file: `Window<width>x<height>` holds "fullscreen", "maximized" or "normal", then the
// ordinary window's place and size, "maximized,240,135,1440,810" (left, top, width, height).

// The option's name for a screen of `screen` pixels.
std::string WindowOptionName(QSize screen);
// The option's value for the mode.
std::string WindowOptionValue(const WindowMode& mode);
// Sets the mode from the option remembered for the screen; a missing or unreadable value, or a
// place that is no window on this screen, leaves the mode (or its place) as it was.
void RecallWindowMode(const SettingsFile& settings, QSize screen, WindowMode& mode);
// Stores the mode for the screen when it differs from what is stored.
WriteResult StoreWindowMode(SettingsFile& settings, QSize screen, const WindowMode& mode);

} // namespace platform::inline qt
