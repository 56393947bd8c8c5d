/*
 * Checks the seed generator, which draws from a Random to turn a stored seed into a puzzle. In a
 * seed, a digit is a clue and a lowercase letter, with 'a' for 1, is another cell's answer. To see
 * how a seed gets rearranged, the tests rerun the generator from the same random position on
 * copies of the table where only one cell is lowercase, then read where that cell lands. From
 * these traces they check that the result is a valid solution, that clues stay clues, that symbols
 * are relabelled consistently with the highest one kept, and that only square-box grids are
 * transposed.
 */
#include "game/engine/seed_generator.h"
#include "tests/game/engine/engine_rig.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace game;
using namespace game::engine::test;

namespace {

struct Request {
    const char* level;
    const char* folder;
    SeedListId list;
    Shape shape;
};

// There is one request per level and book, with the list it must draw from. Book4 serves E and M
// from the same JUNIOR list. X on Book1 and H on Book2 fall back to their book's Easy list.
const Request REQUESTS[] = {
    {"E", "Book1", CLASSIC_EASY, SHAPE9}, {"M", "Book1", CLASSIC_MEDIUM, SHAPE9},
    {"H", "Book1", CLASSIC_HARD, SHAPE9}, {"N", "Book1", CLASSIC_DEVILISH, SHAPE9},
    {"E", "Book2", EIGHT_EASY, SHAPE8},   {"M", "Book2", EIGHT_MEDIUM, SHAPE8},
    {"E", "Book3", MINI_EASY, SHAPE6},    {"M", "Book3", MINI_MEDIUM, SHAPE6},
    {"E", "Book4", JUNIOR, SHAPE4},       {"M", "Book4", JUNIOR, SHAPE4},
    {"X", "Book1", CLASSIC_EASY, SHAPE9}, {"H", "Book2", EIGHT_EASY, SHAPE8},
};

class EveryRequest : public ::testing::TestWithParam<Request> {};

INSTANTIATE_TEST_SUITE_P(Requests, EveryRequest, ::testing::ValuesIn(REQUESTS),
                         [](const auto& info) {
                             // Test names join folder and level, as in Book1E, which keeps every
                             // entry distinct.
                             return std::string(info.param.folder) + info.param.level;
                         });

GridState GeometryOf(Shape shape) {
    GridState grid;
    grid.Shape = {shape.size, shape.acrossBox, shape.downBox};
    return grid;
}

// The *SOLUTION= symbols the caller writes: every cell as its digit.
std::string SolutionOf(const WorkGrid& work, int cells) {
    std::string solution;
    for (int k = 0; k < cells; ++k) {
        // Subtracting 48 turns lowercase letters into digits: 'a' (97) gives '1' and 'c' gives
        // '3'. Digits pass through unchanged.
        solution += work[k] >= 'a' ? static_cast<char>(work[k] - 48) : static_cast<char>(work[k]);
    }
    return solution;
}

// A table like `base` in which every seed has clues everywhere but at `cell`: the generator's
// output then shows where that cell went.
struct MarkedTable {
    // Each seed is rewritten so every cell is a digit except `cell`, which gets the letter of the
    // same value. A '7' at `cell` becomes 'g', and a 'c' anywhere else becomes '3'.
    MarkedTable(const SeedTable& base, int cell) : table(base) {
        for (SeedList& list : table) {
            for (int i = 0; i < list.count; ++i) {
                std::string seed = list.seeds[i];
                for (size_t k = 0; k < seed.size(); ++k) {
                    const char c = seed[k];
                    const bool letter = std::islower(static_cast<unsigned char>(c));
                    const int value = letter ? c - 'a' + 1 : c - '0';
                    seed[k] = static_cast<int>(k) == cell ? static_cast<char>('a' + value - 1)
                                                          : static_cast<char>('0' + value);
                }
                strings.push_back(seed);
            }
        }
        // Pointers are taken only after every string is pushed, because a push_back that grows the
        // vector can move the strings and leave earlier c_str pointers dangling. The table's seeds
        // point into `strings`.
        size_t next = 0;
        for (SeedList& list : table) {
            for (int i = 0; i < list.count; ++i) {
                list.seeds[i] = strings[next++].c_str();
            }
        }
    }
    SeedTable table;
    std::vector<std::string> strings;
};

// Runs one request on the real table and, from the same random position, on marked tables to
// find where each seed cell ended up. Returns the seed used and fills `destination`.
std::string TraceRequest(const Request& request, const Random& start, WorkGrid& result,
                         std::vector<int>& destination) {
    const GridState grid = GeometryOf(request.shape);
    const int cells = request.shape.size * request.shape.size;
    Random random = start;
    SeedGenerator generator(random, StoredSeedTable());
    generator.GeneratePuzzle(request.level, request.folder, grid, result);

    // A fresh copy of `start` draws one index over the list's count. The seed it names is what
    // callers compare the result against, cell by cell.
    Random pick = start;
    const SeedList& list = StoredSeedTable()[request.list];
    const std::string seed = list.seeds[pick.RandomInt(list.count)];

    destination.assign(cells, -1);
    // There is one marked run per cell (81 for a 9x9 grid), each from its own copy of `start`. A
    // cell whose letter shows up nowhere keeps its -1.
    for (int cell = 0; cell < cells; ++cell) {
        MarkedTable marked(StoredSeedTable(), cell);
        Random same = start;
        SeedGenerator tracer(same, marked.table);
        WorkGrid traced{};
        tracer.GeneratePuzzle(request.level, request.folder, grid, traced);
        for (int k = 0; k < cells; ++k) {
            if (traced[k] >= 'a') {
                destination[cell] = k;
            }
        }
    }
    return seed;
}

TEST_P(EveryRequest, PuzzlesAreValidAndCarryCluesAndTheHighestSymbolAlong) {
    const Request request = GetParam();
    const int size = request.shape.size;
    const int cells = size * size;
    Random start;
    // There are eight rounds, and the RandomInt at the end of each one makes the next begin one
    // draw further along.
    for (int round = 0; round < 8; ++round) {
        WorkGrid result{};
        std::vector<int> destination;
        const std::string seed = TraceRequest(request, start, result, destination);
        ASSERT_TRUE(IsValidSolution(request.shape, SolutionOf(result, cells)));

        // Maps each seed symbol to the output symbol it became. emplace keeps the first pairing,
        // so every later cell with the same seed symbol must agree with it.
        std::map<int, int> relabel;
        for (int cell = 0; cell < cells; ++cell) {
            const int to = destination[cell];
            ASSERT_GE(to, 0);
            const bool seedClue = std::isdigit(static_cast<unsigned char>(seed[cell]));
            const bool resultClue = result[to] < 'a';
            EXPECT_EQ(seedClue, resultClue) << "clue pattern moved differently, cell " << cell;
            const int from = seedClue ? seed[cell] - '0' : seed[cell] - 'a' + 1;
            const int now = resultClue ? result[to] - '0' : result[to] - 'a' + 1;
            EXPECT_TRUE(relabel.emplace(from, now).first->second == now);
            // With size 9, a 9 in the seed must still be a 9, and nothing else may become a 9.
            EXPECT_EQ(from == size, now == size) << "the highest symbol keeps its label";
        }
        start.RandomInt(100);
    }
}

TEST(SeedGenerator, SameDrawsGiveTheSamePuzzle) {
    const GridState grid = GeometryOf(SHAPE9);
    // Burns `ticks` draws before generating, so 37 and 38 give the generator different starting
    // positions.
    auto make = [&](int ticks) {
        Random random;
        for (int i = 0; i < ticks; ++i) {
            random.RandomInt(100);
        }
        SeedGenerator generator(random, StoredSeedTable());
        WorkGrid work{};
        generator.GeneratePuzzle("M", "Book1", grid, work);
        return work;
    };
    EXPECT_EQ(make(37), make(37));
    EXPECT_NE(make(37), make(38));
}

TEST(SeedGenerator, OnlySquareBoxGridsAreTransposedAboutHalfTheTime) {
    // REQUESTS[0] and [8] are 9x9 and 4x4, with square boxes; [4] and [7] are 8x8 and 6x6, whose
    // boxes are not square. Over 60 rounds, a square case must transpose more than 15 and fewer
    // than 45 times.
    const struct {
        Request request;
        bool square;
    } cases[] = {
        {REQUESTS[0], true}, {REQUESTS[8], true}, {REQUESTS[4], false}, {REQUESTS[7], false}};
    for (const auto& each : cases) {
        const int size = each.request.shape.size;
        Random start;
        int transposed = 0;
        const int rounds = 60;
        for (int round = 0; round < rounds; ++round) {
            WorkGrid result{};
            std::vector<int> destination;
            TraceRequest(each.request, start, result, destination);
            // Cells 0 and 1 share a row in the seed; after a transposition they share a column.
            if (destination[0] % size == destination[1] % size) {
                ++transposed;
            }
            start.RandomInt(100);
        }
        if (each.square) {
            EXPECT_GT(transposed, rounds / 4) << size;
            EXPECT_LT(transposed, rounds * 3 / 4) << size;
        } else {
            EXPECT_EQ(transposed, 0) << size;
        }
    }
}

// A caller that forgot to set the type's geometry still gets a whole, valid grid of the type.
TEST(SeedGenerator, GeometryComesFromTheSeedList) {
    const GridState classic = GeometryOf(SHAPE9);
    Random random;
    SeedGenerator generator(random, StoredSeedTable());
    WorkGrid work{};
    // Book4 asks for the 4x4 type while a 9x9 geometry is passed. The 16-cell check, and the zero
    // that WorkGrid{} leaves at index 16, show that the seed list's shape was used.
    generator.GeneratePuzzle("E", "Book4", classic, work);
    EXPECT_TRUE(IsValidSolution(SHAPE4, SolutionOf(work, 16)));
    EXPECT_EQ(work[16], 0) << "nothing written past the 4x4 grid";
}

TEST(SeedTable, ListsHaveTheirCountsAndServeTheirRequests) {
    // Expected seed counts, in SeedListId order.
    const int counts[SEED_LIST_COUNT] = {2, 6, 4, 1, 1, 6, 2, 9, 5};
    for (int list = 0; list < SEED_LIST_COUNT; ++list) {
        EXPECT_EQ(StoredSeedTable()[list].count, counts[list]) << list;
    }
    for (const Request& request : REQUESTS) {
        EXPECT_EQ(SeedListFor(request.level, request.folder), request.list)
            << request.folder << request.level;
    }
}

} // namespace
