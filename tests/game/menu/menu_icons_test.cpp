/*
 * Tests the menu's icon picture. It covers how the control file's icon bounds become hit tests and
 * keyboard-choosable hot areas, and which description and action the timer shows for the pointer
 * or the focused area. It also covers what a click or a chosen area does: during the start-up
 * countdown, on the help picture, on Quit and on the type icons. Tests that need their own icons
 * write controlfile.txt into the staged content before Start, so the menu reads it when it loads.
 * The fixture's default Quorrin content gives the eleven-icon menu the other tests use.
 */
#include "platform/forms/input.h"
#include "platform/forms/keys.h"
#include "tests/game/menu/menu_fixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::menu::test::MenuFixture;

// A control file whose icons lie edge to edge and overlap, to test the hit test's bounds.
const char* OVERLAP_CONTROL_FILE =
    "#PRODUCTNAME=\r\n\"Quorrin\"\r\n#ICONDATA=\r\n3\r\n"
    "\"Classic\",\"Sudoku Classic\",\"first\",\"\",100,200,100,200\r\n"
    "\"Mini\",\"Sudoku Mini\",\"second\",\"\",150,250,150,250\r\n"
    "\"Quit\",\"Quit\",\"third\",\"\",250,300,100,200\r\n"
    "#BOXCOORDS=\r\n812,150\r\n@\r\n";

// An icon line gives action, title, description, an unused field, then left, right, top and
// bottom. A point is on an icon only if it lies strictly inside these bounds. Where two icons
// overlap, the one listed later wins.
TEST(ScreensMenuHitTest, BoundsAreExclusiveAndTheLaterIconWins) {
    MenuFixture fixture;
    fixture.WriteContent("controlfile.txt", OVERLAP_CONTROL_FILE);
    auto& menu = fixture.Start();
    // The caption shown while the pointer is over no icon, so edge cases can be compared with it.
    const std::string none = menu.content().GetMessage("#SELECTAPUZZLETYPEMESS");
    struct Case {
        int x, y;
        std::string description;
        std::string action;
    };
    const std::vector<Case> cases = {
        {100, 150, none, ""},           // on the left edge
        {101, 150, "first", "Classic"}, // just inside
        {199, 199, "second", "Mini"},   // both areas: the later one wins
        {149, 149, "first", "Classic"}, // only the first
        {200, 120, none, ""},           // right edge of the first, above the second
        {249, 160, "second", "Mini"},   // inside the second only
        {250, 160, none, ""},           // right edge of the second, left edge of the third
        {251, 160, "third", "Quit"},    {120, 100, none, ""}, // top edge
        {120, 200, none, ""},                                 // bottom edge of the first
    };
    // One tick after each pointer move lets the menu's timer update Label3 to the icon's
    // description and menuAction to its action.
    for (const Case& c : cases) {
        fixture.screen.SetPointer(c.x, c.y);
        fixture.Tick();
        EXPECT_EQ(menu.Label3.Caption(), c.description) << c.x << "," << c.y;
        EXPECT_EQ(menu.menuAction(), c.action) << c.x << "," << c.y;
    }
}

// Icons out of reading order, one without a title and one with no pixel inside its bounds.
const char* UNORDERED_CONTROL_FILE =
    "#PRODUCTNAME=\r\n\"Quorrin\"\r\n#ICONDATA=\r\n4\r\n"
    "\"Classic\",\"Sudoku Classic\",\"first\",\"\",300,400,100,200\r\n"
    "\"Quit\",\"Quit\",\"last\",\"\",100,200,300,400\r\n"
    "\"Mini\",\"\",\"second\",\"\",100,200,100,200\r\n"
    "\"Junior\",\"Sudoku Junior\",\"none\",\"\",50,51,50,60\r\n"
    "#BOXCOORDS=\r\n812,150\r\n@\r\n";

// Names of the picture's hot areas, in the order the picture holds them, which is the order the
// keyboard steps through.
std::vector<std::string> AreaNames(const game::MenuScreen& menu) {
    std::vector<std::string> names;
    for (const platform::forms::HotArea& area : menu.backpicture.HotAreas()) {
        names.push_back(area.name);
    }
    return names;
}

