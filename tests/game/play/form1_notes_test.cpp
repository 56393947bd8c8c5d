// The player's own notes on PlayScreen: Ctrl with a symbol key, how they are shown, undo and redo,
// "Clear pencil marks" and "Clear my notes", and striking an entered symbol from the notes around
// it.

#include "game/engine/cell_notes.h"
#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;
using game::play::test::JUNIOR;
using game::play::test::JUNIOR_PROBLEM;
using game::play::test::JUNIOR_SOLUTION;
using game::play::test::JuniorRig;
using game::play::test::MINI;
using platform::MessageAnswer;

void CtrlKey(game::play::test::PlayRig& rig, int keyCode, int shift = platform::forms::CTRL_MASK) {
    platform::forms::KeyDown(rig.form(), keyCode, shift);
}

// Ctrl with the key of each value, in the cursor cell.
void Note(game::play::test::PlayRig& rig, int row, int column, const std::string& keys) {
    rig.MoveTo(row, column);
    for (char key : keys) {
        CtrlKey(rig, key);
    }
}

game::NoteMask NotesAt(const game::play::test::PlayRig& rig, int row, int column) {
    return rig.grid.Notes[game::CompactIndex(rig.grid, row, column)];
}

std::string PencilAt(const game::play::test::PlayRig& rig, int row, int column) {
    return rig.play.cellLabels[LayoutIndex(row, column)]->Caption();
}

TEST(Form1Notes, CtrlWithASymbolKeyTogglesANoteInAnEmptyCellOnly) {
    struct Case {
        const char* what;
        bool letters;
        int row, column;
        std::vector<int> keys; // key codes, each with Ctrl held
        int shift;
        game::NoteMask notes; // bit v - 1 for value v
        const char* caption;
    };
    // Numbers mode shows a blank before each digit, letters mode a blank after each letter.
    const Case cases[] = {
        {"one note", false, 0, 1, {'3'}, platform::forms::CTRL_MASK, 0b0100, " 3"},
        {"two, shown in order",
         false,
         0,
         1,
         {'3', '2'},
         platform::forms::CTRL_MASK,
         0b0110,
         " 2 3"},
        {"a second press takes it out", false, 0, 1, {'3', '3'}, platform::forms::CTRL_MASK, 0, ""},
        {"a given ignores it", false, 0, 0, {'2'}, platform::forms::CTRL_MASK, 0, ""},
        {"beyond the grid's symbols", false, 0, 1, {'5', '0'}, platform::forms::CTRL_MASK, 0, ""},
        {"a letter in numbers mode", false, 0, 1, {'B'}, platform::forms::CTRL_MASK, 0, ""},
        {"without Ctrl nothing", false, 0, 1, {'2'}, 0, 0, ""},
        {"Ctrl with Alt is no command",
         false,
         0,
         1,
         {'2'},
         platform::forms::CTRL_MASK | platform::forms::ALT_MASK,
         0,
         ""},
        {"letters mode takes letters",
         true,
         0,
         1,
         {'D', 'B'},
         platform::forms::CTRL_MASK,
         0b1010,
         "B D "},
        {"and digits by their value", true, 0, 1, {'2'}, platform::forms::CTRL_MASK, 0b0010, "B "},
    };
    for (const Case& c : cases) {
        auto rig = JuniorRig();
        if (c.letters) {
            rig->Click(rig->play.letbutton);
        }
        rig->MoveTo(c.row, c.column);
        for (int key : c.keys) {
            CtrlKey(*rig, key, c.shift);
        }
        EXPECT_EQ(NotesAt(*rig, c.row, c.column), c.notes) << c.what;
        EXPECT_EQ(PencilAt(*rig, c.row, c.column), c.caption) << c.what;
        // No key typed a symbol on the way.
        EXPECT_EQ(rig->Cells(), c.letters ? "A....D....D....A" : JUNIOR_PROBLEM) << c.what;
    }
}

