// Editing on PlayScreen: keys, clicks, pencil marks, modes, reveal, undo and redo.

#include "game/engine/cell_notes.h"
#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;
using game::play::test::CLASSIC;
using game::play::test::JUNIOR;
using game::play::test::JUNIOR_PROBLEM;
using game::play::test::JUNIOR_SOLUTION;
using game::play::test::JuniorRig;
using game::play::test::MINI;
using platform::MessageAnswer;

// Each case opens a fresh rig, types one key at (1,1), and checks the stored text and the caption.
// Some keys other than digits are mapped: key 163 enters 3 and '!' enters 1. Out-of-range symbols
// are dropped: '0', a 7 on the six-wide Mini, a 'g' beyond its letters, and a digit in letters
// mode. Lower case is stored as capitals, and 'I' fits the nine letters of Classic.
TEST(Form1Editing, TypedKeysEnterSymbolsOfTheGridAndMode) {
    struct Case {
        game::play::test::Shape shape;
        bool letters;
        int key;
        char cell; // '.' when nothing is entered
    };
    const Case cases[] = {
        {CLASSIC, false, '5', '5'}, {CLASSIC, false, 163, '3'}, {CLASSIC, false, '!', '1'},
        {CLASSIC, false, '0', '.'}, {CLASSIC, false, 'A', '.'}, {MINI, false, '7', '.'},
        {MINI, false, '6', '6'},    {MINI, false, '&', '.'},    {CLASSIC, true, 'b', 'B'},
        {CLASSIC, true, 'I', 'I'},  {CLASSIC, true, '2', '.'},  {MINI, true, 'g', '.'},
        {JUNIOR, true, 'd', 'D'},
    };
    for (const Case& c : cases) {
        auto rig = game::play::test::MakeRig();
        rig->OpenWithGivens(c.shape, 0);
        if (c.letters) {
            rig->Click(rig->play.letbutton);
        }
        rig->TypeAt(1, 1, c.key);
        // The labels are indexed by screen layout, while CellText uses the grid's compact index,
        // so each check converts the same cell both ways.
        const int label = LayoutIndex(1, 1);
        const std::string expected = c.cell == '.' ? "" : std::string(1, c.cell);
        EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 1, 1)], expected)
            << "key " << c.key;
        EXPECT_EQ(rig->play.symbolLabels[label]->Caption(), expected) << "key " << c.key;
        if (!expected.empty()) {
            // Every accepted entry is drawn in the entered ink 0xC04040.
            EXPECT_EQ(rig->play.symbolLabels[label]->ForeColor(), 0xC04040u);
        }
        // The input box is emptied after every key, accepted or not, so keys never pile up in it.
        EXPECT_EQ(rig->play.inputbox.Text(), "");
    }
}

// Typing, Delete and Backspace all leave a given alone. An entry can be replaced by typing over
// it, and Backspace clears it from both the text and the caption.
TEST(Form1Editing, GivensCannotBeTypedOverOrErased) {
    auto rig = JuniorRig();
    rig->TypeAt(0, 0, '2');
    EXPECT_EQ(rig->grid.CellText[0], "1");
    rig->KeyDown(platform::forms::KEY_DELETE);
    rig->KeyDown(platform::forms::KEY_BACK);
    EXPECT_EQ(rig->grid.CellText[0], "1");
    EXPECT_EQ(rig->play.symbolLabels[0]->Caption(), "1");

    rig->TypeAt(0, 1, '3');
    rig->TypeAt(0, 1, '2'); // an entry may be typed over
    EXPECT_EQ(rig->grid.CellText[1], "2");
    rig->KeyDown(platform::forms::KEY_BACK);
    EXPECT_EQ(rig->grid.CellText[1], "");
    EXPECT_EQ(rig->play.symbolLabels[1]->Caption(), "");
}

