// The hint in steps on the play screen: with "Full hints at once" off, where to look first, then
// the whole step, then its notes; a move in between starts again; a chain drawn and walked link by
// link with Ctrl+L.

#include "game/play/cell_shading.h"
#include "game/play/hint_overlay.h"
#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"
#include "tests/support/temp_dir.h"

#include <array>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using game::LayoutIndex;
using game::play::test::MakeRig;
using game::play::test::PlayRig;

void CtrlKey(PlayRig& rig, char key) {
    platform::forms::KeyDown(rig.form(), key, platform::forms::CTRL_MASK);
}

// The cells shaded for the hint, a row a string: 'h' shaded strongly (what the hint points at),
// 'a' lightly (the area around it), '.' not.
std::vector<std::string> Shaded(const PlayRig& rig) {
    std::vector<std::string> rows;
    for (int r = 0; r < rig.grid.Shape.size; ++r) {
        std::string row;
        for (int c = 0; c < rig.grid.Shape.size; ++c) {
            const game::Color shade = rig.play.cellLabels[LayoutIndex(r, c)]->BackColor();
            row += shade == game::HINT_SHADE ? 'h' : shade == game::HINT_AREA_SHADE ? 'a' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

// The tags on show among `tags`, as "caption@row,column", in their order.
std::vector<std::string>
TagsOn(const PlayRig& rig,
       const std::array<platform::forms::Label*, game::HintOverlay::MAX_MARKS>& tags) {
    std::vector<std::string> shown;
    for (const platform::forms::Label* tag : tags) {
        if (!tag->Visible()) {
            continue;
        }
        for (int r = 0; r < rig.grid.Shape.size; ++r) {
            for (int c = 0; c < rig.grid.Shape.size; ++c) {
                const platform::forms::Label& cell = *rig.play.cellLabels[LayoutIndex(r, c)];
                if (tag->Left() >= cell.Left() && tag->Left() < cell.Left() + cell.Width() &&
                    tag->Top() >= cell.Top() && tag->Top() < cell.Top() + cell.Height()) {
                    shown.push_back(tag->Caption() + "@" + std::to_string(r) + "," +
                                    std::to_string(c));
                }
            }
        }
    }
    return shown;
}

// The chain's tags on show.
std::vector<std::string> Tags(const PlayRig& rig) {
    return TagsOn(rig, rig.play.hintOverlay().marks());
}

// The candidates the hint on show removes, marked in their cells.
std::vector<std::string> Removals(const PlayRig& rig) {
    return TagsOn(rig, rig.play.hintOverlay().removals());
}

// The pointing grid of the aids' tests: box 6 holds 3 only in column 9, so 3 leaves r2c8.
const char* const POINTING_PROBLEM =
    "6.98237.1..7915.86...476....6.53...7...7.261.7.264189.38.26.17....3...62..61....8";
const char* const POINTING_SOLUTION =
    "659823741427915386813476259961538427548792613732641895385269174194387562276154938";
const char* const POINTING_SENTENCE = "Box 6 can hold 3 only in column 9, so 3 can be removed "
                                      "from row 3, column 9 (locked candidates, pointing).";
const char* const POINTING_NUDGE = "Look at the 3s in box 6: they all lie in one line. Press "
                                   "Ctrl+H again for the step.";

TEST(Form1HintSteps, FullHintsAtOnceIsOnUntilTurnedOffAndRemembered) {
    tests::support::TempDir config;
    const auto file = config / "settings.ini";
    {
        auto rig = MakeRig(file);
        EXPECT_TRUE(rig->play.fullhints.Checked());
        EXPECT_EQ(rig->play.fullhints.ShortcutText(), "Ctrl+Shift+H");
        EXPECT_EQ(rig->play.walkhint.ShortcutText(), "Ctrl+L");
        rig->OpenWithGivens(game::play::test::MINI, 0);
        platform::forms::KeyDown(rig->form(), 'H',
                                 platform::forms::CTRL_MASK | platform::forms::SHIFT_MASK);
        EXPECT_FALSE(rig->play.fullhints.Checked());
    }
    EXPECT_EQ(tests::support::ReadFile(file), "[options]\nFullHintsAtOnce=false\n");
    EXPECT_FALSE(MakeRig(file)->play.fullhints.Checked());
}

TEST(Form1HintSteps, WhereToLookThenTheWholeStepThenTheNotes) {
    auto rig = MakeRig();
    rig->Open(game::play::test::CLASSIC, POINTING_SOLUTION, POINTING_PROBLEM);
    rig->Click(rig->play.fullhints);
    const int undoPosition = rig->grid.Undo.Position;

    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), POINTING_NUDGE);
    // Box 6: rows 4 to 6, columns 7 to 9.
    EXPECT_EQ(Shaded(*rig), (Rows{".........", ".........", ".........", "......hhh", "......hhh",
                                  "......hhh", ".........", ".........", "........."}));

    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(),
              std::string(POINTING_SENTENCE) + " Press Ctrl+H again to write it into your notes.");
    // The cell that loses 3 strongly, the cells of box 6 that can hold 3 (rows 5 and 6 of column
    // 9) lightly.
    EXPECT_EQ(Shaded(*rig), (Rows{".........", ".........", "........h", ".........", "........a",
                                  "........a", ".........", ".........", "........."}));
    EXPECT_EQ(Removals(*rig), (std::vector<std::string>{"\u22603@2,8"}));
    EXPECT_EQ(rig->grid.Undo.Position, undoPosition);

    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), "The hint is written into your notes.");
    EXPECT_EQ(rig->grid.Notes[2 * 9 + 8], 0b1'0001'0000);
}

