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
};

} // namespace platform
