// Prints how long the engine's hot paths take: a keystroke's refresh and check, the solver over the
// seed puzzles and over puzzles of every grade, and puzzle generation.
#include "game/engine/puzzle_engine.h"
#include "game/engine/seed_generator.h"
#include "platform/headless/recording_dialogs.h"
#include "tools/seedmaker/puzzle_maker.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

using namespace gridlark;
using Clock = std::chrono::steady_clock;

namespace {

// Label arrays as plain strings and colours, as cheap as a view can be.
class ArrayView : public CellView {
  public:
    void SetSymbol(int layout, const std::string& caption) override { symbol_[layout] = caption; }
    std::string Symbol(int layout) const override { return symbol_[layout]; }
    void SetSymbolColour(int layout, Color colour) override { ink_[layout] = colour; }
    void SetPencil(int layout, const std::string& caption) override { pencil_[layout] = caption; }
    std::string Pencil(int layout) const override { return pencil_[layout]; }
    void SetBackground(int layout, Color colour) override { back_[layout] = colour; }
    void HideCell(int) override {}
    void HideHeadings() override {}

  private:
    std::array<std::string, LAYOUT_CELLS> symbol_, pencil_;
    std::array<Color, LAYOUT_CELLS> ink_{}, back_{};
};

class IdleScreen : public PlayScreenPort {
  public:
    void ShowCompletionPicture(bool) override {}
    void StopClock() override {}
    void RestartClock() override {}
    std::int32_t ElapsedTime() const override { return 0; }
    std::string ClockCaption() const override { return ""; }
    void FocusKeyInput() override {}
    PuzzleFacts CurrentPuzzle() const override { return {0, 0, "", true}; }
    std::string PlayerName() const override { return ""; }
    int PlayerSlot() const override { return 0; }
    std::int32_t TotalScore() const override { return 0; }
    void SetTotalScore(std::int32_t) override {}
    void ReturnToHighScores() override {}
};

class IdleRecords : public PuzzleRecords {
  public:
    void SavePuzzle() override {}
    void WriteTotalScore(int, std::int32_t) override {}
    void RecordPuzzleTime(const std::string&, std::int32_t) override {}
};

struct Game {
    GridState grid;
    ArrayView view;
    IdleScreen screen;
    IdleRecords records;
    platform::RecordingDialogs dialogs;
    PuzzleEngine engine{grid, view, screen, records, dialogs};
    GridDisplay& display = engine.display;
    AnswerChecker& checker = engine.checker;
    Solver& solver = engine.solver;

    // Lays out a seed-format puzzle (digits are clues) for the solver.
    void Load(const std::string& seed, int size, int across, int down) {
        display.ClearGridModel();
        grid.XSIZE = grid.YSIZE = static_cast<std::int16_t>(size);
        grid.ACROSSBOX = static_cast<std::int16_t>(across);
        grid.DOWNBOX = static_cast<std::int16_t>(down);
        grid.PlayState = SOLUTION_SHOWN;
        for (int k = 0; k < size * size; ++k) {
            const int cell = LayoutIndex(k / size, k % size);
            const bool clue = seed[k] < 'a';
            grid.CellText[cell] = clue ? std::string(1, seed[k]) : std::string();
            view.SetSymbol(cell, grid.CellText[cell]);
        }
    }
};

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BenchKeystroke() {
    auto engine = std::make_unique<Game>();
    engine->Load(StoredSeedTable()[CLASSIC_MEDIUM].seeds[0], 9, 3, 3);
    engine->grid.AutoPencil = true;
    engine->grid.CurrentCell = LayoutIndex(4, 4);
    const int rounds = 20000;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        // Type and clear one symbol, as a player does, so the grid keeps changing.
        std::string& text = engine->grid.CellText[LayoutIndex(0, i % 9)];
        if (text.empty()) {
            text.assign(1, '5');
        } else {
            text.clear();
        }
        engine->display.RefreshGrid();
        engine->checker.CheckGrid();
    }
    std::printf("keystroke (RefreshGrid + CheckGrid, 9x9, auto pencil): %.2f us\n",
                Seconds(start) / rounds * 1e6);
}

struct SolveFigures {
    int puzzles = 0;
    int limited = 0;
    double seconds = 0;
};

SolveFigures Solve(const std::string& seed, int size, int across, int down) {
    auto engine = std::make_unique<Game>();
    engine->Load(seed, size, across, down);
    const auto start = Clock::now();
    engine->solver.FindSolution();
    SolveFigures figures;
    figures.seconds = Seconds(start);
    figures.puzzles = 1;
    figures.limited = engine->dialogs.messages().empty() ? 0 : 1;
    return figures;
}

void Report(const char* what, const SolveFigures& f) {
    std::printf("FindSolution %-28s %4d puzzles, %8.1f us per solve, %3d at the cycle limit\n",
                what, f.puzzles, f.seconds / f.puzzles * 1e6, f.limited);
}

void BenchSeeds() {
    SolveFigures all;
    for (int id = 0; id < SEED_LIST_COUNT; ++id) {
        const SeedGeometry g = SeedListGeometry(SeedListId(id));
        for (int i = 0; i < StoredSeedTable()[id].count; ++i) {
            const SolveFigures f =
                Solve(StoredSeedTable()[id].seeds[i], g.size, g.acrossBox, g.downBox);
            all.puzzles += f.puzzles;
            all.limited += f.limited;
            all.seconds += f.seconds;
        }
    }
    Report("over the seed puzzles", all);
}

void BenchGrades() {
    const seedmaker::Geometry geometry(9, 3, 3);
    seedmaker::ToolRandom random(99);
    const seedmaker::Grade grades[] = {seedmaker::Grade::Easy, seedmaker::Grade::Medium,
                                       seedmaker::Grade::Hard, seedmaker::Grade::Devilish};
    for (seedmaker::Grade grade : grades) {
        SolveFigures all;
        for (int i = 0; i < 100; ++i) {
            const seedmaker::Puzzle p = seedmaker::MakePuzzle(geometry, grade, 0, random);
            const SolveFigures f = Solve(seedmaker::SeedString(p.solution, p.clues), 9, 3, 3);
            all.puzzles += f.puzzles;
            all.limited += f.limited;
            all.seconds += f.seconds;
        }
        const std::string what = std::string("9x9 ") + seedmaker::GradeName(grade);
        Report(what.c_str(), all);
    }
}

void BenchGenerator() {
    Random random;
    SeedGenerator generator(random, StoredSeedTable());
    GridState grid;
    WorkGrid work{};
    const char* requests[][2] = {
        {"E", "Book1"}, {"N", "Book1"}, {"M", "Book2"}, {"M", "Book3"}, {"E", "Book4"}};
    const int rounds = 200000;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        generator.GeneratePuzzle(requests[i % 5][0], requests[i % 5][1], grid, work);
    }
    std::printf("GeneratePuzzle: %.0f puzzles per second\n", rounds / Seconds(start));
}

} // namespace

int main() {
    BenchKeystroke();
    BenchSeeds();
    BenchGrades();
    BenchGenerator();
}