TEST(Form1HintSteps, AMoveBetweenStartsAgainWithWhereToLook) {
    auto rig = MakeRig();
    rig->Open(game::play::test::CLASSIC, POINTING_SOLUTION, POINTING_PROBLEM);
    rig->Click(rig->play.fullhints);
    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), POINTING_NUDGE);
    rig->KeyDown(platform::forms::KEY_ARROW_RIGHT);
    EXPECT_EQ(rig->play.hintlabel.Caption(), "");
    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), POINTING_NUDGE);
}

// A hint that is no step (a wrong entry) has no first step: it is said at once.
TEST(Form1HintSteps, AWrongEntryIsSaidAtOnce) {
    auto rig = MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    rig->Click(rig->play.fullhints);
    rig->TypeAt(2, 0, '5');
    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), "Row 3, column 1 holds 5, which is not its answer.");
}

// A forcing chain worked by hand, on the 6s (cells rRcC, 0-based). 6 is placed in r4c0 and r8c4.
// Were r0c5 6: column 2 would have only r7c2 for 6 (r0c2 in row 0, r5c2 in box 3, r4c2 and r8c2
// in rows 4 and 8, the rest filled); column 3 only r5c3 (r1c3 and r2c3 in box 1, r7c3 in box 7,
// r8c3 in row 8); then column 1 only r2c1 (r3c1 and r5c1 in box 3, r6c1 in box 6 and r7c1 in row
// 7 beside r7c2, r4c1 and r8c1 in rows 4 and 8); and column 6 none: rows 0, 2, 4, 5, 7 and 8 hold
// a 6, the rest are filled. Nothing simpler applies to the grid as given.
const char* const FORCING_PROBLEM =
    "12.39...4359...1....4........54..2..6..97.........8.9...31..5.......9.7.....6...8";
const char* const FORCING_SOLUTION =
    "126395784359847162874621953985416237631972845247538691763184529418259376592763418";
const char* const FORCING_SENTENCE =
    "If row 1, column 6 were 6, 3 placements follow, the last leaving no place for 6 in column 7, "
    "so 6 can be removed from row 1, column 6 (forcing chain). Press Ctrl+H again to write it "
    "into your notes.";

bool EndFramed(const PlayRig& rig) {
    return rig.play.hintOverlay().endFrame()[0]->Visible();
}

TEST(Form1HintSteps, AChainIsDrawnAndWalkedLinkByLink) {
    auto rig = MakeRig();
    rig->Open(game::play::test::CLASSIC, FORCING_SOLUTION, FORCING_PROBLEM);
    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), FORCING_SENTENCE);
    EXPECT_EQ(Tags(*rig), (std::vector<std::string>{"1=6@0,5", "2=6@7,2", "3=6@5,3", "4=6@2,1"}));
    EXPECT_EQ(Removals(*rig), (std::vector<std::string>{"\u22606@0,5"}));
    EXPECT_TRUE(EndFramed(*rig));

    CtrlKey(*rig, 'L');
    EXPECT_EQ(rig->play.hintlabel.Caption(), "1. Suppose row 1, column 6 were 6.");
    EXPECT_EQ(Tags(*rig), (std::vector<std::string>{"1=6@0,5"}));
    EXPECT_FALSE(EndFramed(*rig));
    EXPECT_TRUE(Removals(*rig).empty());
    CtrlKey(*rig, 'L');
    EXPECT_EQ(rig->play.hintlabel.Caption(),
              "2. Row 8, column 3 would be 6: link 1 leaves 6 no other place in column 3.");
    CtrlKey(*rig, 'L');
    EXPECT_EQ(rig->play.hintlabel.Caption(),
              "3. Row 6, column 4 would be 6: link 1 leaves 6 no other place in column 4.");
    EXPECT_EQ(Tags(*rig).size(), 3u);
    CtrlKey(*rig, 'L');
    EXPECT_EQ(rig->play.hintlabel.Caption(),
              "4. Row 3, column 2 would be 6: link 2 leaves 6 no other place in column 2.");
    CtrlKey(*rig, 'L');
    EXPECT_EQ(rig->play.hintlabel.Caption(),
              "Then links 1, 2, 3 and 4 leave column 7 no place for 6, "
              "so 6 can be removed from row 1, column 6.");
    EXPECT_TRUE(EndFramed(*rig));
    CtrlKey(*rig, 'L');
    EXPECT_EQ(rig->play.hintlabel.Caption(), FORCING_SENTENCE);

    // The next Ctrl+H writes the step down, and the drawing goes with it.
    CtrlKey(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(), "The hint is written into your notes.");
    EXPECT_TRUE(Tags(*rig).empty());
    EXPECT_FALSE(EndFramed(*rig));
}

