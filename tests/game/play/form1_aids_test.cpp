// The play screen's aids: shading, remembered options, the hint, shortcuts and cell names.

#include "game/engine/cell_notes.h"
#include "game/play/cell_shading.h"
#include "game/play/fresh_puzzles_option.h"
#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;
using game::play::test::MakeRig;
using game::play::test::PlayRig;

// The grid's backgrounds, a row a string: '.' white, 'C' the cursor's light blue, 'R' conflict
// red, 'u' the row-column-box shade, 's' the same-symbol shade, 'h' the hint shade.
std::vector<std::string> Picture(const PlayRig& rig) {
    std::vector<std::string> rows;
    for (int r = 0; r < rig.grid.Shape.size; ++r) {
        std::string row;
        for (int c = 0; c < rig.grid.Shape.size; ++c) {
            switch (rig.play.cellLabels[LayoutIndex(r, c)]->BackColor()) {
            case 0xFFFFFF:
                row += '.';
                break;
            case 0xFF7070:
                row += 'C';
                break;
            case 0x0000FF:
                row += 'R';
                break;
            case game::UNIT_SHADE:
                row += 'u';
                break;
            case game::SAME_SYMBOL_SHADE:
                row += 's';
                break;
            case game::HINT_SHADE:
                row += 'h';
                break;
            default:
                row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

void CtrlKey(PlayRig& rig, char key) {
    platform::forms::KeyDown(rig.form(), key, platform::forms::CTRL_MASK);
}

// The cursor's row, column and box, drawn by hand for each shape: the box of (r, c) spans rows
// r / DOWNBOX * DOWNBOX onwards and columns c / ACROSSBOX * ACROSSBOX onwards.
struct UnitCase {
    game::play::test::Shape shape;
    int row;
    int column;
    Rows expected;
};

TEST(Form1Aids, RowColumnAndBoxShadeFollowsTheCursorOnSquareAndOblongBoxes) {
    const UnitCase cases[] = {
        {game::play::test::CLASSIC,
         4,
         4,
         {"....u....", "....u....", "....u....", "...uuu...", "uuuuCuuuu", "...uuu...", "....u....",
          "....u....", "....u...."}},
        {game::play::test::CLASSIC,
         1,
         7,
         {"......uuu", "uuuuuuuCu", "......uuu", ".......u.", ".......u.", ".......u.", ".......u.",
          ".......u.", ".......u."}},
        // Boxes 4 wide and 2 high.
        {game::play::test::EIGHT,
         5,
         1,
         {".u......", ".u......", ".u......", ".u......", "uuuu....", "uCuuuuuu", ".u......",
          ".u......"}},
        // Boxes 3 wide and 2 high.
        {game::play::test::MINI,
         2,
         4,
         {"....u.", "....u.", "uuuuCu", "...uuu", "....u.", "....u."}},
    };
    for (const UnitCase& c : cases) {
        auto rig = MakeRig();
        rig->OpenWithGivens(c.shape, 0);
        rig->Click(rig->play.shadeunits);
        rig->MoveTo(c.row, c.column);
        EXPECT_EQ(Picture(*rig), c.expected) << c.shape.size << " at " << c.row << "," << c.column;
    }
}

TEST(Form1Aids, SameSymbolShadeFollowsEntriesModesUndoAndRedo) {
    auto rig = MakeRig();
    // Rows 123456 and 456123 given.
    rig->OpenWithGivens(game::play::test::MINI, 12);
    rig->Click(rig->play.shadesymbols);
    EXPECT_TRUE(rig->play.shadesymbols.Checked());
    rig->MoveTo(0, 0); // holds 1, as (1, 3) does
    const Rows ones = {"C.....", "...s..", "......", "......", "......", "......"};
    EXPECT_EQ(Picture(*rig), ones);

    // A 1 typed at (2, 5), its answer: the cursor is there, both given 1s are shaded.
    rig->TypeAt(2, 5, '1');
    const Rows three = {"s.....", "...s..", ".....C", "......", "......", "......"};
    EXPECT_EQ(Picture(*rig), three);
    // "A" in letters mode is the same value.
    rig->Click(rig->play.letbutton);
    EXPECT_EQ(Picture(*rig), three);
    // Undone, the cursor cell is empty and nothing is shaded; redone, the shades come back.
    CtrlKey(*rig, 'Z');
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 2, 5)], "");
    EXPECT_EQ(Picture(*rig), (Rows{"......", "......", ".....C", "......", "......", "......"}));
    CtrlKey(*rig, 'Y');
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 2, 5)], "A");
    EXPECT_EQ(Picture(*rig), three);
    // Revealing an answer is a change like any other: the 6 at (3, 1) has no other copy shown.
    rig->MoveTo(3, 1);
    rig->Click(rig->play.revealbutton);
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 3, 1)], "F");
    EXPECT_EQ(Picture(*rig), (Rows{".....s", "..s...", "......", ".C....", "......", "......"}));
}

