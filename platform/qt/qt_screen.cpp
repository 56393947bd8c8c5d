// The desktop's primary screen in design pixels and twips, the pointer, and the clipboard.

#include "platform/qt/qt_screen.h"

#include "platform/qt/design_scale.h"
#include "platform/qt/pointer_mapping.h"
#include "platform/qt/qt_form_window.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform::inline qt {

namespace {

// Twips per pixel is 1440 twips per inch over the logical dots per inch, rounded: 96 dpi gives 15,
// 120 dpi gives 12. A resolution of zero or below falls back to 15.
int TwipsPerPixel(double dotsPerInch) {
    return dotsPerInch > 0 ? static_cast<int>(std::lround(1440.0 / dotsPerInch)) : 15;
}

} // namespace

// This is read afresh on each call, so WidthPixels and HeightPixels always describe the current
// primary screen.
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

platform::forms::Point QtScreen::PointerPosition() const {
    if (window_) {
        // With a client window, its own pointer position and scale are used, so the point is
        // measured from its client area.
        return FormPixelAt(window_->PointerPixels(), window_->scale());
    }
    // Without a window, as from a window filling the screen.
    const QPoint global = QCursor::pos();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The cursor is made relative to the screen's top-left corner. It is then mapped at the scale
    // that fits the design area into the screen, as a window filling it would.
    return FormPixelAt(QPointF(global - screen.topLeft()),
                       DesignScale(designArea_, DesignPixels(), screen.size()));
}

std::string QtScreen::ClipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtScreen::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace platform::inline qt