// The captions of an overlay's tags on show, in the order of the marks, the lit ones with a '*'.
std::vector<std::string> Captions(const game::HintOverlay& overlay) {
    std::vector<std::string> captions;
    for (const platform::forms::Label* tag : overlay.marks()) {
        if (tag->Visible()) {
            captions.push_back(tag->Caption() + (tag->BackColor() == 0xFFFFFF ? "" : "*"));
        }
    }
    return captions;
}

// The rig's grid, 9 x 9, whose cells a hint names in reading order.
const game::GridGeometry& CLASSIC_GRID = game::GeometryOf({9, 3, 3});

constexpr std::int32_t CellAt(int row, int column) {
    return row * 9 + column;
}

// An overlay of its own on a form of its own, drawn over the rig's cell labels.
struct OverlayOnAForm {
    platform::forms::Form form{"Form1"};
    game::HintOverlay overlay;

    OverlayOnAForm() {
        overlay.AddLinesTo(form);
        overlay.AddTagsTo(form);
    }
};

// A link drawn with several marks (a nested forcing chain's branch step, one for each candidate it
// removes) comes into view whole when walked to, all its marks lit, and the next link after it.
TEST(Form1HintSteps, ALinkOfSeveralMarksIsWalkedAtOnce) {
    auto rig = MakeRig();
    OverlayOnAForm on;
    game::HintOverlay& overlay = on.overlay;
    game::Hint hint;
    game::ChainDrawing& drawing = hint.Chain;
    drawing.Marks = {{CellAt(0, 0), 1, 1, true},
                     {CellAt(0, 3), 2, 3, false},
                     {CellAt(0, 4), 2, 3, false},
                     {CellAt(0, 5), 3, 6, true}};
    drawing.End = CellAt(0, 8);
    hint.Changes = {{CellAt(0, 8), 0, static_cast<game::NoteMask>(0b1'0010'0000)}};
    overlay.Show(hint, 1, CLASSIC_GRID, rig->play.cellLabels, true);
    EXPECT_EQ(Captions(overlay), (std::vector<std::string>{"1=1*"}));
    overlay.Show(hint, 2, CLASSIC_GRID, rig->play.cellLabels, true);
    EXPECT_EQ(Captions(overlay), (std::vector<std::string>{"1=1", "2\u22603*", "2\u22603*"}));
    EXPECT_FALSE(overlay.endFrame()[0]->Visible());
    EXPECT_FALSE(overlay.removals()[0]->Visible());
    overlay.Show(hint, 3, CLASSIC_GRID, rig->play.cellLabels, true);
    EXPECT_EQ(Captions(overlay), (std::vector<std::string>{"1=1", "2\u22603", "2\u22603", "3=6*"}));
    EXPECT_TRUE(overlay.endFrame()[0]->Visible());
    // The removals show with the whole step: 6 and 9 (bits 5 and 8) leave the end's cell.
    ASSERT_TRUE(overlay.removals()[0]->Visible());
    EXPECT_EQ(overlay.removals()[0]->Caption(), "\u22606,9");
    EXPECT_FALSE(overlay.removals()[1]->Visible());
}

// A link's line runs between its two tags, so it leaves the middle of the cells it joins, where
// their pencil marks stand, to the marks.
TEST(Form1HintSteps, ALinkJoinsTheTagsOfItsCells) {
    auto rig = MakeRig();
    rig->Open(game::play::test::CLASSIC, FORCING_SOLUTION, FORCING_PROBLEM);
    OverlayOnAForm on;
    game::HintOverlay& overlay = on.overlay;
    game::Hint hint;
    hint.Chain.Marks = {{CellAt(2, 0), 1, 7, false}, {CellAt(2, 6), 2, 7, true}};
    hint.Chain.Lines = {{0, 1, true}};
    overlay.Show(hint, 0, CLASSIC_GRID, rig->play.cellLabels, true);
    const platform::forms::Line& line = *overlay.lines()[0];
    ASSERT_TRUE(line.Visible());
    for (const auto& [tag, x, y] : {std::tuple{overlay.marks()[0], line.X1(), line.Y1()},
                                    std::tuple{overlay.marks()[1], line.X2(), line.Y2()}}) {
        EXPECT_EQ(x, tag->Left() + tag->Width() / 2);
        EXPECT_EQ(y, tag->Top() + tag->Height() / 2);
    }
    EXPECT_FALSE(overlay.lines()[1]->Visible());
}

