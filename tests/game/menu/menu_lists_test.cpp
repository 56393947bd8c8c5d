/*
 * Drives the menu through a MenuFixture to check its puzzle lists: which rows the delete button
 * serves, how stored rows show their times, how deleting asks first and rewrites puzzlelist.txt,
 * and how a New, stored or solver row opens the play screen. Tests that prepare puzzlelist.txt
 * write it before StartAndChoosePlayer or Start, so the menu reads the prepared list when it
 * starts. The play tests run once per edition, since the two editions differ in whether the viewed
 * count is shown and stored.
 */
#include "game/content/puzzle_list.h"
#include "platform/forms/input.h"
#include "platform/forms/keys.h"
#include "tests/game/menu/menu_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::menu::test::MenuFixture;

// A list with two stored puzzles of every type; the files themselves are not needed to list them.
std::string ListWithTwoOfEach(bool viewed) {
    // The #VIEWED block, with a zero count, is written only when viewed is true; every test here
    // passes false.
    std::string list = viewed ? "#VIEWED=\r\n00000\r\n" : "";
    list += "#PUZZLELIST=\r\n\"3 PARAMETERS\"\r\n";
    const char* digits[] = {"9", "8", "6", "4"};
    for (int type = 1; type <= 4; ++type) {
        for (int n = 1; n <= 2; ++n) {
            // Each entry holds the type, a serial such as "sk9E000001" (type 1, n 1) whose digit
            // after "sk" follows the type's grid size (9, 8, 6 or 4), and a stored time. The first
            // of each type gets 002520, which the Mini test expects to show as 4:12; the second
            // gets 999999, which shows as ---.
            list += std::to_string(type) + ",\"sk" + digits[type - 1] + "E00000" +
                    std::to_string(n) + "\",\"" + (n == 1 ? "002520" : "999999") + "\",\r\n";
        }
    }
    return list + "1000\r\n";
}

class ScreensMenuLists : public ::testing::Test {
  protected:
    // The default edition is "Quorrin", which, per the play tests, neither shows nor stores the
    // viewed count.
    explicit ScreensMenuLists(const char* edition = "Quorrin") : fixture(edition) {}

    MenuFixture fixture;
};

TEST_F(ScreensMenuLists, TheDeleteButtonShowsOnlyForStoredPuzzles) {
    fixture.WriteContent("puzzlelist.txt", ListWithTwoOfEach(false));
    auto& menu = fixture.StartAndChoosePlayer();
    struct Case {
        const char* action;
        int newRows;
    };
    // Each case is an icon and the number of New rows its list opens with. The two stored puzzles
    // of that type follow them, so for Classic rows 0 to 3 are New and rows 4 and 5 are stored.
    for (const Case& c : {Case{"Classic", 4}, Case{"8s", 2}, Case{"Mini", 2}, Case{"Junior", 1}}) {
        auto [x, y] = fixture.IconCentre(c.action);
        fixture.ClickPicture(x, y);
        ASSERT_EQ(menu.List1.ListCount(), c.newRows + 2) << c.action;
        for (int row = 0; row < menu.List1.ListCount(); ++row) {
            menu.List1.SelectByUser(row);
            // Delete must be shown and enabled exactly on the stored rows, those at or after
            // newRows.
            EXPECT_EQ(menu.deletebutton.Visible(), row >= c.newRows) << c.action << " row " << row;
            EXPECT_EQ(menu.deletebutton.Enabled(), row >= c.newRows);
        }
        fixture.Click(menu.cancelbutton);
    }
    auto [sx, sy] = fixture.IconCentre("Solver");
    fixture.ClickPicture(sx, sy);
    // The solver list has four rows, one per grid size, and none of them is stored, so delete
    // never shows.
    for (int row = 0; row < 4; ++row) {
        menu.List1.SelectByUser(row);
        EXPECT_FALSE(menu.deletebutton.Visible()) << "solver row " << row;
    }
}