// The arrows wrap around the grid. Down from the last row goes to the top of the same column, and
// up from the top goes to the bottom. Left from column 0 stays in the row at column 8. Right from
// the end of a row goes to the start of the next, except at (8,8), where the cursor stays. The new
// cursor cell turns 0xFF7070 and the old one turns white.
TEST(Form1Editing, ArrowKeysWalkPastTheFrameBars) {
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(CLASSIC, 0);
    struct Case {
        int row, column, key, toRow, toColumn;
    };
    const Case cases[] = {
        {8, 3, platform::forms::KEY_ARROW_DOWN, 0, 3}, // past the horizontal bar at layout 728
        {0, 2, platform::forms::KEY_ARROW_UP, 8, 2},   // past the vertical bar at layout 756
        {0, 0, platform::forms::KEY_ARROW_LEFT, 0, 8},
        {3, 8, platform::forms::KEY_ARROW_RIGHT, 4, 0},
        {8, 8, platform::forms::KEY_ARROW_RIGHT, 8, 8},
        {8, 0, platform::forms::KEY_ARROW_DOWN, 0, 0},
        {4, 4, platform::forms::KEY_ARROW_UP, 3, 4},
        {6, 1, platform::forms::KEY_ARROW_LEFT, 6, 0},
    };
    for (const Case& c : cases) {
        rig->MoveTo(c.row, c.column);
        rig->KeyDown(c.key);
        // CursorLabel holds the cursor's layout index, not its compact index.
        EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(c.toRow, c.toColumn))
            << c.row << "," << c.column << " key " << c.key;
        EXPECT_EQ(rig->play.cellLabels[LayoutIndex(c.toRow, c.toColumn)]->BackColor(), 0xFF7070u);
        if (c.toRow != c.row || c.toColumn != c.column) {
            EXPECT_EQ(rig->play.cellLabels[LayoutIndex(c.row, c.column)]->BackColor(), 0xFFFFFFu);
        }
    }
}

// Clicking a used-symbol count does not move the cursor. Clicking a cell's symbol label, or
// double-clicking its cell label, moves the cursor there.
TEST(Form1Editing, ClicksOutsideTheGridKeepTheCursor) {
    auto rig = JuniorRig();
    rig->MoveTo(2, 1);
    rig->Click(*rig->play.cellLabels[812]); // a used-symbol count
    EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(2, 1));
    rig->Click(*rig->play.symbolLabels[LayoutIndex(3, 2)]);
    EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(3, 2));
    platform::forms::DoubleClickControl(*rig->play.cellLabels[LayoutIndex(1, 3)],
                                        platform::forms::LEFT_BUTTON, 0, 0);
    EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(1, 3));
}

TEST(Form1Editing, EnterAndRightClickShowOneCellsPencilMarks) {
    auto rig = JuniorRig();
    // Cell (0,1) sees 1 (row, box), 4 (row), 2 given at nothing: candidates 2 and 3.
    rig->MoveTo(0, 1);
    // Return shows the candidates of the cursor's cell only. As numbers, each candidate is written
    // after a blank.
    rig->KeyDown(platform::forms::KEY_RETURN);
    EXPECT_EQ(rig->play.cellLabels[1]->Caption(), " 2 3");
    // The hint goes as soon as a pencil mark is asked for.
    EXPECT_EQ(rig->play.cellLabels[0]->ToolTipText(), "");
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(2, 0)]->Caption(), "");
    // A right click moves the cursor to the clicked cell as well as showing its marks.
    rig->RightClick(*rig->play.symbolLabels[LayoutIndex(2, 0)]);
    EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(2, 0));
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(2, 0)]->Caption(), " 2 3");
    // Typing a 2 in the same box takes it from the marks.
    rig->TypeAt(1, 0, '3');
    // Marks already shown are kept up to date: the 3 typed at (1,0) leaves only 2 in (2,0), and
    // also in (0,1), which shares its box.
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(2, 0)]->Caption(), " 2");
    EXPECT_EQ(rig->play.cellLabels[1]->Caption(), " 2");
    rig->Click(rig->play.letbutton);
    // Switching modes rewrites the shown marks in the letter format, each letter followed by a
    // blank.
    EXPECT_EQ(rig->play.cellLabels[1]->Caption(), "B ");
    // A filled cell shows none.
    rig->MoveTo(0, 0);
    // Return on a filled cell clears its marks rather than showing any.
    rig->KeyDown(platform::forms::KEY_RETURN);
    EXPECT_EQ(rig->play.cellLabels[0]->Caption(), "");
}