// On a 9 x 9 grid in letters mode H is a symbol, but Ctrl+H asks for the hint: the note for H is
// written with Ctrl+8 instead.
TEST(Form1Notes, InLettersModeCtrlHIsTheHintAndCtrl8WritesH) {
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::CLASSIC, 30);
    rig->Click(rig->play.letbutton);
    int empty = 0;
    while (!rig->grid.CellText[empty].empty()) {
        ++empty;
    }
    const int row = empty / 9, column = empty % 9;
    Note(*rig, row, column, "H");
    EXPECT_EQ(NotesAt(*rig, row, column), 0);
    EXPECT_FALSE(rig->play.hintlabel.Caption().empty());
    Note(*rig, row, column, "8");
    EXPECT_EQ(NotesAt(*rig, row, column), 0b1000'0000);
}

TEST(Form1Notes, AFilledCellTakesNoNotesAndLosesItsOwnWhenFilled) {
    auto rig = JuniorRig();
    Note(*rig, 0, 1, "23");
    rig->Press('2'); // the cell is filled: its notes go
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0);
    CtrlKey(*rig, '3');
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0);
    EXPECT_EQ(PencilAt(*rig, 0, 1), "");
}

TEST(Form1Notes, OwnNotesWinOverAutomaticPencilMarks) {
    auto rig = JuniorRig();
    rig->ClickAnswering(rig->play.pencilbutton, MessageAnswer::Yes);
    // Worked from the grid: (0,1) sees 1 in its row and box and 4 in its box: 2 and 3 remain;
    // (2,0) sees 4 in its row and 1 in its column: 2 and 3 as well.
    EXPECT_EQ(PencilAt(*rig, 0, 1), " 2 3");
    EXPECT_EQ(PencilAt(*rig, 2, 0), " 2 3");
    // A note need not be a candidate: the 1 in the row does not stop the player writing it.
    Note(*rig, 0, 1, "1");
    EXPECT_EQ(PencilAt(*rig, 0, 1), " 1");
    EXPECT_EQ(PencilAt(*rig, 2, 0), " 2 3");
    CtrlKey(*rig, '1');
    EXPECT_EQ(PencilAt(*rig, 0, 1), " 2 3");
}

TEST(Form1Notes, NotesShowWithoutAutomaticPencilMarksAndFollowTheMode) {
    auto rig = JuniorRig();
    Note(*rig, 1, 0, "42");
    EXPECT_EQ(PencilAt(*rig, 1, 0), " 2 4");
    EXPECT_EQ(PencilAt(*rig, 2, 0), "");
    rig->Click(rig->play.letbutton);
    EXPECT_EQ(PencilAt(*rig, 1, 0), "B D ");
    // Taking the notes away leaves the cell without marks, as before them.
    CtrlKey(*rig, 'B');
    CtrlKey(*rig, 'D');
    EXPECT_EQ(PencilAt(*rig, 1, 0), "");
}

TEST(Form1Notes, EachToggleIsOneUndoStepAndRedoBringsItBack) {
    auto rig = JuniorRig();
    Note(*rig, 0, 1, "2");
    Note(*rig, 0, 2, "3");
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(NotesAt(*rig, 0, 2), 0);
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0b0010);
    EXPECT_EQ(PencilAt(*rig, 0, 2), "");
    EXPECT_EQ(PencilAt(*rig, 0, 1), " 2");
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0);
    rig->Click(rig->play.redobutton);
    rig->Click(rig->play.redobutton);
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0b0010);
    EXPECT_EQ(NotesAt(*rig, 0, 2), 0b0100);
    EXPECT_EQ(PencilAt(*rig, 0, 2), " 3");
}

