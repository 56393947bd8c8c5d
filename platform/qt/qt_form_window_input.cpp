// The player's pointer, keys, focus and window changes, routed from the window into the model.

#include "platform/forms/input.h"
#include "platform/forms/keys.h"
#include "platform/qt/chrome_font.h"
#include "platform/qt/hot_area_widget.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/tool_tips.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWindow>

namespace platform::inline qt {

namespace {

// Holds the position of a pointer event while the form handles it.
class HeldPointer {
  public:
    HeldPointer(std::optional<QPointF>& held, QPointF at) : held_(held), before_(held) {
        held_ = at;
    }
    ~HeldPointer() { held_ = before_; }
    HeldPointer(const HeldPointer&) = delete;
    HeldPointer& operator=(const HeldPointer&) = delete;

  private:
    std::optional<QPointF>& held_;
    std::optional<QPointF> before_;
};

bool PressesButton(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
            key.key() == Qt::Key_Enter);
}

} // namespace

PointerHit QtFormWindow::PointerAt(QPointF pixels) const {
    return HitAt(form_, client_->mapFrom(this, pixels), scale_, screen_);
}

QPointF QtFormWindow::PointerPixels() const {
    return eventPointer_ ? *eventPointer_ : QPointF(client_->mapFromGlobal(QCursor::pos()));
}

void QtFormWindow::mousePressEvent(QMouseEvent* event) {
    const HeldPointer held(eventPointer_, client_->mapFrom(this, event->position()));
    const PointerHit hit = PointerAt(event->position());
    pressed_ = hit.control;
    pressedForm_ = !pressed_;
    if (pressed_) {
        platform::forms::PointerDown(*pressed_, MouseButtonOf(event->button()), hit.twips.x(),
                                     hit.twips.y());
    }
}

void QtFormWindow::mouseReleaseEvent(QMouseEvent* event) {
    const HeldPointer held(eventPointer_, client_->mapFrom(this, event->position()));
    const PointerHit hit = PointerAt(event->position());
    platform::forms::VisualControl* pressed = pressed_;
    const bool pressedForm = pressedForm_;
    pressed_ = nullptr;
    pressedForm_ = false;
    if (pressed) {
        platform::forms::PointerUp(*pressed, MouseButtonOf(event->button()), hit.twips.x(),
                                   hit.twips.y(), hit.control == pressed);
    } else if (pressedForm && !hit.control &&
               client_->rect().contains(client_->mapFrom(this, event->position().toPoint()))) {
        form_.RaiseClick();
    }
}

void QtFormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    const HeldPointer held(eventPointer_, client_->mapFrom(this, event->position()));
    if (platform::forms::VisualControl* control = PointerAt(event->position()).control) {
        control->RaiseDblClick();
    }
}

void QtFormWindow::mouseMoveEvent(QMouseEvent* event) {
    const HeldPointer held(eventPointer_, client_->mapFrom(this, event->position()));
    const PointerHit hit = PointerAt(event->position());
    if (platform::forms::VisualControl* control = hit.control) {
        control->RaiseMouseMove(HeldButtonsOf(event->buttons()), 0, hit.twips.x() - control->Left(),
                                hit.twips.y() - control->Top());
    }
}

void QtFormWindow::ForwardKey(QKeyEvent* event) {
    // Escape first closes what the form has open (a hint, a walk); only a form that leaves it lets
    // it leave the full screen. F11 is always the window's.
    const bool escape = event->key() == Qt::Key_Escape;
    if (!escape && modeSwitch_.TakeKey(*event)) {
        return;
    }
    const int shift = ShiftOf(event->modifiers());
    // With Ctrl held a key is a command, not typing: its control character is not passed on.
    // (Ctrl with Alt may be AltGr, which types.)
    const bool command = (shift & (platform::forms::CTRL_MASK | platform::forms::ALT_MASK)) ==
                         platform::forms::CTRL_MASK;
    const QByteArray text = event->text().toLatin1();
    const int typed =
        text.size() == 1 && text[0] != 0 && !command ? static_cast<unsigned char>(text[0]) : 0;
    const int code = KeyCodeOf(*event);
    const bool taken =
        (code != 0 || typed != 0) && platform::forms::TypeKey(form_, code, shift, typed);
    if (escape && !taken) {
        modeSwitch_.TakeKey(*event);
    }
}

void QtFormWindow::keyPressEvent(QKeyEvent* event) {
    ForwardKey(event);
}

bool QtFormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
            modeSwitch_.Exposed();
        }
        return QWidget::eventFilter(watched, event);
    }
    // A picture's hot area stands for its picture box.
    auto* area = dynamic_cast<HotAreaWidget*>(watched);
    auto found = controlOf_.find(area ? area->parentWidget() : watched);
    if (found == controlOf_.end()) {
        return QWidget::eventFilter(watched, event);
    }
    platform::forms::Control& control = *found->second;
    if (event->type() == QEvent::ToolTip) {
        // A list box shows its own tool-tip.
        ScaleToolTips(chromeFactor_);
    } else if (event->type() == QEvent::FocusIn) {
        if (!syncing_) {
            form_.SetFocus(control);
        }
        if (area) {
            static_cast<platform::forms::PictureBox&>(control).FocusedArea = area->index();
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (area) {
            static_cast<platform::forms::PictureBox&>(control).FocusedArea = -1;
        }
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
            // A message box or another program's window took the focus.
            form_.LoseFocus();
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (control.kind() == platform::forms::ControlKind::PictureBox && PressesButton(*key)) {
            // Space or Enter on a picture command holding the focus is its click; on one of its hot
            // areas, that area's.
            auto& picture = static_cast<platform::forms::PictureBox&>(control);
            if (area) {
                platform::forms::ChooseArea(picture, area->index());
            } else {
                platform::forms::ClickControl(picture, platform::forms::LEFT_BUTTON, picture.Left(),
                                              picture.Top());
            }
            return true;
        }
        ForwardKey(key);
        // The text box shows only what the model holds, and Tab still moves the focus on; the list
        // box still moves its selection.
        return control.kind() == platform::forms::ControlKind::TextBox &&
               key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
    }
    return QWidget::eventFilter(watched, event);
}

void QtFormWindow::moveEvent(QMoveEvent* event) {
    modeSwitch_.RememberGeometry();
    QWidget::moveEvent(event);
}

void QtFormWindow::resizeEvent(QResizeEvent* event) {
    modeSwitch_.RememberGeometry();
    QWidget::resizeEvent(event);
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
    if (form_.loaded() && !form_.Unload()) {
        event->ignore();
        return;
    }
    event->accept();
}

void QtFormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        modeSwitch_.RememberState();
    }
    if (event->type() == QEvent::WindowStateChange && !syncing_) {
        Qt::WindowStates state = windowState();
        // The full screen is the form's maximised state: its client area starts at the screen's
        // top-left corner, as a maximised form's was designed to.
        form_.WindowState = state & Qt::WindowMinimized ? platform::forms::WindowState::Minimized
                            : state & (Qt::WindowMaximized | Qt::WindowFullScreen)
                                ? platform::forms::WindowState::Maximized
                                : platform::forms::WindowState::Normal;
    }
    QWidget::changeEvent(event);
}

bool QtFormWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        ScaleToolTips(chromeFactor_);
        auto* help = static_cast<QHelpEvent*>(event);
        ShowToolTipAt(form_, PointerAt(QPointF(help->pos())).twips, help->globalPos(), this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace platform::inline qt
