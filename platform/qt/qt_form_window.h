// The Qt front end's window: one form of the model shown in a top-level window, kept in step with
// it, and scaled to fill the window.

#pragma once

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/qt/design_scale.h"
#include "platform/qt/form_menus.h"
#include "platform/qt/pointer_mapping.h"
#include "platform/qt/window_mode.h"
#include "platform/qt/window_mode_switch.h"

#include <QWidget>
#include <optional>
#include <set>
#include <unordered_map>

class QMenuBar;
class QTimer;

namespace platform::inline qt {

// Shows one form of the model in a top-level window and keeps it in step: every control, line
// included, becomes a widget placed in pixels (twips divided by the screen's twips per pixel) and
// stacked in the order the form made it, timers run at their intervals, and the player's pointer
// and keys go back into the model as the form's events. Labels, pictures and lines are drawn by
// widgets but the pointer is routed by the model (the topmost control with a handler takes it);
// list and text boxes are real widgets. The form's menus make a menu bar above the client area,
// where the form's coordinates start.
//
// Given a design area, the window draws the form scaled to fill its client area (see DesignScale):
// places, fonts, borders, lines and pictures by one factor, the pointer mapped back through it. A
// maximised form fills the screen; F11 switches between that and an ordinary window, and Escape
// leaves the full screen.
class QtFormWindow : public QWidget, public platform::forms::FormListener {
  public:
    // `mode` is shared by the program's windows; none gives the window a mode of its own, without a
    // design area.
    QtFormWindow(platform::forms::Form& form, const platform::forms::Screen& screen,
                 WindowMode* mode = nullptr);
    ~QtFormWindow() override;

    platform::forms::Form& form() const { return form_; }
    // The area below the menu bar that the form's controls are placed in.
    QWidget* clientArea() const { return client_; }
    QMenuBar* menuBar() const { return menuBar_; }
    // How the form's pixels map to the client area's, as last drawn.
    const DesignScale& scale() const { return scale_; }
    // Where the pointer is, in pixels of the client area: while the form handles a pointer event of
    // this window, where that event happened; else where the cursor is now.
    QPointF PointerPixels() const;
    // The widget that shows `control`, or null for a control drawn by none (a timer, a menu).
    QWidget* WidgetOf(const platform::forms::Control& control) const;

    void FormChanged(platform::forms::Form& form, platform::forms::Control* control) override;
    // Applies every change of the model made since the last call; it also runs by itself from
    // the event loop after any change.
    void SyncNow();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class ClientArea;

    void QueueSync();
    QWidget* CreateWidget(platform::forms::Control& control);
    void SyncControl(platform::forms::Control& control);
    void SyncForm();
    // Forwards a key to the model: its key code as KeyDown, then its character as KeyPress.
    void ForwardKey(QKeyEvent* event);
    // The pointer at a point of this window, in pixels, measured from the client area.
    PointerHit PointerAt(QPointF pixels) const;

    platform::forms::Form& form_;
    const platform::forms::Screen& screen_;
    WindowMode ownMode_;
    WindowMode& mode_;
    WindowModeSwitch modeSwitch_;
    DesignScale scale_;
    double chromeFactor_ = 1.0;
    QMenuBar* menuBar_;
    QWidget* client_;
    FormMenus menus_;
    std::unordered_map<platform::forms::Control*, QWidget*> widgets_;
    std::unordered_map<platform::forms::Control*, QTimer*> timers_;
    std::unordered_map<QObject*, platform::forms::Control*> controlOf_;
    std::set<platform::forms::Control*> dirty_;
    size_t knownControls_ = 0;
    bool formDirty_ = true;
    bool syncQueued_ = false;
    bool syncing_ = false;
    // The position, in pixels of the client area, of the pointer event being handled.
    std::optional<QPointF> eventPointer_;
    platform::forms::VisualControl* pressed_ = nullptr;
    // The button went down on the form itself, where no control takes the pointer.
    bool pressedForm_ = false;
};

} // namespace platform::inline qt
