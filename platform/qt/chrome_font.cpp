// Scaling Qt's own menus, tool-tips and message boxes with the forms of a scaled window.

#include "platform/qt/chrome_font.h"

#include <QApplication>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace platform::inline qt {

namespace {

QFont Scaled(QFont font, double factor) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    }
    return font;
}

} // namespace

double ChromeFactor(QSize designArea, QSize window) {
    if (designArea.isEmpty() || window.isEmpty()) {
        return 1.0;
    }
    return std::min(static_cast<double>(window.width()) / designArea.width(),
                    static_cast<double>(window.height()) / designArea.height());
}

QFont ChromeFont(const char* className, double factor) {
    return Scaled(QApplication::font(className), factor);
}

void ScaleToolTips(double factor) {
    // Qt's own tool-tip font stays until a scaled window first shows one.
    static bool scaled = false;
    if (factor == 1.0 && !scaled) {
        return;
    }
    scaled = true;
    const QFont font = Scaled(QApplication::font(), factor);
    if (QToolTip::font() != font) {
        QToolTip::setFont(font);
    }
}

} // namespace platform::inline qt
