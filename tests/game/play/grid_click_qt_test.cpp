// A click in the real window selects the cell whose drawn square holds the pointer: swept pixel by
// pixel along every border of a Classic grid, at the window sizes the game was played at.

#include "platform/qt/qt_form_window.h"
#include "platform/qt/window_mode.h"
#include "tests/game/play/grid_click_sweep.h"
#include "tests/platform/qt/offscreen_widget_app.h"

#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

using game::LayoutIndex;

// Pixels either side of an edge: past the widest a symbol reaches over its neighbour, 7 pixels
// in a 2560 x 1440 window.
constexpr int REACH = 8;

// What the window shows at a pixel of its client area: the cell or box bar whose widget lies on
// top there, or -1. The symbols are text on no ground of their own and play no part in it.
int SeenLabelAt(const platform::QtFormWindow& window, game::PlayScreen& play, QPoint pixel) {
    int seen = -1;
    for (int index : game::play::test::GridLabels()) {
        if (window.WidgetOf(*play.cellLabels[index])->geometry().contains(pixel)) {
            seen = index;
        }
    }
    return seen;
}

// The forms lay out once on the design screen; the window scales them to each size.
TEST(GridClickWindow, EveryBorderPixelGoesToTheCellSeenThere) {
    platform::qt::test::OffscreenWidgetApp();
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::CLASSIC, 30);
    game::PlayScreen& f = rig->play;
    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    mode.fullScreen = false; // an ordinary window, which the test sizes
    platform::QtFormWindow window(rig->form(), rig->screen, &mode);
    window.show();
    for (const QSize client : {QSize(800, 600), QSize(1366, 768), QSize(2560, 1440)}) {
        const std::string size =
            std::to_string(client.width()) + " x " + std::to_string(client.height());
        window.resize(client.width(), client.height() + window.menuBar()->height());
        window.SyncNow();
        ASSERT_EQ(window.clientArea()->size(), client) << size;

        std::set<int> columns, rows;
        for (int i = 0; i < 9; ++i) {
            const QRect column = window.WidgetOf(*f.cellLabels[LayoutIndex(0, i)])->geometry();
            const QRect row = window.WidgetOf(*f.cellLabels[LayoutIndex(i, 0)])->geometry();
            for (int d = -REACH; d <= REACH; ++d) {
                columns.insert({column.left() + d, column.right() + 1 + d});
                rows.insert({row.top() + d, row.bottom() + 1 + d});
            }
        }
        std::vector<game::play::test::SweepPoint> points;
        for (int i = 0; i < 9; ++i) {
            const QPoint middle =
                window.WidgetOf(*f.cellLabels[LayoutIndex(i, i)])->geometry().center();
            for (int x : columns) {
                points.push_back({x, middle.y(), LayoutIndex((i + 4) % 9, 0)});
            }
            for (int y : rows) {
                points.push_back({middle.x(), y, LayoutIndex(0, (i + 4) % 9)});
            }
        }
        int mismatches = 0;
        for (const game::play::test::SweepPoint& point : points) {
            const QPoint pixel(point.x, point.y);
            rig->play.labels().CursorLabel = point.away;
            QTest::mouseClick(&window, Qt::LeftButton, {},
                              window.clientArea()->mapTo(&window, pixel));
            const int seen = SeenLabelAt(window, f, pixel);
            const int expected =
                seen >= 0 && rig->play.labels().CellRoles[seen] == game::CellRole::Cell
                    ? seen
                    : point.away;
            if (rig->play.labels().CursorLabel != expected && ++mismatches <= 5) {
                ADD_FAILURE() << size << ": a click at pixel " << point.x << ", " << point.y
                              << " selected layout cell " << rig->play.labels().CursorLabel
                              << ", not " << expected;
            }
        }
        EXPECT_EQ(mismatches, 0) << size << " of " << points.size() << " clicks";
    }
}

} // namespace
