// The way a program's windows show their forms, shared by all of them: design area, full screen
// or ordinary window, and the scale of menus and message boxes.

#pragma once

#include <QRect>
#include <QSize>
#include <functional>

namespace platform::inline qt {

// How the windows of one program show their forms, shared by them so that going from one form to
// another keeps what the player chose: the design area the forms are laid out for, which each
// window scales to fill itself (none: the forms' pixels are the window's), and whether a maximised
// form fills the whole screen or shows in an ordinary window that the player sizes, places or
// maximises.
struct WindowMode {
    QSize designArea;
    bool fullScreen = true;
    // The player maximised the ordinary window: the next one shows maximised too.
    bool maximized = false;
    // Where the last ordinary window was, when not maximised; empty until there was one.
    QRect windowedGeometry;
    // Told when the player changed any of the three above, so it can be remembered.
    std::function<void()> changed;
    // Whether the menus, tool-tips and message boxes scale with the forms (ChromeFactor); the menu
    // bar's height then changes with the window's size.
    bool scaleChrome = false;
    // The factor the last window shown draws its menus and tool-tips at, for the message boxes
    // shown over it.
    double chromeFactor = 1.0;
};

} // namespace platform::inline qt
