// Fresh puzzles by search, on one core: the time to make one puzzle of each size and level (one
// puzzle a repetition, so the median and max aggregates are per puzzle); then, for the same runs,
// the share of full grids whose clues came to each level on the way and how often the hint engine
// alone finishes the puzzles made.
#include "game/engine/fresh_generator.h"
#include "game/engine/fresh_search.h"
#include "game/engine/hints/step_grade.h"
#include "game/engine/puzzle_types.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <deque>
#include <string>

using namespace game;

namespace {

constexpr int PUZZLES = 25;

// One size and level, with what its runs made.
struct Kind {
    const PuzzleType* type;
    Level level;
    Random random;
    FreshTally tally;
    int made = 0;
    int finishedByHints = 0;
    int searches = 0;
};

void MakeOne(benchmark::State& state, Kind& kind) {
    const GridGeometry& geometry = GeometryOf(kind.type->shape);
    for (auto _ : state) {
        const std::optional<FreshPuzzle> puzzle = SearchFreshPuzzle(
            geometry, kind.level, kind.random, FreshGenerator::GRIDS_PER_PUZZLE, &kind.tally);
        benchmark::DoNotOptimize(puzzle);
        ++kind.searches;
        if (puzzle) {
            ++kind.made;
            const StepGrade grade =
                GradeBySteps(geometry, puzzle->clues, StepSearch{Repertoire::Full, true});
            kind.finishedByHints += grade.finished ? 1 : 0;
        }
    }
}

double Largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

void PrintShares(const std::deque<Kind>& kinds) {
    std::printf("\n%-16s %-9s %5s %8s %6s %6s %6s %6s %9s\n", "type", "level", "made", "grids",
                "easy", "medium", "hard", "devil", "hints end");
    for (const Kind& kind : kinds) {
        int grids = 0;
        for (int count : kind.tally.gridsByLevel) {
            grids += count;
        }
        std::printf("%-16s %-9s %2d/%-2d %8d", kind.type->name.c_str(), LevelWord(kind.level),
                    kind.made, kind.searches, grids);
        for (int count : kind.tally.gridsByLevel) {
            std::printf(" %5.1f%%", grids ? 100.0 * count / grids : 0.0);
        }
        std::printf(" %8.1f%%\n", kind.made ? 100.0 * kind.finishedByHints / kind.made : 0.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // A deque keeps each kind where the registered benchmark points.
    std::deque<Kind> kinds;
    std::uint64_t seed = 1;
    for (const PuzzleType& type : PuzzleTypes()) {
        for (const NewPuzzleRow& row : type.newRows) {
            Kind& kind = kinds.emplace_back(
                Kind{&type, LevelOfLetter(row.level), Random(seed++), FreshTally{}});
            benchmark::RegisterBenchmark(("Fresh/" + type.folder + "/" + row.text).c_str(),
                                         [&kind](benchmark::State& state) { MakeOne(state, kind); })
                ->Iterations(1)
                ->Repetitions(PUZZLES)
                ->ComputeStatistics("max", Largest)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintShares(kinds);
}
