// Following the hints to the end, as a player who does what each says: over the stored seed pack,
// 300 fresh Devilish puzzles, 100 like other generators' expert puzzles (fresh Devilish ones whose
// hints need a chain), a set of very hard 9 x 9 puzzles (well-known hard ones written out here,
// and fresh puzzles of our own whose hints need a forcing step at least five times) and the
// hardest set, public puzzles known as the hardest (hardest_puzzles.h). Each set is made when its
// benchmark runs, so --benchmark_filter=hardest follows that set alone. At every
// grid met, FindHint is asked on the grid as the player has it (the placements typed, the
// eliminations written into the notes) and timed; the step it speaks of is then taken. Printed per
// set: the share of puzzles finished, the longest sentence shown, the share of sentences over 250
// characters, the search fallbacks, and the worst and median time of one hint (the fastest of the
// iterations, on one core), and the steps that were false (none may be); then the longest sentence
// of each technique met, longest first (the hint label's fit test measures them), and how many
// steps each technique beyond the wings gave.
#include "bench/steps/hardest_puzzles.h"
#include "game/engine/fresh_search.h"
#include "game/engine/hints/board.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/technique_table.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/puzzle_types.h"
#include "game/engine/seed_table.h"
#include "game/engine/solution_count.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace game;
using namespace bench::steps;
using Clock = std::chrono::steady_clock;

namespace {

constexpr StepSearch HINT_SEARCH{Repertoire::Full, /*uniqueAnswer=*/true};
constexpr int FRESH_PUZZLES = 300;
constexpr int MADE_HARD_PUZZLES = 40;
constexpr int EXPERT_LIKE_PUZZLES = 100;
// A made puzzle counts as very hard when its hints need a forcing step this often.
constexpr int FORCING_STEPS_OF_A_HARD_PUZZLE = 5;
constexpr std::size_t LONG_SENTENCE = 250;
constexpr int RUNS = 3;

// Hard 9 x 9 puzzles from public lists of the hardest known, written out by hand.
const char* const KNOWN_HARD[] = {
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
    ".......39.....1..5..3.5.8....8.9...6.7...2..1..4.......9.8..5..2....6..4..7.....",
    "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..",
    "12.3....435....1....4........54..2..6...7.........8.9...31..5.......9.7.....6...8",
};

struct Puzzle {
    const GridGeometry* geometry;
    std::vector<int> clues;
    std::vector<int> solution;
};

// The grid as a player who followed the hints has it: the placed values, each candidate set the
// eliminations narrowed written into the notes, the stored answer.
GridState GridOf(const Board& board, const std::vector<int>& solution) {
    const GridGeometry& geometry = board.geometry();
    GridState grid;
    grid.Shape = {geometry.size(), geometry.boxWidth(), geometry.boxHeight()};
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const int value = board.value(cell);
        grid.CellText[cell] = value ? std::string(1, static_cast<char>('0' + value)) : "";
        grid.CellInk[cell] = Ink::Entered;
        grid.SolutionText[cell] = std::string(1, static_cast<char>('0' + solution[cell]));
        if (!value && board.candidates(cell) != board.OpenByPlacedValues(cell)) {
            grid.Notes[cell] = board.candidates(cell);
        }
    }
    return grid;
}

// Steps that follow a chain of inferences: what other generators' expert level asks for beyond
// the fish and wings.
bool IsChain(Technique technique) {
    switch (technique) {
    case Technique::TurbotFish:
    case Technique::XChain:
    case Technique::SimpleColouring:
    case Technique::XYChain:
    case Technique::SueDeCoq:
    case Technique::AlsXz:
    case Technique::AlsXyWing:
    case Technique::AlsChain:
    case Technique::AlternatingChain:
    case Technique::GroupedAlternatingChain:
    case Technique::ForcingChain:
    case Technique::CellForcingChain:
    case Technique::UnitForcingChain:
    case Technique::DynamicForcingChain:
    case Technique::NestedForcingChain:
    case Technique::BranchSearch:
        return true;
    default:
        return false;
    }
}

struct Figures {
    int puzzles = 0;
    int finished = 0;
    std::vector<double> seconds; // one a hint
    std::size_t longest = 0;
    int longSentences = 0;
    int fallbacks = 0;
    int falseSteps = 0; // a placement that is not the answer, or a removal of the answer
    int forcingSteps = 0;
    int chainSteps = 0;
    std::map<Technique, std::string> longestOf; // the longest sentence of each technique
    std::map<Technique, int> stepsOf;
};

