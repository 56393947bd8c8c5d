// The pointer in the Qt window mapped back to twips on the form, and the control that takes it.

#pragma once

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/qt/design_scale.h"

#include <QPoint>
#include <QPointF>

namespace platform::inline qt {

// The pointer on a form drawn in a client area: the inverse of where the window draws the form
// (form_placement.h), back through the window's scale to the forms' pixels, then by the screen's
// twips per pixel to twips.

// Where the pointer is, in twips from the form's top-left corner, and the control that takes it
// there (platform::forms::ControlAt) as the window draws it (ClientRect): the pixel it is in lies
// in the control's pointer bounds, whose edges are rounded to pixels one by one as the window
// rounds a control's. None where the form itself takes it. On a control, the twips are the
// control's own nearest point.
struct PointerHit {
    QPoint twips;
    platform::forms::VisualControl* control = nullptr;
};

// A point of the client area, in its pixels, as the forms' pixel it lies in.
platform::forms::Point FormPixelAt(QPointF clientPixels, const DesignScale& scale);
// The same point as twips, rounded to the nearest.
QPoint TwipsAt(QPointF clientPixels, const DesignScale& scale,
               const platform::forms::Screen& screen);

PointerHit HitAt(const platform::forms::Form& form, QPointF clientPixels, const DesignScale& scale,
                 const platform::forms::Screen& screen);

} // namespace platform::inline qt
