// Keeping the Qt window's widgets and timers in step with the controls of the form model.

#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/screen.h"
#include "platform/qt/design_scale.h"

class QTimer;
class QWidget;

namespace platform::inline qt {

// Brings the widget the window made for a label, picture box, list box or text box in step with
// its model at the window's scale: its place, state and look, and what it shows.
void SyncControlWidget(QWidget& widget, const platform::forms::VisualControl& control,
                       const DesignScale& scale, const platform::forms::Screen& screen);

// Runs the timer at the model's interval while the model's timer runs.
void SyncTimer(QTimer& timer, const platform::forms::Timer& model);

} // namespace platform::inline qt
