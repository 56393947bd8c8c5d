// The Qt window of one form: its client area, widgets made and placed for the controls, and the
// model's changes applied to them from the event loop.

#include "platform/qt/qt_form_window.h"

#include "platform/qt/chrome_font.h"
#include "platform/qt/control_sync.h"
#include "platform/qt/form_placement.h"
#include "platform/qt/line_widget.h"
#include "platform/qt/model_values.h"
#include "platform/qt/picture_label.h"
#include "platform/qt/qt_pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace platform::inline qt {

// The form's background, under its controls. The pointer's events pass on to the window, which
// routes them through the model.
class QtFormWindow::ClientArea : public QWidget {
  public:
    explicit ClientArea(QtFormWindow& window) : QWidget(&window), window_(window) {
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

  protected:
    // A scaled form is placed again for the new size.
    void resizeEvent(QResizeEvent*) override { window_.QueueSync(); }
    // A key comes here only from a control's widget that left it alone (a list box leaves Enter),
    // and the window's filter gave it to the form already: it goes no further.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }

  private:
    QtFormWindow& window_;
};

QtFormWindow::QtFormWindow(platform::forms::Form& form, const platform::forms::Screen& screen,
                           WindowMode* mode)
    : form_(form), screen_(screen), mode_(mode ? *mode : ownMode_), modeSwitch_(*this, mode_),
      menuBar_(new QMenuBar(this)), client_(new ClientArea(*this)), menus_(*this) {
    setMouseTracking(true);
    // Keys reach the window while no control holds the focus; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    // The menu bar takes its height from the layout, so the client area below it keeps the form's
    // coordinates; with no menus it is hidden and takes none.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);
    menuBar_->hide();
    // Left to itself Qt would size the window from the layout, whose client area asks for no room,
    // and a window of no size is never mapped. The forms are designed for the whole screen; a
    // scaled form's screen is in design pixels, so its window takes the desktop's free area.
    resize(mode_.designArea.isEmpty() ? QSize(screen_.WidthPixels(), screen_.HeightPixels())
                                      : QWidget::screen()->availableGeometry().size());
    // The native window is made now, so that its coming on the screen is seen (eventFilter).
    create();
    windowHandle()->installEventFilter(this);
    form_.SetListener(this);
    SyncNow();
}

QtFormWindow::~QtFormWindow() {
    form_.SetListener(nullptr);
}

QWidget* QtFormWindow::WidgetOf(const platform::forms::Control& control) const {
    const auto found = widgets_.find(const_cast<platform::forms::Control*>(&control));
    return found == widgets_.end() ? nullptr : found->second;
}

void QtFormWindow::FormChanged(platform::forms::Form&, platform::forms::Control* control) {
    if (control) {
        dirty_.insert(control);
    } else {
        formDirty_ = true;
    }
    QueueSync();
}

void QtFormWindow::QueueSync() {
    if (!syncQueued_) {
        syncQueued_ = true;
        QTimer::singleShot(0, this, [this] { SyncNow(); });
    }
}

void QtFormWindow::SyncNow() {
    syncQueued_ = false;
    syncing_ = true;
    const auto& controls = form_.controls();
    // The client area takes its size from the layout, which may not have run since a resize.
    layout()->activate();
    // The controls are placed again when the scale changes.
    if (const DesignScale scale = ClientScale(mode_.designArea, screen_, client_->size());
        !(scale == scale_)) {
        scale_ = scale;
        dirty_.insert(controls.begin(), controls.begin() + static_cast<long>(knownControls_));
    }
    // From the whole window's size, so that the menu bar's height, which follows from it, cannot
    // change it again.
    if (const double chrome = ChromeFactor(mode_.scaleChrome ? mode_.designArea : QSize(), size());
        chrome != chromeFactor_) {
        chromeFactor_ = chrome;
        menus_.Scale(chrome);
    }
    for (size_t i = knownControls_; i < controls.size(); ++i) {
        platform::forms::Control& control = *controls[i];
        if (QWidget* widget = CreateWidget(control)) {
            widgets_[&control] = widget;
            controlOf_[widget] = &control;
            widget->raise();
        }
        dirty_.insert(&control);
    }
    knownControls_ = controls.size();
    std::set<platform::forms::Control*> dirty;
    dirty.swap(dirty_);
    for (platform::forms::Control* control : dirty) {
        SyncControl(*control);
    }
    menus_.SyncBar();
    if (formDirty_) {
        formDirty_ = false;
        SyncForm();
    }
    if (isVisible()) {
        mode_.chromeFactor = chromeFactor_;
    }
    syncing_ = false;
}

QWidget* QtFormWindow::CreateWidget(platform::forms::Control& control) {
    switch (control.kind()) {
    case platform::forms::ControlKind::Label: {
        auto* label = new QLabel(client_);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        return label;
    }
    case platform::forms::ControlKind::PictureBox: {
        auto* picture = new PictureLabel(client_, this);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->installEventFilter(this);
        return picture;
    }
    case platform::forms::ControlKind::ListBox: {
        auto* list = new QListWidget(client_);
        auto* model = static_cast<platform::forms::ListBox*>(&control);
        list->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this, model](int row) {
            if (!syncing_) {
                model->SelectByUser(row);
            }
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, model](QListWidgetItem*) {
            if (!syncing_) {
                model->RaiseDblClick();
            }
        });
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, model](int top) {
            if (!syncing_) {
                model->TopIndex = top;
                model->RaiseScroll();
            }
        });
        return list;
    }
    case platform::forms::ControlKind::TextBox: {
        auto* edit = new QLineEdit(client_);
        edit->setFrame(false);
        edit->installEventFilter(this);
        return edit;
    }
    case platform::forms::ControlKind::Timer: {
        auto* timer = new QTimer(this);
        auto* model = static_cast<platform::forms::Timer*>(&control);
        connect(timer, &QTimer::timeout, this, [model] {
            if (model->Running()) {
                model->RaiseTimer();
            }
        });
        timers_[&control] = timer;
        return nullptr;
    }
    case platform::forms::ControlKind::Menu:
        menus_.Add(static_cast<platform::forms::Menu&>(control));
        return nullptr;
    case platform::forms::ControlKind::Line:
        return new LineWidget(client_, static_cast<platform::forms::Line&>(control), scale_,
                              screen_);
    default:
        return nullptr;
    }
}