TEST(Form1Aids, ErrorColoursAndTheCursorShowThroughEveryShadeAndShadesGoWhenOff) {
    auto rig = MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    rig->Click(rig->play.shadeunits);
    rig->Click(rig->play.shadesymbols);
    // A 1 at (2, 0) repeats the given 1 above it in column 0: both are red, the cursor wins on
    // its own cell; the given 1 at (1, 3) repeats nothing and takes the same-symbol shade.
    rig->TypeAt(2, 0, '1');
    EXPECT_EQ(Picture(*rig), (Rows{"R.....", "u..s..", "Cuuuuu", "uuu...", "u.....", "u....."}));

    rig->Click(rig->play.shadeunits);
    rig->Click(rig->play.shadesymbols);
    EXPECT_FALSE(rig->play.shadeunits.Checked());
    EXPECT_EQ(Picture(*rig), (Rows{"R.....", "......", "C.....", "......", "......", "......"}));
}

TEST(Form1Aids, OptionsAreRememberedForTheNextStart) {
    tests::support::TempDir config;
    const auto file = config / "gridlark" / "settings.ini";
    {
        auto first = MakeRig(file);
        EXPECT_FALSE(first->play.shadeunits.Checked());
        first->OpenWithGivens(game::play::test::MINI, 0);
        first->Click(first->play.shadeunits);
    }
    EXPECT_EQ(tests::support::ReadFile(file), "[options]\nShadeRowColumnBox=true\n");
    auto second = MakeRig(file);
    EXPECT_TRUE(second->play.shadeunits.Checked());
    EXPECT_FALSE(second->play.shadesymbols.Checked());
    second->OpenWithGivens(game::play::test::MINI, 0);
    // The cursor starts at the top left.
    EXPECT_EQ(Picture(*second), (Rows{"Cuuuuu", "uuu...", "u.....", "u.....", "u.....", "u....."}));
}

// A settings file past its 64 KiB bound is not the game's to rewrite: it keeps every byte, the
// options still work for the run, and the player hears of it once.
TEST(Form1Aids, AnOversizedSettingsFileIsKeptAndToldOnce) {
    tests::support::TempDir config;
    const auto file = config / "settings.ini";
    const std::string big = "[options]\nShadeRowColumnBox=true\n" + std::string(64 * 1024, '#');
    tests::support::WriteFile(file, big);
    auto rig = MakeRig(file);
    rig->OpenWithGivens(game::play::test::MINI, 0);
    rig->Click(rig->play.shadeunits);
    EXPECT_TRUE(rig->play.shadeunits.Checked());
    rig->Click(rig->play.shadeunits);
    EXPECT_FALSE(rig->play.shadeunits.Checked());
    rig->Click(rig->play.shadesymbols);
    EXPECT_TRUE(rig->play.shadesymbols.Checked());

    EXPECT_EQ(tests::support::ReadFile(file), big);
    ASSERT_EQ(rig->dialogs.messages().size(), 1u);
    EXPECT_EQ(rig->dialogs.messages()[0].title, "File Access Problem");
    EXPECT_EQ(rig->dialogs.messages()[0].text, "Your options could not be saved in the file " +
                                                   file.string() + " (File too large).");
}

// Fresh puzzles starts off, is stored under its own key when switched on, and shows checked on the
// next start; the game's generator reads the same key.
TEST(Form1Aids, FreshPuzzlesIsRememberedForTheNextStart) {
    tests::support::TempDir config;
    const auto file = config / "gridlark" / "settings.ini";
    {
        auto first = MakeRig(file);
        EXPECT_FALSE(first->play.freshpuzzles.Checked());
        first->OpenWithGivens(game::play::test::MINI, 0);
        platform::forms::KeyDown(first->form(), 'F',
                                 platform::forms::CTRL_MASK | platform::forms::SHIFT_MASK);
        EXPECT_TRUE(first->play.freshpuzzles.Checked());
    }
    EXPECT_EQ(tests::support::ReadFile(file), "[options]\nFreshPuzzles=true\n");
    EXPECT_TRUE(platform::SettingsFile(file).Flag(game::FRESH_PUZZLES_OPTION, false));
    auto second = MakeRig(file);
    EXPECT_TRUE(second->play.freshpuzzles.Checked());
    second->OpenWithGivens(game::play::test::MINI, 0);
    second->Click(second->play.freshpuzzles);
    EXPECT_FALSE(second->play.freshpuzzles.Checked());
    EXPECT_EQ(tests::support::ReadFile(file), "[options]\nFreshPuzzles=false\n");
}

