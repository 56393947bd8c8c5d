// The frame the Qt widgets draw while they hold the keyboard focus.

#pragma once

class QWidget;

namespace platform::inline qt {

// Draws, from the widget's paint event, the frame that shows it holds the keyboard focus: white
// under black dashes just inside its edges, so one of the two stands out on any picture. Nothing
// while it does not hold the focus.
void DrawFocusFrame(QWidget& widget);

} // namespace platform::inline qt