// The panel's picture buttons carry the names a screen reader says, changing with their faces.
TEST_F(ScreensMenuLists, ThePanelButtonsAreNamedAsTheirFacesRead) {
    fixture.WriteContent("puzzlelist.txt", ListWithTwoOfEach(false));
    auto& menu = fixture.Start();
    EXPECT_EQ(menu.loadbutton.AccessibleName(), "View");
    EXPECT_EQ(menu.cancelbutton.AccessibleName(), "Cancel");
    EXPECT_EQ(menu.deletebutton.AccessibleName(), "Delete");
    // Before the countdown is passed the buttons read View, Cancel and Delete; afterwards they
    // read Play and Clear.
    fixture.PassCountdown();
    EXPECT_EQ(menu.loadbutton.AccessibleName(), "Play");
    EXPECT_EQ(menu.cancelbutton.AccessibleName(), "Clear");
    // Play then Enter moves on from the profile step, as the profile tests do with an Empty row.
    // Once a puzzle list opens, the Clear face reads Cancel again.
    fixture.Click(menu.loadbutton);
    fixture.Press(13);
    auto [x, y] = fixture.IconCentre("Classic");
    fixture.ClickPicture(x, y);
    EXPECT_EQ(menu.loadbutton.AccessibleName(), "Play");
    EXPECT_EQ(menu.cancelbutton.AccessibleName(), "Cancel");
}

TEST_F(ScreensMenuLists, StoredRowsShowTheirBestTimes) {
    fixture.WriteContent("puzzlelist.txt", ListWithTwoOfEach(false));
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Mini");
    fixture.ClickPicture(x, y);
    ASSERT_EQ(menu.List1.ListCount(), 4);
    // Mini has two New rows, so rows 2 and 3 are its stored puzzles: 002520 shows as (4:12) and
    // 999999 as (---).
    EXPECT_EQ(menu.List1.List(2), "Sudoku Mini 1: Easy (4:12)");
    EXPECT_EQ(menu.List1.List(3), "Sudoku Mini 2: Easy (---)");
}

TEST_F(ScreensMenuLists, DeletingAskAndBlanksTheEntryOnYes) {
    fixture.WriteContent("puzzlelist.txt", ListWithTwoOfEach(false));
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Junior");
    fixture.ClickPicture(x, y);
    // Junior has one New row, so row 1 is its first stored puzzle, sk4E000001.
    menu.List1.SelectByUser(1);
    fixture.dialogs.QueueAnswer(platform::MessageAnswer::No);
    // Answering No keeps all three rows. Each click asks, which is why two messages are recorded.
    fixture.Click(menu.deletebutton);
    EXPECT_EQ(menu.List1.ListCount(), 3);
    fixture.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    fixture.Click(menu.deletebutton);
    ASSERT_EQ(fixture.dialogs.messages().size(), 2u);
    EXPECT_EQ(fixture.dialogs.messages()[1].title, "Delete Puzzle");
    EXPECT_EQ(fixture.dialogs.messages()[1].text, "Are you sure you want to delete this puzzle?");
    ASSERT_EQ(menu.List1.ListCount(), 2);
    // The remaining stored puzzle, sk4E000002 with no time, is now numbered 1, because rows are
    // numbered by their place in the list, not by their serial.
    EXPECT_EQ(menu.List1.List(1), "Sudoku Junior 1: Easy (---)");
    // The deleted serial must be gone from the file, not only from the list.
    EXPECT_EQ(fixture.ReadContent("puzzlelist.txt").find("sk4E000001"), std::string::npos);
    EXPECT_FALSE(menu.deletebutton.Visible()) << "row 0, a New row, is selected again";
}

class ScreensMenuPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreensMenuPlay, ANewRowCreatesThePuzzleAndTheFixedPackCountsItAsViewed) {
    MenuFixture fixture(GetParam());
    auto& menu = fixture.StartAndChoosePlayer();
    // Every edition other than "Quorrin" counts as the fixed pack.
    const bool fixedPack = std::string(GetParam()) != "Quorrin";
    auto [x, y] = fixture.IconCentre("Classic");
    fixture.ClickPicture(x, y);
    // Row 0 of the Classic list is a New row, so loading it creates sk9E000001 in Book1.
    menu.List1.SelectByUser(0);
    fixture.Click(menu.loadbutton);

