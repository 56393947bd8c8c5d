#pragma once

#include <QGuiApplication>

namespace platform::inline qt::test {

// The one Qt application of a test program that draws without widgets, always off screen. It is
// never destroyed: Qt's input devices must not outlive it at exit.
inline QGuiApplication& OffscreenGuiApp() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "screens_pictures_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

} // namespace platform::inline qt::test