// In letters mode a cell's own pencil marks are written letter by letter, each followed by a
// blank, as every refresh writes them: cell (0,1) of the Junior puzzle can hold 2 and 3.
TEST(Form1Editing, OneCellsPencilMarksInLettersModeAreInThePencilMarksFormat) {
    auto rig = JuniorRig();
    rig->Click(rig->play.letbutton);
    rig->MoveTo(0, 1);
    rig->KeyDown(platform::forms::KEY_RETURN);
    EXPECT_EQ(rig->play.cellLabels[1]->Caption(), "B C ");
    // A right click on the cell label itself works like one on its symbol label.
    rig->RightClick(*rig->play.cellLabels[LayoutIndex(2, 0)]);
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(2, 0)]->Caption(), "B C ");
}

// Each question defaults to No and sounds a beep, three beeps in all. With No the automatic marks
// stay off. With Yes every empty cell gets its candidates. Clearing the marks also turns the
// automatic marks off.
TEST(Form1Editing, AutomaticPencilMarksAfterTheirQuestion) {
    auto rig = JuniorRig();
    rig->ClickAnswering(rig->play.pencilbutton, MessageAnswer::No);
    EXPECT_FALSE(rig->grid.AutoPencil);
    EXPECT_EQ(rig->play.cellLabels[1]->Caption(), "");
    rig->ClickAnswering(rig->play.pencilbutton, MessageAnswer::Yes);
    EXPECT_TRUE(rig->grid.AutoPencil);
    EXPECT_EQ(rig->play.cellLabels[1]->Caption(), " 2 3");
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(3, 2)]->Caption(), " 2 3");
    rig->ClickAnswering(rig->play.clearpencilbutton, MessageAnswer::Yes);
    EXPECT_FALSE(rig->grid.AutoPencil);
    EXPECT_EQ(rig->play.cellLabels[1]->Caption(), "");
    EXPECT_EQ(rig->Messages(),
              (std::vector<std::string>{
                  "Automatic Pencil marks: Are you sure you want to generate pencil marks "
                  "automatically?",
                  "Automatic Pencil marks: Are you sure you want to generate pencil marks "
                  "automatically?",
                  "Clear Pencil marks: Are you sure you want to clear the pencil marks?"}));
    EXPECT_EQ(rig->dialogs.messages()[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(rig->dialogs.beeps().size(), 3u);
}

// Switching modes rewrites every cell, givens included, and the used-symbol row with its heading.
// The counts at 812 stay as digits. Switching back restores the numbers exactly.
TEST(Form1Editing, ModeSwitchConvertsEveryCellAndTheUsedSymbolRow) {
    auto rig = JuniorRig();
    rig->TypeAt(0, 1, '2');
    rig->Click(rig->play.letbutton);
    EXPECT_FALSE(rig->grid.NumbersMode);
    EXPECT_EQ(rig->Cells(), "AB...D....D....A");
    EXPECT_EQ(rig->play.symbolLabels[1]->Caption(), "B");
    EXPECT_EQ(rig->play.symbolLabels[832]->Caption(), "Letters used");
    EXPECT_EQ(rig->play.symbolLabels[813]->Caption(), "B");
    EXPECT_EQ(rig->play.cellLabels[812]->Caption(), "2"); // counts stay numbers
    rig->Click(rig->play.numbutton);
    EXPECT_EQ(rig->Cells(), "12...4....4....1");
    EXPECT_EQ(rig->play.symbolLabels[832]->Caption(), "Numbers used");
    EXPECT_EQ(rig->play.symbolLabels[813]->Caption(), "2");
}

// Reveal writes the solution's answer in the mode shown at the time: 3 as a number, then A in
// letters mode. Each reveal is a step that undo and redo step through.
TEST(Form1Editing, RevealWritesTheAnswerInTheCurrentModeAndCanBeUndone) {
    auto rig = JuniorRig();
    rig->MoveTo(1, 0);
    rig->Click(rig->play.revealbutton);
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 1, 0)], "3");
    rig->Click(rig->play.letbutton);
    rig->MoveTo(1, 2);
    rig->Click(rig->play.revealbutton);
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 1, 2)], "A");
    EXPECT_EQ(rig->play.symbolLabels[LayoutIndex(1, 2)]->Caption(), "A");
    // In letters mode, the earlier revealed 3 now reads C.
    EXPECT_EQ(rig->Cells(), "A...CDA...D....A");
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(rig->Cells(), "A...CD....D....A");
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(rig->Cells(), "A....D....D....A");
    rig->Click(rig->play.redobutton);
    EXPECT_EQ(rig->Cells(), "A...CD....D....A");
}