    auto& play = fixture.game().playForm();
    EXPECT_TRUE(play.Visible());
    EXPECT_FALSE(menu.form().Visible());
    EXPECT_FALSE(menu.form().Enabled());
    EXPECT_EQ(fixture.game().current().title, "Sudoku Classic 01: Easy");
    EXPECT_EQ(fixture.game().current().serialNumber, "sk9E000001");
    EXPECT_EQ(fixture.game().grid().PlayState, game::PLAYING);
    EXPECT_TRUE(std::filesystem::exists(fixture.ContentPath("Book1/sk9E000001.dat")));
    // Both editions count; only the fixed-pack edition shows and stores the count.
    EXPECT_EQ(menu.Label6.Caption(), "Puzzles viewed : 1");
    EXPECT_EQ(menu.Label6.Visible(), fixedPack);
    // The count is written into the #VIEWED block only for the fixed pack; with Quorrin the block
    // stays out of the file.
    EXPECT_EQ(fixture.ReadContent("puzzlelist.txt").find("#VIEWED=\r\n00001") != std::string::npos,
              fixedPack);
}

TEST_P(ScreensMenuPlay, ARowWithARecordedTimeOpensAsCompleted) {
    MenuFixture fixture(GetParam());
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Junior");
    for (int i = 0; i < 2; ++i) { // two new puzzles, sk4E000001 and sk4E000002
        fixture.ClickPicture(x, y);
        menu.List1.SelectByUser(0);
        fixture.Click(menu.loadbutton);
        menu.ReturnFromPlay(false);
    }
    // A recorded 1234 shows as 2:03, just as 2520 shows as 4:12: the time is kept in tenths of a
    // second and shown as minutes and whole seconds.
    ASSERT_TRUE(game::RecordPuzzleTime(menu.content(), "sk4E000001", 1234));
    fixture.ClickPicture(x, y);
    // One New row plus the two stored puzzles.
    ASSERT_EQ(menu.List1.ListCount(), 3);
    EXPECT_EQ(menu.List1.List(1), "Sudoku Junior 1: Easy (2:03)");
    EXPECT_EQ(menu.List1.List(2), "Sudoku Junior 2: Easy (---)");

    menu.List1.SelectByUser(1);
    fixture.Click(menu.loadbutton);
    // A row with a time reopens its puzzle as completed, with the time in the title; the untimed
    // row opens for play as usual.
    EXPECT_EQ(fixture.game().grid().PlayState, game::COMPLETED);
    EXPECT_EQ(fixture.game().current().title, "Sudoku Junior 1: Easy (2:03)");
    EXPECT_EQ(fixture.game().current().serialNumber, "sk4E000001");
    EXPECT_EQ(fixture.game().grid().Shape.size, 4);
    menu.ReturnFromPlay(false);
    menu.List1.SelectByUser(2);
    fixture.Click(menu.loadbutton);
    EXPECT_EQ(fixture.game().grid().PlayState, game::PLAYING);
    EXPECT_EQ(fixture.game().current().serialNumber, "sk4E000002");
}

TEST_P(ScreensMenuPlay, TheSolverListOpensAnEmptyGridOfTheChosenSize) {
    MenuFixture fixture(GetParam());
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Solver");
    fixture.ClickPicture(x, y);
    // Solver row 2 is the 6 x 6 grid, per the captions in EverySolverRowOpensItsBoxShape.
    menu.List1.SelectByUser(2);
    fixture.Click(menu.loadbutton);
    EXPECT_EQ(fixture.game().current().iconIndex, game::SOLVER_MODE);
    EXPECT_TRUE(fixture.game().playForm().Visible());
    platform::forms::Form& play = fixture.game().playForm();
    EXPECT_EQ(play.Find("Puzzletitle")->PropertyValue("Caption"), "Sudoku Solver");
    EXPECT_EQ(play.Find("SerialNumberLabel")->PropertyValue("Caption"), "");
    // A 6 x 6 grid: its last cell is shown, the next row and column are not.
    EXPECT_EQ(play.Find("Label1", 5 * 29 + 5)->PropertyValue("Visible"), "True");
    EXPECT_EQ(play.Find("Label1", 6 * 29)->PropertyValue("Visible"), "False");
    EXPECT_EQ(play.Find("Label1", 6)->PropertyValue("Visible"), "False");
}

