// The menu offers to continue the player's last puzzle: remembered per edition and profile across
// a restart, taken with a click or Ctrl+R straight into the puzzle, and gone once it is finished.

#include "game/menu/last_puzzle.h"
#include "platform/forms/input.h"
#include "platform/forms/keys.h"
#include "tests/game/menu/menu_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::menu::test::MenuFixture;

const char* const OFFER = "Continue your last puzzle, sk4E000001 (Ctrl+R)";

void CtrlR(MenuFixture& fixture) {
    platform::forms::KeyDown(fixture.menu().form(), 'R', platform::forms::CTRL_MASK);
}

// Opens a new Sudoku Junior puzzle (sk4E000001 in a fresh tree) and comes back to the menu.
void PlayANewJunior(MenuFixture& fixture) {
    auto& menu = fixture.menu();
    auto [x, y] = fixture.IconCentre("Junior");
    fixture.ClickPicture(x, y);
    menu.List1.SelectByUser(0);
    fixture.Click(menu.loadbutton);
    ASSERT_EQ(fixture.game().current().serialNumber, "sk4E000001");
    menu.ReturnFromPlay(false);
}

TEST(MenuContinue, NothingIsOfferedBeforeAPuzzleIsPlayed) {
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    EXPECT_FALSE(menu.continuelabel.Visible());
    CtrlR(fixture);
    EXPECT_TRUE(menu.form().Visible());
    EXPECT_FALSE(fixture.game().playForm().Visible());
}

TEST(MenuContinue, TheLastPuzzleIsOfferedAfterARestartAndOpensWithOneKey) {
    MenuFixture fixture;
    fixture.StartAndChoosePlayer();
    PlayANewJunior(fixture);
    EXPECT_TRUE(fixture.menu().continuelabel.Visible());
    EXPECT_EQ(fixture.menu().continuelabel.Caption(), OFFER);

    // A new run reads the option back from the file.
    fixture.settings() = platform::SettingsFile(fixture.settings().file());
    auto& menu = fixture.Start();
    EXPECT_FALSE(menu.continuelabel.Visible()) << "no player chosen yet";
    fixture.PassCountdown();
    fixture.Click(menu.loadbutton);
    fixture.Press(13);
    ASSERT_TRUE(menu.continuelabel.Visible());
    EXPECT_EQ(menu.continuelabel.Caption(), OFFER);

    CtrlR(fixture);
    EXPECT_TRUE(fixture.game().playForm().Visible());
    EXPECT_FALSE(menu.form().Visible());
    EXPECT_EQ(fixture.game().current().serialNumber, "sk4E000001");
    EXPECT_EQ(fixture.game().current().folder, "Book4");
    EXPECT_EQ(fixture.game().grid().PlayState, game::PLAYING);
    // Opened as its stored row is: the saved file, with the clock and notes it holds.
    EXPECT_EQ(std::filesystem::weakly_canonical(fixture.game().current().path),
              std::filesystem::weakly_canonical(fixture.ContentPath("Book4/sk4E000001")));
}

TEST(MenuContinue, AClickOnTheOfferOpensIt) {
    MenuFixture fixture;
    fixture.StartAndChoosePlayer();
    PlayANewJunior(fixture);
    fixture.Click(fixture.menu().continuelabel);
    EXPECT_TRUE(fixture.game().playForm().Visible());
    EXPECT_EQ(fixture.game().current().serialNumber, "sk4E000001");
}

TEST(MenuContinue, AFinishedPuzzleIsNoLongerOffered) {
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Junior");
    fixture.ClickPicture(x, y);
    menu.List1.SelectByUser(0);
    fixture.Click(menu.loadbutton);
    fixture.game().grid().PlayState = game::COMPLETED;
    menu.ReturnFromPlay(false);
    EXPECT_FALSE(menu.continuelabel.Visible());
    EXPECT_EQ(fixture.settings().Word(game::LastPuzzleOption("Quorrin", 0)), "none");
}

// Deleted from its list, the puzzle cannot be continued: its list is shown to choose from.
TEST(MenuContinue, ADeletedPuzzleLeavesItsListOnShow) {
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    PlayANewJunior(fixture);
    auto [x, y] = fixture.IconCentre("Junior");
    fixture.ClickPicture(x, y);
    menu.List1.SelectByUser(1);
    fixture.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    fixture.Click(menu.deletebutton);
    ASSERT_EQ(menu.List1.ListCount(), 1);
    CtrlR(fixture);
    // The menu stays (the play screen, still shown from the first visit here, is not opened).
    EXPECT_TRUE(menu.form().Visible());
    EXPECT_TRUE(menu.form().Enabled());
    EXPECT_TRUE(menu.List1.Visible());
    EXPECT_FALSE(menu.continuelabel.Visible());
}

// Each profile slot and edition has its own option; a player of another slot is offered nothing.
TEST(MenuContinue, TheOptionIsPerEditionAndProfile) {
    EXPECT_EQ(game::LastPuzzleOption("Quorrin", 0), "LastPuzzleQuorrin_1");
    EXPECT_EQ(game::LastPuzzleOption("Sudoku Test 1", 4), "LastPuzzleSudokuTest1_5");
}

TEST(MenuContinue, OnlyAWordOfAFolderAndANameIsTaken) {
    struct Case {
        const char* word;
        bool taken;
    };
    const Case cases[] = {
        {"Book2,sk8E000012", true}, {"none", false},          {"Book2,", false},
        {",sk8E000012", false},     {"Book2,../x", false},    {"Book2,a,b", false},
        {"Book2,sk8E.dat", false},  {"..,sk8E000012", false},
    };
    for (const Case& c : cases) {
        const std::optional<game::LastPuzzle> parsed = game::ParseLastPuzzle(c.word);
        EXPECT_EQ(parsed.has_value(), c.taken) << c.word;
    }
    const game::LastPuzzle puzzle{"Book2", "sk8E000012"};
    EXPECT_EQ(game::LastPuzzleWord(puzzle), "Book2,sk8E000012");
    EXPECT_EQ(game::ParseLastPuzzle("Book2,sk8E000012"), puzzle);
}

// A word planted in the file that names no puzzle of any list opens nothing.
TEST(MenuContinue, APlantedWordOpensNothing) {
    MenuFixture fixture;
    ASSERT_TRUE(
        fixture.settings().SetWord(game::LastPuzzleOption("Quorrin", 0), "Book9,sk4E000001"));
    auto& menu = fixture.StartAndChoosePlayer();
    CtrlR(fixture);
    EXPECT_FALSE(fixture.game().playForm().Visible());
    EXPECT_TRUE(menu.form().Visible());
}

} // namespace