// Undo clears the text and the caption and moves the cursor back to the undone cell. A new entry
// after an undo drops the redo history, so redo does nothing.
TEST(Form1Editing, UndoRestoresTextsCaptionsAndCursor) {
    auto rig = JuniorRig();
    rig->TypeAt(0, 1, '2');
    rig->TypeAt(2, 3, '3');
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(rig->Cells(), "12...4....4....1");
    EXPECT_EQ(rig->play.symbolLabels[LayoutIndex(2, 3)]->Caption(), "");
    EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(2, 3));
    rig->TypeAt(3, 0, '4'); // a new entry: the undone one cannot come back
    rig->Click(rig->play.redobutton);
    EXPECT_EQ(rig->Cells(), "12...4....4.4..1");
    rig->Click(rig->play.undobutton);
    // Two undos take back the 4 and the 2. The given 1 keeps its caption, so undo never touches
    // the givens.
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(rig->Cells(), JUNIOR_PROBLEM);
    EXPECT_EQ(rig->play.symbolLabels[0]->Caption(), "1");
}

// A label beside the grid shows no cell: with the cursor there (only a call, never a click on the
// hidden label, puts it there) every edit leaves the grid and the labels as they were.
TEST(Form1Editing, ACursorOnALabelThatShowsNoCellEditsNothing) {
    auto rig = JuniorRig();
    // Column 10 is a layout position with no cell of the 4 x 4 grid behind it.
    const int beside = LayoutIndex(0, 10); // row 0, far right of a 4 x 4 grid
    // Calling the click handler directly is the only way the cursor gets there.
    rig->play.cellLabels_Click(beside);
    ASSERT_EQ(rig->play.labels().CursorLabel, beside);
    // Every editing route is tried in turn: a typed key, Return, Delete, a Ctrl note, reveal and a
    // right click.
    rig->Press('2');
    rig->KeyDown(platform::forms::KEY_RETURN);
    rig->KeyDown(platform::forms::KEY_DELETE);
    platform::forms::KeyDown(rig->form(), '3', platform::forms::CTRL_MASK);
    rig->Click(rig->play.revealbutton);
    rig->play.cellLabels_MouseDown(beside, platform::forms::RIGHT_BUTTON);
    EXPECT_EQ(rig->Cells(), JUNIOR_PROBLEM);
    EXPECT_EQ(rig->play.symbolLabels[beside]->Caption(), "");
    // The cell label keeps the single blank it already showed, and no note bit is set anywhere.
    EXPECT_EQ(rig->play.cellLabels[beside]->Caption(), " ");
    EXPECT_TRUE(std::all_of(rig->grid.Notes.begin(), rig->grid.Notes.end(),
                            [](game::NoteMask notes) { return notes == 0; }));
}

} // namespace
