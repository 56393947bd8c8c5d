// "High contrast" on the play screen: off by default and remembered; on, every symbol, mark and
// count the grid shows reads at 7:1 or more on its background; and the names a screen reader
// says for the cells carry the notes and the conflicts.

#include "game/engine/palette.h"
#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"
#include "tests/game/play/wcag_contrast.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;
using game::play::test::Contrast;
using game::play::test::JuniorRig;
using game::play::test::MakeRig;
using game::play::test::PlayRig;

void Note(PlayRig& rig, int row, int column, char symbol) {
    rig.MoveTo(row, column);
    platform::forms::KeyDown(rig.form(), symbol, platform::forms::CTRL_MASK);
}

// The labels of every caption of the grid and of the count row that falls short of `least` (4.5:1,
// or 7:1 in high contrast) on its background.
std::vector<std::string> Unreadable(const PlayRig& rig, double least = 4.5) {
    std::vector<std::string> found;
    const auto check = [&](const platform::forms::Label& text,
                           const platform::forms::Label& under) {
        if (text.Caption().empty() || text.Caption() == " ") {
            return;
        }
        if (Contrast(text.ForeColor(), under.BackColor()) < least) {
            found.push_back(text.QualifiedName());
        }
    };
    for (int r = 0; r < rig.grid.Shape.size; ++r) {
        for (int c = 0; c < rig.grid.Shape.size; ++c) {
            const platform::forms::Label& cell = *rig.play.cellLabels[LayoutIndex(r, c)];
            check(*rig.play.symbolLabels[LayoutIndex(r, c)], cell);
            check(cell, cell);
        }
    }
    for (int v = 1; v <= rig.grid.Shape.size; ++v) {
        const platform::forms::Label& count = *rig.play.cellLabels[game::PanelIndex(v)];
        check(count, count);
    }
    return found;
}

// The junior puzzle 1....4....4....1 with a 1 typed beside the given 1, the cursor on it: two
// conflicts, one under the cursor; a note in the cell below the given; the row, column and box
// and the same symbols shaded.
void ConflictUnderTheCursor(PlayRig& rig) {
    rig.Click(rig.play.shadeunits);
    rig.Click(rig.play.shadesymbols);
    Note(rig, 1, 0, '3');
    rig.TypeAt(0, 1, '1');
}

TEST(Form1HighContrast, OffByDefaultTheDefinedColoursAreDrawn) {
    auto rig = JuniorRig();
    EXPECT_FALSE(rig->play.highcontrast.Checked());
    EXPECT_EQ(rig->play.highcontrast.Caption(), "High contrast");
    ConflictUnderTheCursor(*rig);
    const platform::forms::Label& cursor = *rig->play.cellLabels[LayoutIndex(0, 1)];
    EXPECT_EQ(cursor.BackColor(), game::CURSOR_BLUE);
    EXPECT_EQ(rig->play.symbolLabels[LayoutIndex(0, 1)]->ForeColor(), game::ENTERED_INK);
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(0, 0)]->BackColor(), game::CONFLICT_RED);
    // The entered blue on the cursor's blue (2.01:1), as the defined colours have always drawn it.
    EXPECT_EQ(Unreadable(*rig), std::vector<std::string>{"Label2(1)"});
}

TEST(Form1HighContrast, OnEverySymbolMarkAndCountReads) {
    auto rig = JuniorRig();
    rig->Click(rig->play.highcontrast);
    EXPECT_TRUE(rig->play.highcontrast.Checked());
    ConflictUnderTheCursor(*rig);
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(0, 1)]->BackColor(), game::HIGH_CONTRAST_CURSOR);
    EXPECT_EQ(rig->play.symbolLabels[LayoutIndex(0, 1)]->ForeColor(),
              game::HIGH_CONTRAST_ENTERED_INK);
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(0, 0)]->BackColor(), game::HIGH_CONTRAST_CONFLICT);
    EXPECT_EQ(Unreadable(*rig, 7), std::vector<std::string>{});
    // The conflict away from the cursor, the computed marks everywhere, a full count.
    rig->MoveTo(3, 0);
    rig->Click(rig->play.pencilbutton);
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(0, 1)]->BackColor(), game::HIGH_CONTRAST_CONFLICT);
    EXPECT_EQ(Unreadable(*rig, 7), std::vector<std::string>{});

    // Off again, the defined colours come back, the symbols' inks with them.
    rig->Click(rig->play.highcontrast);
    EXPECT_EQ(rig->play.cellLabels[LayoutIndex(0, 1)]->BackColor(), game::CONFLICT_RED);
    EXPECT_EQ(rig->play.symbolLabels[LayoutIndex(0, 1)]->ForeColor(), game::ENTERED_INK);
    EXPECT_EQ(rig->play.symbolLabels[LayoutIndex(0, 0)]->ForeColor(), game::GIVEN_INK);
}

TEST(Form1HighContrast, IsRememberedForTheNextStart) {
    tests::support::TempDir config;
    const auto file = config / "gridlark" / "settings.ini";
    {
        auto first = MakeRig(file);
        first->OpenWithGivens(game::play::test::MINI, 0);
        first->Click(first->play.highcontrast);
    }
    EXPECT_EQ(tests::support::ReadFile(file), "[options]\nHighContrast=true\n");
    auto second = MakeRig(file);
    EXPECT_TRUE(second->play.highcontrast.Checked());
    second->OpenWithGivens(game::play::test::MINI, 12);
    second->TypeAt(3, 3, '5');
    EXPECT_EQ(second->play.cellLabels[LayoutIndex(3, 3)]->BackColor(), game::HIGH_CONTRAST_CURSOR);
    EXPECT_EQ(second->play.symbolLabels[LayoutIndex(3, 3)]->ForeColor(),
              game::HIGH_CONTRAST_ENTERED_INK);
}

// The names say what the colours and the small captions show: a conflict while error highlighting
// shows it, under the cursor too, and the player's notes in the grid's symbols.
TEST(Form1HighContrast, CellNamesSayTheNotesAndTheConflicts) {
    auto rig = JuniorRig();
    const auto name = [&](int r, int c) {
        return rig->play.cellLabels[LayoutIndex(r, c)]->AccessibleName();
    };
    Note(*rig, 1, 0, '3');
    Note(*rig, 1, 0, '2');
    rig->TypeAt(0, 1, '1');
    EXPECT_EQ(name(0, 1), "Row 1, column 2, 1, entered, conflict");
    EXPECT_EQ(name(0, 0), "Row 1, column 1, 1, given, conflict");
    EXPECT_EQ(name(1, 0), "Row 2, column 1, empty, notes 2 3");
    EXPECT_EQ(name(3, 3), "Row 4, column 4, 1, given");
    rig->Click(rig->play.letbutton);
    EXPECT_EQ(name(1, 0), "Row 2, column 1, empty, notes B C");
    rig->ClickAnswering(rig->play.errorsoff, platform::MessageAnswer::Ok);
    EXPECT_EQ(name(0, 1), "Row 1, column 2, A, entered");
    EXPECT_EQ(name(0, 0), "Row 1, column 1, A, given");
}

} // namespace
