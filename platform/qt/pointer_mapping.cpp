// From a pixel of the client area back to the forms' pixels and twips, and the control under it.

#include "platform/qt/pointer_mapping.h"

#include "platform/forms/input.h"
#include "platform/qt/form_placement.h"

#include <algorithm>
#include <cmath>

namespace platform::inline qt {

namespace {

// The point of `control` nearest to `twips`.
QPoint NearestOn(const platform::forms::VisualControl& control, QPoint twips) {
    const auto along = [](int at, int start, int length) {
        return std::clamp(at, start, start + std::max(length, 1) - 1);
    };
    return {along(twips.x(), control.Left(), control.Width()),
            along(twips.y(), control.Top(), control.Height())};
}

} // namespace

platform::forms::Point FormPixelAt(QPointF clientPixels, const DesignScale& scale) {
    const QPointF form = scale.ToForm(clientPixels);
    return {static_cast<int>(std::floor(form.x())), static_cast<int>(std::floor(form.y()))};
}

QPoint TwipsAt(QPointF clientPixels, const DesignScale& scale,
               const platform::forms::Screen& screen) {
    const QPointF form = scale.ToForm(clientPixels);
    return {static_cast<int>(std::lround(form.x() * screen.TwipsPerPixelX())),
            static_cast<int>(std::lround(form.y() * screen.TwipsPerPixelY()))};
}

PointerHit HitAt(const platform::forms::Form& form, QPointF clientPixels, const DesignScale& scale,
                 const platform::forms::Screen& screen) {
    const QPoint twips = TwipsAt(clientPixels, scale, screen);
    // The pointer is over a control where the window drew it. Each of its edges is rounded to a
    // pixel on its own, up to half a pixel away from where the twips alone would put it.
    const QPoint pixel(static_cast<int>(std::floor(clientPixels.x())),
                       static_cast<int>(std::floor(clientPixels.y())));
    platform::forms::VisualControl* control =
        platform::forms::ControlAt(form, [&](const platform::forms::VisualControl& under) {
            const platform::forms::Area area = under.PointerBounds();
            return ClientRect(area.left, area.top, area.width, area.height, scale, screen)
                .contains(pixel);
        });
    if (!control) {
        return {twips, nullptr};
    }
    // The control's events are told of a point on it, also in such half a pixel.
    return {NearestOn(*control, twips), control};
}

} // namespace platform::inline qt
