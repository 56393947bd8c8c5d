// Finding the control under the pointer for its tool-tip, and showing the tip with its key.

#include "platform/qt/tool_tips.h"

#include <QToolTip>

namespace platform::inline qt {

namespace {

// TipControlAt static_casts to VisualControl only after this check, so that cast depends on this
// list of kinds.
bool IsVisual(const platform::forms::Control& control) {
    auto kind = control.kind();
    return kind == platform::forms::ControlKind::Label ||
           kind == platform::forms::ControlKind::PictureBox ||
           kind == platform::forms::ControlKind::ListBox ||
           kind == platform::forms::ControlKind::TextBox;
}

const platform::forms::VisualControl* TipControlAt(const platform::forms::Form& form, int x,
                                                   int y) {
    const auto& controls = form.controls();
    // The list is walked from its end, so where controls overlap the one latest in it wins. Hidden
    // controls are skipped, and no other state is checked.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (!IsVisual(**it) || !(*it)->Visible()) {
            continue;
        }
        auto* visual = static_cast<const platform::forms::VisualControl*>(*it);
        if (visual->Contains(x, y)) {
            return visual;
        }
    }
    return nullptr;
}

} // namespace

QString ShownToolTip(const platform::forms::VisualControl& control) {
    QString tip = QString::fromStdString(control.ToolTipText());
    // The key is added only to a non-empty tip: "Save" with shortcut "Ctrl+S" shows "Save
    // (Ctrl+S)", but a control with a shortcut and no text shows nothing.
    if (!tip.isEmpty() && !control.ShortcutText().empty()) {
        tip += " (" + QString::fromStdString(control.ShortcutText()) + ")";
    }
    return tip;
}

void ShowToolTipAt(const platform::forms::Form& form, QPoint twips, QPoint global,
                   QWidget* window) {
    const platform::forms::VisualControl* control = TipControlAt(form, twips.x(), twips.y());
    const QString tip = control ? ShownToolTip(*control) : QString();
    // An empty tip, including when no control is at the point, hides any tip still shown from an
    // earlier position.
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(global, tip, window);
    }
}

} // namespace platform::inline qt
