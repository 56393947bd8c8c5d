// How the windows show carries from the menu to the play screen and back, and to the next start.

#include "platform/qt/qt_form_window.h"
#include "platform/qt/window_memory.h"
#include "platform/qt/window_mode.h"
#include "tests/game/menu/menu_fixture.h"
#include "tests/platform/qt/offscreen_widget_app.h"

#include <gtest/gtest.h>

namespace {

// The screen the state is remembered for.
const QSize SCREEN(2560, 1440);

// The menu and the play screen in windows of their own, sharing one mode as the game's do,
// ordinary windows where the player last left a short strip of one.
class WindowStateTest : public ::testing::Test {
  protected:
    WindowStateTest() {
        platform::qt::test::OffscreenWidgetApp();
        mode.designArea = QSize(1024, 768);
        mode.fullScreen = false;
        mode.windowedGeometry = QRect(40, 60, 1300, 300);
        mode.changed = [this] { platform::StoreWindowMode(fixture.settings(), SCREEN, mode); };
        fixture.StartAndChoosePlayer();
        menuWindow.emplace(fixture.menu().form(), fixture.screen, &mode);
        playWindow.emplace(fixture.game().play().form(), fixture.screen, &mode);
        Sync();
    }

    void Sync() {
        menuWindow->SyncNow();
        playWindow->SyncNow();
    }

    void OpenNewClassic() {
        const auto [x, y] = fixture.IconCentre("Classic");
        fixture.ClickPicture(x, y);
        fixture.menu().List1.ListIndex = 0; // "New Classic: Easy"
        fixture.Click(fixture.menu().loadbutton);
        Sync();
        ASSERT_TRUE(playWindow->isVisible());
        ASSERT_FALSE(menuWindow->isVisible());
    }

    void BackToMenu() {
        fixture.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
        ASSERT_EQ(fixture.game().play().chooseanewpuzzle_Click(), 1);
        Sync();
        ASSERT_TRUE(menuWindow->isVisible());
        ASSERT_FALSE(playWindow->isVisible());
    }

    game::menu::test::MenuFixture fixture{"Quorrin", GRIDLARK_STAGE_CONTENT};
    platform::WindowMode mode;
    std::optional<platform::QtFormWindow> menuWindow;
    std::optional<platform::QtFormWindow> playWindow;
};

TEST_F(WindowStateTest, AMaximisedWindowStaysMaximisedFromMenuToPlayAndBack) {
    ASSERT_TRUE(menuWindow->isVisible());
    EXPECT_EQ(menuWindow->geometry(), QRect(40, 60, 1300, 300));
    // The player maximises the menu's window.
    menuWindow->showMaximized();
    EXPECT_TRUE(mode.maximized);

    OpenNewClassic();
    EXPECT_TRUE(playWindow->isMaximized());
    BackToMenu();
    EXPECT_TRUE(menuWindow->isMaximized());

    // Restored, the windows go back to the ordinary place, and carry that too.
    menuWindow->showNormal();
    EXPECT_FALSE(mode.maximized);
    OpenNewClassic();
    EXPECT_FALSE(playWindow->isMaximized());
    EXPECT_EQ(playWindow->geometry(), QRect(40, 60, 1300, 300));
}

TEST_F(WindowStateTest, TheStateIsRememberedForTheNextStartOnTheSameScreen) {
    OpenNewClassic();
    playWindow->showMaximized();
    EXPECT_EQ(fixture.settings().Word("Window2560x1440"), "maximized,40,60,1300,300");

    // The next start, on the same screen: maximised over the same ordinary place.
    platform::WindowMode next;
    platform::RecallWindowMode(fixture.settings(), SCREEN, next);
    EXPECT_FALSE(next.fullScreen);
    EXPECT_TRUE(next.maximized);
    EXPECT_EQ(next.windowedGeometry, QRect(40, 60, 1300, 300));
    // On another screen size nothing is remembered: the game starts full screen.
    platform::WindowMode elsewhere;
    platform::RecallWindowMode(fixture.settings(), QSize(1366, 768), elsewhere);
    EXPECT_TRUE(elsewhere.fullScreen);
    EXPECT_FALSE(elsewhere.maximized);
}

} // namespace
