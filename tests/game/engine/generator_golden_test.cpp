// The exact puzzle made for one list of each grid size from a known position of the random
// sequence. The expected puzzles were worked out by tests/game/engine/generator_reference.py, a
// model of the generator written from its rules (draw order: seed index, 101 relabelling pairs, 11
// row swaps, 11 column swaps, 6 band swaps, 6 stack swaps, the transposition draw for square
// boxes), not by running the generator; the comments give the draws that matter for a reader
// checking by hand.

#include "tests/game/engine/engine_rig.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

struct GoldenCase {
    const char* label;
    const char* level;
    const char* folder;
    SeedListId list;
    Shape shape;
    int menuTicks; // RandomInt(100) draws before the request, as the menu timer makes them
    const char* seeds[2];
    const char* puzzle;
};

const GoldenCase GOLDEN_CASES[] = {
    // Seed 0, relabelling 1..9 -> 8 7 2 4 1 5 3 6 9, transposed.
    {"Classic",
     "M",
     "Book1",
     CLASSIC_MEDIUM,
     SHAPE9,
     0,
     {"fe9h23gd1db7ia5c86hac4gfbeii6a53hdbgedh7ibf1c7c2fd189e38eb6i17daid3hge62bgf1edich",
      "gfdacbih5c1hfeid279e2dgh16ch4179e63b2cghd6eaie9fcb1gd8a8c56gbi44beiach7f67ib8dcea"},
     "3iadfegh27hf3b9edab5dghaci6e13i4f82g8fg1e2dcid2ihc7af56debgcia89g86adb53acb5i8f7d"},
    // Seed 1, relabelling 1..8 -> 5 3 7 1 6 4 2 8, never transposed.
    {"Eight",
     "M",
     "Book2",
     EIGHT_MEDIUM,
     SHAPE8,
     2,
     {"37dafehb6bhe4gcaeha7bd6cdf23e1gh21gdh3efh5cfgba4gcfb1hd5ad5h3f2g",
      "hd5c71fb6gba8cdebfdha53ge3a7bfhddb7fehac3ahe4bg6ghc2fd5a1e6dcg2h"},
     "a2cdghfe7hef4c1bcadhb6e7fe72adchh6agc52d4cbefg8abgh3ead654fahbg3"},
    // Seed 0, relabelling 1..6 -> 3 2 5 4 1 6, never transposed.
    {"Mini",
     "E",
     "Book3",
     MINI_EASY,
     SHAPE6,
     0,
     {"fc14e245b31fed3fbaab6ec4c1d2f5bfead3", "1c5fbd62dae3efcb4ad12cf5bea43fcd6e12"},
     "4aeb6ccfbd5af531b424ae3f5cdfab12f3de"},
    // Seed 1, relabelling 1..4 -> 3 2 1 4, not transposed.
    {"Junior",
     "E",
     "Book4",
     JUNIOR,
     SHAPE4,
     5,
     {"4bcac1bdacd2b413", "3bad41cbad2cb3d1"},
     "3db1a2cddc1bba43"},
};

void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.label;
}

// Every cell as the digit of its value: what the puzzle file's solution holds.
std::string SolutionDigits(const std::string& puzzle) {
    std::string digits = puzzle;
    for (char& c : digits) {
        if (c >= 'a') {
            c = static_cast<char>(c - 'a' + '1');
        }
    }
    return digits;
}

class GeneratorGolden : public ::testing::TestWithParam<GoldenCase> {};

INSTANTIATE_TEST_SUITE_P(Lists, GeneratorGolden, ::testing::ValuesIn(GOLDEN_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_P(GeneratorGolden, MakesTheWorkedPuzzle) {
    const GoldenCase& c = GetParam();
    SeedTable seeds{};
    seeds[c.list].count = 2;
    seeds[c.list].seeds[0] = c.seeds[0];
    seeds[c.list].seeds[1] = c.seeds[1];
    Random random;
    for (int i = 0; i < c.menuTicks; ++i) {
        random.RandomInt(100);
    }
    const std::string puzzle = GeneratedPuzzle(random, seeds, c.shape, c.level, c.folder);
    EXPECT_EQ(puzzle, c.puzzle);
    ASSERT_TRUE(IsValidSolution(c.shape, SolutionDigits(puzzle)));
}

} // namespace
