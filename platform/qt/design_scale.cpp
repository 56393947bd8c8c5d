// The scale and origins that map the forms' pixels to the window's and back.

#include "platform/qt/design_scale.h"

#include <algorithm>
#include <cmath>

namespace platform::inline qt {

DesignScale::DesignScale(QSize design, QSize formScreen, QSize window)
    : factor_(std::min(static_cast<double>(window.width()) / design.width(),
                       static_cast<double>(window.height()) / design.height())),
      // The forms centre the design area with whole pixels, as (screen - design) / 2.
      formOrigin_((formScreen.width() - design.width()) / 2,
                  (formScreen.height() - design.height()) / 2),
      windowOrigin_((window.width() - design.width() * factor_) / 2,
                    (window.height() - design.height() * factor_) / 2) {
    // A window not given a size yet shows nothing; its pointer still maps somewhere.
    if (!(factor_ > 0)) {
        *this = DesignScale();
    }
}

QPointF DesignScale::ToWindow(QPointF formPixels) const {
    return (formPixels - formOrigin_) * factor_ + windowOrigin_;
}

QRect DesignScale::ToWindow(const QRectF& formPixels) const {
    const QPointF topLeft = ToWindow(formPixels.topLeft());
    const QPointF bottomRight = ToWindow(formPixels.bottomRight());
    const int left = static_cast<int>(std::lround(topLeft.x()));
    const int top = static_cast<int>(std::lround(topLeft.y()));
    return {left, top, static_cast<int>(std::lround(bottomRight.x())) - left,
            static_cast<int>(std::lround(bottomRight.y())) - top};
}

QPointF DesignScale::ToForm(QPointF windowPixels) const {
    return (windowPixels - windowOrigin_) / factor_ + formOrigin_;
}

QSize DesignScreenSize(QSize pixels, QSize design) {
    if (pixels.width() <= 0 || pixels.height() <= 0) {
        return design;
    }
    // In whole numbers: the width limits the factor when width / design width is the smaller
    // ratio, and the other side then holds its length divided by that factor, rounded down.
    const qint64 byWidth = qint64{pixels.width()} * design.height();
    const qint64 byHeight = qint64{pixels.height()} * design.width();
    if (byWidth <= byHeight) {
        return {design.width(),
                static_cast<int>(qint64{pixels.height()} * design.width() / pixels.width())};
    }
    return {static_cast<int>(qint64{pixels.width()} * design.height() / pixels.height()),
            design.height()};
}

} // namespace platform::inline qt
