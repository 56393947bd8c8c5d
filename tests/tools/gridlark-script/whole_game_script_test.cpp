// A whole game through gridlark-script on a copy of the staged installation: a new Junior puzzle
// is opened, left half done, resumed with its clock, and completed; the score lands in
// highscores.txt and the time in puzzlelist.txt.

#include "game/content/content_tree.h"
#include "game/content/puzzle_file.h"
#include "game/play/label_layout.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/headless/recording_shell.h"
#include "platform/system/process.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace fs = std::filesystem;
using game::LayoutIndex;

// Opens the profile screen, takes the first slot ("Player 1" once named), and opens the Junior
// list on the endless edition's menu picture.
const char* OPEN_JUNIOR_LIST = "start\n"
                               "tick 50\n"
                               "click MasterPage.loadbutton\n"
                               "press 13\n"
                               "pointer 105 355\n"
                               "tick\n"
                               "click MasterPage.backpicture\n";

struct Installation {
    tests::support::TempDir dir;

    Installation() {
        fs::create_directories(dir / "code");
        fs::copy(fs::path(GRIDLARK_STAGE) / "code" / "directoryname.txt", dir / "code");
        fs::copy(fs::path(GRIDLARK_STAGE) / "content", dir / "content",
                 fs::copy_options::recursive);
    }

    fs::path Content(const std::string& name) const { return dir / "content" / "Quorrin" / name; }

    // Runs a script; its output, after checking that every line ran.
    std::string Run(const std::string& script) const {
        tests::support::WriteFile(dir / "script.gls", script);
        auto result = platform::RunProcess(
            GRIDLARK_SCRIPT_PROGRAM, {(dir / "code").string(), (dir / "script.gls").string()});
        EXPECT_TRUE(result);
        if (!result) {
            return {};
        }
        EXPECT_EQ(result->exitCode, 0) << result->output;
        return result->output;
    }
};

TEST(WholeGameScript, LeftHalfDoneResumedWithItsClockAndCompleted) {
    Installation install;
    // First visit: a new Junior puzzle, 12.3 seconds of play, then back to the menu with a save.
    std::string out =
        install.Run(std::string(OPEN_JUNIOR_LIST) + "select MasterPage.List1 0\n"
                                                    "click MasterPage.loadbutton\n"
                                                    "show Form1.SerialNumberLabel.Caption\n"
                                                    "show Form1.Label2(833).Caption\n"
                                                    "tick 123\n"
                                                    "show Form1.timetext.Caption\n"
                                                    "answer Yes\n"
                                                    "click Form1.newpuzzlebutton\n"
                                                    "show MasterPage.List1.List(1)\n");
    EXPECT_NE(out.find("Form1.SerialNumberLabel.Caption = sk4E000001\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Form1.Label2(833).Caption = Target time: 3:00\n"), std::string::npos);
    EXPECT_NE(out.find("Form1.timetext.Caption =  0:12\n"), std::string::npos) << out;
    EXPECT_NE(out.find("MasterPage.List1.List(1) = Sudoku Junior 1: Easy (---)\n"),
              std::string::npos)
        << out;

    // The saved file holds the clock and tells the solution to type.
    const fs::path file = install.Content("Book4/sk4E000001.dat");
    platform::RecordingDialogs dialogs;
    platform::RecordingShell shell;
    game::ContentTree tree(dialogs, shell, [] {});
    game::CurrentPuzzle puzzle;
    auto grid = std::make_unique<game::GridState>();
    ASSERT_TRUE(game::LoadPuzzle(tree, file, puzzle, *grid));
    EXPECT_EQ(puzzle.savedClock, 123);

    // Second visit: the clock resumes; every open cell is typed from the keyboard.
    std::string script = std::string(OPEN_JUNIOR_LIST) + "select MasterPage.List1 1\n"
                                                         "click MasterPage.loadbutton\n"
                                                         "tick\n"
                                                         "show Form1.timetext.Caption\n";
    int open = 0;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int cell = r * 4 + c;
            if (grid->CellInk[cell] == game::Ink::Given) {
                continue;
            }
            ++open;
            script += "click Form1.Label1(" + std::to_string(LayoutIndex(r, c)) + ")\n";
            script += "press \"" + grid->SolutionText[cell] + "\"\n";
        }
    }
    ASSERT_GT(open, 0);
    // The last symbol completes the puzzle 17.6 seconds into this visit, 30 seconds in all: the
    // congratulations are answered.
    const auto last = script.rfind("press");
    script.insert(last, "tick 176\nanswer OK\n");
    script += "show MasterPage.Visible\nshow Form1.Visible\nshow MasterPage.List1.List(0)\n";
    out = install.Run(script);
    EXPECT_NE(out.find("Form1.timetext.Caption =  0:12\n"), std::string::npos) << out;

    // 12.3 s + one tick + 17.6 s = 300 tenths against the 1800 of an Easy 4x4: m = 1 x 4 = 4,
    // points = (4 x 1500 + 1000 x 4) / 10 = 1000, the player's first and only score.
    EXPECT_NE(out.find("msgbox \"Puzzle Complete\" \"Congratulations Player 1\rYou've completed "
                       "this puzzle!\rTime:  0:30\rScore: 1000\rTotal Score: 1000\" -> OK\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("MasterPage.Visible = True\nForm1.Visible = False\n"), std::string::npos)
        << out;

    const std::string scores = tests::support::ReadFile(install.Content("highscores.txt"));
    EXPECT_NE(scores.find("#RECORD1=\r\n\"Player 1            \"\r\n00001000"), std::string::npos)
        << scores;
    const std::string list = tests::support::ReadFile(install.Content("puzzlelist.txt"));
    EXPECT_NE(list.find("4,\"sk4E000001\",\"000300\","), std::string::npos) << list;
}

} // namespace