// Each row's grid and box shape: boxes are as wide as ACROSSBOX and as high as DOWNBOX, so the 8x8
// and 6x6 boxes are wider than they are high.
TEST_P(ScreensMenuPlay, EverySolverRowOpensItsBoxShape) {
    struct Row {
        const char* caption;
        int size, acrossBox, downBox;
    };
    const Row rows[] = {{"Solve Classic Sudoku (9*9)", 9, 3, 3},
                        {"Solve Sudoku Eight (8*8)", 8, 4, 2},
                        {"Solve Sudoku Mini (6*6)", 6, 3, 2},
                        {"Solve Sudoku Junior (4*4)", 4, 2, 2}};
    MenuFixture fixture(GetParam());
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Solver");
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(rows[row].caption);
        fixture.ClickPicture(x, y);
        // The list is reopened on each pass, and its row order must match the table, because row
        // indexes stand for sizes here.
        ASSERT_EQ(menu.List1.List(row), rows[row].caption);
        menu.List1.SelectByUser(row);
        fixture.Click(menu.loadbutton);
        const game::GridState& grid = fixture.game().grid();
        EXPECT_EQ(grid.Shape.size, rows[row].size);
        EXPECT_EQ(grid.Shape.size, rows[row].size);
        EXPECT_EQ(grid.Shape.boxWidth, rows[row].acrossBox);
        EXPECT_EQ(grid.Shape.boxHeight, rows[row].downBox);
        menu.ReturnFromPlay(false);
    }
}

// A double click on a row, or Enter while the list has the keyboard, plays it as Play does: here
// the solver rows, each opening its own size.
TEST_P(ScreensMenuPlay, ADoubleClickOrEnterOnARowPlaysIt) {
    MenuFixture fixture(GetParam());
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Solver");
    fixture.ClickPicture(x, y);
    // The list takes focus first, because Enter plays a row only while the list has the keyboard.
    menu.List1.SetFocus();
    menu.List1.SelectByUser(2);
    // The double click lands on the list's top-left corner, yet the 6 x 6 grid opens: the selected
    // row 2 decides what plays, not the position clicked.
    platform::forms::DoubleClickControl(menu.List1, platform::forms::LEFT_BUTTON, menu.List1.Left(),
                                        menu.List1.Top());
    EXPECT_TRUE(fixture.game().playForm().Visible());
    EXPECT_FALSE(menu.form().Visible());
    EXPECT_EQ(fixture.game().grid().Shape.size, 6);
    menu.ReturnFromPlay(false);

    fixture.ClickPicture(x, y);
    menu.List1.SetFocus();
    menu.List1.SelectByUser(1);
    // Other keys leave the list as it is.
    platform::forms::KeyDown(menu.form(), platform::forms::KEY_ARROW_DOWN, 0);
    EXPECT_TRUE(menu.form().Visible());
    // Row 1 is still selected after the arrow key, so Enter opens the 8 x 8 grid.
    platform::forms::KeyDown(menu.form(), platform::forms::KEY_RETURN, 0);
    EXPECT_TRUE(fixture.game().playForm().Visible());
    EXPECT_EQ(fixture.game().grid().Shape.size, 8);
}

// With no row selected there is nothing to play.
TEST_F(ScreensMenuLists, ADoubleClickWithNoRowSelectedDoesNothing) {
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Solver");
    fixture.ClickPicture(x, y);
    // A ListIndex of -1 leaves no row selected.
    menu.List1.ListIndex = -1;
    platform::forms::DoubleClickControl(menu.List1, platform::forms::LEFT_BUTTON, menu.List1.Left(),
                                        menu.List1.Top());
    EXPECT_TRUE(menu.form().Visible());
    EXPECT_FALSE(fixture.game().playForm().Visible());
}

// Every ScreensMenuPlay test runs twice, once per edition.
INSTANTIATE_TEST_SUITE_P(Editions, ScreensMenuPlay, ::testing::Values("Quorrin", "Tallomar"));

} // namespace
