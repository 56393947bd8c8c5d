// A hint's chain drawn in the window at 1024 x 768 and 1920 x 1080: its tags in their cells below
// the notes, and a sentence that fits in three lines below the grid. The pictures are kept for a
// person to look at (GRIDLARK_TEST_PICTURES).

#include "platform/forms/keys.h"
#include "platform/qt/qt_form_window.h"
#include "tests/game/play/play_fixture.h"
#include "tests/platform/qt/offscreen_widget_app.h"
#include "tests/support/kept_picture.h"
#include "tests/support/temp_dir.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;

// The forcing chain of the play screen's hint tests, worked by hand there; here only how it is
// drawn is looked at.
const char* const CHAIN_PROBLEM =
    "12.39...4359...1....4........54..2..6..97.........8.9...31..5.......9.7.....6...8";
const char* const CHAIN_SOLUTION =
    "126395784359847162874621953985416237631972845247538691763184529418259376592763418";

struct ScreenCase {
    int width;
    int height;
    const char* picture;
};

class ChainWindow : public testing::TestWithParam<ScreenCase> {};

TEST_P(ChainWindow, DrawsTheChainAndASentenceOfThreeLinesAtMost) {
    const ScreenCase& c = GetParam();
    platform::qt::test::OffscreenWidgetApp();
    const tests::support::TempDir tree;
    auto rig = game::play::test::MakeRig();
    ASSERT_TRUE(rig->tree.Open(game::play::test::CopyShippedContent(
        tree.path(), std::filesystem::path(GRIDLARK_STAGE) / "content")));
    rig->screen.SetSize(c.width, c.height);
    rig->Open(game::play::test::CLASSIC, CHAIN_SOLUTION, CHAIN_PROBLEM);
    // Computed pencil marks on, and the player's notes 2, 6 and 8 in the chain's first cell, r0c5
    // (whose answer, 5, they leave out, so the hint does not take them).
    rig->grid.AutoPencil = true;
    rig->grid.Notes[5] = 0b1010'0010;
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(c.width, c.height);
    window.show();
    platform::forms::KeyDown(rig->form(), 'H', platform::forms::CTRL_MASK);
    window.SyncNow();
    window.grab().save(tests::support::KeptPicture(c.picture));
    const QImage image = window.clientArea()->grab().toImage();
    const game::PlayScreen& f = rig->play;

    // Some tag is drawn, in the dark green or dark red of its link, over its cell.
    const platform::forms::Label& tag = *f.hintOverlay().marks()[0];
    ASSERT_TRUE(tag.Visible());
    bool tagInk = false;
    for (int y = tag.Top() / 15; y < (tag.Top() + tag.Height()) / 15; ++y) {
        for (int x = tag.Left() / 15; x < (tag.Left() + tag.Width()) / 15; ++x) {
            const QColor colour = image.pixelColor(x, y);
            tagInk = tagInk || colour == QColor(0, 0x60, 0) || colour == QColor(0xA0, 0, 0);
        }
    }
    EXPECT_TRUE(tagInk);

    // The notes in the tagged cell stay in sight above its tags: black ink in the cell's top half.
    const platform::forms::Label& noted = *f.cellLabels[LayoutIndex(0, 5)];
    EXPECT_GE(tag.Top(), noted.Top() + noted.Height() / 2);
    bool noteInk = false;
    for (int y = noted.Top() / 15; y < (noted.Top() + noted.Height() / 2) / 15; ++y) {
        for (int x = noted.Left() / 15; x < (noted.Left() + noted.Width()) / 15; ++x) {
            noteInk = noteInk || image.pixelColor(x, y) == QColor(0, 0, 0);
        }
    }
    EXPECT_TRUE(noteInk);

    // The sentence, wrapped to the label's width in its font, takes three lines at most (the
    // design area keeps its size on a larger screen).
    QFont font("DejaVu Sans");
    font.setPointSizeF(f.hintlabel.FontSize());
    const QFontMetrics metrics(font);
    const QRect bound =
        metrics.boundingRect(QRect(0, 0, f.hintlabel.Width() / 15, 10000), Qt::TextWordWrap,
                             QString::fromStdString(f.hintlabel.Caption()));
    EXPECT_LE(bound.height(), 3 * metrics.lineSpacing()) << f.hintlabel.Caption();
}

INSTANTIATE_TEST_SUITE_P(Screens, ChainWindow,
                         testing::Values(ScreenCase{1024, 768, "form1-chain-1024.png"},
                                         ScreenCase{1920, 1080, "form1-chain-1920.png"}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width);
                         });

} // namespace
