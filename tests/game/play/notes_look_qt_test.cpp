// The player's own notes drawn apart from the computed pencil marks by their place in the cell:
// the notes from its top-left corner, the marks in its middle; shown in the real window at two
// sizes, the pictures kept for a person to look at (GRIDLARK_TEST_PICTURES).

#include "platform/forms/keys.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/window_mode.h"
#include "tests/game/play/play_fixture.h"
#include "tests/platform/qt/offscreen_widget_app.h"
#include "tests/support/kept_picture.h"

#include <QImage>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;

// Whether any pixel of `area` is dark ink.
bool InkIn(const QImage& shot, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixelColor(x, y).lightness() < 100) {
                return true;
            }
        }
    }
    return false;
}

// The inside of a cell's square, less its border, cut into a 3 x 3 raster of parts.
QRect Part(const QRect& cell, int row, int column) {
    const QRect inside = cell.adjusted(3, 3, -3, -3);
    const int w = inside.width() / 3, h = inside.height() / 3;
    return {inside.left() + column * w, inside.top() + row * h, w, h};
}

TEST(NotesLook, NotesStandInTheCornerAndMarksInTheMiddle) {
    platform::qt::test::OffscreenWidgetApp();
    auto rig = game::play::test::MakeRig();
    // Rows 0 to 5 given, and row 6 up to column 5; the pencil marks on.
    rig->OpenWithGivens(game::play::test::CLASSIC, 60);
    rig->ClickAnswering(rig->play.pencilbutton, platform::MessageAnswer::Yes);
    // A note of 7 in (7, 4), of 1 and 9 in (7, 6); (7, 0) keeps its computed marks: the cells
    // above it hold 1, 4, 7, 2, 5, 8 and 3, which leaves 6 and 9.
    rig->MoveTo(7, 4);
    platform::forms::KeyDown(rig->form(), '7', platform::forms::CTRL_MASK);
    rig->MoveTo(7, 6);
    platform::forms::KeyDown(rig->form(), '1', platform::forms::CTRL_MASK);
    platform::forms::KeyDown(rig->form(), '9', platform::forms::CTRL_MASK);
    rig->MoveTo(0, 0);
    game::PlayScreen& f = rig->play;
    ASSERT_EQ(f.cellLabels[LayoutIndex(7, 4)]->Caption(), " 7");
    ASSERT_EQ(f.cellLabels[LayoutIndex(7, 6)]->Caption(), " 1 9");
    ASSERT_EQ(f.cellLabels[LayoutIndex(7, 0)]->Caption(), " 6 9");

    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    mode.fullScreen = false;
    platform::QtFormWindow window(rig->form(), rig->screen, &mode);
    window.show();
    for (const QSize client : {QSize(1024, 768), QSize(1920, 1080)}) {
        const std::string size =
            std::to_string(client.width()) + "x" + std::to_string(client.height());
        window.resize(client.width(), client.height() + window.menuBar()->height());
        window.SyncNow();
        window.grab().save(tests::support::KeptPicture(
            QString::fromStdString("notes-beside-marks-" + size + ".png")));
        const QImage shot = window.clientArea()->grab().toImage();
        const auto cell = [&](int r, int c) {
            return window.WidgetOf(*f.cellLabels[LayoutIndex(r, c)])->geometry();
        };
        // The single note: in the top-left part, not in the middle.
        EXPECT_TRUE(InkIn(shot, Part(cell(7, 4), 0, 0))) << size;
        EXPECT_FALSE(InkIn(shot, Part(cell(7, 4), 1, 1))) << size;
        EXPECT_FALSE(InkIn(shot, Part(cell(7, 4), 2, 2))) << size;
        // The computed marks: in the middle row of parts, none in the top or bottom row.
        EXPECT_TRUE(InkIn(shot, Part(cell(7, 0), 1, 1))) << size;
        for (int column = 0; column < 3; ++column) {
            EXPECT_FALSE(InkIn(shot, Part(cell(7, 0), 0, column))) << size << " " << column;
            EXPECT_FALSE(InkIn(shot, Part(cell(7, 0), 2, column))) << size << " " << column;
        }
    }
}

} // namespace