TEST(Form1Notes, UndoingAnEntryRestoresTheNotesItRemoved) {
    auto rig = JuniorRig();
    Note(*rig, 0, 1, "23"); // same row as (0,3)
    Note(*rig, 2, 3, "3");  // same column
    rig->TypeAt(0, 3, '3');
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0b0010);
    EXPECT_EQ(NotesAt(*rig, 2, 3), 0);
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(rig->Cells(), JUNIOR_PROBLEM);
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0b0110);
    EXPECT_EQ(NotesAt(*rig, 2, 3), 0b0100);
    EXPECT_EQ(PencilAt(*rig, 0, 1), " 2 3");
    rig->Click(rig->play.redobutton);
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 0, 3)], "3");
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0b0010);
    EXPECT_EQ(NotesAt(*rig, 2, 3), 0);
}

bool PencilBold(const game::play::test::PlayRig& rig, int row, int column) {
    return rig.play.cellLabels[LayoutIndex(row, column)]->FontBold();
}

// The player's notes are drawn bold, computed marks regular; a cell's notes going leaves its
// computed marks regular again.
TEST(Form1Notes, NotesAreDrawnBoldAndComputedMarksRegular) {
    auto rig = JuniorRig();
    rig->ClickAnswering(rig->play.pencilbutton, MessageAnswer::Yes);
    Note(*rig, 3, 2, "3");
    // Row 1 holds a 4 and column 0 a 1: (1, 0) may be 2 or 3.
    EXPECT_EQ(PencilAt(*rig, 1, 0), " 2 3");
    EXPECT_FALSE(PencilBold(*rig, 1, 0));
    EXPECT_EQ(PencilAt(*rig, 3, 2), " 3");
    EXPECT_TRUE(PencilBold(*rig, 3, 2));
    Note(*rig, 3, 2, "3");
    // Row 3 holds a 1 and column 2 a 4: the computed 2 and 3 are back.
    EXPECT_EQ(PencilAt(*rig, 3, 2), " 2 3");
    EXPECT_FALSE(PencilBold(*rig, 3, 2));
}

// "Clear pencil marks" (F8) takes the computed marks and leaves the notes; "Clear my notes"
// (Shift+F8) asks, then takes the notes and leaves the computed marks, in one undo step.
TEST(Form1Notes, ClearPencilMarksKeepsTheNotesAndClearMyNotesTakesThemInOneUndoStep) {
    auto rig = JuniorRig();
    Note(*rig, 0, 1, "2");
    Note(*rig, 3, 2, "34");
    rig->RightClick(*rig->play.cellLabels[LayoutIndex(1, 0)]);
    EXPECT_EQ(PencilAt(*rig, 1, 0), " 2 3");
    // Unanswered, the question keeps its default: No.
    CtrlKey(*rig, platform::forms::KEY_F1 + 7, 0);
    EXPECT_EQ(PencilAt(*rig, 1, 0), " 2 3");
    rig->dialogs.QueueAnswer(MessageAnswer::Yes);
    CtrlKey(*rig, platform::forms::KEY_F1 + 7, 0);
    EXPECT_EQ(PencilAt(*rig, 1, 0), "");
    EXPECT_EQ(NotesAt(*rig, 3, 2), 0b1100);
    EXPECT_EQ(PencilAt(*rig, 3, 2), " 3 4");

    rig->RightClick(*rig->play.cellLabels[LayoutIndex(1, 0)]);
    rig->ClickAnswering(rig->play.clearnotes, MessageAnswer::No);
    EXPECT_EQ(NotesAt(*rig, 3, 2), 0b1100);
    rig->dialogs.QueueAnswer(MessageAnswer::Yes);
    CtrlKey(*rig, platform::forms::KEY_F1 + 7, platform::forms::SHIFT_MASK);
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0);
    EXPECT_EQ(NotesAt(*rig, 3, 2), 0);
    EXPECT_EQ(PencilAt(*rig, 3, 2), "");
    EXPECT_EQ(PencilAt(*rig, 1, 0), " 2 3");
    rig->Click(rig->play.undobutton);
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0b0010);
    EXPECT_EQ(NotesAt(*rig, 3, 2), 0b1100);
    EXPECT_EQ(PencilAt(*rig, 3, 2), " 3 4");
    EXPECT_EQ(rig->Messages(),
              (std::vector<std::string>{
                  "Clear Pencil marks: Are you sure you want to clear the pencil marks?",
                  "Clear Pencil marks: Are you sure you want to clear the pencil marks?",
                  "Clear my notes: Are you sure you want to clear all of your own notes?",
                  "Clear my notes: Are you sure you want to clear all of your own notes?"}));
}

