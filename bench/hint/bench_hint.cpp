// Prints how long a hint takes on 9x9 grids of each grade: every grid a player meets while typing
// what the hints place, from the clues up to the first step that is not a placement (where the
// search runs through the harder techniques, or through all of them when none applies).
#include "game/engine/hints/board.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/techniques.h"
#include "tools/seed-maker/puzzle_maker.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

using namespace game;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int RUNS = 5;

struct HintFigures {
    int hints = 0;
    double totalSeconds = 0;
    double slowestSeconds = 0;
    double stuckSeconds = 0; // the last grid of each walk: the dearest search
    int stuck = 0;
};

GridState GridOf(const tools::seed_maker::Cells& clues) {
    GridState grid;
    for (int k = 0; k < 81; ++k) {
        grid.CellText[k] = clues[k] ? std::string(1, static_cast<char>('0' + clues[k])) : "";
        grid.CellInk[k] = clues[k] ? Ink::Given : Ink::Entered;
    }
    return grid;
}

void Walk(const GridGeometry& geometry, const tools::seed_maker::Puzzle& puzzle,
          HintFigures& figures) {
    GridState grid = GridOf(puzzle.clues);
    std::vector<int> values = puzzle.clues;
    while (true) {
        // The fastest of a few runs: the machine's other work only ever adds time.
        Hint hint;
        double seconds = 1e9;
        for (int run = 0; run < RUNS; ++run) {
            const auto start = Clock::now();
            hint = FindHint(grid);
            seconds =
                std::min(seconds, std::chrono::duration<double>(Clock::now() - start).count());
        }
        figures.hints += 1;
        figures.totalSeconds += seconds;
        figures.slowestSeconds = std::max(figures.slowestSeconds, seconds);
        // The step the hint spoke of, to type it as the player would.
        const Board board(geometry, values);
        const std::optional<Step> step = FindSimplestStep(board);
        if (hint.Sentence.empty() || !step || step->placedCell < 0) {
            figures.stuckSeconds += seconds;
            figures.stuck += board.Solved() ? 0 : 1;
            return;
        }
        values[step->placedCell] = step->placedValue;
        grid.CellText[step->placedCell] =
            std::string(1, static_cast<char>('0' + step->placedValue));
    }
}

} // namespace

int main() {
    const GridGeometry geometry({9, 3, 3});
    tools::seed_maker::ToolRandom random(2024);
    const tools::seed_maker::Grade grades[] = {
        tools::seed_maker::Grade::Easy, tools::seed_maker::Grade::Medium,
        tools::seed_maker::Grade::Hard, tools::seed_maker::Grade::Devilish};
    const int puzzles = 40;
    for (tools::seed_maker::Grade grade : grades) {
        HintFigures figures;
        for (int i = 0; i < puzzles; ++i) {
            Walk(geometry, tools::seed_maker::MakePuzzle(geometry, grade, 0, random), figures);
        }
        std::printf("FindHint 9x9 %-9s %5d hints, %7.1f us mean, %7.1f us slowest, %7.1f us on "
                    "the %d grids where placements run out\n",
                    tools::seed_maker::GradeName(grade), figures.hints,
                    figures.totalSeconds / figures.hints * 1e6, figures.slowestSeconds * 1e6,
                    figures.stuck ? figures.stuckSeconds / puzzles * 1e6 : 0.0, figures.stuck);
    }
}