TEST(Form1Aids, AHintNamesAWrongEntryShadesItAndGoesWithTheNextMove) {
    auto rig = MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    // (2, 0)'s answer is 2; a 5 there repeats nothing, so only the hint can tell.
    rig->TypeAt(2, 0, '5');
    rig->MoveTo(5, 5);
    rig->Tick(30);
    const std::int32_t clock = rig->play.elapsedTime();
    const int undoPosition = rig->grid.Undo.Position;
    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), "Row 3, column 1 holds 5, which is not its answer.");
    EXPECT_EQ(Picture(*rig), (Rows{"......", "......", "h.....", "......", "......", ".....C"}));
    // A hint costs nothing: the clock, the history and the grid are as they were.
    EXPECT_EQ(rig->play.elapsedTime(), clock);
    EXPECT_EQ(rig->grid.Undo.Position, undoPosition);
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 2, 0)], "5");

    platform::forms::KeyDown(rig->form(), platform::forms::KEY_ARROW_LEFT, 0);
    EXPECT_EQ(rig->play.hintlabel.Caption(), "");
    EXPECT_EQ(Picture(*rig), (Rows{"......", "......", "......", "......", "......", "....C."}));
    // A click on a cell is a move too.
    CtrlKey(*rig, 'H');
    EXPECT_FALSE(rig->play.hintlabel.Caption().empty());
    rig->MoveTo(0, 5);
    EXPECT_EQ(rig->play.hintlabel.Caption(), "");
    EXPECT_EQ(Picture(*rig), (Rows{".....C", "......", "......", "......", "......", "......"}));
}

// The pointing grid of the hint's golden cases: box 6 holds 3 only in column 9, so 3 leaves
// r2c8, whose candidates are 3, 5 and 9. Its answer was found by a plain backtracking search
// written for this test (unique).
const char* const POINTING_PROBLEM =
    "6.98237.1..7915.86...476....6.53...7...7.261.7.264189.38.26.17....3...62..61....8";
const char* const POINTING_SOLUTION =
    "659823741427915386813476259961538427548792613732641895385269174194387562276154938";
const char* const POINTING_SENTENCE = "Box 6 can hold 3 only in column 9, so 3 can be removed "
                                      "from row 3, column 9 (locked candidates, pointing).";

TEST(Form1Aids, ASecondHintWritesItsEliminationIntoTheNotesAsOneUndoStep) {
    auto rig = MakeRig();
    rig->Open(game::play::test::CLASSIC, POINTING_SOLUTION, POINTING_PROBLEM);
    const int undoPosition = rig->grid.Undo.Position;
    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(),
              std::string(POINTING_SENTENCE) + " Press Ctrl+H again to write it into your notes.");
    EXPECT_EQ(rig->grid.Undo.Position, undoPosition);

    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), "The hint is written into your notes.");
    const game::NoteMask fiveAndNine = 0b1'0001'0000;
    EXPECT_EQ(rig->grid.Notes[2 * 9 + 8], fiveAndNine);
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(2, 8)]->Caption(), " 5 9");
    EXPECT_EQ(std::count_if(rig->grid.Notes.begin(), rig->grid.Notes.end(),
                            [](game::NoteMask notes) { return notes != 0; }),
              1);

    // The next hint is another step, as the notes now hold the elimination.
    CtrlKey(*rig, 'H');
    EXPECT_FALSE(rig->play.hintlabel.Caption().empty());
    EXPECT_EQ(rig->play.hintlabel.Caption().find(POINTING_SENTENCE), std::string::npos)
        << rig->play.hintlabel.Caption();

    // One undo step takes the notes back.
    CtrlKey(*rig, 'Z');
    EXPECT_EQ(rig->grid.Notes[2 * 9 + 8], 0);
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(2, 8)]->Caption(), "");
}

