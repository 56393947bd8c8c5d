// PlayScreen's clock and commands: start, pause, reset, help, errors, solution, leaving and coming
// back, completion, F1 and closing.

#include "game/content/puzzle_file.h"
#include "game/content/puzzle_notes.h"
#include "game/engine/random.h"
#include "game/engine/seed_generator.h"
#include "game/engine/seed_table.h"
#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using game::LayoutIndex;
using game::play::test::CLASSIC;
using game::play::test::EIGHT;
using game::play::test::JUNIOR;
using game::play::test::JUNIOR_PROBLEM;
using game::play::test::JUNIOR_SOLUTION;
using game::play::test::JuniorRig;
using game::play::test::MINI;
using platform::MessageAnswer;

// The question the new-puzzle command and a window close both ask on a scored puzzle; a solver
// grid asks only its first sentence, without the promise to save the answers (see the last solver
// test).
const char* LEAVE_QUESTION =
    "Choose a new puzzle: Are you sure you want to return to the main menu to choose a new "
    "puzzle?   If you choose 'Yes' your answers to this puzzle will be saved so you can continue "
    "later.";

// The clock counts tenths of a second on a 100 ms timer. The caption reads "0" until the first
// tick, then minutes and whole seconds with a leading blank.
TEST(Form1Clock, CaptionsAfterTicks) {
    auto rig = JuniorRig();
    EXPECT_EQ(rig->play.timetext.Caption(), "0");
    EXPECT_EQ(rig->play.clockTimer.Interval(), 100);
    // 599 tenths is 59.9 s, and the seconds are cut off rather than rounded, so the minute turns
    // only on the 600th tick.
    rig->Tick(599);
    EXPECT_EQ(rig->play.timetext.Caption(), " 0:59");
    rig->Tick();
    EXPECT_EQ(rig->play.timetext.Caption(), " 1:00");

    // A rig resumed at 36000 tenths, an hour. One tick later the caption reads " 60:00", so
    // minutes go on counting past 59 with no hour field.
    auto late = JuniorRig(36000);
    late->Tick();
    EXPECT_EQ(late->play.elapsedTime(), 36001);
    EXPECT_EQ(late->play.timetext.Caption(), " 60:00");
}

// Ticks that arrive while paused add nothing to the elapsed count. Start carries on from the
// frozen value rather than from zero.
TEST(Form1Clock, PauseFreezesAndStartContinues) {
    auto rig = JuniorRig();
    rig->Tick(50);
    rig->Click(rig->play.pauseclockbutton);
    rig->Tick(30);
    EXPECT_EQ(rig->play.elapsedTime(), 50);
    // 50 tenths truncates to 5 seconds.
    EXPECT_EQ(rig->play.timetext.Caption(), " 0:05");
    rig->Click(rig->play.startclockbutton);
    rig->Tick(30);
    EXPECT_EQ(rig->play.elapsedTime(), 80);
    // Starting the clock also gives the input box the focus, so the next keys go to the grid and
    // not to the button.
    EXPECT_EQ(rig->form().focused(), &rig->play.inputbox);
}

// The hint stays through 120 tenths and is cleared on the 121st tick, from the first cell and from
// symbol label 783 alike.
TEST(Form1Clock, PencilHintGoesInTheThirteenthSecond) {
    auto rig = JuniorRig();
    rig->Tick(120);
    EXPECT_EQ(rig->play.cellLabels[0]->ToolTipText(), "Right click to reveal pencil marks");
    rig->Tick();
    EXPECT_EQ(rig->play.cellLabels[0]->ToolTipText(), "");
    EXPECT_EQ(rig->play.symbolLabels[783]->ToolTipText(), "");
    // A puzzle resumed after the thirteenth second keeps the hint.
    auto resumed = JuniorRig(200);
    // Started at 200, this clock never reaches 121, and the hint stays after 50 more ticks.
    resumed->Tick(50);
    EXPECT_EQ(resumed->play.cellLabels[0]->ToolTipText(), "Right click to reveal pencil marks");
}