// A cell forcing chain supposes each candidate of one cell in turn, and its branches may place the
// same cell: such a cell carries a tag for each, side by side in the lower half of the cell, below
// the notes written from its top.
TEST(Form1HintSteps, ACellMarkedByTwoBranchesShowsBothTags) {
    auto rig = MakeRig();
    // Opening a grid lays its cells out.
    rig->Open(game::play::test::CLASSIC, FORCING_SOLUTION, FORCING_PROBLEM);
    OverlayOnAForm on;
    game::HintOverlay& overlay = on.overlay;
    game::Hint hint;
    game::ChainDrawing& drawing = hint.Chain;
    drawing.Marks = {{CellAt(0, 0), 1, 1, true},
                     {CellAt(4, 4), 2, 7, true},
                     {CellAt(0, 0), 3, 2, true},
                     {CellAt(4, 4), 4, 7, true}};
    drawing.End = CellAt(4, 4);
    overlay.Show(hint, 0, CLASSIC_GRID, rig->play.cellLabels, true);
    EXPECT_EQ(Captions(overlay), (std::vector<std::string>{"1=1", "2=7", "3=2", "4=7"}));
    const auto& tags = overlay.marks();
    for (const auto& [first, second, row, column] :
         {std::array<int, 4>{0, 2, 0, 0}, std::array<int, 4>{1, 3, 4, 4}}) {
        const platform::forms::Label& cell = *rig->play.cellLabels[LayoutIndex(row, column)];
        EXPECT_EQ(tags[second]->Top(), tags[first]->Top());
        EXPECT_GE(tags[second]->Left(), tags[first]->Left() + tags[first]->Width());
        EXPECT_GE(tags[first]->Left(), cell.Left());
        EXPECT_LE(tags[second]->Left() + tags[second]->Width(), cell.Left() + cell.Width());
        EXPECT_GE(tags[first]->Top(), cell.Top() + cell.Height() / 2);
        EXPECT_LE(tags[first]->Top() + tags[first]->Height(), cell.Top() + cell.Height());
    }
}

// Ctrl+L does nothing while no chain is on show.
TEST(Form1HintSteps, NoWalkWithoutAChain) {
    auto rig = MakeRig();
    rig->Open(game::play::test::CLASSIC, POINTING_SOLUTION, POINTING_PROBLEM);
    CtrlKey(*rig, 'L');
    EXPECT_EQ(rig->play.hintlabel.Caption(), "");
    CtrlKey(*rig, 'H');
    CtrlKey(*rig, 'L');
    EXPECT_EQ(rig->play.hintlabel.Caption(),
              std::string(POINTING_SENTENCE) + " Press Ctrl+H again to write it into your notes.");
}

// Escape closes what is open over the grid, one thing a press: a chain's walk goes back to the
// whole step, then the step goes with its drawing; only then is Escape left to the window (to
// leave the full screen).
TEST(Form1HintSteps, EscapeClosesTheWalkThenTheHintThenLeavesTheKey) {
    auto rig = MakeRig();
    rig->Open(game::play::test::CLASSIC, FORCING_SOLUTION, FORCING_PROBLEM);
    CtrlKey(*rig, 'H');
    CtrlKey(*rig, 'L');
    CtrlKey(*rig, 'L');
    ASSERT_EQ(Tags(*rig).size(), 2u);

    EXPECT_TRUE(platform::forms::KeyDown(rig->form(), platform::forms::KEY_ESCAPE, 0));
    EXPECT_EQ(rig->play.hintlabel.Caption(), FORCING_SENTENCE);
    EXPECT_EQ(Tags(*rig).size(), 4u);

    EXPECT_TRUE(platform::forms::KeyDown(rig->form(), platform::forms::KEY_ESCAPE, 0));
    EXPECT_EQ(rig->play.hintlabel.Caption(), "");
    EXPECT_TRUE(Tags(*rig).empty());
    EXPECT_FALSE(EndFramed(*rig));
    EXPECT_EQ(Shaded(*rig), Rows(9, "........."));

    EXPECT_FALSE(platform::forms::KeyDown(rig->form(), platform::forms::KEY_ESCAPE, 0));
}

} // namespace
