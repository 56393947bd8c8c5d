// Pausing with "Hide the grid while paused": the panel over the grid, edits ignored until the clock
// runs again; and the remembered error-highlighting choice with its check mark.

#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;
using game::play::test::JuniorRig;
using game::play::test::MakeRig;
using platform::MessageAnswer;

constexpr int F3 = platform::forms::KEY_F1 + 2;
constexpr int F4 = platform::forms::KEY_F1 + 3;

bool Covers(const platform::forms::VisualControl& outer,
            const platform::forms::VisualControl& inner) {
    return outer.Left() <= inner.Left() && outer.Top() <= inner.Top() &&
           outer.Left() + outer.Width() >= inner.Left() + inner.Width() &&
           outer.Top() + outer.Height() >= inner.Top() + inner.Height();
}

// Off, as the clock has always worked: a pause stops the clock and nothing else.
TEST(Form1Pause, WithTheOptionOffAPauseOnlyStopsTheClock) {
    auto rig = JuniorRig();
    EXPECT_FALSE(rig->play.hidepaused.Checked());
    rig->KeyDown(F4);
    rig->Tick(5);
    rig->KeyDown(F3);
    rig->Tick(5);
    EXPECT_EQ(rig->play.elapsedTime(), 5);
    EXPECT_FALSE(rig->play.pausedpanel.Visible());
    rig->TypeAt(0, 1, '2');
    EXPECT_EQ(rig->Cells(), "12...4....4....1");
}

TEST(Form1Pause, WithTheOptionOnAPauseHidesTheGridAndIgnoresEditsUntilTheClockRuns) {
    auto rig = JuniorRig();
    game::PlayScreen& f = rig->play;
    rig->Click(f.hidepaused);
    EXPECT_TRUE(f.hidepaused.Checked());
    // Not paused yet: a clock that has not been started hides nothing.
    EXPECT_FALSE(f.pausedpanel.Visible());
    rig->TypeAt(0, 1, '2');
    platform::forms::KeyDown(rig->form(), '3', platform::forms::CTRL_MASK);
    rig->KeyDown(F4);
    rig->Tick(3);
    rig->KeyDown(F3);

    ASSERT_TRUE(f.pausedpanel.Visible());
    EXPECT_EQ(f.pausedpanel.Caption(), "Paused");
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(Covers(f.pausedpanel, *f.cellLabels[LayoutIndex(r, c)])) << r << c;
        }
    }
    const std::string cells = rig->Cells();
    const game::NoteMasks notes = rig->grid.Notes;
    // Typing, erasing, notes, cursor moves by key and by click, reveal, undo, the pencil commands
    // and the hint: none of them reaches the grid.
    rig->Press('3');
    rig->KeyDown(platform::forms::KEY_DELETE);
    rig->KeyDown(platform::forms::KEY_ARROW_DOWN);
    platform::forms::KeyDown(rig->form(), '4', platform::forms::CTRL_MASK);
    rig->MoveTo(2, 2);
    rig->RightClick(*f.cellLabels[LayoutIndex(1, 0)]);
    rig->Click(f.revealbutton);
    rig->Click(f.undobutton);
    rig->Click(f.pencilbutton);
    platform::forms::KeyDown(rig->form(), 'H', platform::forms::CTRL_MASK);
    EXPECT_EQ(rig->Cells(), cells);
    EXPECT_EQ(rig->grid.Notes, notes);
    EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(0, 1));
    EXPECT_EQ(f.cellLabels[LayoutIndex(1, 0)]->Caption(), "");
    EXPECT_EQ(f.hintlabel.Caption(), "");
    EXPECT_TRUE(rig->Messages().empty());
    rig->Tick(5);
    EXPECT_EQ(f.elapsedTime(), 3);

    // Switched off while paused, the grid shows again; on again, it hides.
    rig->Click(f.hidepaused);
    EXPECT_FALSE(f.pausedpanel.Visible());
    rig->Click(f.hidepaused);
    EXPECT_TRUE(f.pausedpanel.Visible());

    rig->KeyDown(F4);
    EXPECT_FALSE(f.pausedpanel.Visible());
    rig->TypeAt(1, 0, '3');
    EXPECT_EQ(rig->Cells(), "12..34....4....1");
}

// A reset restarts the clock, and a puzzle opened afresh is not paused.
TEST(Form1Pause, AResetOrANewPuzzleEndsThePause) {
    auto rig = JuniorRig();
    rig->Click(rig->play.hidepaused);
    rig->KeyDown(F3);
    ASSERT_TRUE(rig->play.pausedpanel.Visible());
    rig->ClickAnswering(rig->play.resetbutton, MessageAnswer::Yes);
    EXPECT_FALSE(rig->play.pausedpanel.Visible());
    EXPECT_TRUE(rig->play.clockRunning());
    rig->KeyDown(F3);
    ASSERT_TRUE(rig->play.pausedpanel.Visible());
    rig->OpenWithGivens(game::play::test::MINI, 12);
    EXPECT_FALSE(rig->play.pausedpanel.Visible());
}

TEST(Form1Pause, TheOptionAndErrorHighlightingAreRememberedForTheNextStart) {
    tests::support::TempDir config;
    const auto file = config / "gridlark" / "settings.ini";
    {
        auto first = MakeRig(file);
        // Error highlighting starts on, its "on" command checked.
        EXPECT_TRUE(first->grid.ErrorHighlight);
        EXPECT_TRUE(first->play.errorson.Checked());
        EXPECT_FALSE(first->play.errorsoff.Checked());
        first->OpenWithGivens(game::play::test::MINI, 0);
        first->Click(first->play.hidepaused);
        first->Click(first->play.errorsoff);
        EXPECT_FALSE(first->play.errorson.Checked());
        EXPECT_TRUE(first->play.errorsoff.Checked());
    }
    EXPECT_EQ(tests::support::ReadFile(file),
              "[options]\nErrorHighlighting=false\nHideGridWhenPaused=true\n");
    auto second = MakeRig(file);
    EXPECT_TRUE(second->play.hidepaused.Checked());
    EXPECT_FALSE(second->grid.ErrorHighlight);
    EXPECT_FALSE(second->play.errorson.Checked());
    EXPECT_TRUE(second->play.errorsoff.Checked());
    second->OpenWithGivens(game::play::test::MINI, 0);
    EXPECT_FALSE(second->grid.ErrorHighlight);
    second->Click(second->play.errorson);
    EXPECT_TRUE(second->grid.ErrorHighlight);
    EXPECT_TRUE(second->play.errorson.Checked());
    EXPECT_EQ(tests::support::ReadFile(file),
              "[options]\nErrorHighlighting=true\nHideGridWhenPaused=true\n");
}

} // namespace