TEST(Form1Notes, ResetTakesTheNotesWithTheEntries) {
    auto rig = JuniorRig();
    Note(*rig, 0, 1, "2");
    rig->ClickAnswering(rig->play.resetbutton, MessageAnswer::Yes);
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0);
    EXPECT_EQ(PencilAt(*rig, 0, 1), "");
}

// A 6 x 6 grid has boxes 3 columns wide and 2 rows high. A 5 is typed at row 2, column 4, whose
// box is rows 2-3, columns 3-5. Every other cell listed holds a note of 5 (and of 1, which no
// entry touches).
struct Around {
    int row, column;
    bool struck; // shares the row, the column or the box with (2, 4)
};
const Around AROUND[] = {
    {2, 0, true},  // same row
    {5, 4, true},  // same column
    {3, 3, true},  // same box only
    {3, 5, true},  // same box only
    {3, 2, false}, // the box's rows, left of its columns
    {0, 5, false}, // the box's columns, above its rows
    {4, 3, false}, // below the box
    {1, 1, false}, // nowhere near
};

TEST(Form1Notes, AnEnteredSymbolLeavesTheNotesOfItsRowColumnAndBox) {
    for (bool option : {true, false}) {
        auto rig = game::play::test::MakeRig();
        rig->OpenWithGivens(MINI, 0);
        EXPECT_TRUE(rig->play.removenotes.Checked());
        if (!option) {
            rig->Click(rig->play.removenotes);
        }
        EXPECT_EQ(rig->play.RemoveNotesOnEntry(), option);
        EXPECT_EQ(rig->play.removenotes.Checked(), option);
        for (const Around& a : AROUND) {
            Note(*rig, a.row, a.column, "51");
        }
        rig->TypeAt(2, 4, '5');
        for (const Around& a : AROUND) {
            const game::NoteMask expected = a.struck && option ? 0b00001 : 0b10001;
            EXPECT_EQ(NotesAt(*rig, a.row, a.column), expected)
                << a.row << "," << a.column << " option " << option;
        }
    }
}

TEST(Form1Notes, TheOptionIsTheMenuCommandsCaptionAndTurnsBackOn) {
    auto rig = JuniorRig();
    EXPECT_EQ(rig->play.removenotes.Caption(), "Remove notes when a symbol is entered");
    EXPECT_EQ(rig->play.removenotes.parent, "options");
    rig->Click(rig->play.removenotes);
    rig->Click(rig->play.removenotes);
    EXPECT_TRUE(rig->play.RemoveNotesOnEntry());
    EXPECT_TRUE(rig->play.removenotes.Checked());
    rig->play.SetRemoveNotesOnEntry(false);
    EXPECT_FALSE(rig->play.removenotes.Checked());
    // Its key turns it on again.
    CtrlKey(*rig, 'N', platform::forms::CTRL_MASK | platform::forms::SHIFT_MASK);
    EXPECT_TRUE(rig->play.RemoveNotesOnEntry());
    EXPECT_TRUE(rig->play.removenotes.Checked());
}

TEST(Form1Notes, ARevealedAnswerIsStruckFromTheNotesAroundIt) {
    auto rig = JuniorRig();
    Note(*rig, 0, 2, "32");
    Note(*rig, 0, 1, "2");
    // The answer at (0,1) is 2 (solution row 1234).
    rig->Click(rig->play.revealbutton);
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 0, 1)], "2");
    EXPECT_EQ(NotesAt(*rig, 0, 1), 0);
    EXPECT_EQ(NotesAt(*rig, 0, 2), 0b0100);
}

} // namespace
