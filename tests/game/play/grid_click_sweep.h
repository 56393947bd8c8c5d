#pragma once

#include "game/engine/grid_geometry.h"
#include "game/play/play_geometry.h"
#include "tests/game/play/play_fixture.h"

#include <set>
#include <vector>

namespace game::inline play::test {

// The labels a Classic grid is seen as, in the order they were made, each lying over those before
// it: the 81 cells, then the bars between the boxes (horizontal from 728, vertical from 756).
inline std::vector<int> GridLabels() {
    std::vector<int> labels;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            labels.push_back(game::LayoutIndex(r, c));
        }
    }
    for (int k = 0; k <= 3; ++k) {
        labels.push_back(728 + k);
    }
    for (int k = 0; k <= 3; ++k) {
        labels.push_back(756 + k);
    }
    return labels;
}

// A point to click, and a cell far from it to leave the cursor on first.
struct SweepPoint {
    int x;
    int y;
    int away;
};

// Points of a Classic grid's layout, in twips, on every border between cells and boxes: across
// each row's middle within a sixth of a pitch of every cell's left and right edge, and down each
// column's middle likewise, `step` twips apart.
inline std::vector<SweepPoint> BorderSweep(const game::PlayGeometry& g, int step) {
    const auto near = [&](int start, int gap) {
        std::set<int> along;
        for (int i = 0; i < 9; ++i) {
            const int left = start + game::CellOffset(i, 3, g.pitch, gap);
            for (int edge : {left, left + g.pitch + game::CELL_OVERLAP}) {
                for (int at = edge - g.pitch / 6; at <= edge + g.pitch / 6; at += step) {
                    along.insert(at);
                }
            }
        }
        return along;
    };
    const int gapX = g.TwipsX(game::BOX_GAP_PIXELS);
    const int gapY = g.TwipsY(game::BOX_GAP_PIXELS);
    std::vector<SweepPoint> points;
    for (int r = 0; r < 9; ++r) {
        const int y = g.gridTop + game::CellOffset(r, 3, g.pitch, gapY) + g.pitch / 2;
        for (int x : near(g.gridLeft, gapX)) {
            points.push_back({x, y, game::LayoutIndex((r + 4) % 9, 0)});
        }
    }
    for (int c = 0; c < 9; ++c) {
        const int x = g.gridLeft + game::CellOffset(c, 3, g.pitch, gapX) + g.pitch / 2;
        for (int y : near(g.gridTop, gapY)) {
            points.push_back({x, y, game::LayoutIndex(0, (c + 4) % 9)});
        }
    }
    return points;
}

} // namespace game::inline play::test
