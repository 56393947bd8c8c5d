// PlayScreen laid out for puzzles of every size, on screens of different sizes and resolutions.

#include "tests/game/play/play_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;
using game::play::test::CLASSIC;
using game::play::test::JUNIOR;
using game::play::test::MINI;

// A control's rectangle as its Left, Top, Width and Height report it; these tests multiply pixel
// positions by the twips per pixel (15 unless set) to get these values.
struct Box {
    int left, top, width, height;
};

Box BoxOf(const platform::forms::VisualControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// Checks the four edges one by one and tags each failure with the control's qualified name, so a
// failure inside a loop over many controls shows which one is off.
void ExpectBox(const platform::forms::VisualControl& control, Box expected) {
    const Box box = BoxOf(control);
    EXPECT_EQ(box.left, expected.left) << control.QualifiedName();
    EXPECT_EQ(box.top, expected.top) << control.QualifiedName();
    EXPECT_EQ(box.width, expected.width) << control.QualifiedName();
    EXPECT_EQ(box.height, expected.height) << control.QualifiedName();
}

TEST(Form1Layout, ClassicCellsAtFifteenTwipsPerPixel) {
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(CLASSIC, 30);
    game::PlayScreen& f = rig->play;
    // Cells step by the pitch, and one gap is added each time a box border is crossed: column 3
    // adds one gap, column 6 two. For (4, 6) that gives left 1200 + 5256 + 120 = 6576 and top 1200
    // + 3504 + 60 = 4764.
    EXPECT_EQ(f.geometry().pitch, 876);
    const int gap = 60;
    struct Cell {
        int row, column, left, top;
    };
    const Cell cells[] = {{0, 0, 1200, 1200},
                          {0, 2, 1200 + 2 * 876, 1200},
                          {0, 3, 1200 + 3 * 876 + gap, 1200},
                          {4, 6, 1200 + 6 * 876 + 2 * gap, 1200 + 4 * 876 + gap},
                          {8, 8, 1200 + 8 * 876 + 2 * gap, 1200 + 8 * 876 + 2 * gap}};
    for (const Cell& c : cells) {
        const int i = LayoutIndex(c.row, c.column);
        // Each cell is 896 wide, 20 more than the pitch, so neighbouring cells overlap by 20.
        ExpectBox(*f.cellLabels[i], {c.left, c.top, 896, 896});
        ExpectBox(*f.symbolLabels[i], {c.left + 292, c.top + 175, 657, 657});
        EXPECT_TRUE(f.cellLabels[i]->Visible());
        EXPECT_TRUE(f.symbolLabels[i]->Enabled());
        EXPECT_EQ(f.cellLabels[i]->BorderStyle(), platform::forms::BorderStyle::Single);
        EXPECT_EQ(f.cellLabels[i]->BackStyle(), platform::forms::BackStyle::Opaque);
        // Both fonts scale with the pitch: 876 * 6 / 480 = 10.95 for the pencil label and 876 * 14
        // / 480 = 25.55 for the symbol.
        EXPECT_DOUBLE_EQ(f.cellLabels[i]->FontSize(), 876 * 6 / 480.0);
        EXPECT_DOUBLE_EQ(f.symbolLabels[i]->FontSize(), 876 * 14 / 480.0);
    }
    // Positions outside the puzzle stay hidden.
    EXPECT_FALSE(f.cellLabels[LayoutIndex(0, 9)]->Visible());
    // The layout arrays have room for positions past the 9 x 9 grid, such as column 9 or row 9.
    EXPECT_FALSE(f.symbolLabels[LayoutIndex(9, 0)]->Visible());
    // Givens in black, the cells to solve in the entered ink.
    EXPECT_EQ(f.symbolLabels[0]->ForeColor(), 0x000000u);
    // The givens are the first 30 cells in reading order, so (0, 0) shows its answer and (8, 8) is
    // still empty.
    EXPECT_EQ(f.symbolLabels[0]->Caption(), "1");
    EXPECT_EQ(f.symbolLabels[LayoutIndex(8, 8)]->ForeColor(), 0xC04040u);
    EXPECT_EQ(f.symbolLabels[LayoutIndex(8, 8)]->Caption(), "");
}

TEST(Form1Layout, ClassicPitchAtTwelveTwipsPerPixel) {
    auto rig = game::play::test::MakeRig();
    // At 12 twips per pixel, 7680 is 640 pixels, the origin 960 is 80 pixels and the gap 48 is 4
    // pixels. The cell is again the pitch plus 20 (863), so (1, 4) sits at left 960 + 3372 + 48 =
    // 4380.
    rig->screen.SetTwipsPerPixel(12, 12);
    rig->OpenWithGivens(CLASSIC, 30);
    EXPECT_EQ(rig->play.geometry().gridExtent, 7680);
    EXPECT_EQ(rig->play.geometry().pitch, 843);
    ExpectBox(*rig->play.cellLabels[LayoutIndex(1, 4)], {960 + 4 * 843 + 48, 960 + 843, 863, 863});
}

TEST(Form1Layout, FrameBarsSurroundEveryBox) {
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(CLASSIC, 30);
    game::PlayScreen& f = rig->play;
    for (int k = 0; k <= 3; ++k) {
        // Bars 728 onward run across and bars 756 onward run down. Each starts 60 before the first
        // cell (1140) and steps by a band, 3 * 876 + 60 = 2688. Each is 4 gaps plus 9 pitches
        // (8124) long.
        ExpectBox(*f.cellLabels[728 + k], {1140, 1140 + k * (3 * 876 + 60), 4 * 60 + 9 * 876, 60});
        ExpectBox(*f.cellLabels[756 + k], {1140 + k * (3 * 876 + 60), 1140, 60, 4 * 60 + 9 * 876});
        EXPECT_EQ(f.cellLabels[728 + k]->BackColor(), 0u);
        EXPECT_TRUE(f.cellLabels[756 + k]->Visible());
    }
    // A grid of three bands and three stacks has four bars each way, so the fifth bar of each set
    // stays hidden.
    EXPECT_FALSE(f.cellLabels[732]->Visible());
    EXPECT_FALSE(f.cellLabels[760]->Visible());
}

TEST(Form1Layout, JuniorGridSpansTheSameExtentWithLargerCells) {
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(JUNIOR, 6);
    game::PlayScreen& f = rig->play;
    EXPECT_EQ(f.geometry().gridExtent, 8000);
    EXPECT_EQ(f.geometry().pitch, 1985);
    // Only one gap comes before row 3 and column 3 here, since the junior boxes are two cells
    // wide.
    ExpectBox(*f.cellLabels[LayoutIndex(3, 3)],
              {1200 + 3 * 1985 + 60, 1200 + 3 * 1985 + 60, 2005, 2005});
    // Its frame is as wide as the classic one, give or take the pitch's rounding.
    EXPECT_EQ(f.cellLabels[728]->Width(), 3 * 60 + 4 * 1985);
    // Bar 730 is the third bar, two bands of 2 * 1985 + 60 below the first: 1140 + 8060 = 9200.
    EXPECT_EQ(f.cellLabels[730]->Top(), 1140 + 2 * (2 * 1985 + 60));
    EXPECT_FALSE(f.cellLabels[731]->Visible());
    // The used-symbol row: four boxes of 32 pixels, centred in 240.
    for (int i = 0; i < 4; ++i) {
        // The offset 56 is (240 - 4 * 32) / 2. The count boxes sit at 580 pixels and the symbols
        // above them at 564 pixels, both starting from the column at pixel 729.
        ExpectBox(*f.cellLabels[812 + i], {(729 + 56 + 32 * i) * 15, 580 * 15, 32 * 15, 20 * 15});
        ExpectBox(*f.symbolLabels[812 + i], {(729 + 56 + 32 * i) * 15, 564 * 15, 32 * 15, 20 * 15});
        EXPECT_EQ(f.symbolLabels[812 + i]->Caption(), std::to_string(i + 1));
    }
    EXPECT_FALSE(f.cellLabels[816]->Visible());
}

TEST(Form1Layout, UsedSymbolRowOfAClassicPuzzleIsNotCapped) {
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(CLASSIC, 30);
    game::PlayScreen& f = rig->play;
    for (int i = 0; i < 9; ++i) {
        // Nine boxes of 26 pixels take 234 of the 240 pixels and start at 729 with no centring
        // offset.
        ExpectBox(*f.cellLabels[812 + i], {(729 + 26 * i) * 15, 580 * 15, 26 * 15, 20 * 15});
        EXPECT_EQ(f.cellLabels[812 + i]->Alignment(), platform::forms::Alignment::Center);
        EXPECT_DOUBLE_EQ(f.cellLabels[812 + i]->FontSize(), 8);
    }
    // The counts of the 30 givens.
    const std::string givens = game::play::test::SolvedGrid(CLASSIC).substr(0, 30);
    for (int v = 1; v <= 9; ++v) {
        const auto count = std::count(givens.begin(), givens.end(), static_cast<char>('0' + v));
        // The count for value v is in cellLabels[811 + v], so value 1 is in 812, the first box of
        // the row.
        EXPECT_EQ(f.cellLabels[811 + v]->Caption(), std::to_string(count));
    }
    ExpectBox(*f.symbolLabels[832], {729 * 15, 548 * 15, 239 * 15, 20 * 15});
    EXPECT_EQ(f.symbolLabels[832]->Caption(), "Numbers used");
}

TEST(Form1Layout, CommandsClockTargetAndLogoInTheDesignArea) {
    auto rig = game::play::test::MakeRig();
    rig->screen.SetSize(1280, 1024);
    rig->OpenWithGivens(CLASSIC, 30);
    game::PlayScreen& f = rig->play;
    // On a 1280 by 1024 screen the design area begins at pixel 128 each way. The grid and the
    // command column start 80 pixels lower.
    const int x0 = 128, top = 128, gridTop = top + 80;
    struct Button {
        platform::forms::PictureBox& button;
        int row, left;
        const char* tip;
    };
    const Button buttons[] = {
        {f.newpuzzlebutton, 0, 780, "Select a New Puzzle"},
        {f.resetbutton, 1, 780, "Reset Puzzle"},
        {f.printbutton, 2, 780, "Print Puzzle"},
        {f.undobutton, 3, 780, "Undo"},
        {f.redobutton, 3, 850, "Redo"},
        {f.numbutton, 4, 780, "Use numbers in the grid"},
        {f.letbutton, 4, 850, "Use letters in the grid"},
        {f.pencilbutton, 5, 780, "Generate pencil marks automatically"},
        {f.clearpencilbutton, 5, 850, "Clear pencil marks"},
        {f.solutionbutton, 6, 780, "Display Complete Solution"},
        {f.revealbutton, 6, 850, "Reveal the highlighted square's answer"},
        {f.helpbutton, 7, 780, "Help"},
        {f.emailbutton, 8, 780, "Email puzzle"},
        {f.startclockbutton, 9, 780, "Start clock"},
        {f.pauseclockbutton, 9, 850, "Pause clock"},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button.Left(), (x0 + b.left) * 15) << b.button.name();
        // Rows are 42 pixels apart: the undo button, row 3, has top (208 + 126) * 15 = 5010. Where
        // two buttons share a row, the second sits 70 pixels to the right, at 850.
        EXPECT_EQ(b.button.Top(), (gridTop + 42 * b.row) * 15) << b.button.name();
        EXPECT_EQ(b.button.ToolTipText(), b.tip);
        EXPECT_TRUE(b.button.Visible()) << b.button.name();
        EXPECT_NE(b.button.Picture().find("graphics"), std::string::npos);
    }
    // The clock sits ten command rows below the grid top (420 pixels), and the target time 22
    // pixels below it.
    ExpectBox(f.timetext, {(x0 + 780) * 15, (gridTop + 420) * 15, 128 * 15, 24 * 15});
    EXPECT_EQ(f.timetext.ForeColor(), 0x603020u);
    ExpectBox(*f.symbolLabels[833], {(x0 + 754) * 15, (gridTop + 442) * 15, 180 * 15, 20 * 15});
    EXPECT_EQ(f.symbolLabels[833]->Caption(), "Target time: 9:00");
    EXPECT_EQ(f.symbolLabels[833]->ForeColor(), 0x404040u);
    ExpectBox(f.publisherlogo1, {(x0 + 729) * 15, (top + 604) * 15, 239 * 15, 124 * 15});
    EXPECT_FALSE(f.logopicture.Visible());
    EXPECT_EQ(f.puzzlecomplete.Left(), x0 * 15);
    EXPECT_EQ(f.puzzlecomplete.Top(), top * 15);
    EXPECT_FALSE(f.puzzlecomplete.Visible());
    ExpectBox(f.Puzzletitle, {0, top * 15, 1280 * 15, 36 * 15});
    ExpectBox(f.SerialNumberLabel, {0, (top + 40) * 15, 1280 * 15, 24 * 15});
    EXPECT_EQ(f.Puzzletitle.Caption(), "Sudoku Test 1: Easy");
    EXPECT_EQ(f.SerialNumberLabel.Caption(), "sk9E000001");
    EXPECT_TRUE(f.Puzzletitle.Visible());
    // The input box sits off the form at zero size but holds the focus.
    ExpectBox(f.inputbox, {-100, 0, 0, 0});
    EXPECT_EQ(f.form().focused(), &f.inputbox);
    EXPECT_EQ(f.cellLabels[0]->ToolTipText(), "Right click to reveal pencil marks");
    // Label 783 has the pencil-mark tip and 784 does not.
    EXPECT_EQ(f.symbolLabels[783]->ToolTipText(), "Right click to reveal pencil marks");
    EXPECT_EQ(f.symbolLabels[784]->ToolTipText(), "");
}