// Reset asks first. With No, the entries and the clock are left as they were. With Yes, the givens
// come back, the clock goes to 0 and runs, and the undo history is emptied.
TEST(Form1Commands, ResetAsksAndClearsTheEntriesAndTheClock) {
    auto rig = JuniorRig();
    rig->TypeAt(0, 1, '2');
    rig->TypeAt(2, 3, '3');
    rig->Tick(40);
    // The clock is paused here to show that a confirmed reset also starts a stopped clock.
    rig->Click(rig->play.pauseclockbutton);
    rig->ClickAnswering(rig->play.resetbutton, MessageAnswer::No);
    // Cells lists the grid in reading order with '.' for an empty cell: the 2 typed at (0,1) and
    // the 3 at (2,3), which is index 11.
    EXPECT_EQ(rig->Cells(), "12...4....43...1");
    EXPECT_EQ(rig->play.elapsedTime(), 40);
    rig->ClickAnswering(rig->play.resetbutton, MessageAnswer::Yes);
    EXPECT_EQ(rig->Cells(), JUNIOR_PROBLEM);
    EXPECT_EQ(rig->play.symbolLabels[1]->Caption(), "");
    EXPECT_EQ(rig->play.elapsedTime(), 0);
    EXPECT_TRUE(rig->play.clockRunning());
    // Undo right after a reset changes nothing, because reset leaves no history to step back
    // through.
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(rig->Cells(), JUNIOR_PROBLEM);
    EXPECT_EQ(rig->Messages().back(),
              "Reset this puzzle: Are you sure you want to reset this puzzle and clear the grid ?");
}

// Help asks the shell to open exactly one path, and that path ends in the hints document's file
// name.
TEST(Form1Commands, HelpOpensTheHintsDocument) {
    auto rig = JuniorRig();
    rig->Click(rig->play.helpbutton);
    ASSERT_EQ(rig->shell.opened().size(), 1u);
    EXPECT_TRUE(rig->shell.opened()[0].ends_with("hintsandtips.pdf"));
}

// The typed 1 conflicts with the given 1 at (0,0), so that given's cell is drawn in 0x0000FF.
// Turning highlighting off sets it back to white, and turning it on redraws the conflict at once.
TEST(Form1Commands, ErrorHighlightingOffAndOn) {
    auto rig = JuniorRig();
    rig->TypeAt(0, 1, '1'); // repeats the given 1 of its row and box
    EXPECT_EQ(rig->play.cellLabels[0]->BackColor(), 0x0000FFu);
    rig->Click(rig->play.errorsoff);
    EXPECT_FALSE(rig->grid.ErrorHighlight);
    EXPECT_EQ(rig->play.cellLabels[0]->BackColor(), 0xFFFFFFu);
    rig->Click(rig->play.errorson);
    EXPECT_EQ(rig->play.cellLabels[0]->BackColor(), 0x0000FFu);
    // Each switch shows a notice, not a question.
    EXPECT_EQ(rig->Messages(), (std::vector<std::string>{
                                   "Error highlights off: Error highlighting has been turned off.",
                                   "Error highlights on: Error highlighting has been turned on."}));
    // The first of those notices offers only an Ok button.
    EXPECT_EQ(rig->dialogs.messages()[0].buttons, platform::MessageButtons::Ok);
    // Both switches are items under the "options" menu.
    EXPECT_EQ(rig->play.errorson.parent, "options");
}

TEST(Form1Commands, ClickOnTheFormItselfGivesTheInputBoxTheFocus) {
    // A rig with no puzzle opened. The form's own empty area, not a control, takes the click at
    // 0,0.
    auto rig = game::play::test::MakeRig();
    // Nothing has the focus before the form is first activated, and nothing takes the pointer in
    // the form's top-left corner.
    ASSERT_EQ(rig->form().focused(), nullptr);
    ASSERT_EQ(platform::forms::ControlAt(rig->form(), 0, 0), nullptr);
    platform::forms::ClickAt(rig->form(), platform::forms::LEFT_BUTTON, 0, 0);
    EXPECT_EQ(rig->form().focused(), &rig->play.inputbox);
}

