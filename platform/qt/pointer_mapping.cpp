#include "platform/qt/pointer_mapping.h"

#include "platform/forms/input.h"

#include <cmath>

namespace platform {

forms::Point FormPixelAt(QPointF clientPixels, const DesignScale& scale) {
    const QPointF form = scale.ToForm(clientPixels);
    return {static_cast<int>(std::floor(form.x())), static_cast<int>(std::floor(form.y()))};
}

QPoint TwipsAt(QPointF clientPixels, const DesignScale& scale, const forms::Screen& screen) {
    const QPointF form = scale.ToForm(clientPixels);
    return {static_cast<int>(std::lround(form.x() * screen.TwipsPerPixelX())),
            static_cast<int>(std::lround(form.y() * screen.TwipsPerPixelY()))};
}

PointerHit HitAt(const forms::Form& form, QPointF clientPixels, const DesignScale& scale,
                 const forms::Screen& screen) {
    const QPoint twips = TwipsAt(clientPixels, scale, screen);
    return {twips, forms::ControlAt(form, twips.x(), twips.y())};
}

} // namespace platform