TEST(Form1Layout, TargetTimeCaptions) {
    struct Case {
        std::int16_t target;
        const char* caption;
    };
    // Each 600 of the target makes a minute, so 5400 / 600 = 9 gives "9:00" and 18000 gives
    // "30:00".
    const Case cases[] = {{5400, "Target time: 9:00"},
                          {1800, "Target time: 3:00"},
                          {15000, "Target time: 25:00"},
                          {18000, "Target time: 30:00"}};
    for (const Case& c : cases) {
        auto rig = game::play::test::MakeRig();
        const std::string solution = game::play::test::SolvedGrid(JUNIOR);
        // The junior grid has 16 cells: the first 8 are given and the rest are empty.
        rig->Open(JUNIOR, solution, solution.substr(0, 8) + "........", "", 0, game::Level::Easy,
                  c.target);
        EXPECT_EQ(rig->play.symbolLabels[833]->Caption(), c.caption);
    }
}

TEST(Form1Layout, SmallScreenPutsTheEdgesOffScreen) {
    auto rig = game::play::test::MakeRig();
    rig->screen.SetSize(800, 600);
    rig->OpenWithGivens(CLASSIC, 30);
    // -112 and -84 are (800 - 1024) / 2 and (600 - 768) / 2. These are the same formulas that give
    // 128 on the 1280 by 1024 screen. The cell keeps its 80-pixel indent from that offset.
    EXPECT_EQ(rig->play.cellLabels[0]->Left(), (-112 + 80) * 15);
    EXPECT_EQ(rig->play.Puzzletitle.Top(), -84 * 15);
    EXPECT_EQ(rig->play.Puzzletitle.Width(), 800 * 15);
}

