#pragma once

#include <QRect>
#include <QSize>

namespace platform {

// How the windows of one program show their forms, shared by them so that going from one form to
// another keeps what the player chose: the design area the forms are laid out for, which each
// window scales to fill itself (none: the forms' pixels are the window's), and whether a maximised
// form fills the whole screen or shows in an ordinary window that the player sizes and places.
struct WindowMode {
    QSize designArea;
    bool fullScreen = true;
    // Where the last ordinary window was; empty until there was one.
    QRect windowedGeometry;
    // Whether the menus, tool-tips and message boxes scale with the forms (ChromeFactor); the menu
    // bar's height then changes with the window's size.
    bool scaleChrome = false;
    // The factor the last window shown draws its menus and tool-tips at, for the message boxes
    // shown over it.
    double chromeFactor = 1.0;
};

} // namespace platform
