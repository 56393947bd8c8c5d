// Draws the focus frame: a white line under black dashes just inside the widget's edges.

#include "platform/qt/focus_frame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace platform::inline qt {

void DrawFocusFrame(QWidget& widget) {
    if (!widget.hasFocus()) {
        return;
    }
    QPainter painter(&widget);
    const QRectF frame = QRectF(widget.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(frame);
}

} // namespace platform::inline qt
