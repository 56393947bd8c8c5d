/*
 * Drives the menu screen through MenuFixture without a real window and checks control state: what
 * each edition shows at start, how a missing content file stops start-up, the layout on small and
 * large screens, the timer countdown to the profile screen, the random draws per tick and the F1
 * key. Each test builds its own fixture, sets the screen size before Start because the layout is
 * chosen there, then advances with Tick or sends keys and reads captions, visibility and
 * positions.
 */
#include "platform/forms/input.h"
#include "platform/forms/keys.h"
#include "tests/game/menu/menu_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::menu::test::MenuFixture;

// Runs once for each edition name given to INSTANTIATE_TEST_SUITE_P below.
class ScreensMenuEdition : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreensMenuEdition, StartUpShowsThePictureAndTheViewedCountOnlyInTheFixedPack) {
    MenuFixture fixture(GetParam());
    auto& menu = fixture.Start();
    // Every edition other than "Quorrin" counts as the fixed pack, and only there is the
    // viewed-count label visible.
    const bool fixedPack = std::string(GetParam()) != "Quorrin";
    EXPECT_TRUE(menu.form().loaded());
    EXPECT_TRUE(menu.form().Visible());
    EXPECT_EQ(menu.form().Caption(), GetParam());
    EXPECT_TRUE(menu.backpicture.Picture().ends_with("graphics/frontend.bmp"));
    EXPECT_EQ(menu.Label3.Caption(), menu.content().GetMessage("#COPYRIGHTMESS"));
    EXPECT_FALSE(menu.Label3.Caption().empty());
    EXPECT_EQ(menu.Label5.Caption(), menu.content().GetMessage("#PUBLISHEDBYMESS"));
    EXPECT_EQ(menu.Label6.Caption(), "Puzzles viewed : 0");
    EXPECT_EQ(menu.Label6.Visible(), fixedPack);
    EXPECT_EQ(menu.Timer1.Interval(), 100);
    EXPECT_FALSE(menu.List1.Visible());
    EXPECT_FALSE(menu.loadbutton.Visible());
    EXPECT_TRUE(menu.Label3.Visible());
    EXPECT_FALSE(menu.Label4.Visible());
    EXPECT_TRUE(fixture.dialogs.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, ScreensMenuEdition, ::testing::Values("Quorrin", "Tallomar"));

TEST(ScreensMenuStartUp, AMissingContentFileEndsTheProgramWithTheMessage) {
    struct Case {
        const char* edition;
        const char* missing;
    };
    // The endless edition keeps no viewed count, so it needs no list to start.
    for (const Case& c : {Case{"Quorrin", "controlfile.txt"}, Case{"Quorrin", "ingametext.txt"},
                          Case{"Tallomar", "puzzlelist.txt"}, Case{"Tallomar", "ingametext.txt"}}) {
        const char* missing = c.missing;
        MenuFixture fixture(c.edition);
        // The file is removed before Start so that loading it fails during start-up.
        std::filesystem::remove(fixture.ContentPath(missing));
        auto& menu = fixture.Start();
        ASSERT_EQ(fixture.dialogs.messages().size(), 1u) << missing;
        EXPECT_EQ(fixture.dialogs.messages()[0].title, "File Access Problem");
        // The expected path goes through lexically_normal to match the form the message shows.
        EXPECT_EQ(fixture.dialogs.messages()[0].text,
                  "Problems encountered opening a file. Please check that you have permission to "
                  "run this program.\r\rThe file " +
                      fixture.ContentPath(missing).lexically_normal().string() +
                      " cannot be used (it does not exist).");
        // After the failure the form stays unloaded and the game does not run.
        EXPECT_FALSE(menu.form().loaded()) << missing;
        EXPECT_FALSE(fixture.game().Running());
    }
}

TEST(ScreensMenuStartUp, ASmallScreenShowsOnlyTheResolutionMessage) {
    MenuFixture fixture;
    fixture.screen.SetSize(800, 600);
    auto& menu = fixture.Start();
    EXPECT_TRUE(menu.Label4.Visible());
    EXPECT_TRUE(menu.Label4.Caption().starts_with(
        "Please set your screen resolution to at least 1024x768 before using this application.   "
        "To do this"));
    EXPECT_FALSE(menu.backpicture.Visible());
    EXPECT_FALSE(menu.logopicture.Visible());
    EXPECT_FALSE(menu.publisherpicture.Visible());

    // At exactly 1024 x 768 no message shows, so that size is the smallest one accepted.
    MenuFixture large;
    large.screen.SetSize(1024, 768);
    EXPECT_FALSE(large.Start().Label4.Visible());
}

TEST(ScreensMenuStartUp, ThePictureIsCentredOnLargerScreens) {
    MenuFixture fixture;
    fixture.screen.SetSize(1280, 1024);
    auto& menu = fixture.Start();
    // (1280 - 1024) / 2 = 128 pixels across and (1024 - 768) / 2 = 128 down, at 15 twips a pixel.
    EXPECT_EQ(menu.backpicture.Left(), 128 * 15);
    EXPECT_EQ(menu.backpicture.Top(), 128 * 15);
    EXPECT_EQ(menu.backpicture.Width(), 1024 * 15);
    // The list panel hangs from the box point inside the picture.
    const auto& control = menu.content().Control();
    // The list's corner is the box point moved 192 pixels left and 72 down, plus the picture's
    // 128-pixel offset, all converted to twips.
    EXPECT_EQ(menu.List1.Left(), (128 + control.boxX - 192) * 15);
    EXPECT_EQ(menu.List1.Top(), (128 + control.boxY + 72) * 15);
}

TEST(ScreensMenuTimer, TheCountdownOpensTheProfileScreenOnTheFiftiethTick) {
    MenuFixture fixture;
    auto& menu = fixture.Start();
    fixture.Tick(49);
    EXPECT_EQ(menu.profileState(), game::PROFILE_NONE);
    EXPECT_TRUE(menu.logopicture.Visible());
    EXPECT_TRUE(menu.publisherpicture.Visible());
    fixture.Tick();
    EXPECT_EQ(menu.profileState(), game::PROFILE_LIST);
    EXPECT_EQ(menu.puzzletypename.Caption(), menu.content().GetMessage("#PLAYERPROFILESMESS"));
    EXPECT_EQ(menu.chooseapuzzlelabel.Caption(), menu.content().GetMessage("#CHOOSEPROFILEMESS"));
    ASSERT_EQ(menu.List1.ListCount(), 5);
    EXPECT_EQ(menu.List1.List(0), "Empty               ");
    EXPECT_EQ(menu.List1.ListIndex(), 0);
    EXPECT_TRUE(menu.List1.Visible());
    EXPECT_FALSE(menu.deletebutton.Visible());
    EXPECT_TRUE(menu.loadbutton.Picture().ends_with("playbutton.bmp"));
    EXPECT_TRUE(menu.cancelbutton.Picture().ends_with("clearbutton.bmp"));
    EXPECT_FALSE(menu.logopicture.Visible());
    EXPECT_FALSE(menu.publisherpicture.Visible());
    // Once hidden, the logo is moved to just below the picture's bottom edge.
    EXPECT_EQ(menu.logopicture.Top(), menu.backpicture.Top() + menu.backpicture.Height());
    // It opens once only.
    menu.List1.ListIndex = 3;
    fixture.Tick(100);
    EXPECT_EQ(menu.List1.ListIndex(), 3);
}

TEST(ScreensMenuTimer, EveryTickDrawsOnceFromTheSharedSequence) {
    MenuFixture fixture;
    fixture.Start();
    fixture.Tick(7);
    // A fresh sequence advanced by seven RandomInt(100) calls must give the same next value as the
    // game's, which holds only if each of the seven ticks draws exactly once.
    game::Random reference;
    for (int i = 0; i < 7; ++i) {
        reference.RandomInt(100);
    }
    EXPECT_EQ(fixture.game().random().Next(), reference.Next());
}

TEST(ScreensMenuKeys, F1MinimisesUntilThePlayerRestoresTheWindow) {
    MenuFixture fixture;
    auto& menu = fixture.Start();
    // After one tick the form is maximised.
    fixture.Tick();
    EXPECT_EQ(menu.form().WindowState(), platform::forms::WindowState::Maximized);
    platform::forms::KeyDown(menu.form(), platform::forms::KEY_F1, 0);
    EXPECT_EQ(menu.form().WindowState(), platform::forms::WindowState::Minimized);
    EXPECT_TRUE(menu.minimisedByKey);
    // Ticks do not restore a window minimised by F1.
    fixture.Tick(5);
    EXPECT_EQ(menu.form().WindowState(), platform::forms::WindowState::Minimized);
    menu.form().WindowState = platform::forms::WindowState::Maximized; // the player restores it
    fixture.Tick();
    // Restoring the window clears the flag, and from then on a tick maximises a Normal window
    // again.
    EXPECT_FALSE(menu.minimisedByKey);
    menu.form().WindowState = platform::forms::WindowState::Normal;
    fixture.Tick();
    EXPECT_EQ(menu.form().WindowState(), platform::forms::WindowState::Maximized);
}

} // namespace