// With Yes, the solution fills the grid and the completion label shows, and the clock stops. The
// play state becomes SOLUTION_SHOWN instead of COMPLETED. No menu call is made, so nothing is
// scored and the play screen stays visible.
TEST(Form1Commands, SolutionFillsTheGridWithoutScoring) {
    auto rig = JuniorRig();
    rig->ClickAnswering(rig->play.solutionbutton, MessageAnswer::Yes);
    EXPECT_EQ(rig->Cells(), JUNIOR_SOLUTION);
    EXPECT_EQ(rig->grid.PlayState, game::SOLUTION_SHOWN);
    EXPECT_TRUE(rig->play.puzzlecomplete.Visible());
    EXPECT_FALSE(rig->play.clockRunning());
    EXPECT_TRUE(rig->menu.calls.empty());
    EXPECT_TRUE(rig->form().Visible());
}

TEST(Form1Commands, CompletingThePuzzleScoresRecordsAndShowsTheHighScores) {
    tests::support::TempDir dir;
    auto rig = game::play::test::MakeRig();
    ASSERT_TRUE(rig->tree.Open(game::play::test::CopyShippedContent(dir.path())));
    game::Random random;
    game::SeedGenerator generator(random, game::StoredSeedTable());
    // CreatePuzzle writes a fresh Junior Easy puzzle into the copied content tree from the stored
    // seed table. LoadPuzzle then reads it back as the loader would, with icon index 4 set first.
    ASSERT_TRUE(game::CreatePuzzle(rig->tree, 'E', "Book4", generator, rig->grid, rig->current));
    rig->current.iconIndex = 4;
    ASSERT_TRUE(game::LoadPuzzle(rig->tree, rig->current.DatPath(), rig->current, rig->grid));
    rig->play.OpenPuzzle(rig->current, rig->grid);
    // A target of 3:00 is 1800 tenths, the figure the score below is worked from.
    EXPECT_EQ(rig->play.symbolLabels[833]->Caption(), "Target time: 3:00");

    // 1000 tenths is the " 1:40" the completion message shows.
    rig->Tick(1000);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int cell = r * 4 + c;
            // Only empty cells are typed, because the givens already hold their answers. The last
            // entry completes the grid and triggers the scoring.
            if (rig->grid.CellText[cell].empty()) {
                rig->TypeAt(r, c, rig->grid.SolutionText[cell][0]);
            }
        }
    }
    // Junior Easy: m = 4, 800 tenths under its 1800 target: (4 x 800 + 1000 x 4) / 10.
    EXPECT_EQ(rig->player.total, 1000 + 720);
    // The fixture's player already had 1000 points, which is why the total reads 1720.
    EXPECT_EQ(rig->Messages(), (std::vector<std::string>{"Puzzle Complete: Congratulations Robin\r"
                                                         "You've completed this puzzle!\r"
                                                         "Time:  1:40\r"
                                                         "Score: 720\r"
                                                         "Total Score: 1720"}));
    // Completion goes straight to the high scores through the menu, hides the play screen and
    // stops the clock.
    EXPECT_EQ(rig->menu.calls, (std::vector<std::string>{"high scores"}));
    EXPECT_EQ(rig->grid.PlayState, game::COMPLETED);
    EXPECT_FALSE(rig->form().Visible());
    EXPECT_FALSE(rig->play.clockRunning());

    // The new total is the third profile's score, the time is in the list and, with the
    // finished grid, in the puzzle file.
    const std::string scores = tests::support::ReadFile(rig->tree.Path("highscores.txt"));
    // The record keeps the name quoted and padded to 20 characters and the total zero-padded to 8
    // digits, with CRLF line ends.
    EXPECT_NE(scores.find("#RECORD3=\r\n\"Empty               \"\r\n00001720\r\n"),
              std::string::npos)
        << scores;
    const std::string list = tests::support::ReadFile(rig->tree.Path("puzzlelist.txt"));
    // The puzzle's list line carries the icon index, the quoted serial and the time as six digits:
    // 1000 becomes "001000".
    EXPECT_NE(list.find("4,\"" + rig->current.serialNumber + "\",\"001000\","), std::string::npos)
        << list;
    game::GridState reloaded;
    game::CurrentPuzzle again;
    ASSERT_TRUE(game::LoadPuzzle(rig->tree, rig->current.DatPath(), again, reloaded));
    // The finishing time is stored both as the clock to resume from and as the best time.
    EXPECT_EQ(again.savedClock, 1000);
    EXPECT_EQ(again.bestTime, 1000);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(reloaded.CellText[k], reloaded.SolutionText[k]) << k;
    }
}

