// A puzzle pasted on the menu, shown in the real window at two sizes: its heading says it is not
// scored and its clues are drawn in the givens' black. The pictures are kept beside the test for a
// person to look at.

#include "platform/forms/input.h"
#include "platform/forms/keys.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/window_mode.h"
#include "tests/game/menu/menu_fixture.h"
#include "tests/platform/qt/offscreen_widget_app.h"
#include "tests/support/kept_picture.h"

#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;

const std::string EXPERT =
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";

TEST(PastedPuzzleWindow, TheHeadingSaysNoScoreAndTheCluesAreBlack) {
    platform::qt::test::OffscreenWidgetApp();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    auto& menu = fixture.StartAndChoosePlayer();
    fixture.screen.SetClipboardText(EXPERT);
    platform::forms::KeyDown(menu.form(), 'V', platform::forms::CTRL_MASK);
    game::PlayScreen& play = fixture.game().play();
    ASSERT_TRUE(play.form().Visible());
    // A few of the player's entries, so the two inks show side by side.
    for (const auto& [row, column, symbol] : {std::tuple{0, 1, '1'}, {0, 2, '2'}, {1, 0, '9'}}) {
        platform::forms::Label& cell = *play.cellLabels[LayoutIndex(row, column)];
        platform::forms::ClickControl(cell, platform::forms::LEFT_BUTTON, cell.Left(), cell.Top());
        platform::forms::PressKey(play.form(), symbol);
    }

    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    mode.fullScreen = false;
    platform::QtFormWindow window(play.form(), fixture.screen, &mode);
    window.show();
    for (const QSize client : {QSize(1024, 768), QSize(1920, 1080)}) {
        const std::string size =
            std::to_string(client.width()) + "x" + std::to_string(client.height());
        window.resize(client.width(), client.height() + window.menuBar()->height());
        window.SyncNow();
        window.grab().save(
            tests::support::KeptPicture(QString::fromStdString("pasted-puzzle-" + size + ".png")));
        const auto* heading = static_cast<QLabel*>(window.WidgetOf(play.Puzzletitle));
        EXPECT_TRUE(heading->text().endsWith(": Pasted, no score"))
            << heading->text().toStdString();
        // The clue 8 in the top-left cell: black ink in its symbol's box.
        const QImage shot = window.clientArea()->grab().toImage();
        const QRect clue = window.WidgetOf(*play.symbolLabels[0])->geometry();
        bool black = false;
        for (int y = clue.top(); y <= clue.bottom() && !black; ++y) {
            for (int x = clue.left(); x <= clue.right() && !black; ++x) {
                black = shot.pixelColor(x, y).lightness() < 40;
            }
        }
        EXPECT_TRUE(black) << size;
    }
}

} // namespace
