// The window's state as the settings file keeps it, read back from values a player or another
// program may have left there.

#include "platform/qt/window_memory.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

const QSize SCREEN(1920, 1080);

struct RecallCase {
    const char* value; // as stored for Window1920x1080; empty: none
    bool fullScreen;
    bool maximized;
    QRect place; // the ordinary window's place after reading
};

// The mode before reading: full screen, and an ordinary window at (10, 20), 800 x 600.
const QRect BEFORE(10, 20, 800, 600);

const RecallCase kCases[] = {
    {"", true, false, BEFORE},
    {"fullscreen", true, false, BEFORE},
    {"maximized,100,50,1200,700", false, true, {100, 50, 1200, 700}},
    {"normal,-20,0,1024,768", false, false, {-20, 0, 1024, 768}},
    // A state with a place that cannot be a window on this screen keeps the old place.
    {"normal,5000,0,1024,768", false, false, BEFORE},
    {"normal,0,0,100,100", false, false, BEFORE},
    {"normal,0,0,9000,768", false, false, BEFORE},
    {"normal,0,0,1024", false, false, BEFORE},
    {"normal,0,0,1024,768,5", false, false, BEFORE},
    {"normal,0,0,1e3,768", false, false, BEFORE},
    {"normal,0,0,99999999999,768", false, false, BEFORE},
    // An unknown state is no state: nothing changes.
    {"minimized,0,0,1024,768", true, false, BEFORE},
    {"Maximized", true, false, BEFORE},
    {",,,,", true, false, BEFORE},
};

TEST(WindowMemory, RecallTakesOnlyWhatCanBeAWindowOnThisScreen) {
    for (const RecallCase& c : kCases) {
        tests::support::TempDir dir;
        platform::SettingsFile settings(dir / "settings.ini");
        if (*c.value) {
            ASSERT_TRUE(settings.SetWord("Window1920x1080", c.value)) << c.value;
        }
        platform::WindowMode mode;
        mode.windowedGeometry = BEFORE;
        platform::RecallWindowMode(platform::SettingsFile(dir / "settings.ini"), SCREEN, mode);
        EXPECT_EQ(mode.fullScreen, c.fullScreen) << c.value;
        EXPECT_EQ(mode.maximized, c.maximized) << c.value;
        EXPECT_EQ(mode.windowedGeometry, c.place) << c.value;
    }
}

TEST(WindowMemory, EachStateIsStoredAndReadBack) {
    tests::support::TempDir dir;
    platform::SettingsFile settings(dir / "settings.ini");
    platform::WindowMode mode;
    EXPECT_TRUE(platform::StoreWindowMode(settings, SCREEN, mode));
    EXPECT_EQ(settings.Word("Window1920x1080"), "fullscreen");
    mode.fullScreen = false;
    mode.maximized = true;
    mode.windowedGeometry = QRect(-8, 30, 1280, 720);
    EXPECT_TRUE(platform::StoreWindowMode(settings, SCREEN, mode));
    mode.maximized = false;
    EXPECT_TRUE(platform::StoreWindowMode(settings, QSize(800, 600), mode));
    EXPECT_EQ(tests::support::ReadFile(dir / "settings.ini"),
              "[options]\nWindow1920x1080=maximized,-8,30,1280,720\n"
              "Window800x600=normal,-8,30,1280,720\n");
}

} // namespace
