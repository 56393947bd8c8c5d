// Tool-tips in the Qt window: a control's text with its shortcut key after it.

#pragma once

#include "platform/forms/form.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace platform::inline qt {

// A tool-tip as shown: the control's own text, with the key that gives the same command after it.
QString ShownToolTip(const platform::forms::VisualControl& control);

// Shows, at the screen's point `global`, the tool-tip of the topmost visible control at `twips` of
// the form, whether or not it takes the pointer; hides the one shown where that control has none.
void ShowToolTipAt(const platform::forms::Form& form, QPoint twips, QPoint global, QWidget* window);

} // namespace platform::inline qt