// Answering No asks the one question and leaves the play screen showing. The menu's only call is
// "hide menu", so it stays hidden.
TEST(Form1Commands, LeavingAsksAndStayingKeepsThePlayScreen) {
    auto rig = JuniorRig();
    rig->ClickAnswering(rig->play.newpuzzlebutton, MessageAnswer::No);
    EXPECT_EQ(rig->Messages(), (std::vector<std::string>{LEAVE_QUESTION}));
    EXPECT_TRUE(rig->form().Visible());
    EXPECT_FALSE(rig->menu.visible);
    EXPECT_EQ(rig->menu.calls, (std::vector<std::string>{"hide menu"}));
}

// Closing the window asks the same question. Unload returns false on No and the form stays loaded.
// On Yes it unloads and the menu is shown again, after two questions in all.
TEST(Form1Commands, ClosingTheWindowAsksAsTheNewPuzzleCommandDoes) {
    auto rig = JuniorRig();
    rig->dialogs.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(rig->form().Unload());
    EXPECT_TRUE(rig->form().loaded());
    rig->dialogs.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(rig->form().Unload());
    EXPECT_TRUE(rig->menu.visible);
    EXPECT_EQ(rig->Messages().size(), 2u);
    // The program ending unloads it without a question and without the menu.
    auto ending = JuniorRig();
    // The play screen's own Unload is the path that skips the question and never calls the menu.
    ending->play.Unload();
    EXPECT_FALSE(ending->form().loaded());
    EXPECT_TRUE(ending->dialogs.messages().empty());
    EXPECT_TRUE(ending->menu.calls.empty());
}

// The form opens maximised. F1 minimises it and records on the menu that a key did it.
TEST(Form1Commands, F1MinimisesAndTellsTheMenu) {
    auto rig = JuniorRig();
    EXPECT_EQ(rig->form().WindowState(), platform::forms::WindowState::Maximized);
    rig->KeyDown(platform::forms::KEY_F1);
    EXPECT_EQ(rig->form().WindowState(), platform::forms::WindowState::Minimized);
    EXPECT_TRUE(rig->menu.minimisedByKey);
}

// The hand-worked Junior puzzle, untouched, in `serial`.dat in `dir` as the game writes it.
std::filesystem::path WriteJuniorFile(const tests::support::TempDir& dir,
                                      const std::string& serial) {
    const auto file = dir / (serial + ".dat");
    tests::support::WriteFile(
        file, game::play::test::PuzzleFileText(serial, JUNIOR, JUNIOR_SOLUTION, JUNIOR_PROBLEM,
                                               JUNIOR_PROBLEM, 99999999, 99999999));
    return file;
}

// A rig playing the Junior puzzle in `file`, opened as the loader opens it.
std::unique_ptr<game::play::test::PlayRig> RigOnFile(const std::filesystem::path& file) {
    // Icon index 4 is set before loading, as the completion test sets it for the created Junior
    // puzzle.
    auto rig = game::play::test::MakeRig();
    rig->current.iconIndex = 4;
    // This is EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
    // returning void. A failed load marks the test failed and still returns the rig.
    EXPECT_TRUE(game::LoadPuzzle(rig->tree, file, rig->current, rig->grid));
    rig->play.OpenPuzzle(rig->current, rig->grid);
    return rig;
}