// Index of the first hot area with this name; a missing name throws, so a test never chooses area
// -1 by accident.
int AreaNamed(const game::MenuScreen& menu, const std::string& name) {
    const auto& areas = menu.backpicture.HotAreas();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i].name == name) {
            return static_cast<int>(i);
        }
    }
    throw std::runtime_error("no area " + name);
}

// The areas come out in reading order: Mini (top left), then Classic to its right, then Quit
// below. Junior is dropped because 50 < x < 51 holds no whole pixel. Mini's title is empty, so its
// area takes the action name. Classic's area starts one pixel in from its bounds, at 301 and 101,
// and spans 99 pixels each way, scaled by 15 twips per pixel.
TEST(ScreensMenuKeyboard, TheIconsAreAreasInReadingOrderInsideTheirBounds) {
    MenuFixture fixture;
    fixture.WriteContent("controlfile.txt", UNORDERED_CONTROL_FILE);
    auto& menu = fixture.Start();
    EXPECT_EQ(AreaNames(menu), (std::vector<std::string>{"Mini", "Sudoku Classic", "Quit"}));
    // Inside the bounds 300 < x < 400, 100 < y < 200: pixels 301..399 and 101..199.
    EXPECT_EQ(menu.backpicture.HotAreas()[1],
              (platform::forms::HotArea{301 * 15, 101 * 15, 99 * 15, 99 * 15, "Sudoku Classic",
                                        "first"}));
}

// The default content gives eleven areas, in this reading order.
TEST(ScreensMenuKeyboard, ChoosingAnAreaDoesWhatAClickOnItsIconDoes) {
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    ASSERT_EQ(AreaNames(menu), (std::vector<std::string>{
                                   "Sudoku Classic", "Sudoku Eight", "Sudoku Mini", "Sudoku Junior",
                                   "Sudoku Solver", "Player Profiles", "High Scores", "Help",
                                   "Hints and Tips", "Print Instructions", "Quit"}));
    EXPECT_EQ(menu.backpicture.HotAreas()[0].description,
              "The classic nine by nine grid, from Easy to Devilish.");

    // The pointer rests over another icon: the chosen area acts all the same.
    const auto [hx, hy] = fixture.IconCentre("Help");
    // The picture offset is turned into pixels with the same fixed 15 twips per pixel used above.
    fixture.screen.SetPointer(hx + menu.backpicture.Left() / 15, hy + menu.backpicture.Top() / 15);
    fixture.Tick();
    ASSERT_EQ(menu.menuAction(), "Help");
    // Choosing an area acts on that area even though the timer last saw the pointer over Help: the
    // Mini list opens and help stays hidden.
    ASSERT_TRUE(platform::forms::ChooseArea(menu.backpicture, AreaNamed(menu, "Sudoku Mini")));
    EXPECT_TRUE(menu.List1.Visible());
    EXPECT_EQ(menu.puzzletypename.Caption(), "Sudoku Mini");
    EXPECT_EQ(menu.List1.List(0), "New Sudoku Mini: Easy");
    EXPECT_FALSE(menu.helpShown());

    // On the help picture, only its two buttons.
    fixture.screen.SetPointer(0, 0);
    // While help is shown, only the help picture's two areas are offered; area 0 opens the print
    // sheet through the shell and area 1 goes back, after which all eleven areas return.
    ASSERT_TRUE(platform::forms::ChooseArea(menu.backpicture, AreaNamed(menu, "Help")));
    ASSERT_TRUE(menu.helpShown());
    ASSERT_EQ(AreaNames(menu), (std::vector<std::string>{"Print Instructions", "Back"}));
    ASSERT_TRUE(platform::forms::ChooseArea(menu.backpicture, 0));
    ASSERT_EQ(fixture.shell.opened().size(), 1u);
    EXPECT_TRUE(fixture.shell.opened()[0].ends_with("print instructions.pdf"));
    EXPECT_TRUE(menu.helpShown());
    ASSERT_TRUE(platform::forms::ChooseArea(menu.backpicture, 1));
    EXPECT_FALSE(menu.helpShown());
    EXPECT_EQ(AreaNames(menu).size(), 11u);

    // Answering No keeps the menu loaded after the quit question.
    fixture.dialogs.QueueAnswer(platform::MessageAnswer::No);
    ASSERT_TRUE(platform::forms::ChooseArea(menu.backpicture, AreaNamed(menu, "Quit")));
    ASSERT_EQ(fixture.dialogs.messages().size(), 1u);
    EXPECT_EQ(fixture.dialogs.messages()[0].text, "Are you sure you want to quit Quorrin?");
    EXPECT_TRUE(menu.form().loaded());
}