// Follows one puzzle's hints to its end, timing each.
void Follow(const Puzzle& puzzle, Figures& figures, bool timed) {
    ++figures.puzzles;
    Board board(*puzzle.geometry, puzzle.clues);
    for (;;) {
        const GridState grid = GridOf(board, puzzle.solution);
        Hint hint;
        double fastest = 1e9;
        for (int run = 0; run < (timed ? RUNS : 1); ++run) {
            const auto start = Clock::now();
            hint = FindHint(grid);
            fastest =
                std::min(fastest, std::chrono::duration<double>(Clock::now() - start).count());
        }
        if (board.Solved()) {
            figures.finished += hint.Sentence == "The grid is complete." ? 1 : 0;
            return;
        }
        const std::optional<Step> step = FindSimplestStep(board, HINT_SEARCH);
        if (!step) {
            return;
        }
        figures.seconds.push_back(fastest);
        figures.longest = std::max(figures.longest, hint.Sentence.size());
        figures.longSentences += hint.Sentence.size() > LONG_SENTENCE ? 1 : 0;
        std::string& longestOfTechnique = figures.longestOf[step->technique];
        if (hint.Sentence.size() > longestOfTechnique.size()) {
            longestOfTechnique = hint.Sentence;
        }
        figures.fallbacks += step->technique == Technique::BranchSearch ? 1 : 0;
        ++figures.stepsOf[step->technique];
        const std::vector<int>& answer = puzzle.solution;
        bool falseStep = step->placedCell >= 0 && step->placedValue != answer[step->placedCell];
        for (const Elimination& gone : step->eliminations) {
            falseStep = falseStep || (gone.values & ValueBit(answer[gone.cell]));
        }
        figures.falseSteps += falseStep ? 1 : 0;
        figures.forcingSteps += step->technique >= Technique::ForcingChain ? 1 : 0;
        figures.chainSteps += IsChain(step->technique) ? 1 : 0;
        ApplyStep(board, *step);
    }
}

Figures FollowAll(const std::vector<Puzzle>& puzzles) {
    Figures figures;
    for (const Puzzle& puzzle : puzzles) {
        Follow(puzzle, figures, true);
    }
    return figures;
}

std::vector<Puzzle> StoredPuzzles() {
    std::vector<Puzzle> puzzles;
    const SeedTable& table = StoredSeedTable();
    for (int id = 0; id < SEED_LIST_COUNT; ++id) {
        const GridGeometry& geometry = GeometryOf(SeedListShape(static_cast<SeedListId>(id)));
        for (int i = 0; i < table[id].count; ++i) {
            Puzzle puzzle{&geometry, {}, {}};
            for (int cell = 0; cell < geometry.cells(); ++cell) {
                const char code = table[id].seeds[i][cell];
                const bool clue = code < 'a';
                puzzle.solution.push_back(clue ? code - '0' : code - 'a' + 1);
                puzzle.clues.push_back(clue ? puzzle.solution.back() : 0);
            }
            puzzles.push_back(std::move(puzzle));
        }
    }
    return puzzles;
}

std::vector<Puzzle> FreshPuzzles(std::uint64_t seed, int count) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    Random random(seed);
    std::vector<Puzzle> puzzles;
    while (static_cast<int>(puzzles.size()) < count) {
        if (std::optional<FreshPuzzle> fresh =
                SearchFreshPuzzle(geometry, Level::Devilish, random, 1000)) {
            puzzles.push_back({&geometry, fresh->clues, fresh->solution});
        }
    }
    return puzzles;
}

// Fresh Devilish puzzles whose hints take a chain at least once, as other generators' expert
// puzzles need more than singles, locked candidates and pairs, and often a guess.
std::vector<Puzzle> ExpertLikePuzzles(std::uint64_t seed, int count) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    Random random(seed);
    std::vector<Puzzle> puzzles;
    while (static_cast<int>(puzzles.size()) < count) {
        std::optional<FreshPuzzle> fresh =
            SearchFreshPuzzle(geometry, Level::Devilish, random, 1000);
        if (!fresh) {
            continue;
        }
        const Puzzle puzzle{&geometry, fresh->clues, fresh->solution};
        Figures trial;
        Follow(puzzle, trial, false);
        if (trial.chainSteps > 0) {
            puzzles.push_back(puzzle);
        }
    }
    return puzzles;
}