void QtFormWindow::SyncControl(platform::forms::Control& control) {
    if (control.kind() == platform::forms::ControlKind::Line) {
        static_cast<LineWidget*>(widgets_.at(&control))->Sync();
        return;
    }
    if (control.kind() == platform::forms::ControlKind::Menu) {
        menus_.Sync(static_cast<platform::forms::Menu&>(control));
        return;
    }
    if (auto timer = timers_.find(&control); timer != timers_.end()) {
        SyncTimer(*timer->second, static_cast<platform::forms::Timer&>(control));
        return;
    }
    if (auto found = widgets_.find(&control); found != widgets_.end()) {
        SyncControlWidget(*found->second, static_cast<platform::forms::VisualControl&>(control),
                          scale_, screen_);
    }
}

void QtFormWindow::SyncForm() {
    setWindowTitle(QString::fromStdString(form_.Caption()));
    if (!form_.Icon().empty()) {
        setWindowIcon(
            QIcon(QPixmap::fromImage(LoadContentPicture(PicturePath(form_.Icon()), 1).image)));
    }
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(form_.BackColor()));
    client_->setPalette(palette);
    setEnabled(form_.Enabled());

    if (!form_.loaded() || !form_.Visible()) {
        if (isVisible()) {
            if (form_.loaded()) {
                hide();
            } else {
                close();
            }
        }
        return;
    }
    switch (form_.WindowState()) {
    case platform::forms::WindowState::Minimized:
        if (!isMinimized()) {
            showMinimized();
        }
        break;
    case platform::forms::WindowState::Maximized:
        modeSwitch_.ShowMaximized();
        break;
    case platform::forms::WindowState::Normal:
        modeSwitch_.ShowNormal();
        break;
    }
    if (platform::forms::Control* focused = form_.focused()) {
        if (auto widget = widgets_.find(focused); widget != widgets_.end()) {
            // A part of the control may hold it (a picture's hot area).
            if (!widget->second->isAncestorOf(QApplication::focusWidget()) &&
                !widget->second->hasFocus()) {
                widget->second->setFocus();
            }
        }
    }
}

} // namespace platform::inline qt
