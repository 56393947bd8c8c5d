// Finding the control under the pointer for its tool-tip, and showing the tip with its key.

#include "platform/qt/tool_tips.h"

#include <QToolTip>

namespace platform {

namespace {

bool IsVisual(const forms::Control& control) {
    auto kind = control.kind();
    return kind == forms::ControlKind::Label || kind == forms::ControlKind::PictureBox ||
           kind == forms::ControlKind::ListBox || kind == forms::ControlKind::TextBox;
}

const forms::VisualControl* TipControlAt(const forms::Form& form, int x, int y) {
    const auto& controls = form.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (!IsVisual(**it) || !(*it)->Visible()) {
            continue;
        }
        auto* visual = static_cast<const forms::VisualControl*>(*it);
        if (visual->Contains(x, y)) {
            return visual;
        }
    }
    return nullptr;
}

} // namespace

QString ShownToolTip(const forms::VisualControl& control) {
    QString tip = QString::fromStdString(control.ToolTipText());
    if (!tip.isEmpty() && !control.ShortcutText().empty()) {
        tip += " (" + QString::fromStdString(control.ShortcutText()) + ")";
    }
    return tip;
}

void ShowToolTipAt(const forms::Form& form, QPoint twips, QPoint global, QWidget* window) {
    const forms::VisualControl* control = TipControlAt(form, twips.x(), twips.y());
    const QString tip = control ? ShownToolTip(*control) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(global, tip, window);
    }
}

} // namespace platform