TEST(Form1Aids, EveryCommandHasAKeyShownBesideItsUnchangedToolTip) {
    auto rig = MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    game::PlayScreen& f = rig->play;
    struct Expected {
        platform::forms::Control& command;
        const char* tip; // empty for a menu command
        const char* key;
    };
    const Expected table[] = {
        {f.newpuzzlebutton, "Select a New Puzzle", "Ctrl+N"},
        {f.resetbutton, "Reset Puzzle", "Ctrl+R"},
        {f.printbutton, "Print Puzzle", "Ctrl+P"},
        {f.undobutton, "Undo", "Ctrl+Z"},
        {f.redobutton, "Redo", "Ctrl+Y"},
        {f.numbutton, "Use numbers in the grid", "F5"},
        {f.letbutton, "Use letters in the grid", "F6"},
        {f.pencilbutton, "Generate pencil marks automatically", "F7"},
        {f.clearpencilbutton, "Clear pencil marks", "F8"},
        {f.revealbutton, "Reveal the highlighted square's answer", "F9"},
        {f.solutionbutton, "Display Complete Solution", "Shift+F9"},
        {f.helpbutton, "Help", "F2"},
        {f.emailbutton, "Email puzzle", "Ctrl+M"},
        {f.pauseclockbutton, "Pause clock", "F3"},
        {f.startclockbutton, "Start clock", "F4"},
        {f.errorson, "", "Ctrl+Shift+E"},
        {f.errorsoff, "", "Ctrl+Shift+X"},
        {f.shadeunits, "", "Ctrl+Shift+B"},
        {f.shadesymbols, "", "Ctrl+Shift+S"},
        {f.removenotes, "", "Ctrl+Shift+N"},
        {f.showhint, "", "Ctrl+H"},
        {f.freshpuzzles, "", "Ctrl+Shift+F"},
    };
    for (const Expected& e : table) {
        EXPECT_EQ(e.command.ShortcutText(), e.key) << e.command.name();
        if (*e.tip) {
            EXPECT_EQ(static_cast<platform::forms::VisualControl&>(e.command).ToolTipText(), e.tip);
        }
    }
    // Ctrl with a symbol key is left to the grid: none of them is a command, but for the hint's
    // Ctrl+H.
    for (char key : std::string("123456789ABCDEFGI")) {
        rig->MoveTo(4, 4);
        const std::string before = rig->Cells();
        CtrlKey(*rig, key);
        EXPECT_EQ(rig->Cells(), before) << key;
        EXPECT_TRUE(rig->Messages().empty()) << key;
    }
    // F6 switches to letters, F5 back.
    platform::forms::KeyDown(rig->form(), platform::forms::KEY_F1 + 5, 0);
    EXPECT_FALSE(rig->grid.NumbersMode);
    platform::forms::KeyDown(rig->form(), platform::forms::KEY_F1 + 4, 0);
    EXPECT_TRUE(rig->grid.NumbersMode);
}

TEST(Form1Aids, CtrlZAndCtrlYUndoAndRedo) {
    auto rig = MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    rig->TypeAt(4, 4, '1');
    rig->TypeAt(4, 5, '2');
    CtrlKey(*rig, 'Z');
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 5)], "");
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 4)], "1");
    CtrlKey(*rig, 'Z');
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 4)], "");
    CtrlKey(*rig, 'Y');
    CtrlKey(*rig, 'Y');
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 4)], "1");
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 5)], "2");
    // Without Ctrl the key is only typing, and Z is no symbol.
    platform::forms::KeyDown(rig->form(), 'Z', 0);
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 5)], "2");
}

TEST(Form1Aids, ACommandHiddenOnTheScreenIsNotGivenByItsKey) {
    auto rig = MakeRig();
    rig->play.OpenSolver({6, 3, 2});
    ASSERT_FALSE(rig->play.printbutton.Visible());
    CtrlKey(*rig, 'P');
    EXPECT_TRUE(rig->Messages().empty());
}

TEST(Form1Aids, CellsCarryNamesForAScreenReader) {
    auto rig = MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    rig->TypeAt(2, 4, '6');
    const auto name = [&](int r, int c) {
        return rig->play.cellLabels[LayoutIndex(r, c)]->AccessibleName();
    };
    EXPECT_EQ(name(0, 0), "Row 1, column 1, 1, given");
    EXPECT_EQ(name(1, 5), "Row 2, column 6, 3, given");
    EXPECT_EQ(name(2, 4), "Row 3, column 5, 6, entered");
    EXPECT_EQ(name(5, 2), "Row 6, column 3, empty");
    rig->Click(rig->play.letbutton);
    EXPECT_EQ(name(2, 4), "Row 3, column 5, F, entered");
    platform::forms::KeyDown(rig->form(), platform::forms::KEY_DELETE, 0);
    EXPECT_EQ(name(2, 4), "Row 3, column 5, empty");
}

} // namespace
