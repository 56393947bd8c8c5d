// How long the engine's hot paths take: a keystroke's refresh and check, the solver over the seed
// puzzles and over puzzles of every grade, and puzzle generation from the seeds.
#include "game/engine/seed_generator.h"
#include "game/play/puzzle_engine.h"
#include "tools/seed-maker/grader.h"
#include "tools/seed-maker/puzzle_maker.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace game;

namespace {

// Label arrays as plain strings and colours, as cheap as a view can be.
class ArrayView : public CellView {
  public:
    void SetSymbol(int layout, const std::string& caption) override { symbol_[layout] = caption; }
    void SetSymbolColour(int layout, Color colour) override { ink_[layout] = colour; }
    void SetPencil(int layout, const std::string& caption) override { pencil_[layout] = caption; }
    void SetBackground(int layout, Color colour) override { back_[layout] = colour; }
    void HideCell(int) override {}
    void HideHeadings() override {}

  private:
    std::array<std::string, LAYOUT_CELLS> symbol_, pencil_;
    std::array<Color, LAYOUT_CELLS> ink_{}, back_{};
};

struct Game {
    GridState grid;
    LabelState labels;
    ArrayView view;
    PuzzleEngine engine{grid, labels, view};

    // Lays out a seed-format puzzle (digits are clues) for the solver.
    void Load(const std::string& seed, GridShape shape) {
        engine.display.ClearGridModel();
        const int size = shape.size;
        grid.Shape = shape;
        grid.PlayState = SOLUTION_SHOWN;
        for (int k = 0; k < size * size; ++k) {
            const bool clue = seed[k] < 'a';
            grid.CellText[k] = clue ? std::string(1, seed[k]) : std::string();
            view.SetSymbol(LayoutIndex(k / size, k % size), grid.CellText[k]);
        }
    }

    // Solves what is laid out; true when the search stopped at its cycle limit.
    bool Solve() {
        return engine.solver.FindSolution([](bool) {}).outcome == SolveOutcome::TooManyGuesses;
    }
};

void Keystroke(benchmark::State& state) {
    auto game = std::make_unique<Game>();
    game->Load(StoredSeedTable()[CLASSIC_MEDIUM].seeds[0], {9, 3, 3});
    game->grid.AutoPencil = true;
    game->labels.CursorLabel = LayoutIndex(4, 4);
    int i = 0;
    for (auto _ : state) {
        // Type and clear one symbol, as a player does, so the grid keeps changing.
        std::string& text = game->grid.CellText[i++ % 9];
        if (text.empty()) {
            text.assign(1, '5');
        } else {
            text.clear();
        }
        game->engine.display.RefreshGrid();
        benchmark::DoNotOptimize(game->engine.checker.CheckGrid());
    }
}
BENCHMARK(Keystroke)->Name("keystroke: RefreshGrid + CheckGrid, 9x9, auto pencil");

void SolveSeeds(benchmark::State& state) {
    int limited = 0, puzzles = 0;
    for (auto _ : state) {
        for (int id = 0; id < SEED_LIST_COUNT; ++id) {
            const GridShape shape = SeedListShape(SeedListId(id));
            for (int i = 0; i < StoredSeedTable()[id].count; ++i) {
                auto game = std::make_unique<Game>();
                game->Load(StoredSeedTable()[id].seeds[i], shape);
                limited += game->Solve() ? 1 : 0;
                ++puzzles;
            }
        }
    }
    state.counters["per solve (us)"] = benchmark::Counter(
        static_cast<double>(puzzles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["at the cycle limit"] = limited / static_cast<double>(state.iterations());
}
BENCHMARK(SolveSeeds)->Name("FindSolution over the seed puzzles")->Unit(benchmark::kMillisecond);

// A hundred 9x9 puzzles of one grade, made once with a fixed seed, each solved per iteration.
void SolveGrade(benchmark::State& state) {
    const auto grade = static_cast<tools::seed_maker::Grade>(state.range(0));
    tools::seed_maker::ToolRandom random(99);
    std::vector<std::string> seeds;
    for (int i = 0; i < 100; ++i) {
        const tools::seed_maker::Puzzle p =
            tools::seed_maker::MakePuzzle(GeometryOf({9, 3, 3}), grade, 0, random);
        seeds.push_back(tools::seed_maker::SeedString(p.solution, p.clues));
    }
    int limited = 0;
    for (auto _ : state) {
        limited = 0;
        for (const std::string& seed : seeds) {
            auto game = std::make_unique<Game>();
            game->Load(seed, {9, 3, 3});
            limited += game->Solve() ? 1 : 0;
        }
    }
    state.SetLabel(std::string("9x9 ") + tools::seed_maker::GradeName(grade) + ", 100 puzzles");
    state.counters["at the cycle limit"] = limited;
}
BENCHMARK(SolveGrade)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void GeneratePuzzle(benchmark::State& state) {
    Random random;
    SeedGenerator generator(random, StoredSeedTable());
    GridState grid;
    WorkGrid work{};
    const char* requests[][2] = {
        {"E", "Book1"}, {"N", "Book1"}, {"M", "Book2"}, {"M", "Book3"}, {"E", "Book4"}};
    int i = 0;
    for (auto _ : state) {
        generator.GeneratePuzzle(requests[i % 5][0], requests[i % 5][1], grid, work);
        ++i;
        benchmark::DoNotOptimize(work);
    }
}
BENCHMARK(GeneratePuzzle)->Name("GeneratePuzzle from the seeds");

} // namespace

BENCHMARK_MAIN();