// The icon the keyboard is on is described while the pointer is over no icon; a click still goes
// where the pointer is.
TEST(ScreensMenuKeyboard, TheIconTheKeyboardIsOnIsDescribedAwayFromThePointer) {
    // With the pointer at picture pixel (5, 5), over no icon, the focused area's title and
    // description are shown while menuAction stays empty.
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    const std::string none = menu.content().GetMessage("#SELECTAPUZZLETYPEMESS");
    const int left = menu.backpicture.Left() / 15;
    const int top = menu.backpicture.Top() / 15;
    fixture.screen.SetPointer(left + 5, top + 5);
    menu.backpicture.FocusedArea = AreaNamed(menu, "Sudoku Mini");
    fixture.Tick();
    EXPECT_EQ(menu.puzzletypename.Caption(), "Sudoku Mini");
    EXPECT_EQ(menu.Label3.Caption(), "A quick six by six grid with boxes three wide and two high.");
    EXPECT_EQ(menu.menuAction(), "");

    // With the pointer over an icon, that icon is described instead of the focused one.
    const auto [hx, hy] = fixture.IconCentre("Help");
    fixture.screen.SetPointer(left + hx, top + hy);
    fixture.Tick();
    EXPECT_EQ(menu.puzzletypename.Caption(), "Help");
    EXPECT_EQ(menu.Label3.Caption(), "How to play, and what each picture on this screen does.");

    // With no focused area and no icon under the pointer, the title is cleared and the default
    // prompt comes back.
    menu.backpicture.FocusedArea = -1;
    fixture.screen.SetPointer(left + 5, top + 5);
    fixture.Tick();
    EXPECT_EQ(menu.puzzletypename.Caption(), "");
    EXPECT_EQ(menu.Label3.Caption(), none);
}

// Each list the panel shows takes the keyboard as it appears.
TEST(ScreensMenuKeyboard, AListThatAppearsTakesTheFocus) {
    // No control has focus before the countdown ends; the profile list takes it when the countdown
    // opens it.
    MenuFixture fixture;
    auto& menu = fixture.Start();
    EXPECT_EQ(menu.form().focused(), nullptr);
    fixture.PassCountdown();
    EXPECT_EQ(menu.form().focused(), &menu.List1) << "the profile screen";
    // Return on the first, empty profile opens naming, where the input box takes focus; a second
    // Return names it "Player 1".
    platform::forms::KeyDown(menu.form(), platform::forms::KEY_RETURN,
                             0); // the first profile, an empty one
    ASSERT_EQ(menu.profileState(), game::PROFILE_NAMING);
    EXPECT_EQ(menu.form().focused(), &menu.inputbox);
    fixture.Press(platform::forms::KEY_RETURN); // named "Player 1"
    ASSERT_EQ(menu.profileState(), game::PROFILE_NONE);
    for (const char* name : {"Sudoku Classic", "Sudoku Solver", "High Scores"}) {
        // Focus is moved to the input box first, so each check shows that the newly shown list
        // took it.
        menu.inputbox.SetFocus();
        ASSERT_TRUE(platform::forms::ChooseArea(menu.backpicture, AreaNamed(menu, name)));
        EXPECT_TRUE(menu.List1.Visible()) << name;
        EXPECT_EQ(menu.form().focused(), &menu.List1) << name;
    }
}

