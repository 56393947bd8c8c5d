#pragma once

#include "platform/qt/screen_font.h"

#include <QApplication>

namespace platform::inline qt::test {

// One application for the whole test program, as Qt allows only one, always off screen. It is
// never destroyed: Qt's input devices must not outlive it at exit.
inline QApplication& OffscreenWidgetApp() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "screens_qt_tests";
    static char* argv[] = {name, nullptr};
    // Drawn in the screen font, as the game draws, whatever other faces the machine has.
    static QApplication* app = [] {
        auto* made = new QApplication(argc, argv);
        platform::UseScreenFont();
        return made;
    }();
    return *app;
}

} // namespace platform::inline qt::test
