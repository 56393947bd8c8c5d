#include "platform/qt/qt_screen.h"

#include "platform/qt/design_scale.h"
#include "platform/qt/qt_form_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {

namespace {

int TwipsPerPixel(double dotsPerInch) {
    return dotsPerInch > 0 ? static_cast<int>(std::lround(1440.0 / dotsPerInch)) : 15;
}

} // namespace

QSize QtScreen::DesignPixels() const {
    return DesignScreenSize(QGuiApplication::primaryScreen()->geometry().size(), designArea_);
}

int QtScreen::WidthPixels() const {
    return DesignPixels().width();
}

int QtScreen::HeightPixels() const {
    return DesignPixels().height();
}

int QtScreen::TwipsPerPixelX() const {
    return TwipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

int QtScreen::TwipsPerPixelY() const {
    return TwipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

forms::Point QtScreen::PointerPosition() const {
    const QPoint global = QCursor::pos();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Without a window, as from a window filling the screen.
    const QPointF form =
        window_ ? window_->scale().ToForm(QPointF(window_->clientArea()->mapFromGlobal(global)))
                : DesignScale(designArea_, DesignPixels(), screen.size())
                      .ToForm(QPointF(global - screen.topLeft()));
    return {static_cast<int>(std::floor(form.x())), static_cast<int>(std::floor(form.y()))};
}

} // namespace platform
