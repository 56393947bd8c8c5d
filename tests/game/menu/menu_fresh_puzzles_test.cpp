// The menu's "New" rows with the Fresh puzzles option on and off, through the real menu, content
// and generator: on, each puzzle is a new one with one answer at the row's level; off, the seed
// generator disguises its one Devilish seed every time.

#include "game/engine/grid_geometry.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/solution_count.h"
#include "game/play/fresh_puzzles_option.h"
#include "tests/game/menu/menu_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using namespace game;
using game::menu::test::MenuFixture;

// A puzzle as the play screen opened it: clues (0 for a cell to solve) and answer, reading order.
struct Opened {
    std::vector<int> clues;
    std::vector<int> solution;
};

Opened OpenNewClassic(MenuFixture& fixture, int row) {
    auto& menu = fixture.menu();
    auto [x, y] = fixture.IconCentre("Classic");
    fixture.ClickPicture(x, y);
    menu.List1.SelectByUser(row);
    fixture.Click(menu.loadbutton);
    const GridState& grid = fixture.game().grid();
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    Opened opened;
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const int value = std::stoi(grid.SolutionText[cell]);
        opened.solution.push_back(value);
        opened.clues.push_back(grid.CellInk[cell] == Ink::Given ? value : 0);
    }
    menu.ReturnFromPlay(false);
    return opened;
}

// What every disguise of the seed generator keeps (relabelling, swapping rows inside bands,
// columns inside stacks, bands, stacks, transposing): the clue counts of the lines and of the
// boxes and how often each value is given, each sorted. Two disguises of one seed always share it.
std::vector<std::vector<int>> DisguiseProfile(const Opened& puzzle) {
    const GridGeometry geometry({9, 3, 3});
    std::vector<int> lines, boxes, values(9, 0);
    for (int unit = 0; unit < static_cast<int>(geometry.units().size()); ++unit) {
        const auto& cells = geometry.unit(unit);
        const int clues = static_cast<int>(std::count_if(
            cells.begin(), cells.end(), [&](int cell) { return puzzle.clues[cell] != 0; }));
        (geometry.unitKind(unit) == GridGeometry::UnitKind::Box ? boxes : lines).push_back(clues);
    }
    for (int value : puzzle.clues) {
        if (value) {
            ++values[value - 1];
        }
    }
    for (auto* counts : {&lines, &boxes, &values}) {
        std::sort(counts->begin(), counts->end());
    }
    return {lines, boxes, values};
}

// The hardest tier the hint engine needs, or nothing when it gets stuck.
std::optional<int> HardestTierByStepping(const std::vector<int>& clues) {
    const GridGeometry geometry({9, 3, 3});
    Board board(geometry, clues);
    int hardest = 0;
    while (!board.Solved()) {
        const auto step = FindSimplestStep(board, StepSearch{Repertoire::Full, true});
        if (!step) {
            return std::nullopt;
        }
        hardest = std::max(hardest, TechniqueTier(step->technique));
        ApplyStep(board, *step);
    }
    return hardest;
}

struct LevelRow {
    int row; // of the Classic list: 2 "New Classic: Hard", 3 "New Classic: Devilish"
    int tier;
};

class ScreensFreshPuzzles : public ::testing::TestWithParam<LevelRow> {};

TEST_P(ScreensFreshPuzzles, ThreeNewPuzzlesInARowAreDifferentUniqueAndOfTheRowsLevel) {
    MenuFixture fixture;
    ASSERT_TRUE(fixture.settings().SetFlag(FRESH_PUZZLES_OPTION, true));
    fixture.StartAndChoosePlayer();
    const GridGeometry geometry({9, 3, 3});
    std::vector<std::vector<std::vector<int>>> profiles;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("puzzle " + std::to_string(i + 1));
        const Opened puzzle = OpenNewClassic(fixture, GetParam().row);
        std::vector<int> found;
        EXPECT_EQ(CountSolutions(geometry, puzzle.clues, 2, &found), 1);
        EXPECT_EQ(found, puzzle.solution);
        EXPECT_EQ(HardestTierByStepping(puzzle.clues), GetParam().tier);
        const auto profile = DisguiseProfile(puzzle);
        EXPECT_EQ(std::count(profiles.begin(), profiles.end(), profile), 0)
            << "the same puzzle in disguise again";
        profiles.push_back(profile);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ScreensFreshPuzzles,
                         ::testing::Values(LevelRow{2, 2}, LevelRow{3, 3}), [](const auto& info) {
                             return info.param.row == 2 ? "Hard" : "Devilish";
                         });

TEST(ScreensSeedPuzzles, WithTheOptionOffDevilishIsTheOneSeedInDisguise) {
    MenuFixture fixture;
    fixture.StartAndChoosePlayer();
    const auto first = DisguiseProfile(OpenNewClassic(fixture, 3));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(DisguiseProfile(OpenNewClassic(fixture, 3)), first);
    }
    EXPECT_EQ(fixture.game().current().serialNumber, "sk9N000003");
}

} // namespace
