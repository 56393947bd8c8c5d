// The puzzle on the clipboard: Ctrl+C copies the one-line form, Ctrl+V fills a solver grid from
// one or refuses it whole.

#include "game/content/puzzle_line.h"
#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::play::test::JuniorRig;
using game::play::test::MakeRig;

void Ctrl(game::play::test::PlayRig& rig, int key) {
    platform::forms::KeyDown(rig.form(), key, platform::forms::CTRL_MASK);
}

// The Junior puzzle 1... / .4.. / ..4. / ...1 with a 2 entered beside its first given.
TEST(Form1Clipboard, CtrlCCopiesTheGivensRowByRowInTheGridsMode) {
    auto rig = JuniorRig();
    rig->TypeAt(0, 1, '2');
    Ctrl(*rig, 'C');
    EXPECT_EQ(rig->screen.ClipboardText(), "1....4....4....1");
    rig->KeyDown(platform::forms::KEY_F1 + 5); // letters
    Ctrl(*rig, 'C');
    EXPECT_EQ(rig->screen.ClipboardText(), "A....D....D....A");
    EXPECT_EQ(rig->Cells(), "AB...D....D....A");
}

std::unique_ptr<game::play::test::PlayRig> SolverRig() {
    auto rig = MakeRig();
    rig->current.iconIndex = game::SOLVER_MODE;
    rig->play.OpenSolver({4, 2, 2});
    return rig;
}

TEST(Form1Clipboard, CtrlVFillsASolverGridAsOneUndoStepAndCopiesBack) {
    auto rig = SolverRig();
    rig->TypeAt(3, 3, '2');
    rig->screen.SetClipboardText("1.3.\r\n0 4 0 2\n..b.\n4..1\n");
    Ctrl(*rig, 'V');
    EXPECT_EQ(rig->Cells(), "1.3..4.2..2.4..1");
    EXPECT_TRUE(rig->Messages().empty());
    // A solver grid's typed symbols are its puzzle.
    Ctrl(*rig, 'C');
    EXPECT_EQ(rig->screen.ClipboardText(), "1.3..4.2..2.4..1");
    Ctrl(*rig, 'Z');
    EXPECT_EQ(rig->Cells(), "...............2");
}

TEST(Form1Clipboard, CtrlVRefusesABadLineWholeNamingTheFirstBadCharacter) {
    struct Case {
        const char* clipboard;
        const char* message;
    };
    const char* prefix = "Paste puzzle: The puzzle cannot be pasted: ";
    const Case cases[] = {
        {"1.3.x4.2..2.4..1", "\"x\" is neither a symbol of this grid nor \".\" or \"0\" for an "
                             "empty cell."},
        // 5 is beyond a 4 x 4 grid's symbols, E beyond its letters.
        {"1.3.54.2..2.4..1", "\"5\" is neither a symbol of this grid nor \".\" or \"0\" for an "
                             "empty cell."},
        {"1.3.E4.2..2.4..1", "\"E\" is neither a symbol of this grid nor \".\" or \"0\" for an "
                             "empty cell."},
        {"1,3.", "\",\" is neither a symbol of this grid nor \".\" or \"0\" for an empty cell."},
        // e with an acute accent, in UTF-8; a tab is a blank, a form feed is not.
        {"1\t\xC3\xA9", "the character U+00E9 is neither a symbol of this grid nor \".\" or \"0\" "
                        "for an empty cell."},
        {"1.\f", "the character U+000C is neither a symbol of this grid nor \".\" or \"0\" for an "
                 "empty cell."},
        {"1.3..4.2..2.4..", "it has 15 cells, the grid 16."},
        {"", "it has 0 cells, the grid 16."},
        {"1.3..4.2..2.4..1.", "it has more than the grid's 16 cells."},
    };
    for (const Case& c : cases) {
        auto rig = SolverRig();
        rig->TypeAt(3, 3, '2');
        rig->screen.SetClipboardText(c.clipboard);
        Ctrl(*rig, 'V');
        EXPECT_EQ(rig->Cells(), "...............2") << c.clipboard;
        EXPECT_EQ(rig->Messages(), std::vector<std::string>{prefix + std::string(c.message)})
            << c.clipboard;
        // Nothing to undo but the typed 2.
        Ctrl(*rig, 'Z');
        EXPECT_EQ(rig->Cells(), "................") << c.clipboard;
    }
}

// Pasting fills only a solver grid: a puzzle's givens are its own.
TEST(Form1Clipboard, CtrlVLeavesAPuzzleAlone) {
    auto rig = JuniorRig();
    rig->screen.SetClipboardText("1234341221434321");
    Ctrl(*rig, 'V');
    EXPECT_EQ(rig->Cells(), "1....4....4....1");
    EXPECT_FALSE(rig->play.pastepuzzle.Enabled());
    EXPECT_TRUE(rig->Messages().empty());
}

} // namespace