// The player switches to letters, makes two entries, lets 457 tenths pass and leaves with Yes. A
// rig reopened from the same file then shows that the entries, the mode and the clock were written
// back.
TEST(Form1Commands, LeavingSavesTheProgressAndClockForLater) {
    tests::support::TempDir dir;
    const auto file = WriteJuniorFile(dir, "sk4E000007");
    auto rig = game::play::test::MakeRig();
    rig->current.iconIndex = 4;
    rig->current.title = "Sudoku Junior 7: Easy";
    ASSERT_TRUE(game::LoadPuzzle(rig->tree, file, rig->current, rig->grid));
    rig->play.OpenPuzzle(rig->current, rig->grid);
    EXPECT_EQ(rig->play.elapsedTime(), 0);
    // Letters mode first, so the lower-case 'b' and 'c' are accepted and stored as capitals.
    rig->Click(rig->play.letbutton);
    rig->TypeAt(0, 1, 'b');
    rig->TypeAt(3, 2, 'c');
    rig->Tick(457);
    rig->ClickAnswering(rig->play.newpuzzlebutton, MessageAnswer::Yes);
    // A successful save leads to the "menu" call, and the play screen is both hidden and disabled.
    EXPECT_EQ(rig->menu.calls, (std::vector<std::string>{"menu"}));
    EXPECT_FALSE(rig->form().Visible());
    EXPECT_FALSE(rig->form().Enabled());

    // Back again: the entries, the letters and the clock are as they were left.
    auto again = RigOnFile(file);
    // The clock resumes at the saved 457, not at zero.
    EXPECT_EQ(again->play.elapsedTime(), 457);
    EXPECT_FALSE(again->grid.NumbersMode);
    EXPECT_EQ(again->Cells(), "AB...D....D...CA");
    EXPECT_EQ(again->play.symbolLabels[832]->Caption(), "Letters used");
    // The reopened entry keeps the entered ink 0xC04040, which sets it apart from the givens.
    EXPECT_EQ(again->play.symbolLabels[LayoutIndex(3, 2)]->ForeColor(), 0xC04040u);
    again->Tick();
    // One more tick makes 458 tenths, 45.8 s, shown cut off as 0:45.
    EXPECT_EQ(again->play.timetext.Caption(), " 0:45");
}

// A save that fails is told, and the puzzle stays open with the player's entries, which the menu
// would otherwise have dropped. A FIFO where the notes file goes makes the save fail for real.
TEST(Form1Commands, AFailedSaveOnLeavingKeepsThePuzzleOpen) {
    tests::support::TempDir dir;
    const auto file = WriteJuniorFile(dir, "sk4E000009");
    // The notes file lies beside the puzzle file and is named from the puzzle's path without
    // ".dat".
    const auto notes = game::NotesFilePath(dir / "sk4E000009");
    // mkfifo is POSIX (sys/stat.h). The test stops if the pipe cannot be made, since the failure
    // below would not happen without it.
    ASSERT_EQ(mkfifo(notes.c_str(), 0600), 0);
    auto rig = RigOnFile(file);
    rig->TypeAt(0, 1, '2');
    rig->MoveTo(0, 2);
    // With Ctrl held, the key records a note rather than an entry: index 2 of the cells stays '.'
    // below, so there is a note to write.
    platform::forms::KeyDown(rig->form(), '3', platform::forms::CTRL_MASK); // a note of 3
    rig->ClickAnswering(rig->play.newpuzzlebutton, MessageAnswer::Yes);

    // The message names the full notes path and why it was refused.
    EXPECT_EQ(rig->Messages().back(),
              "File Access Problem: Your notes could not be saved in the file " + notes.string() +
                  " (it is not a regular file).");
    // After the failed save, the menu is only told to stay hidden, and the form stays visible and
    // enabled.
    EXPECT_EQ(rig->menu.calls, (std::vector<std::string>{"hide menu"}));
    EXPECT_TRUE(rig->form().Visible());
    EXPECT_TRUE(rig->form().Enabled());
    // The typed 2 is still in the open grid.
    EXPECT_EQ(rig->Cells(), "12...4....4....1");
}

TEST(Form1Commands, ASolutionShownIsNotSavedOnLeaving) {
    tests::support::TempDir dir;
    const auto file = WriteJuniorFile(dir, "sk4E000008");
    // The file's exact text before play, to compare byte for byte after leaving.
    const std::string text = tests::support::ReadFile(file);
    auto rig = RigOnFile(file);
    rig->ClickAnswering(rig->play.solutionbutton, MessageAnswer::Yes);
    rig->ClickAnswering(rig->play.newpuzzlebutton, MessageAnswer::Yes);
    // Leaving after the solution was shown writes nothing, so the shown answers never reach the
    // file.
    EXPECT_EQ(tests::support::ReadFile(file), text);
}

// One solver scenario: the grid shape, whether letters mode is turned on first, the keys typed,
// and the second message expected.
struct SolverCase {
    game::play::test::Shape shape;
    bool letters;
    std::string typed;   // one key a cell in reading order, '.' for none
    const char* message; // empty when the grid is solved
};

