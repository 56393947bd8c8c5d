// A form's line drawn in a widget that just covers it, at the window's scale.

#include "platform/qt/line_widget.h"

#include "platform/qt/form_placement.h"
#include "platform/qt/model_values.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace platform::inline qt {

LineWidget::LineWidget(QWidget* client, const platform::forms::Line& line, const DesignScale& scale,
                       const platform::forms::Screen& screen)
    : QWidget(client), line_(line), scale_(scale), screen_(screen) {
    // The widget covers the line's whole bounding box, so it lets the pointer through to the
    // controls under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::Sync() {
    const QLineF ends = Ends();
    // The end points' bounding box is grown by the pen's width, rounded up and at least 1, on
    // every side, so a level line whose box is zero pixels high still has room for its stroke: a
    // width of 2.5 adds 3 pixels each way.
    const int pen = static_cast<int>(std::ceil(std::max(1.0, PenWidth())));
    setGeometry(
        QRectF(ends.p1(), ends.p2()).normalized().toAlignedRect().adjusted(-pen, -pen, pen, pen));
    setVisible(line_.Visible());
    // The place may not change when only the colour or width does, so the line is drawn again in
    // any case.
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(line_.BorderColor()), PenWidth()));
    // The ends are in client-area pixels; moving them by minus the widget's position puts them in
    // its own pixels.
    painter.drawLine(Ends().translated(-pos()));
}

QLineF LineWidget::Ends() const {
    return {ClientPoint(line_.X1(), line_.Y1(), scale_, screen_),
            ClientPoint(line_.X2(), line_.Y2(), scale_, screen_)};
}

double LineWidget::PenWidth() const {
    // A BorderWidth of 2 at a factor of 1.5 draws 3 pixels wide.
    return line_.BorderWidth() * scale_.factor();
}

} // namespace platform::inline qt
