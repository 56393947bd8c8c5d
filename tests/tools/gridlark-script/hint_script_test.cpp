// Following the hints alone finishes hard grids: each grid is typed into the solver through
// gridlark-script, which the test feeds a line at a time, reading each hint as a player would. A
// placement is typed where the hint says; a hint that removes candidates is asked for again, which
// writes it into the notes. Every placement must be the grid's answer, no hint may come twice in
// a row, and the last hint must say the grid is complete. The grids are stored seeds, each proven
// to have one answer by the exact solution counter.

#include "game/engine/grid_geometry.h"
#include "game/engine/seed_table.h"
#include "game/engine/solution_count.h"
#include "game/play/label_layout.h"
#include "tests/support/temp_dir.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// gridlark-script on a copy of the staged installation, its standard input and output on pipes.
class ScriptSession {
  public:
    explicit ScriptSession(const fs::path& code) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        for (int fd : {input[0], input[1], output[0], output[1]}) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
        const std::string program = GRIDLARK_SCRIPT_PROGRAM;
        const std::string folder = code.string();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()),
                        nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        to_ = fdopen(input[1], "w");
        from_ = fdopen(output[0], "r");
    }

    ~ScriptSession() {
        if (to_) {
            std::fclose(to_);
        }
        if (from_) {
            std::fclose(from_);
        }
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }

    bool started() const { return pid_ > 0 && to_ && from_; }

    void Send(const std::string& lines) {
        std::fputs(lines.c_str(), to_);
        std::fflush(to_);
    }

    // Shows a property and returns its value; the lines before it (forms shown, beeps) are
    // passed over. Empty with `ended` set when the program ends first.
    std::string Show(const std::string& property) {
        Send("show " + property + "\n");
        const std::string prefix = property + " = ";
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, from_)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
            }
            if (line.rfind(prefix, 0) == 0) {
                return line.substr(prefix.size());
            }
        }
        ended = true;
        return {};
    }

    bool ended = false;

  private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

struct Grid {
    const char* name;
    game::SeedListId list;
    int solverRow; // its row in the solver list
};

const Grid GRIDS[] = {
    {"ClassicDevilish", game::CLASSIC_DEVILISH, 0},
    {"ClassicHard", game::CLASSIC_HARD, 0},
    {"EightMedium", game::EIGHT_MEDIUM, 1},
    {"MiniMedium", game::MINI_MEDIUM, 2},
    {"Junior", game::JUNIOR, 3},
};

void PrintTo(const Grid& grid, std::ostream* out) {
    *out << grid.name;
}

class HintsToTheEnd : public ::testing::TestWithParam<Grid> {};

INSTANTIATE_TEST_SUITE_P(Grids, HintsToTheEnd, ::testing::ValuesIn(GRIDS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(HintsToTheEnd, FollowingTheHintsAloneFinishesTheGrid) {
    const Grid& grid = GetParam();
    const game::GridGeometry& geometry = game::GeometryOf(game::SeedListShape(grid.list));
    // A seed writes a clue as its digit and a cell to solve as a letter, 'a' for 1.
    const char* seed = game::StoredSeedTable()[grid.list].seeds[0];
    std::vector<int> clues(geometry.cells(), 0);
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        clues[cell] = seed[cell] >= '1' && seed[cell] <= '9' ? seed[cell] - '0' : 0;
    }
    std::vector<int> answer;
    ASSERT_EQ(game::CountSolutions(geometry, clues, 2, &answer), 1);

    tests::support::TempDir dir;
    fs::create_directories(dir / "code");
    fs::copy(fs::path(GRIDLARK_STAGE) / "code" / "directoryname.txt", dir / "code");
    fs::copy(fs::path(GRIDLARK_STAGE) / "content", dir / "content", fs::copy_options::recursive);
    ScriptSession script(dir / "code");
    ASSERT_TRUE(script.started());
    // The profile screen, the first slot, then the solver icon of the menu picture and the row of
    // the grid's size.
    script.Send("start\ntick 50\nclick MasterPage.loadbutton\npress 13\npointer 297 355\ntick\n"
                "click MasterPage.backpicture\nselect MasterPage.List1 " +
                std::to_string(grid.solverRow) + "\nclick MasterPage.loadbutton\n");
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if (clues[cell]) {
            script.Send("click Form1.Label1(" + std::to_string(LabelOf(geometry, cell)) +
                        ")\npress \"" + std::to_string(clues[cell]) + "\"\n");
        }
    }

    std::string previous;
    int placements = 0;
    const int openCells = static_cast<int>(std::count(clues.begin(), clues.end(), 0));
    for (int step = 0; step < 20 * geometry.cells(); ++step) {
        script.Send("ctrl H\n");
        const std::string hint = script.Show("Form1.hintlabel.Caption");
        ASSERT_FALSE(script.ended) << "the script ended after: " << previous;
        if (hint == "The grid is complete.") {
            break;
        }
        ASSERT_NE(hint, previous) << "the same hint came twice";
        previous = hint;
        int row = 0, column = 0;
        char symbol = 0;
        if (std::sscanf(hint.c_str(), "Row %d, column %d must be %c", &row, &column, &symbol) ==
            3) {
            const int cell = geometry.cellAt(row - 1, column - 1);
            ASSERT_EQ(symbol - '0', answer[cell]) << hint;
            script.Send("click Form1.Label1(" + std::to_string(LabelOf(geometry, cell)) +
                        ")\npress \"" + std::string(1, symbol) + "\"\n");
            ++placements;
            continue;
        }
        const std::string again = "again to write it into your notes.";
        ASSERT_TRUE(hint.size() > again.size() &&
                    hint.compare(hint.size() - again.size(), again.size(), again) == 0)
            << hint;
        script.Send("ctrl H\n");
        ASSERT_EQ(script.Show("Form1.hintlabel.Caption"), "The hint is written into your notes.");
    }
    EXPECT_EQ(placements, openCells);
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const std::string text =
            script.Show("Form1.Label2(" + std::to_string(LabelOf(geometry, cell)) + ").Caption");
        ASSERT_EQ(text, std::to_string(answer[cell])) << "cell " << cell;
    }
}

} // namespace
