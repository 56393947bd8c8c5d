// A hot area's widget: reached by Tab, framed while it holds the focus, and clear to the pointer.

#include "platform/qt/hot_area_widget.h"

#include "platform/qt/focus_frame.h"

namespace platform::inline qt {

HotAreaWidget::HotAreaWidget(QWidget* picture, int index, QObject* keys)
    : QWidget(picture), index_(index) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    installEventFilter(keys);
}

void HotAreaWidget::paintEvent(QPaintEvent*) {
    DrawFocusFrame(*this);
}

} // namespace platform::inline qt