// Puzzles written out as text that have one answer; any other is left out, and said so with its
// name and source.
std::vector<Puzzle> PuzzlesOfOneAnswer(const std::vector<HardestPuzzle>& written) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    std::vector<Puzzle> puzzles;
    for (const auto& [name, source, text] : written) {
        Puzzle puzzle{&geometry, {}, {}};
        for (const char* c = text; *c; ++c) {
            puzzle.clues.push_back(*c == '.' ? 0 : *c - '0');
        }
        if (static_cast<int>(puzzle.clues.size()) != geometry.cells()) {
            std::printf("left out, not %d cells: %s (%s)\n", geometry.cells(), name, source);
        } else if (CountSolutions(geometry, puzzle.clues, 2, &puzzle.solution) == 1) {
            puzzles.push_back(std::move(puzzle));
        } else {
            std::printf("left out, not one answer: %s (%s)\n", name, source);
        }
    }
    return puzzles;
}

// The known hard puzzles that have one answer, and fresh Devilish puzzles whose hints need many
// forcing steps.
std::vector<Puzzle> VeryHardPuzzles() {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    std::vector<HardestPuzzle> known;
    for (const char* text : KNOWN_HARD) {
        known.push_back({text, "the very hard set", text});
    }
    std::vector<Puzzle> puzzles = PuzzlesOfOneAnswer(known);
    Random random(77);
    int made = 0;
    while (made < MADE_HARD_PUZZLES) {
        std::optional<FreshPuzzle> fresh =
            SearchFreshPuzzle(geometry, Level::Devilish, random, 1000);
        if (!fresh) {
            continue;
        }
        const Puzzle puzzle{&geometry, fresh->clues, fresh->solution};
        Figures trial;
        Follow(puzzle, trial, false);
        if (trial.forcingSteps >= FORCING_STEPS_OF_A_HARD_PUZZLE) {
            puzzles.push_back(puzzle);
            ++made;
        }
    }
    return puzzles;
}

std::vector<Puzzle> HardestPuzzles() {
    return PuzzlesOfOneAnswer({std::begin(HARDEST_PUZZLES), std::end(HARDEST_PUZZLES)});
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void Print(const char* name, const Figures& f) {
    const double hints = static_cast<double>(f.seconds.size());
    std::printf(
        "%-26s %4d puzzles, %5.1f%% finished, %6zu hints, %d false; longest sentence %4zu chars, "
        "%5.2f%% over %zu; %4d search fallbacks (%.2f%%); worst %.2f ms, median %.3f ms\n",
        name, f.puzzles, 100.0 * f.finished / f.puzzles, f.seconds.size(), f.falseSteps, f.longest,
        100.0 * f.longSentences / hints, LONG_SENTENCE, f.fallbacks, 100.0 * f.fallbacks / hints,
        *std::max_element(f.seconds.begin(), f.seconds.end()) * 1e3, Median(f.seconds) * 1e3);
    std::vector<std::pair<Technique, std::string>> longest(f.longestOf.begin(), f.longestOf.end());
    std::stable_sort(longest.begin(), longest.end(), [](const auto& a, const auto& b) {
        return a.second.size() > b.second.size();
    });
    for (const auto& [technique, sentence] : longest) {
        std::printf("  %4zu chars, %s: %s\n", sentence.size(), TechniqueName(technique),
                    sentence.c_str());
    }
    // The steps beyond the wings, where a new pattern shows by taking the place of a chain.
    std::string counts;
    for (const auto& [technique, count] : f.stepsOf) {
        if (TechniqueTier(technique) == TIER_COUNT - 1) {
            counts += std::string(counts.empty() ? "" : ", ") + TechniqueName(technique) + " " +
                      std::to_string(count);
        }
    }
    std::printf("  steps: %s\n", counts.c_str());
}

// Makes the set when its benchmark runs, then follows it.
void Register(const std::string& name, std::function<std::vector<Puzzle>()> make) {
    benchmark::RegisterBenchmark(
        ("HintsFollowed/" + name).c_str(),
        [make = std::move(make), name](benchmark::State& state) {
            const std::vector<Puzzle> puzzles = make();
            Figures figures;
            for (auto _ : state) {
                figures = FollowAll(puzzles);
            }
            Print(name.c_str(), figures);
            state.counters["finished_pct"] = 100.0 * figures.finished / figures.puzzles;
            state.counters["fallbacks"] = figures.fallbacks;
            state.counters["false"] = figures.falseSteps;
            state.counters["longest"] = static_cast<double>(figures.longest);
            state.counters["worst_ms"] =
                *std::max_element(figures.seconds.begin(), figures.seconds.end()) * 1e3;
            state.counters["median_ms"] = Median(figures.seconds) * 1e3;
        })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register("stored", StoredPuzzles);
    Register("fresh-Devilish", [] { return FreshPuzzles(2024, FRESH_PUZZLES); });
    Register("expert-like", [] { return ExpertLikePuzzles(4242, EXPERT_LIKE_PUZZLES); });
    Register("very-hard", VeryHardPuzzles);
    Register("hardest", HardestPuzzles);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