TEST(Form1Layout, SolverGridHidesTheTimedCommands) {
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(CLASSIC, 30); // a puzzle first: the solver must undo what it left
    rig->current.iconIndex = game::SOLVER_MODE;
    // {6, 3, 2} lays out six rows in three bands of two and six columns in two stacks of three, as
    // the bar checks below show.
    rig->play.OpenSolver({6, 3, 2});
    game::PlayScreen& f = rig->play;
    EXPECT_EQ(f.Puzzletitle.Caption(), "Sudoku Solver");
    EXPECT_EQ(rig->current.title, "Sudoku Solver");
    EXPECT_EQ(f.SerialNumberLabel.Caption(), "");
    EXPECT_TRUE(f.Puzzletitle.Visible());
    for (platform::forms::Control* hidden :
         {static_cast<platform::forms::Control*>(&f.timetext),
          static_cast<platform::forms::Control*>(&f.startclockbutton),
          static_cast<platform::forms::Control*>(&f.pauseclockbutton),
          static_cast<platform::forms::Control*>(&f.revealbutton),
          static_cast<platform::forms::Control*>(&f.emailbutton),
          static_cast<platform::forms::Control*>(&f.printbutton),
          static_cast<platform::forms::Control*>(f.symbolLabels[833])}) {
        EXPECT_FALSE(hidden->Visible()) << hidden->QualifiedName();
        EXPECT_FALSE(hidden->Enabled()) << hidden->QualifiedName();
    }
    // With the solver open, the first commands sit one 42-pixel row lower than in a puzzle, where
    // the new-puzzle button is at 80 * 15.
    EXPECT_EQ(f.newpuzzlebutton.Top(), (80 + 42) * 15);
    EXPECT_EQ(f.resetbutton.Top(), (80 + 84) * 15);
    EXPECT_TRUE(f.newpuzzlebutton.Visible());
    EXPECT_EQ(rig->play.labels().CursorLabel, 0);
    EXPECT_TRUE(rig->grid.NumbersMode);
    // The solver starts with all 36 cells empty, in numbers mode, with the cursor at label 0.
    EXPECT_EQ(rig->Cells(), std::string(36, '.'));
    for (int i : {0, LayoutIndex(5, 5)}) {
        EXPECT_TRUE(f.cellLabels[i]->Visible());
        EXPECT_EQ(f.symbolLabels[i]->Caption(), "");
    }
    EXPECT_FALSE(f.cellLabels[LayoutIndex(6, 6)]->Visible());
    EXPECT_TRUE(f.cellLabels[731]->Visible());  // three bands of two rows
    EXPECT_FALSE(f.cellLabels[759]->Visible()); // two stacks, where the classic grid had three
    EXPECT_EQ(rig->grid.CheckState, game::CHECK_OPEN);

    // A puzzle opened afterwards gets every command back.
    rig->current.iconIndex = 1;
    // Opening a puzzle again must show, enable and move back every control that the solver hid or
    // moved.
    rig->OpenWithGivens(MINI, 10);
    EXPECT_TRUE(f.printbutton.Visible());
    EXPECT_TRUE(f.timetext.Visible());
    EXPECT_TRUE(f.symbolLabels[833]->Visible());
    EXPECT_EQ(f.newpuzzlebutton.Top(), 80 * 15);
}

} // namespace
