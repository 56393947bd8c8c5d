#include "platform/qt/hot_area_widget.h"

#include <QPainter>
#include <QPen>

namespace platform {

HotAreaWidget::HotAreaWidget(QWidget* picture, int index, QObject* keys)
    : QWidget(picture), index_(index) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    installEventFilter(keys);
}

void HotAreaWidget::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    // White under black dashes: one of the two stands out on any colour of the picture.
    QPainter painter(this);
    const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(frame);
}

} // namespace platform
