#include "platform/qt/qt_screen.h"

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

int QtScreen::WidthPixels() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int QtScreen::HeightPixels() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}

int QtScreen::TwipsPerPixelX() const {
    return TwipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

int QtScreen::TwipsPerPixelY() const {
    return TwipsPerPixel(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

forms::Point QtScreen::PointerPosition() const {
    QPoint global = QCursor::pos();
    QPoint local = window_ ? window_->clientArea()->mapFromGlobal(global)
                           : global - QGuiApplication::primaryScreen()->geometry().topLeft();
    return {local.x(), local.y()};
}

} // namespace platform
