// Where in the Qt window's client area a place given in twips is drawn.

#pragma once

#include "platform/forms/screen.h"
#include "platform/qt/design_scale.h"

#include <QPointF>
#include <QRect>
#include <QSize>

namespace platform::inline qt {

// Where the window draws what the form places in twips: twips become the forms' pixels by the
// screen's twips per pixel, and those the client area's through the window's scale. The pointer
// goes back the other way (pointer_mapping.h).

// The scale of a client area `client` pixels large showing forms laid out for `designArea`; the
// forms' own pixels when there is none.
DesignScale ClientScale(QSize designArea, const platform::forms::Screen& screen, QSize client);

// A point in twips from the form's top-left corner, as the forms' pixels.
QPointF FormPixels(int x, int y, const platform::forms::Screen& screen);

// A point and a rectangle in twips, as pixels of the client area; each edge of the rectangle is
// rounded on its own, the same wherever it lies.
QPointF ClientPoint(int x, int y, const DesignScale& scale, const platform::forms::Screen& screen);
QRect ClientRect(int left, int top, int width, int height, const DesignScale& scale,
                 const platform::forms::Screen& screen);

} // namespace platform::inline qt
