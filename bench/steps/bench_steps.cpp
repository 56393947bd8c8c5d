// How long one hint takes, on one core: every grid met while stepping a puzzle to its end with the
// hint engine, over the stored seed pack (every list) and over generated puzzles of the hardest
// level the search reaches. FindSimplestStep is timed on the stepped board, FindHint on the grid as
// a player who typed the placements so far has it. Each call's time is the fastest of the
// iterations; the worst and median call are counters, the run time the sum of the calls.
#include "game/engine/fresh_search.h"
#include "game/engine/hints/board.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/puzzle_types.h"
#include "game/engine/seed_table.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace game;
using Clock = std::chrono::steady_clock;

namespace {

constexpr StepSearch HINT_SEARCH{Repertoire::Full, /*uniqueAnswer=*/true};
constexpr int FRESH_PUZZLES = 300;
constexpr int RUNS = 3;

// One grid met on the way: the board as the steps left it, and which puzzle it belongs to.
struct Position {
    const GridGeometry* geometry;
    Board board;
    std::size_t puzzle;
};

struct Pack {
    std::vector<std::vector<int>> solutions; // by puzzle
    std::vector<Position> positions;
    int puzzles = 0;
    int finished = 0;
};

// Steps the clues to their end, keeping every board on the way, the last one included.
void AddPositions(Pack& pack, const GridGeometry& geometry, const std::vector<int>& clues,
                  const std::vector<int>& solution) {
    const std::size_t puzzle = pack.solutions.size();
    pack.solutions.push_back(solution);
    ++pack.puzzles;
    Board board(geometry, clues);
    for (;;) {
        pack.positions.push_back({&geometry, board, puzzle});
        const std::optional<Step> step = FindSimplestStep(board, HINT_SEARCH);
        if (!step) {
            pack.finished += board.Solved() ? 1 : 0;
            return;
        }
        ApplyStep(board, *step);
    }
}

Pack StoredPack() {
    Pack pack;
    const SeedTable& table = StoredSeedTable();
    for (int id = 0; id < SEED_LIST_COUNT; ++id) {
        const GridGeometry& geometry = GeometryOf(SeedListShape(static_cast<SeedListId>(id)));
        for (int i = 0; i < table[id].count; ++i) {
            std::vector<int> clues, solution;
            for (int cell = 0; cell < geometry.cells(); ++cell) {
                const char code = table[id].seeds[i][cell];
                const bool clue = code < 'a';
                solution.push_back(clue ? code - '0' : code - 'a' + 1);
                clues.push_back(clue ? solution.back() : 0);
            }
            AddPositions(pack, geometry, clues, solution);
        }
    }
    return pack;
}

Pack FreshPack(Level& level) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    Random random(2024);
    // The hardest level the search reaches on this engine.
    level = Level::Devilish;
    while (level != Level::Easy && !SearchFreshPuzzle(geometry, level, random, 200)) {
        level = static_cast<Level>(static_cast<int>(level) - 1);
    }
    Pack pack;
    while (pack.puzzles < FRESH_PUZZLES) {
        if (const std::optional<FreshPuzzle> puzzle =
                SearchFreshPuzzle(geometry, level, random, 1000)) {
            AddPositions(pack, geometry, puzzle->clues, puzzle->solution);
        }
    }
    return pack;
}

GridState GridOf(const Pack& pack, const Position& position) {
    const GridGeometry& geometry = *position.geometry;
    GridState grid;
    grid.Shape = {geometry.size(), geometry.boxWidth(), geometry.boxHeight()};
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const int value = position.board.value(cell);
        grid.CellText[cell] = value ? std::string(1, static_cast<char>('0' + value)) : "";
        grid.CellInk[cell] = Ink::Entered;
        grid.SolutionText[cell] =
            std::string(1, static_cast<char>('0' + pack.solutions[position.puzzle][cell]));
    }
    return grid;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Times `call` on every position; each position's time is its fastest over the iterations.
void TimeCalls(benchmark::State& state, const Pack& pack,
               const std::function<void(const Position&, const GridState&)>& call) {
    std::vector<GridState> grids;
    std::vector<double> fastest(pack.positions.size(), 1e9);
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < pack.positions.size(); ++i) {
            const GridState grid = GridOf(pack, pack.positions[i]);
            const auto start = Clock::now();
            call(pack.positions[i], grid);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            fastest[i] = std::min(fastest[i], seconds);
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    state.counters["calls"] = static_cast<double>(fastest.size());
    state.counters["worst_us"] = *std::max_element(fastest.begin(), fastest.end()) * 1e6;
    state.counters["median_us"] = Median(fastest) * 1e6;
}

void Register(const std::string& name, const Pack& pack) {
    benchmark::RegisterBenchmark(
        ("FindSimplestStep/" + name).c_str(),
        [&pack](benchmark::State& state) {
            TimeCalls(state, pack, [](const Position& p, const GridState&) {
                benchmark::DoNotOptimize(FindSimplestStep(p.board, HINT_SEARCH));
            });
        })
        ->Iterations(RUNS)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FindHint/" + name).c_str(),
                                 [&pack](benchmark::State& state) {
                                     TimeCalls(state, pack,
                                               [](const Position&, const GridState& grid) {
                                                   benchmark::DoNotOptimize(FindHint(grid));
                                               });
                                 })
        ->Iterations(RUNS)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Pack stored = StoredPack();
    Level freshLevel = Level::Easy;
    const Pack fresh = FreshPack(freshLevel);
    std::printf("stored pack: %d puzzles, %zu grids, the hints finish %d\n", stored.puzzles,
                stored.positions.size(), stored.finished);
    std::printf("fresh Classic %s: %d puzzles, %zu grids, the hints finish %d\n",
                LevelWord(freshLevel), fresh.puzzles, fresh.positions.size(), fresh.finished);
    Register("stored", stored);
    Register(std::string("fresh-") + LevelWord(freshLevel), fresh);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