// Empty Junior, Mini and Eight grids are solved outright. An empty Classic grid needs more
// guessing than the solver allows. A value repeated in a row makes the grid unsolvable, and the
// message names numbers or letters to match the mode.
TEST(Form1Solver, SolvesOrExplainsWhyNot) {
    const SolverCase cases[] = {
        {JUNIOR, false, "", ""},
        {MINI, false, "", ""},
        {EIGHT, false, "", ""},
        {CLASSIC, false, "", "Find Solution: Too many guesses required to find a solution!"},
        {JUNIOR, false, "11",
         "Find Solution: The numbers in the grid make it impossible to find a valid solution."},
        // Full, with a value twice in the first row.
        {JUNIOR, false, "1134341221434321",
         "Find Solution: The numbers in the grid make it impossible to find a valid solution."},
        {JUNIOR, true, "aa",
         "Find Solution: The letters in the grid make it impossible to find a valid solution."},
    };
    for (const SolverCase& c : cases) {
        auto rig = game::play::test::MakeRig();
        rig->grid.PlayState = game::PLAYING; // as a puzzle left before the solver opened
        // Setting the icon index to SOLVER_MODE marks the screen as the solver, not a scored
        // puzzle.
        rig->current.iconIndex = game::SOLVER_MODE;
        // The shape is given as its size and the box's width and height.
        rig->play.OpenSolver({c.shape.size, c.shape.acrossBox, c.shape.downBox});
        if (c.letters) {
            rig->Click(rig->play.letbutton);
        }
        for (std::size_t k = 0; k < c.typed.size(); ++k) {
            // The keys fill the grid in reading order: on a size-4 grid, key 5 goes to row 1,
            // column 1.
            rig->TypeAt(static_cast<int>(k) / c.shape.size, static_cast<int>(k) % c.shape.size,
                        c.typed[k]);
        }
        // A snapshot, so a failed solve can be shown to leave every cell as typed.
        const std::string before = rig->Cells();
        rig->ClickAnswering(rig->play.solutionbutton, MessageAnswer::Yes);
        const auto messages = rig->Messages();
        ASSERT_GE(messages.size(), 1u);
        // The confirmation is always the first message, whether the solve then works or not.
        EXPECT_EQ(messages[0],
                  "Complete Puzzle Solution: Are you sure you want to show the complete "
                  "solution to this puzzle?");
        // An empty expected message means this case must solve.
        if (*c.message == '\0') {
            EXPECT_EQ(messages.size(), 1u) << c.shape.size;
            EXPECT_EQ(rig->Cells().find('.'), std::string::npos) << rig->Cells();
            EXPECT_TRUE(rig->play.puzzlecomplete.Visible());
            // After a solve, the first cell's symbol is drawn in ink 0x102030.
            EXPECT_EQ(rig->play.symbolLabels[0]->ForeColor(), 0x102030u);
        } else {
            // A failure adds exactly one message after the confirmation.
            ASSERT_EQ(messages.size(), 2u) << c.shape.size;
            EXPECT_EQ(messages[1], c.message);
            EXPECT_EQ(rig->Cells(), before);
        }
        // A solver grid never scores nor leaves for the high scores.
        EXPECT_TRUE(rig->menu.calls.empty()) << c.shape.size;
    }
}

TEST(Form1Solver, AFullValidGridTypedInIsNotScored) {
    // A solver grid filled in by hand with a valid full solution.
    auto rig = game::play::test::MakeRig();
    rig->grid.PlayState = game::PLAYING;
    rig->current.iconIndex = game::SOLVER_MODE;
    rig->play.OpenSolver({4, 2, 2});
    for (int k = 0; k < 16; ++k) {
        rig->TypeAt(k / 4, k % 4, JUNIOR_SOLUTION[k]);
    }
    // The completion label shows, but no message appears and no menu call is made: nothing is
    // scored.
    EXPECT_TRUE(rig->play.puzzlecomplete.Visible());
    EXPECT_TRUE(rig->dialogs.messages().empty());
    EXPECT_TRUE(rig->menu.calls.empty());
    rig->ClickAnswering(rig->play.newpuzzlebutton, MessageAnswer::Yes);
    // On a solver grid, leaving asks without the sentence about saving the answers.
    EXPECT_EQ(rig->Messages().back(), "Choose a new puzzle: Are you sure you want to return to "
                                      "the main menu to choose a new puzzle?");
}

} // namespace
