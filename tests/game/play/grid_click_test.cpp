// A click on the grid selects the cell whose square holds it, whichever label is drawn on top
// there: swept along every border of a Classic grid, in the forms' own model.

#include "tests/game/play/grid_click_sweep.h"

#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;

// What the player sees at a point of the form: the cell or box bar drawn on top there. The cell
// labels and bars are made in index order, each lying over those before it, so the cell's
// overlap lies under its right and lower neighbours and a box's last cells under the bar.
// The symbol labels are text on no ground of their own and play no part in what is seen.
int SeenLabelAt(game::PlayScreen& play, int x, int y) {
    int seen = -1;
    for (int index : game::play::test::GridLabels()) {
        if (play.cellLabels[index]->Contains(x, y)) {
            seen = index;
        }
    }
    return seen;
}

// The forms' screen at the sizes the game was played at; each lays the grid out afresh, with
// the design area centred (and cut at 800 x 600).
TEST(GridClick, EveryBorderTwipGoesToTheCellSeenThere) {
    for (const auto& [width, height] : {std::pair{800, 600}, {1366, 768}, {2560, 1440}}) {
        auto rig = game::play::test::MakeRig();
        rig->screen.SetSize(width, height);
        rig->OpenWithGivens(game::play::test::CLASSIC, 30);
        game::PlayScreen& f = rig->play;
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        int mismatches = 0;
        for (const game::play::test::SweepPoint& point :
             game::play::test::BorderSweep(f.geometry(), 5)) {
            rig->play.labels().CursorLabel = point.away;
            platform::forms::ClickAt(rig->form(), platform::forms::LEFT_BUTTON, point.x, point.y);
            const int seen = SeenLabelAt(f, point.x, point.y);
            const int expected = seen >= 0 && seen < game::LAYOUT_CELLS &&
                                         rig->play.labels().CellRoles[seen] == game::CellRole::Cell
                                     ? seen
                                     : point.away;
            if (rig->play.labels().CursorLabel != expected && ++mismatches <= 5) {
                ADD_FAILURE() << size << ": a click at " << point.x << ", " << point.y
                              << " selected layout cell " << rig->play.labels().CursorLabel
                              << ", not " << expected;
            }
        }
        EXPECT_EQ(mismatches, 0) << size;
    }
}

// The case the player met, worked by hand on the design screen: pitch (8000 - 2 * 60) / 9 = 876
// twips, column 1 from 1200 + 876 = 2076 twips; column 0's symbol reaches from 1200 + 292 to
// 1492 + 657 = 2149, past column 1's left edge. A click at 2100 twips, on row 0's middle, is on
// column 1's square.
TEST(GridClick, TheLeftNeighboursSymbolDoesNotTakeAClickOnTheCell) {
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::CLASSIC, 30);
    game::PlayScreen& f = rig->play;
    ASSERT_EQ(f.cellLabels[LayoutIndex(0, 1)]->Left(), 2076);
    ASSERT_EQ(f.symbolLabels[LayoutIndex(0, 0)]->Left() +
                  f.symbolLabels[LayoutIndex(0, 0)]->Width(),
              2149);
    platform::forms::ClickAt(rig->form(), platform::forms::LEFT_BUTTON, 2100, 1200 + 438);
    EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(0, 1));
    platform::forms::ClickAt(rig->form(), platform::forms::LEFT_BUTTON, 2075, 1200 + 438);
    EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(0, 0));
}

} // namespace