// A click during the countdown opens the profile list at once, which has five rows, and sets the
// countdown to 0.
TEST(ScreensMenuIcons, AClickDuringTheCountdownOpensTheProfileScreen) {
    MenuFixture fixture;
    auto& menu = fixture.Start();
    auto [x, y] = fixture.IconCentre("Classic");
    fixture.ClickPicture(x, y);
    EXPECT_EQ(menu.profileState(), game::PROFILE_LIST);
    EXPECT_EQ(menu.countdown(), 0);
    EXPECT_EQ(menu.List1.ListCount(), 5);
    // The countdown is over: it does not open the screen a second time.
    menu.List1.ListIndex = 2;
    // Sixty ticks, more than the fifty the countdown needs, must leave the chosen row 2 alone, so
    // the list is not opened again.
    fixture.Tick(60);
    EXPECT_EQ(menu.List1.ListIndex(), 2);
}

// Hints and Tips and Help do not wait for a profile. The first opens its sheet through the shell,
// and the second swaps in the help picture while the countdown keeps running.
TEST(ScreensMenuIcons, HelpAndHintsActAtOnceDuringTheCountdown) {
    MenuFixture fixture;
    auto& menu = fixture.Start();
    auto [hx, hy] = fixture.IconCentre("Hints and Tips");
    fixture.ClickPicture(hx, hy);
    ASSERT_EQ(fixture.shell.opened().size(), 1u);
    EXPECT_TRUE(fixture.shell.opened()[0].ends_with("hintsandtips.pdf"));
    EXPECT_EQ(menu.profileState(), game::PROFILE_NONE);

    auto [x, y] = fixture.IconCentre("Help");
    fixture.ClickPicture(x, y);
    EXPECT_TRUE(menu.helpShown());
    EXPECT_TRUE(menu.backpicture.Picture().ends_with("graphics/helpscreen.bmp"));
    EXPECT_EQ(menu.profileState(), game::PROFILE_NONE);
    EXPECT_GT(menu.countdown(), 0);
}

// On the help picture the icons no longer answer. Its two areas also have strict bounds: x 852 is
// the print area's edge and 853 is inside, while y 746 is the back area's bottom edge and 745 is
// inside.
TEST(ScreensMenuIcons, TheHelpPictureAnswersOnlyInItsTwoAreas) {
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    auto [x, y] = fixture.IconCentre("Help");
    fixture.ClickPicture(x, y);
    ASSERT_TRUE(menu.helpShown());

    auto [qx, qy] = fixture.IconCentre("Quit"); // no icons live on the help picture
    fixture.ClickPicture(qx, qy);
    EXPECT_TRUE(fixture.dialogs.messages().empty());
    fixture.ClickPicture(852, 680); // edge of the print area
    EXPECT_TRUE(fixture.shell.opened().empty());
    fixture.ClickPicture(853, 680);
    ASSERT_EQ(fixture.shell.opened().size(), 1u);
    EXPECT_TRUE(fixture.shell.opened()[0].ends_with("print instructions.pdf"));
    fixture.ClickPicture(900, 746); // bottom edge of the back area
    EXPECT_TRUE(menu.helpShown());
    fixture.ClickPicture(900, 745);
    EXPECT_FALSE(menu.helpShown());
    EXPECT_TRUE(menu.backpicture.Picture().ends_with("graphics/frontend.bmp"));
}

// A click acts on the icon under the pointer as it clicks, also when the timer last saw the pointer
// over another icon.
TEST(ScreensMenuIcons, AClickActsOnTheIconUnderThePointerAsItClicks) {
    // Aims the pointer at an icon's centre in screen pixels, as ClickPicture does, but without
    // ticking.
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    const auto pointAt = [&](const char* action) {
        const auto [x, y] = fixture.IconCentre(action);
        fixture.screen.SetPointer(x + menu.backpicture.Left() / fixture.screen.TwipsPerPixelX(),
                                  y + menu.backpicture.Top() / fixture.screen.TwipsPerPixelY());
    };
    pointAt("Classic");
    fixture.Tick();
    ASSERT_EQ(menu.menuAction(), "Classic");
    pointAt("Help");
    // The timer last saw Classic, but the click goes to Help under the pointer, so help opens and
    // the Classic list does not.
    fixture.Click(menu.backpicture);
    EXPECT_TRUE(menu.helpShown());
    EXPECT_FALSE(menu.List1.Visible());
}

