// How a Qt window scales and centres forms laid out for the fixed design area.

#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace platform::inline qt {

// How a window shows forms laid out for a fixed design area: the forms place their controls in
// pixels of a screen of their own, with the design area centred on it; the window draws that area
// scaled by one factor, the largest at which it still fits, and centred in the window. Without a
// design area the forms' pixels are the window's.
class DesignScale {
  public:
    // The forms' pixels as they are.
    DesignScale() = default;
    // `design` laid out centred on a screen of `formScreen` pixels, shown in `window` pixels.
    DesignScale(QSize design, QSize formScreen, QSize window);

    double factor() const { return factor_; }
    QPointF ToWindow(QPointF formPixels) const;
    // A rectangle's edges are rounded on their own, so neighbouring controls stay neighbours.
    QRect ToWindow(const QRectF& formPixels) const;
    QPointF ToForm(QPointF windowPixels) const;

    bool operator==(const DesignScale&) const = default;

  private:
    double factor_ = 1.0;
    // The design area's top-left corner, in the forms' pixels and in the window's.
    QPointF formOrigin_;
    QPointF windowOrigin_;
};

// The screen to tell forms designed for `design` about when the window they are shown in is
// `pixels` large: its size in design pixels at the factor that fits the design area into it, so
// that the forms centre their design area on it; never smaller than the design area, so a small
// screen shows the forms scaled down.
QSize DesignScreenSize(QSize pixels, QSize design);

} // namespace platform::inline qt
