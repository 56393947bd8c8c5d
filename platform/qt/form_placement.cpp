// Twips to the forms' pixels to the client area's pixels, by the screen and the window's scale.

#include "platform/qt/form_placement.h"

#include <QRectF>

namespace platform::inline qt {

DesignScale ClientScale(QSize designArea, const platform::forms::Screen& screen, QSize client) {
    if (designArea.isEmpty()) {
        return {};
    }
    return {designArea, QSize(screen.WidthPixels(), screen.HeightPixels()), client};
}

QPointF FormPixels(int x, int y, const platform::forms::Screen& screen) {
    return {static_cast<double>(x) / screen.TwipsPerPixelX(),
            static_cast<double>(y) / screen.TwipsPerPixelY()};
}

QPointF ClientPoint(int x, int y, const DesignScale& scale, const platform::forms::Screen& screen) {
    return scale.ToWindow(FormPixels(x, y, screen));
}

QRect ClientRect(int left, int top, int width, int height, const DesignScale& scale,
                 const platform::forms::Screen& screen) {
    // From the far edges' own twips, so that an edge two controls share rounds to one pixel.
    return scale.ToWindow(
        QRectF(FormPixels(left, top, screen), FormPixels(left + width, top + height, screen)));
}

} // namespace platform::inline qt