// With a list open, Quit first falls back to the icon menu and then asks a Yes/No question, with
// No as the default and a question beep. No keeps the form loaded; Yes unloads it and stops the
// game.
TEST(ScreensMenuIcons, QuitRunsTheFallBackFirstAndUnloadsOnYes) {
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    auto [cx, cy] = fixture.IconCentre("Classic");
    fixture.ClickPicture(cx, cy);
    ASSERT_TRUE(menu.List1.Visible());

    fixture.dialogs.QueueAnswer(platform::MessageAnswer::No);
    auto [x, y] = fixture.IconCentre("Quit");
    fixture.ClickPicture(x, y);
    EXPECT_FALSE(menu.List1.Visible()) << "the fall-back went back to the icon menu";
    ASSERT_EQ(fixture.dialogs.messages().size(), 1u);
    const auto& question = fixture.dialogs.messages()[0];
    EXPECT_EQ(question.title, "Quit");
    EXPECT_EQ(question.text, "Are you sure you want to quit Quorrin?");
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, platform::MessageAnswer::No);
    ASSERT_EQ(fixture.dialogs.beeps().size(), 1u);
    EXPECT_EQ(fixture.dialogs.beeps()[0], platform::BeepSound::Question);
    EXPECT_TRUE(menu.form().loaded());

    fixture.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    fixture.ClickPicture(x, y);
    EXPECT_FALSE(menu.form().loaded());
    EXPECT_FALSE(fixture.game().Running());
}

// Each type icon shows its list of new rows, with the Play button, its title and the prompt, while
// Label3 and the delete button are hidden. Cancel hides the list and shows Label3 again before the
// next icon is clicked.
TEST(ScreensMenuIcons, TypeMenusListTheirNewRowsAndTheSolverItsSizes) {
    MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    struct Case {
        const char* action;
        std::vector<std::string> rows;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"Classic",
         {"New Classic: Easy", "New Classic: Medium", "New Classic: Hard", "New Classic: Devilish"},
         "Sudoku Classic"},
        {"8s", {"New Sudoku Eight: Easy", "New Sudoku Eight: Medium"}, "Sudoku Eight"},
        {"Mini", {"New Sudoku Mini: Easy", "New Sudoku Mini: Medium"}, "Sudoku Mini"},
        {"Junior", {"New Sudoku Junior"}, "Sudoku Junior"},
        {"Solver",
         {"Solve Classic Sudoku (9*9)", "Solve Sudoku Eight (8*8)", "Solve Sudoku Mini (6*6)",
          "Solve Sudoku Junior (4*4)"},
         "Sudoku Solver"},
    };
    for (const Case& c : cases) {
        auto [x, y] = fixture.IconCentre(c.action);
        fixture.ClickPicture(x, y);
        EXPECT_EQ(menu.List1.rows(), c.rows) << c.action;
        EXPECT_EQ(menu.puzzletypename.Caption(), c.title);
        EXPECT_EQ(menu.chooseapuzzlelabel.Caption(), "Select an option then click the Play icon.");
        EXPECT_TRUE(menu.List1.Visible());
        EXPECT_FALSE(menu.Label3.Visible());
        EXPECT_FALSE(menu.deletebutton.Visible());
        EXPECT_TRUE(menu.loadbutton.Picture().ends_with("playbutton.bmp"));
        fixture.Click(menu.cancelbutton);
        EXPECT_FALSE(menu.List1.Visible()) << c.action;
        EXPECT_TRUE(menu.Label3.Visible());
    }
}

} // namespace
