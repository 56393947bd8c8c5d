// The size of what Qt draws around the forms (menus, tool-tips, message boxes) in a scaled window.

#pragma once

#include <QFont>
#include <QSize>

namespace platform::inline qt {

// What Qt draws around the forms of a scaled window (its menu bar and menus, its tool-tips, the
// message boxes shown over it) grows and shrinks with the forms' controls, by this factor: the one
// at which the design area fits the whole window. It leaves the menu bar's own height out, as that
// follows from the factor; a window without a design area keeps Qt's sizes, factor 1, which already
// follow the platform's scaling.
double ChromeFactor(QSize designArea, QSize window);

// The font Qt gives the widgets of `className` ("QMenu", "QMessageBox"), at `factor` times its
// size.
QFont ChromeFont(const char* className, double factor);

// Makes tool-tips, wherever they are shown from, use the application's font at `factor` times its
// size.
void ScaleToolTips(double factor);

} // namespace platform::inline qt
